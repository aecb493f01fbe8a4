-- The rules of the next match. A season has its own treats and balls, so there only the clock can be set.
local overlay, ui, widgets = import "overlay", import "ui", import "widgets"

local SEASON = 1
local RULES = {
    { id = "quarter", title = "Quarter Length", variable = "fQuarterLength",
        { "1 min", 1 }, { "2 min", 2 }, { "3 min", 3 }, { "5 min", 5 } },
    { id = "treats", title = "Dog Treats", variable = "iTreatFrequency", { "None", 0 }, { "Some", 1 }, { "Lots", 2 } },
    { id = "balls", title = "Special Balls", variable = "iSpecialBalls", { "None", 0 }, { "One", 1 }, { "All", 2 } },
}

overlay.run("SS", {
    leave = function()
        ui.send "SettingsGetData"
    end,
    frame = function(close)
        local count = _root.iGameType == SEASON and 1 or #RULES
        widgets.panel(ui.WIDTH / 2, 103 + count * 28, 800, 58 + count * 56, "Match Rules")
        for index = 1, count do
            local rule, y = RULES[index], 97 + index * 56
            widgets.text(rule.title, 146, y - 2, { font = "display", size = 26, align = "left" })
            widgets.choice(rule.id, 630, y, 510, rule, _root[rule.variable], function(value)
                _root[rule.variable] = value
            end)
        end
        widgets.back(close, "Done")
    end,
})
