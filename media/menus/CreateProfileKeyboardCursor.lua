-- The overlay that names a custom team or, in the season, a dog.
local keyboard, overlay, ui, widgets = import "keyboard", import "overlay", import "ui", import "widgets"

local CUSTOM_TEAMS = 1
local is_confirmed = false
local close

local function confirm()
    is_confirmed = true
    ui.send(_root.Template == CUSTOM_TEAMS and "SVVAR" or "SVDOG", keyboard.text)
    close()
end

close = overlay.run("HS", {
    leave = function()
        ui.send(is_confirmed and "KeyboardConfirm" or "KeyboardCancel")
    end,
    key = function(key)
        if key == "enter" and not keyboard.why_unfinished() then
            confirm()
            return true
        end
        keyboard.key(key)
    end,
    frame = function()
        widgets.panel(ui.WIDTH / 2, 376, 760, 490, _root.sKeyboardTitleText)
        keyboard.show(ui.WIDTH / 2, 228)
        widgets.text(_root.sHelpText, ui.WIDTH / 2, 590)
        widgets.back(close, "Cancel")
        widgets.onward { id = "confirm", label = "Save", icon = "check", sound = "Register",
            why = keyboard.why_unfinished(), action = confirm }
    end,
})
