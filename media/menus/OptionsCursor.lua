-- The options, in the menus and in a match. Every change is handed to the game at once.
local theme, ui, widgets = import "theme", import "ui", import "widgets"

local MAX_VOLUME = 10
local LABEL_X, CONTROL_X = 172, 690

-- The game knows four players and a few settings that a mouse has no use for; those pass through unchanged.
local VOLUMES = {
    { id = "music", title = "Music", variable = "iSettingMusic" },
    { id = "effects", title = "Sound Effects", variable = "iSettingSFX" },
}
local SWITCHES = {
    { id = "swap", title = "Auto Swap", variable = "bSettingAutoSwapP1", on = true, off = false,
        help = "Control jumps to the dog nearest the action." },
    { id = "tackle", title = "Tackle Resistance", variable = "bSettingAutoTackleP1", on = true, off = false,
        help = "Whoever you steer is harder to knock down." },
    { id = "help", title = "Help Text", variable = "eHTS_SettingHelpText", on = 1, off = 0,
        help = "Shows the controls during a game." },
    { id = "fullScreen", title = "Full Screen", variable = "bDisplayFull", on = true, off = false,
        help = "Off plays in a window." },
}

local function set(variable, value)
    _root[variable] = value
    ui.send("Change", variable)
    ui.send "OptionsGetSettings"
end

local function leave()
    ui.send "OptionsGetSettings"
    command("ButtonRelease", "Options_Back_Btn")
end

local function show_volume(volume, y)
    local level = _root[volume.variable]
    widgets.text(volume.title, LABEL_X, y - 2, { font = "display", size = 26, align = "left" })
    ui.picture(ui.key("volume", level), CONTROL_X, y, 230, 50, function(c)
        for step = 1, MAX_VOLUME do
            local height = 12 + step * 2.6
            c:rect(step * 22 - 129, 18 - height, 16, height, 4)
            c:fill(step <= level and theme.grass or theme.sand, theme.navy, 2)
        end
    end)
    for _, step in ipairs { { "Down", "left", -1 }, { "Up", "right", 1 } } do
        widgets.button { id = volume.id .. step[1], icon = step[2], x = CONTROL_X + step[3] * 146, y = y, width = 46,
            height = 44,
            action = function()
                set(volume.variable, math.max(0, math.min(MAX_VOLUME, level + step[3])))
            end }
    end
end

local function show_switch(switch, y)
    widgets.text(switch.title, LABEL_X, y - 12, { font = "display", size = 26, align = "left" })
    widgets.text(switch.help, LABEL_X, y + 15, { size = 16, align = "left", colour = theme.slate, width = 330 })
    local choices = { { "Off", switch.off }, { "On", switch.on } }
    widgets.choice(switch.id, CONTROL_X, y, 350, choices, _root[switch.variable], function(value)
        set(switch.variable, value)
    end)
end

ui.run {
    back = leave,
    frame = function()
        widgets.panel(ui.WIDTH / 2, 380, 760, 530, "Sound, Controls and Display")
        for index, volume in ipairs(VOLUMES) do
            show_volume(volume, 136 + index * 74)
        end
        for index, switch in ipairs(SWITCHES) do
            show_switch(switch, 286 + index * 76)
        end
        widgets.back(leave)
    end,
}
