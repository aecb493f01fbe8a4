-- Small drawings. Each is designed in a box from -50 to 50; icons.draw puts one on a canvas.
local theme = import "theme"

local LINE = 6
local shapes = {}

function shapes.paw(c, colour, line)
    c:path "M 0 -4 C 16 -4 20 10 29 20 C 38 34 26 44 14 41 C 6 39 -6 39 -14 41 C -26 44 -38 34 -29 20 C -20 10 -16 -4 0 -4 Z"
    c:ellipse(-35, -7, 10, 14, -0.45):ellipse(-13, -28, 11, 15, -0.15)
    c:ellipse(13, -28, 11, 15, 0.15):ellipse(35, -7, 10, 14, 0.45):fill(colour or theme.cream, line, LINE)
end

function shapes.bone(c, colour, line)
    c:rotate(-0.5):rect(-30, -10, 60, 20)
    c:circle(-31, -11, 14):circle(-31, 11, 14):circle(31, -11, 14):circle(31, 11, 14)
    c:fill(colour or theme.cream, line, LINE)
end

function shapes.ball(c, colour, line)
    c:rotate(-0.6):path "M -47 0 Q -28 -30 0 -30 Q 28 -30 47 0 Q 28 30 0 30 Q -28 30 -47 0 Z"
    c:fill(colour or theme.wood, line, LINE)
    c:path "M -18 0 H 18 M -11 -8 V 8 M 0 -8 V 8 M 11 -8 V 8 M -29 -15 V 15 M 29 -15 V 15":stroke(theme.cream, 5)
end

