-- The way into the season: a new profile, or one made earlier.
local theme, ui, widgets = import "theme", import "ui", import "widgets"

local MAX_PROFILES = 6
local X = 236

ui.run {
    back = ui.link "Back",
    frame = function()
        local why_none = _root.NumProfiles == 0 and "There are no profiles yet" or nil
        local why_full = _root.NumProfiles >= MAX_PROFILES and "All six slots are taken: delete a profile first" or nil
        widgets.panel(X, 376, 420, 520, "Who's Playing?")
        widgets.button { id = "new", label = "New Profile", icon = "star", x = X, y = 224, width = 340, height = 70,
            colour = theme.grass, why = why_full, action = ui.link "New" }
        widgets.button { id = "load", label = "Continue", icon = "paw", x = X, y = 314, width = 340, height = 70,
            why = why_none, action = ui.link "Load" }
        widgets.button { id = "delete", label = "Delete a Profile", x = X, y = 398, width = 340, colour = theme.red,
            why = why_none, action = ui.link "Delete" }
        widgets.lines({ "Win twelve games for the trophy,", "and earn dogs, gear and players." }, X, 474)
        widgets.lines({ "Nothing is saved to disk: profiles", "last until you quit the game." }, X, 560,
            { colour = theme.red })
        widgets.back(ui.link "Back")
    end,
}
