-- The two faces of the coin: a dog's head, and his tail.
local color, paint = require "lib.color", require "art.hud.paint"

local GOLD, DEEP, PALE = "#FFC928", "#B9700F", "#FFF0A8"

local function drawHead(c)
    for _, side in ipairs { -1, 1 } do
        c:ellipse(side * 50, -4, 19, 42, -side * 0.32):fill("#E09A18", DEEP, 4)
    end
    c:ellipse(0, -8, 45, 48):ellipse(0, 26, 36, 28):fill(PALE, DEEP, 4)
    c:path("M -11 38 V 54 C -11 68 11 68 11 54 V 38 Z"):fill("#FF9E5E", DEEP, 3)
    c:ellipse(-15, 28, 20, 16):ellipse(15, 28, 20, 16):fill(PALE, DEEP, 3)
    c:ellipse(0, 13, 14, 10):ellipse(-19, -16, 7, 10):ellipse(19, -16, 7, 10):fill("#6B3C08")
    c:circle(-21, -20, 3):circle(17, -20, 3):ellipse(-4, 9, 5, 2.5):fill(paint.white)
end

local function drawTail(c)
    c:path("M -6 4 C -28 -22 -18 -60 22 -68 C 8 -46 22 -26 14 4 Z"):fill("#E09A18", DEEP, 4)
    c:ellipse(0, 22, 42, 32):rect(-40, 24, 26, 40, 12):rect(14, 24, 26, 40, 12)
    c:ellipse(-31, 62, 17, 9):ellipse(31, 62, 17, 9):fill(PALE, DEEP, 4)
    c:path("M -6 8 C -28 -22 -18 -60 22 -68 C 8 -46 22 -26 12 8 Q 3 16 -6 8 Z"):fill("#E09A18", DEEP, 3)
    c:path("M 40 -52 Q 46 -38 40 -24 M 55 -46 Q 60 -34 55 -22 M -36 -48 Q -44 -34 -38 -20"):stroke(DEEP, 5)
end

local function face(drawEmblem)
    return paint.canvas(256, 256, function(c)
        c:translate(128, 128)
        c:circle(0, 0, 120):fill(Canvas.linear(-90, -90, 90, 90, PALE, GOLD, "#E09A18"), color.navy, 6)
        c:circle(0, 0, 109):stroke(DEEP, 4, { 0.1, 12.57 })
        c:circle(0, 0, 97):fill(Canvas.linear(-80, -80, 80, 80, "#F2AE1C", GOLD, "#FFDD5C"), DEEP, 3)
        drawEmblem(c:scale(1.12))
    end)
end

return {
    heads = function() return face(drawHead) end,
    tails = function() return face(drawTail) end,
}
