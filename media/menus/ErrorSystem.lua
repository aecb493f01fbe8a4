-- A message over all other movies, with up to three answers.
local ui, widgets = import "ui", import "widgets"

local message, answers

function _root.ShowErrorMessage(text, ...)
    message, answers = text, { ... }
    ui.sound "Error"
end

function _root.HideErrorMessage()
    message = nil
end

ui.run {
    open = function()
        ui.send "Ready"
    end,
    frame = function()
        if not message then
            return
        end
        local buttons = {}
        for number = 1, math.max(#answers, 1) do
            buttons[number] = { id = "answer" .. number, label = answers[number] or "OK",
                action = function()
                    ui.send("Button" .. number)
                end }
        end
        widgets.dialog("Uh-Oh!", { message }, buttons)
    end,
}
