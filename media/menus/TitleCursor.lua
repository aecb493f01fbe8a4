-- The main menu.
local theme, ui, widgets = import "theme", import "ui", import "widgets"

local X = 186
local MODES = {
    { id = "quickMatch", label = "Play Now", icon = "ball", colour = theme.grass, sound = "PlayNow", to = "PlayNow" },
    { id = "season", label = "Season", icon = "trophy", colour = theme.orange, sound = "FullSeason", to = "Season" },
    { id = "practice", label = "Practice", icon = "flag", colour = theme.blue, sound = "Practice", to = "Practice" },
    { id = "custom", label = "Custom Teams", icon = "shirt", colour = theme.blue, sound = "Customize", to = "Custom" },
    { id = "options", label = "Options", icon = "gear", colour = theme.blue, sound = "Options", to = "Options" },
}

local is_quitting = false

local function ask_to_quit()
    is_quitting = true
end

local function confirm_quit()
    widgets.dialog("Leaving Already?", { "Profiles and unlocks last only while the game runs." }, {
        { id = "confirmQuit", label = "Quit", colour = theme.red,
            action = function()
                ui.send "QUIT"
            end },
        { id = "stay", label = "Stay", colour = theme.grass, sound = "Back",
            action = function()
                is_quitting = false
            end },
    })
end

ui.run {
    open = function()
        ui.send_int("WM", 0)
        ui.send("MODE", "TitleMode")
    end,
    back = ask_to_quit,
    frame = function()
        for index, mode in ipairs(MODES) do
            local is_first = index == 1
            widgets.button { id = mode.id, label = mode.label, icon = mode.icon, colour = mode.colour,
                sound = mode.sound, action = ui.link(mode.to), x = X, y = (is_first and 244 or 252) + index * 78,
                width = is_first and 316 or 296, height = is_first and 78 or 62 }
        end
        widgets.button { id = "credits", label = "Credits", x = X - 77, y = 714, width = 142, height = 46,
            colour = theme.slate, action = ui.link "CreditScreen" }
        widgets.button { id = "quit", label = "Quit", x = X + 77, y = 714, width = 142, height = 46,
            colour = theme.red, action = ask_to_quit }
        if is_quitting then
            confirm_quit()
        end
    end,
}
