-- The team that goes to practice.
local teams, ui, widgets = import "teams", import "ui", import "widgets"

teams.run {
    open = function()
        teams.avoid_locked(teams.home)
    end,
    back = ui.link "Back",
    frame = function()
        teams.card(teams.home, "Your Team")
        teams.side_panel "Obedience School"
        widgets.icon("flag", teams.RIGHT - 176, 206, 84)
        widgets.lines({
            "Short lessons teach you to snap,",
            "pass, run, tackle and kick, and to",
            "earn A.R.F. points on obstacles.",
            "Take your time: nothing is at stake.",
        }, teams.RIGHT - 116, 164, { align = "left" })
        widgets.back(ui.link "Back")
        teams.start_button("Practice!", "PlayPractice")
    end,
}
