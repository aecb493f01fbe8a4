-- The play-select screen's cards, arrows and category pictures. The pictures are dimmed until the pointer is
-- over them, so they are drawn bright.
local color, paint = require "lib.color", require "art.hud.paint"

local function write(name, width, height, draw) paint.write("HUD/Plays/" .. name .. ".NIF", width, height, draw) end

write("TextBar", 4, 44, function(c)
    c:rect(0, 12, 4, 32):fill(paint.shaded("#1F3C78", -20, 44)):rect(0, 11, 4, 3):fill(color.yellow):rect(0, 9, 4, 2):fill(color.navy)
end)

write("PlayButtonStd", 440, 418, function(c)
    c:scale(2):rect(4, 9, 210, 194, 18):fill(paint.shaded(color.cream, 9, 300), color.navy, 3.5)
    c:rect(15, 19, 188, 143, 9):fill(color.navy)
end)

for name, way in pairs { LeftArrow = -1, RightArrow = 1 } do
    write(name, 60, 160, function(c)
        c:translate(30, 80):scale(way, 1):path("M -20 -46 L 22 0 L -20 46 L -8 0 Z"):fill(paint.white, "#303030", 5)
    end)
end

local WIDTH, HEIGHT = 186, 141

local function category(name, top, bottom, draw)
    write(name, 2 * WIDTH, 2 * HEIGHT, function(c)
        c:scale(2):rect(0, 0, WIDTH, HEIGHT, 8):clip():paint(Canvas.linear(0, 0, 0, HEIGHT, top, bottom))
        c:ellipse(WIDTH / 2, HEIGHT + 14, 170, 46):fill("#8CFF5C", color.navy, 2.5)
        draw(c)
    end)
end

local function dashes(c, path) c:path(path):stroke(paint.white, 5, { 6, 11 }) end

-- A dog at full stretch, with the ball in his mouth.
local function drawRunner(c)
    local FUR, SHADE = "#FFE0A8", "#F0A850"
    local function limbs(path, fur) c:path(path):stroke(color.navy, 15):path(path):stroke(fur, 9) end
    c:path("M 8 58 H 30 M 4 74 H 22 M 10 90 H 24"):stroke(paint.white, 4)
    limbs("M 108 82 L 120 102 L 138 104 M 66 80 L 58 102 L 42 110", SHADE)
    limbs("M 54 66 Q 40 58 38 42 M 110 78 L 130 90 L 150 86 M 62 78 L 44 92 L 28 90", FUR)
    c:ellipse(86, 72, 38, 18, -0.08):circle(124, 48, 20):ellipse(143, 53, 17, 10, 0.1):fill(FUR, color.navy, 3)
    c:path("M 105 53 Q 108 67 122 70"):stroke(color.red, 6)
    c:ellipse(103, 33, 18, 8, 0.25):fill("#C87430", color.navy, 3)
    c:circle(130, 42, 3.5):ellipse(158, 49, 5.5, 4.5):fill(color.navy)
    paint.football(c, 152, 68, 32, 0.2)
end

category("RunIcon", "#FFD24A", "#FFF4C0", drawRunner)

category("PassIcon", "#58D0FF", "#E0F8FF", function(c)
    dashes(c, "M 16 104 Q 40 44 96 40")
    paint.football(c, 126, 52, 84, 0.35)
    c:ellipse(152, 120, 22, 7):stroke(paint.white, 4)
end)

category("KickIcon", "#FF9ED8", "#FFE8F4", function(c)
    local POSTS = "M 128 120 V 84 M 94 20 V 84 H 162 V 20"
    c:path(POSTS):stroke(color.navy, 14):path(POSTS):stroke("#FFF050", 8)
    dashes(c, "M 18 122 Q 22 92 44 72")
    paint.football(c, 72, 50, 66, -0.7)
end)

category("ErrorIcon", "#C8D4E8", "#FFFFFF", function(c)
    paint.headline(c, "?", WIDTH / 2, 60, 96, paint.white, color.yellow)
end)
