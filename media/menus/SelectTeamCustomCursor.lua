-- Arranging a team and keeping it under a name, for quick matches.
local icons, teams, theme, ui, widgets = import "icons", import "teams", import "theme", import "ui", import "widgets"

local SLOTS = 4

local function is_free(name)
    return name:sub(1, 1) == "?"
end

local function show_slot(slot)
    local name = _root.HomeVariantNames[slot + 1]
    local x, y = widgets.cell(slot, SLOTS, 2, teams.RIGHT, 162, 228, 66)
    widgets.tile { id = "slot" .. slot, x = x, y = y, width = 214, height = 54, key = name,
        selected = slot == _root.CurrentHomeVariant,
        paint = function(c)
            icons.draw(c, "shirt", -82, -3, 32, is_free(name) and theme.grey or theme.red)
            c:translate(16, 0)
            widgets.paint_caption(c, is_free(name) and "Empty" or name, -3, 20, 156, is_free(name) and theme.slate or nil)
        end,
        action = function()
            _root.CurrentHomeVariant = slot
            ui.send("HUPD", slot)
        end }
end

local function save_as()
    ui.send("KBKBT", "Name Your Team")
    ui.send("KBHT", "You will find it with its quarterback in Play Now.")
    ui.follow "Keyboard"
end

local saved_at = -math.huge

--- A team that has a name keeps it.
local function save()
    if is_free(_root.HomeVariantNames[_root.CurrentHomeVariant + 1]) then
        save_as()
    else
        ui.send("SVAR", _root.CurrentHomeVariant)
        saved_at = ui.time
    end
end

teams.run {
    open = function()
        teams.avoid_locked(teams.home)
    end,
    back = ui.link "Back",
    frame = function()
        teams.card(teams.home, "Your Team")
        teams.side_panel "Saved Teams"
        for slot = 1, SLOTS do
            show_slot(slot)
        end
        widgets.text("Pick a slot, make your changes, then save.", teams.RIGHT, 277, { size = 17 })
        widgets.back(ui.link "Back")
        teams.dress_button(350)
        widgets.button { id = "rename", label = "Name", icon = "pencil", x = 580, y = widgets.BOTTOM, width = 190,
            action = save_as }
        widgets.heading("Saved!", ui.WIDTH / 2, 370, 64, theme.yellow, { alpha = 3 - (ui.time - saved_at) * 2 })
        widgets.onward { id = "save", label = "Save Team", icon = "star", action = save }
    end,
}
