-- The first menu after a match. It waits for the result, and then goes wherever that leads.
local backdrop, ui, widgets = import "backdrop", import "ui", import "widgets"

local SHORTEST_SECONDS = 1
local SEASON, PRACTICE = 1, 2
local is_ready = false

function _root.PostBootInitializeCompleted()
    is_ready = true
end

local function leave()
    if _root.bMatchWasCompleted and _root.GameMode ~= PRACTICE then
        ui.follow "Results"
        return
    end
    ui.sound "ShellMusic"
    ui.follow(_root.GameMode == SEASON and "Season" or "Title")
end

ui.run {
    open = function()
        ui.send "PostBootInitialize"
    end,
    frame = function()
        widgets.heading("Back to the Doghouse", ui.WIDTH / 2, 340, 60)
        backdrop.pawprints(ui.WIDTH / 2, 440)
        if is_ready and ui.time > SHORTEST_SECONDS then
            leave()
        end
    end,
}
