-- The way out of the credits, which roll on a screen in the scene.
local ui, widgets = import "ui", import "widgets"

local function leave()
    ui.sound "ShellMusic"
    ui.send "ENDCREDITS"
end

ui.run {
    open = function()
        ui.sound "CreditsMusic"
    end,
    back = leave,
    frame = function()
        widgets.back(leave, "Done")
    end,
}
