-- The result of a match, as a row of scenes: the verdict, the boxes, the unlocks and the trophy. The game plays
-- the boxes and the trophy in 3D when it is told to, and does not say when they have finished.
local icons, roster, theme, ui, widgets = import "icons", import "roster", import "theme", import "ui", import "widgets"

local SEASON, NOBODY, MAX_BOXES = 1, -1, 6
local BOX_DROP_SECONDS, BOX_OPEN_SECONDS, BOX_EXIT_SECONDS = 0.9, 0.5, 0.5
local TROPHY_IN_SECONDS, TROPHY_OUT_SECONDS = 1, 0.7
local FOR_QUARTERBACK, MONEY, TREAT_SLOT = 2, 5, 5
local QB_ICONS = { [0] = "shirt", "hair", "hair", "hat", "glasses", "shoe" }
local DOG_ICONS = { [0] = "hat", "shirt", "collar", "shoe" }
local CENTRE, BOX_CARDS_Y, UNLOCK_CARDS_Y = ui.WIDTH / 2, 256, 330

--- A scene may have enter(), show() and either `seconds` or the label of the button that ends it.
local scenes, current = {}, 0

local function next_scene()
    current = current + 1
    if scenes[current].enter then
        scenes[current].enter()
    end
end

local function sender(key, argument)
    return function()
        ui.send(key, argument)
    end
end

local function has_player_won()
    local plays_away = _root.iHomeCaptain == NOBODY and _root.iAwayCaptain ~= NOBODY
    return (_root.Iswon == 1) ~= plays_away
end

local function confetti()
    for piece = 1, 36 do
        local colour = ({ theme.yellow, theme.red, theme.sky, theme.grass, theme.pink })[piece % 5 + 1]
        local x = piece * 283 % ui.WIDTH + 24 * math.sin(ui.time * 2 + piece)
        local y = (ui.time * (90 + piece * 37 % 70) + piece * 131) % (ui.HEIGHT + 60) - 30
        widgets.icon(piece % 2 == 0 and "star" or "bone", x, y, 26, colour,
            { scale = math.abs(math.cos(ui.time * 3 + piece)), scale_y = 1 })
    end
end

local function quarterback_named(name)
    for id = 0, #roster.quarterbacks do
        if roster.name(id) == name then
            return id
        end
    end
end

local function show_verdict()
    local is_won = has_player_won()
    local winner, loser = _root.sHomeCaptainName, _root.sAwayCaptainName
    if _root.Iswon ~= 1 then
        winner, loser = loser, winner
    end
    if is_won then
        confetti()
    end
    local verdict = _root.bCPUvsCPU and "Game Over!" or is_won and "You Win!" or "Ruff Luck!"
    widgets.heading(verdict, CENTRE, 152, 104, is_won and theme.yellow or theme.sky)
    widgets.panel(CENTRE, 404, 560, 340, winner .. " Beats " .. loser, is_won and theme.grass or theme.blue)
    ui.picture("winner", CENTRE, 388, 280, 200, function(c)
        roster.paint_portrait(c, quarterback_named(winner), 0, 0, 190)
        icons.draw(c, "crown", 98, -60, 64)
    end)
    if _root.GameMode ~= SEASON then
        widgets.text("Good dogs, every one of them.", CENTRE, 526, { size = 24 })
    elseif is_won then
        widgets.text("Prize money", CENTRE - 20, 526, { size = 24, align = "right" })
        widgets.purse(CENTRE + 90, 526, _root.iDoggieDollars)
    else
        widgets.text("Shake it off, and play this game again.", CENTRE, 526, { size = 24 })
    end
end

