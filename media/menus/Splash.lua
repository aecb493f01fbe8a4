local backdrop, ui = import "backdrop", import "ui"

ui.run { frame = backdrop.wallpaper }
