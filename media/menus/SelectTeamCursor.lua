-- A quick match: both teams, the player's side and the field.
local icons, roster, teams, theme = import "icons", import "roster", import "teams", import "theme"
local ui, widgets = import "ui", import "widgets"

local HOME_BIT, AWAY_BIT, NOBODY = 1, 16, -1
local VARIANTS = 5
local is_choosing_field = false

local function player_side()
    return _root.AwayCaptain ~= NOBODY and teams.away or teams.home
end

local function take_side(side)
    local is_home = side == teams.home
    _root.HomeCaptain, _root.AwayCaptain = is_home and 0 or NOBODY, is_home and NOBODY or 0
    ui.send_int("WM0", is_home and HOME_BIT or AWAY_BIT)
    ui.send_int("HC", _root.HomeCaptain)
    ui.send_int("AC", _root.AwayCaptain)
    ui.send_int("HA", is_home and HOME_BIT or 0)
    ui.send_int("AA", is_home and 0 or AWAY_BIT)
end

--- Steps through the quarterback's saved teams, when there are any.
local function variant_button(side)
    local mask, variable = tonumber(_root[side.name .. "VariantMask"]), "Current" .. side.name .. "Variant"
    if mask == 1 then
        return
    end
    local current = tonumber(_root[variable])
    widgets.button { id = side.name:lower() .. "Variant", label = _root[side.name .. "VariantNames"][current + 1],
        icon = "right", x = side.x + 122 * side.inward, y = 328, width = 230, height = 40,
        colour = side.colour,
        action = function()
            repeat
                current = (current + 1) % VARIANTS
            until ui.has_bit(mask, current)
            _root[variable] = current
            ui.send(side.key .. "UPD", current)
        end }
end

local function show_side(side)
    local is_player = side == player_side()
    local quarterback = teams.quarterback(side)
    teams.card(side, side.name .. (is_player and ": You" or ": CPU"), { any = not is_player })
    variant_button(side)
    if not is_player then
        widgets.button { id = "switchSide", label = "Play Here", x = side.x - 178, y = teams.CARD_Y - 89, width = 106,
            height = 34, colour = theme.grass,
            why = not teams.is_unlocked(quarterback) and roster.name(quarterback) .. " is locked, and only plays against you"
                or nil,
            action = function()
                take_side(side)
            end }
    end
end

local function choose_fields(is_on)
    is_choosing_field = is_on
    ui.send("MODE", is_on and "SelectField" or "Exhibition")
end

local function leave_fields()
    choose_fields(false)
end

local function show_fields()
    local count = #roster.fields + 1
    ui.layer("fields", leave_fields)
    widgets.panel(ui.WIDTH / 2, 192, 992, 236)
    for id = 0, count - 1 do
        local field, is_locked = roster.fields[id], not _root.UnlockedFields[id + 1]
        local x, y = widgets.cell(id + 1, count, 7, ui.WIDTH / 2, 136, 139, 112)
        widgets.tile { id = "field" .. id, x = x, y = y, width = 128, height = 100, key = ui.key("field", id),
            selected = id + 1 == _root.m_iSelectedField, dim = is_locked,
            why = is_locked and roster.why_field_locked(id) or nil,
            paint = function(c)
                roster.paint_field(c, id, 0, -13, 114, 60)
                widgets.paint_caption(c, field.name, 30, 14, 118)
                if is_locked then
                    icons.draw(c, "lock", 42, -26, 30)
                end
            end,
            action = function()
                ui.send("Field", field.folder)
            end }
    end
    widgets.back(leave_fields, "Teams")
end

local function show_teams()
    ui.layer("teams", ui.link "Back")
    show_side(teams.home)
    show_side(teams.away)
    widgets.heading("VS", ui.WIDTH / 2, 404, 72, theme.yellow)
    widgets.back(ui.link "Back")
    teams.settings_button(296)
    widgets.button { id = "fields", label = _root.FieldName, icon = "flag", x = 566, y = widgets.BOTTOM, width = 330,
        action = function()
            choose_fields(true)
        end }
end

teams.run {
    open = function()
        teams.avoid_locked(player_side())
    end,
    frame = function()
        if is_choosing_field then
            show_fields()
        else
            show_teams()
        end
        teams.start_button("Kick Off!", "PlayGame")
    end,
}
