local backdrop, ui = import "backdrop", import "ui"

ui.run {
    frame = function()
        backdrop.logo(ui.WIDTH / 2, 126 + 4 * math.sin(ui.time * 1.6))
    end,
}
