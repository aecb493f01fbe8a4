-- A new profile: its name and its badge.
local keyboard, roster, ui, widgets = import "keyboard", import "roster", import "ui", import "widgets"

local logo = 0

local function create()
    ui.send("CP", keyboard.text)
    ui.send_int("LOGO", logo)
    ui.follow "Season"
end

local function show_logos()
    local count = #roster.logos + 1
    for id = 0, count - 1 do
        widgets.tile { id = "logo" .. id, x = widgets.cell(id + 1, count, count, ui.WIDTH / 2, 0, 88, 0), y = 604,
            width = 76, height = 80, key = ui.key("logo", id), selected = id == logo,
            paint = function(c)
                roster.paint_logo(c, id, 0, -3, 64)
            end,
            action = function()
                logo = id
            end }
    end
end

ui.run {
    back = ui.link "Back",
    key = function(key)
        if key == "enter" and not keyboard.why_unfinished() then
            create()
            return true
        end
        keyboard.key(key)
    end,
    frame = function()
        widgets.panel(ui.WIDTH / 2, 376, 760, 580, "Your Name and Badge")
        keyboard.show(ui.WIDTH / 2, 184)
        widgets.text("Pick a badge", ui.WIDTH / 2, 542)
        show_logos()
        widgets.back(ui.link "Back")
        widgets.onward { id = "create", label = "Let's Go!", icon = "paw", sound = "Register",
            why = keyboard.why_unfinished(), action = create }
    end,
}
