-- The scoreboard. Its pictures are shown at their own size on a screen of 640 by 480.
local color, paint = require "lib.color", require "art.hud.paint"

local BAR_HEIGHT = 32

local function strip(name, width, height, fill)
    paint.write("HUD/" .. name .. ".NIF", width, height, function(c) c:paint(fill) end)
end

strip("blue gradient", 4, BAR_HEIGHT, Canvas.linear(0, 0, 0, BAR_HEIGHT, "#3580E0F2", "#1D55ADF2", "#17387AF2"))
strip("vertical barrier trim", 2, BAR_HEIGHT, color.alpha(color.sky, 0.7))
strip("horizontal bar shadow", 4, 9, Canvas.linear(0, 0, 0, 9, color.navy, color.alpha(color.navy, 0)))
strip("horizontal barrier trim top", 4, 2, color.yellow)
strip("horizontal barrier trim bottom", 4, 2, color.yellow)

-- The clock sits in the upper half of a football and the quarter in the lower, with the laces between them.
paint.write("HUD/football.NIF", 116, 60, function(c)
    paint.ballShape(c:translate(58, 29), 54, 27):fill(Canvas.linear(0, -27, 0, 27, "#B5672A", "#84451A", "#5E2F12"))
    c:blend("atop"):path("M -34 -28 Q -43 0 -34 28 M 34 -28 Q 43 0 34 28"):stroke(color.cream, 5)
end)
paint.write("HUD/football medium detail.NIF", 52, 4, function(c)
    c:path("M 3 1.5 H 49"):stroke(color.alpha(color.cream, 0.8), 1.6, { 5, 3.2 })
end)
paint.write("HUD/football trim.NIF", 116, 62, function(c)
    paint.ballShape(c:translate(58, 30), 54, 27):stroke(color.navy, 5)
    paint.ballShape(c, 54, 27):stroke(color.yellow, 2)
end)

-- The marker of a player whose dog is off the screen. The game tints it in the player's colour.
for player = 1, 4 do
    paint.write(("HUD/offscreencursor%d.NIF"):format(player), 44, 44, function(c)
        paint.paw(c, 22, 23, 39):fill(paint.white, "#282828", 2.5)
        c:text(tostring(player), 22, 31, { font = "display", size = 14, align = "center" }):fill("#282828")
    end)
end
