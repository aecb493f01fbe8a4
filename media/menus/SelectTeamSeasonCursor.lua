-- The home of a season: the team, how far it has come, and the ways to the shop and the next game.
local roster, teams, theme, ui, widgets = import "roster", import "teams", import "theme", import "ui", import "widgets"

local function show_progress()
    local game = _root.SeasonProgressNumber
    teams.side_panel(("%s of %d"):format(_root.SeasonProgress, roster.SEASON_GAMES))
    for number = 1, roster.SEASON_GAMES do
        local x, y = widgets.cell(number, roster.SEASON_GAMES, 6, teams.RIGHT, 152, 72, 52)
        local colour = number < game and theme.grass or number == game and theme.orange or theme.sand
        local is_final = number == roster.SEASON_GAMES
        widgets.icon(is_final and "trophy" or "paw", x, y, 44, is_final and theme.yellow or colour,
            { scale = number == game and 1.1 + 0.1 * math.sin(ui.time * 5) or 1 })
    end
    widgets.purse(teams.RIGHT + 134, 262, _root.iDoggieDollars)
    widgets.text("Win a game to move on.", teams.RIGHT - 216, 262, { align = "left", size = 19 })
end

teams.run {
    open = function()
        ui.send("MODE", "SeasonMode")
        teams.avoid_locked(teams.home)
    end,
    back = ui.link "Back",
    frame = function()
        teams.card(teams.home, "Your Team")
        show_progress()
        widgets.back(ui.link "Back", "Leave")
        widgets.button { id = "shop", label = "Shop", icon = "bag", x = 350, y = widgets.BOTTOM, width = 190,
            action = function()
                ui.send("MODE", "ShopMode")
                ui.follow "Shop"
            end }
        teams.dress_button(580)
        widgets.onward { id = "nextGame", label = "Next Game", icon = "ball", action = ui.link "NextGame" }
    end,
}