--- Cards in a row, each { name, note, paint }.
local function show_cards(title, cards, y)
    widgets.heading(title, CENTRE, y - 134, 48, theme.yellow)
    for index, card in ipairs(cards) do
        widgets.tile { x = widgets.cell(index, #cards, #cards, CENTRE, 0, 166, 0), y = y, width = 154, height = 176,
            key = ui.key(card.name, card.note),
            paint = function(c)
                card.paint(c:save():translate(0, -30))
                widgets.paint_caption(c:restore(), card.name, 40, 18, 142)
                widgets.paint_caption(c, card.note, 63, 15, 142, theme.slate)
            end }
    end
end

local function item_card(name, kind, slot, count, index)
    local note = kind == MONEY and "$" .. count or slot == TREAT_SLOT and kind ~= FOR_QUARTERBACK and "x " .. count
    return { name = name, note = note or (kind == FOR_QUARTERBACK and "Quarterback gear" or "Dog gear"),
        paint = function(c)
            if kind == MONEY then
                icons.draw(c, "coin", 0, 0, 92)
            elseif note then
                roster.paint_item(c, roster.treats[index].picture, 0, 0, 100)
            else
                icons.draw(c, (kind == FOR_QUARTERBACK and QB_ICONS or DOG_ICONS)[slot], 0, 0, 92)
            end
        end }
end

local function add_box(number, count)
    local title = ("Box %d of %d"):format(number, count)
    local function show_title()
        show_cards(title, {}, BOX_CARDS_Y)
    end
    local function show_contents()
        local cards = {}
        for index = 1, _root.NumberOfItems do
            cards[index] = item_card(_root.ItemNamesCollection[index], _root.ItemTypeCollection[index],
                _root.ItemSlotIndexCollection[index], _root.ItemCountCollection[index], _root.ItemIndexCollection[index])
        end
        show_cards(title, cards, BOX_CARDS_Y)
    end
    scenes[#scenes + 1] = { enter = sender("SHOWBOX", number), show = show_title, seconds = BOX_DROP_SECONDS }
    scenes[#scenes + 1] = { enter = sender("OPENBOX", number), seconds = BOX_OPEN_SECONDS }
    scenes[#scenes + 1] = { enter = sender("FILLBOX", number), show = show_contents, button = "Take It" }
    scenes[#scenes + 1] = { enter = sender("CLOSEBOX", number), seconds = BOX_EXIT_SECONDS }
end

local function unlock_cards()
    local cards = {}
    for _, unlock in ipairs {
        { "UnlockQB", "New quarterback" }, { "UnlockQB2", "New quarterback" }, { "UnlockDogA", "Up for adoption" },
        { "UnlockDogB", "Up for adoption" }, { "UnlockDogC", "Joins every team" },
    } do
        local id = _root[unlock[1] .. "_ID"]
        cards[#cards + 1] = id and { name = _root[unlock[1] .. "_Name"], note = unlock[2],
            paint = function(c)
                roster.paint_portrait(c, id, 0, 0, 108)
            end }
    end
    cards[#cards + 1] = _root.UnlockField_ID and { name = _root.UnlockField_Name, note = "New field",
        paint = function(c)
            roster.paint_field(c, _root.UnlockField_ID, 0, 0, 132, 90)
        end }
    cards[#cards + 1] = _root.UnlockQBItem_Item_Name
        and item_card(_root.UnlockQBItem_Item_Name, _root.UnlockQBItem_Item_Type, _root.UnlockQBItem_Item_Slot, 1)
    return cards
end

local function add_unlocks()
    local cards = unlock_cards()
    scenes[#scenes + 1] = #cards > 0 and { enter = sender("SND", "Play_Unlock"), button = "Great!",
        show = function()
            show_cards("Unlocked!", cards, UNLOCK_CARDS_Y)
        end } or nil
end

local function add_trophy()
    local function show()
        confetti()
        widgets.heading("Champions!", CENTRE, 132, 84, theme.yellow)
        widgets.heading(_root.SeasonFinished_Name .. " takes home the Golden Hydrant", CENTRE, 204, 32)
    end
    scenes[#scenes + 1] = { enter = sender("TROPHY", "IN"), seconds = TROPHY_IN_SECONDS }
    scenes[#scenes + 1] = { enter = sender("TROPHY", "LOOP"), show = show, button = "Hooray!" }
    scenes[#scenes + 1] = { enter = sender("TROPHY", "OUT"), seconds = TROPHY_OUT_SECONDS }
    scenes[#scenes + 1] = {
        enter = function()
            ui.send("TROPHY", "CLEAR")
            ui.follow "CreditScreen"
        end,
    }
end

local function exit_by(button)
    return function()
        ui.sound "ShellMusic"
        ui.follow(button)
    end
end

--- The last scene offers the ways on in place of a button to the next.
local function show_exits()
    if _root.GameMode == SEASON then
        widgets.back(exit_by "Season", "Team")
        widgets.onward { id = "nextGame", label = has_player_won() and "Next Game" or "Try Again", icon = "ball",
            action = exit_by "NextGame" }
    else
        widgets.back(exit_by "Title", "Menu")
        widgets.onward { id = "rematch", label = "Play Again", icon = "ball", action = exit_by "Rematch" }
    end
end

local function open()
    scenes[1] = { show = show_verdict, button = "Continue" }
    local boxes = _root.GameMode == SEASON and math.min(_root.NumberOfBoxItems, MAX_BOXES) or 0
    for number = 1, boxes do
        add_box(number, boxes)
    end
    add_unlocks()
    if _root.bSeasonFinished then
        add_trophy()
    elseif not scenes[#scenes].button then
        scenes[#scenes + 1] = { show = show_verdict }
    end

    ui.sound(has_player_won() and "Victory_Music" or "ShellMusic")
    ui.sound(has_player_won() and "Play_Congratulations" or "Play_BetterLuck")
    next_scene()
end

ui.run {
    open = open,
    frame = function()
        local scene, is_last = scenes[current], current == #scenes
        local way_back = exit_by(_root.GameMode == SEASON and "Season" or "Title")
        ui.layer("scene" .. current, is_last and way_back or scene.button and next_scene)
        if scene.show then
            scene.show()
        end
        if is_last then
            show_exits()
        elseif scene.button then
            widgets.onward { id = "continue", label = scene.button, icon = "paw", action = next_scene }
        elseif ui.age() >= scene.seconds then
            next_scene()
        end
    end,
}
