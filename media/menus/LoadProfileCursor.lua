-- The six profile slots, to continue with one or to delete one.
local roster, theme, ui, widgets = import "roster", import "theme", import "ui", import "widgets"

local SLOTS, DELETE = 6, "1"
local logos = {}
local doomed -- the slot that the player is asked about

function _root.setLogo(slot, logo)
    logos[slot] = logo
end

local function field(slot, name)
    return _root["ProfileSlot" .. slot .. name]
end

local function paint_slot(c, slot, details)
    if not field(slot, "Filled") then
        widgets.paint_caption(c, field(slot, "Name"), -3, 22, 300, theme.slate)
        return
    end
    roster.paint_logo(c, logos[slot], -156, -3, 88)
    c:text(field(slot, "Name"), -98, -22, { font = "display", size = 30, width = 290 }):fill(theme.navy)
    c:text(details, -98, 18, { size = 17, width = 296 }):fill(theme.slate)
end

local function choose(slot)
    if _root.Action == DELETE then
        doomed = slot
    else
        ui.send_int("LOAD", slot)
        ui.follow "Season"
    end
end

local function show_slot(slot)
    local x, y = widgets.cell(slot + 1, SLOTS, 2, ui.WIDTH / 2, 264, 450, 134)
    local is_filled = field(slot, "Filled")
    local details = ("%s   Seasons %s   Time %s"):format(field(slot, "DoggieDollars"), field(slot, "SeasonsCompleted"),
        field(slot, "PlayTime"))
    widgets.tile { id = "slot" .. slot, x = x, y = y, width = 424, height = 114, dim = not is_filled,
        key = ui.key(field(slot, "Name"), logos[slot], details), why = not is_filled and "This slot is empty" or nil,
        paint = function(c)
            paint_slot(c, slot, details)
        end,
        action = function()
            choose(slot)
        end }
end

local function confirm_delete()
    widgets.dialog("Delete " .. field(doomed, "Name") .. "?", { "Its seasons and its money will be gone." }, {
        { id = "confirmDelete", label = "Delete", colour = theme.red, sound = "Reset",
            action = function()
                ui.send_int("DELETE", doomed)
                doomed = nil
            end },
        { id = "keep", label = "Keep", colour = theme.grass, sound = "Back",
            action = function()
                doomed = nil
            end },
    })
end

ui.run {
    back = ui.link "Back",
    frame = function()
        local is_deleting = _root.Action == DELETE
        widgets.panel(ui.WIDTH / 2, 376, 940, 480, is_deleting and "Delete Which Profile?" or "Choose Your Profile",
            is_deleting and theme.red or theme.blue)
        for slot = 0, SLOTS - 1 do
            show_slot(slot)
        end
        widgets.back(ui.link "Back")
        if doomed then
            confirm_delete()
        end
    end,
}
