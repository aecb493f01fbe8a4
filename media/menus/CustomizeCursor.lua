-- The locker room: who wears what, and which breed plays each position.
local roster, theme, ui, widgets = import "roster", import "theme", import "ui", import "widgets"

local SEASON = 1

--- In the order of the dogs' names, each with its bit of the breed mask.
local POSITIONS = {
    { "Safety", 7 }, { "Center", 1 }, { "Left Tackle", 2 }, { "Right Tackle", 3 }, { "Running Back", 4 },
    { "Receiver 1", 5 }, { "Receiver 2", 6 },
}

--- Each button stands below its model.
local MEMBERS = {
    { id = "quarterback", to = "QB", variable = "eQBID", x = 320 },
    { id = "dogA", to = "DogA", variable = "eDogAID", x = 590 },
    { id = "dogB", to = "DogB", variable = "eDogBID", x = 860 },
}

local function rename(position, letter)
    ui.send("SVDAB", "Dog" .. letter)
    ui.send_int("SVDID", position - 1)
    ui.send("KBKBT", "Name Your " .. POSITIONS[position][1])
    ui.send("KBHT", "It is called " .. _root["Dog" .. letter .. "Names"][position] .. " now.")
    ui.follow "Keyboard"
end

local function show_position(position)
    local title, bit = table.unpack(POSITIONS[position])
    local mask = tonumber(_root.BreedMask)
    local letter = ui.has_bit(mask, bit) and "B" or "A"
    local dog, name = _root["eDog" .. letter .. "ID"], _root["Dog" .. letter .. "Names"][position]
    local x = widgets.cell(position, #POSITIONS, #POSITIONS, ui.WIDTH / 2, 0, 138, 0)
    widgets.tile { id = "position" .. position, x = x, y = 188, width = 126, height = 112, key = ui.key(title, dog),
        paint = function(c)
            roster.paint_portrait(c, dog, 0, -14, 76)
            widgets.paint_caption(c, title, 35, 16, 116)
        end,
        action = function()
            _root.BreedMask = mask ~ (1 << bit)
            ui.send_int("DBM", _root.BreedMask)
        end }
    if _root.iGameType == SEASON then
        widgets.button { id = "rename" .. position, label = name, icon = "pencil", x = x, y = 273, width = 126,
            height = 34, colour = theme.sky,
            action = function()
                rename(position, letter)
            end }
    else
        widgets.text(name, x, 272, { width = 126 })
    end
end

ui.run {
    back = ui.link "Back",
    frame = function()
        widgets.panel(ui.WIDTH / 2, 188, 992, 228, "Line-Up: Click a Position to Swap Its Breed")
        for position = 1, #POSITIONS do
            show_position(position)
        end
        for _, member in ipairs(MEMBERS) do
            widgets.button { id = member.id, label = roster.name(_root[member.variable]), icon = "hat", x = member.x,
                y = widgets.BOTTOM, width = member.id == "quarterback" and 220 or 256, colour = theme.orange,
                action = ui.link(member.to) }
        end
        widgets.back(ui.link "Back")
    end,
}