function shapes.star(c, colour, line)
    local points = {}
    for corner = 0, 9 do
        local radius, angle = corner % 2 == 0 and 44 or 21, corner * math.pi / 5
        points[#points + 1] = radius * math.sin(angle)
        points[#points + 1] = 4 - radius * math.cos(angle)
    end
    c:polygon(points):fill(colour or theme.yellow, line, LINE)
end

function shapes.heart(c, colour, line)
    c:path "M 0 -18 C 12 -46 46 -36 42 -8 C 40 12 16 26 0 40 C -16 26 -40 12 -42 -8 C -46 -36 -12 -46 0 -18 Z"
    c:fill(colour or theme.red, line, LINE)
end

function shapes.bolt(c, colour, line)
    c:polygon { 12, -44, -28, 8, -4, 8, -12, 44, 28, -10, 4, -10 }:fill(colour or theme.yellow, line, LINE)
end

function shapes.crown(c, colour, line)
    c:polygon { -34, 30, -42, -22, -19, 0, 0, -34, 19, 0, 42, -22, 34, 30 }:fill(colour or theme.yellow, line, LINE)
end

function shapes.trophy(c, colour, line)
    c:path "M -24 -28 H -41 Q -42 2 -16 6 M 24 -28 H 41 Q 42 2 16 6":stroke(line or theme.navy, 8)
    c:path "M -27 -40 H 27 Q 28 8 7 14 V 28 H 21 V 42 H -21 V 28 H -7 V 14 Q -28 8 -27 -40 Z"
    c:fill(colour or theme.yellow, line, LINE)
end

function shapes.lock(c, colour, line)
    c:path "M -18 -4 V -20 C -18 -44 18 -44 18 -20 V -4":stroke(theme.navy, 20)
    c:path "M -18 -4 V -20 C -18 -44 18 -44 18 -20 V -4":stroke(theme.cream, 9)
    c:rect(-32, -8, 64, 50, 10):fill(colour or theme.yellow, line, LINE)
    c:circle(0, 12, 8):rect(-4, 12, 8, 18, 3):fill(theme.navy)
end

function shapes.coin(c, _, line)
    c:circle(0, 0, 42):fill(Canvas.linear(0, -42, 0, 42, theme.yellow, theme.orange), line, LINE)
    c:scale(0.56)
    shapes.paw(c, theme.cream)
end

function shapes.check(c, colour)
    c:polyline { -30, 2, -10, 24, 32, -24 }:stroke(theme.navy, 30)
    c:polyline { -30, 2, -10, 24, 32, -24 }:stroke(colour or theme.grass, 17)
end

function shapes.right(c, colour, line)
    c:polygon { -20, -34, 30, 0, -20, 34 }:fill(colour or theme.white, line, LINE + 3)
end

function shapes.left(c, colour, line)
    shapes.right(c:scale(-1, 1), colour, line)
end

function shapes.gear(c, colour, line)
    for _ = 1, 4 do
        c:rect(-10, -42, 20, 84, 4):rotate(math.pi / 4)
    end
    c:circle(0, 0, 31):fill(colour or theme.cream, line, LINE)
    c:circle(0, 0, 13):fill(theme.navy)
end

function shapes.shirt(c, colour, line)
    c:path "M -14 -36 Q 0 -22 14 -36 L 45 -20 L 35 2 L 24 -3 V 38 H -24 V -3 L -35 2 L -45 -20 Z"
    c:fill(colour or theme.red, line, LINE)
    c:rect(-24, 8, 48, 10):fill(theme.cream)
end

function shapes.hat(c, colour, line)
    c:rect(-25, -36, 50, 62, 8):ellipse(0, 26, 45, 12):fill(colour or theme.violet, line, LINE)
    c:rect(-25, 4, 50, 13):fill(theme.yellow)
end

function shapes.collar(c, colour, line)
    c:ellipse(0, -14, 36, 18):stroke(theme.navy, 24):ellipse(0, -14, 36, 18):stroke(colour or theme.red, 13)
    c:circle(0, 24, 16):fill(theme.yellow, line, LINE)
end

function shapes.shoe(c, colour, line)
    c:path "M -38 -30 H -6 Q -2 -2 26 2 Q 44 6 44 28 H -38 Z":fill(colour or theme.sky, line, LINE)
    c:rect(-40, 20, 86, 12, 5):fill(theme.cream, line, LINE - 2)
end

function shapes.glasses(c, colour, line)
    c:path "M -46 -14 H 46":stroke(theme.navy, 9)
    c:path "M -41 -14 H -7 Q -6 20 -24 20 Q -42 20 -41 -14 Z M 41 -14 H 7 Q 6 20 24 20 Q 42 20 41 -14 Z"
    c:fill(colour or theme.pink, line, LINE)
end

function shapes.hair(c, colour, line)
    c:circle(0, 12, 30):fill(0xF5C9A0, line, LINE)
    c:path "M -34 14 L -42 -20 L -24 -17 L -20 -40 L -4 -28 L 10 -44 L 19 -24 L 40 -28 L 34 14"
    c:path "Q 22 -8 0 -6 Q -22 -8 -34 14 Z"
    c:fill(colour or theme.wood, line, LINE)
    c:circle(-11, 14, 4):circle(11, 14, 4):fill(theme.navy)
end

function shapes.flag(c, colour, line)
    c:path "M -24 -38 L 38 -16 L -24 6 Z":fill(colour or theme.orange, line, LINE)
    c:rect(-30, -42, 8, 84, 4):fill(theme.cream, line, LINE)
end

function shapes.bag(c, colour, line)
    c:path "M -16 -14 C -16 -48 16 -48 16 -14":stroke(theme.navy, 9)
    c:polygon { -30, -18, 30, -18, 37, 40, -37, 40 }:fill(colour or theme.yellow, line, LINE)
    shapes.paw(c:translate(0, 11):scale(0.42), theme.navy)
end

function shapes.pencil(c, colour, line)
    c:rotate(0.8):polygon { -12, -44, 12, -44, 12, 22, 0, 44, -12, 22 }:fill(colour or theme.yellow, line, LINE)
    c:polygon { 12, 22, 0, 44, -12, 22 }:fill(theme.cream):rect(-12, -44, 24, 14):fill(theme.pink)
end

local icons = {}

--- Draws an icon `size` units across, centred on (x, y). A flat one has no outline.
function icons.draw(canvas, name, x, y, size, colour, flat)
    canvas:save():translate(x, y):scale(size / 100)
    shapes[name](canvas, colour, not flat and theme.navy or nil)
    canvas:restore()
end

local loaded = {}

--- A picture of the game; false when the file is missing.
function icons.load(file)
    if loaded[file] == nil then
        loaded[file] = Canvas.load(file) or false
    end
    return loaded[file]
end

--- Draws a picture of the game, or an icon in its place when the file is missing.
function icons.picture(canvas, file, x, y, size, fallback)
    if icons.load(file) then
        canvas:image(loaded[file], x - size / 2, y - size / 2, size, size)
    else
        icons.draw(canvas, fallback or "paw", x, y, size * 0.7)
    end
end

return icons
