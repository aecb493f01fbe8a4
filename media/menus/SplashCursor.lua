-- The first menu. It shows the logo while the game loads the rest of the front end.
local backdrop, ui = import "backdrop", import "ui"

local LOGO_SECONDS, LOAD_AFTER_SECONDS = 0.35, 0.2
local has_asked, is_ready = false, false

function _root.PostBootInitializeCompleted()
    is_ready = true
    ui.sound "Logo"
end

local function leave()
    if is_ready then
        ui.send "LegalOver"
        ui.sound "ShellMusic"
        ui.follow "Title"
    end
end

ui.run {
    back = leave,
    frame = function()
        local bounce = math.exp(-ui.time * 7) * math.cos(ui.time * 14)
        backdrop.logo(ui.WIDTH / 2, 330, 1 - bounce)
        backdrop.pawprints(ui.WIDTH / 2, 560)

        -- Loading may hold a frame up, so it waits until the logo has grown to its full size.
        if not has_asked and ui.time > LOAD_AFTER_SECONDS then
            has_asked = true
            ui.send "PostBootInitialize"
        elseif ui.time > LOGO_SECONDS then
            leave()
        end
    end,
}
