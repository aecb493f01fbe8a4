-- The next game of the season, on the opponent's field.
local roster, teams, theme, ui, widgets = import "roster", import "teams", import "theme", import "ui", import "widgets"

local SPECIAL_GAMES = { [roster.SEASON_GAMES - 1] = "The Play-Offs", [roster.SEASON_GAMES] = "The Championship" }

teams.run {
    back = ui.link "Back",
    frame = function()
        teams.card(teams.home, "Your Team", { fixed = true })
        teams.card(teams.away, "Your Opponent", { fixed = true })
        widgets.heading(SPECIAL_GAMES[_root.SeasonProgressNumber] or _root.SeasonProgress, ui.WIDTH / 2, 346, 48,
            theme.yellow)
        widgets.heading("at " .. _root.FieldName, ui.WIDTH / 2, 394, 28)
        widgets.back(ui.link "Back")
        teams.settings_button(296)
        teams.start_button("Kick Off!", "PlayGame")
    end,
}
