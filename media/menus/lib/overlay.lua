-- A movie that opens over the main one has to tell the game when it is up and when it is done.
local ui = import "ui"

local overlay = {}

--- Plays a menu as the overlay of a slider: "HS" is the home slider, "SS" the settings slider. Returns the
--- function that closes it; menu.leave() runs first.
function overlay.run(slider, menu)
    local function close()
        if menu.leave then
            menu.leave()
        end
        ui.send(slider, "Down")
        command "RemoveMovie"
    end

    ui.run {
        open = function()
            ui.send(slider, "Up")
            if menu.open then
                menu.open()
            end
        end,
        frame = function()
            menu.frame(close)
        end,
        back = close,
        key = menu.key,
    }
    return close
end

return overlay
