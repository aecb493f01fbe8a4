-- Pointers, and the marks that lie on the field. The game tints the white ones.
local mesh, picture, scene = require "mesh", require "picture", require "scene"
local color, paint = require "lib.color", require "art.hud.paint"

local pointer = paint.canvas(64, 64, function(c)
    local outline = "M 4 4 L 56 23 L 41 32 L 56 47 L 47 56 L 32 41 L 23 56 Z"
    c:save():translate(1.5, 3):path(outline):fill(color.alpha(color.navy, 0.35)):restore()
    c:path(outline):fill(Canvas.linear(4, 4, 50, 50, paint.white, color.yellow, color.orange), color.navy, 3.5)
    paint.paw(c, 25, 25, 19, -math.pi / 4):fill(color.navy)
end)
picture.write("Cursors/ui_selector_64.NIF", pointer)
picture.write("QmGameShell/Cursors.qtg", pointer)

paint.write("QmGameShell/WhiteTexture.tga", 4, 4, function(c) c:paint(paint.white) end)
paint.write("QmGameShell/ErrorTexture.tga", 16, 16, function(c)
    c:paint(paint.black):rect(0, 0, 8, 8):rect(8, 8, 8, 8):fill("#FF00FF")
end)

paint.write("Cursors/Shadow.NIF", 64, 64, function(c)
    c:paint(Canvas.radial(32, 32, 31, { 0, "#FFFFFFD8" }, { 0.55, "#FFFFFFB0" }, { 1, "#FFFFFF00" }))
end)
paint.write("Cursors/Select_Ring.NIF", 128, 128, function(c)
    c:circle(64, 64, 52):fill(Canvas.radial(64, 64, 52, "#30303070", "#80808060", "#FFFFFF80"))
    c:circle(64, 64, 52):stroke("#404040", 19):circle(64, 64, 52):stroke(paint.white, 13)
end)

-- The ribbon repeats from left to right.
paint.write("GenericField/RoutePath.NIF", 8, 32, function(c)
    c:rect(0, 2, 8, 28):fill("#404040C0"):rect(0, 6, 8, 20):fill("#FFFFFFE8")
end)

-- Where a receiver will bark: a disc in a burst, under his letter. The game drapes them over the ground.
local function groundMark(name, size, draw)
    local material = { texture = paint.canvas(128, 128, draw), lit = false, blend = "alpha", sorted = false, clamp = true }
    local square = mesh.quad(size):rotate(-90, 0, 0)
    scene.write("GenericField/" .. name .. ".nif", { name = name, { name = name .. "Shape", mesh = square, material = material } })
end

groundMark("BarkPoint", 190, function(c) c:circle(64, 64, 54):fill(paint.white, "#404040", 7) end)
groundMark("BarkLines", 290, function(c) paint.star(c, 64, 64, 61, 46, 12):fill(paint.white, "#404040", 2.5) end)
for order, letter in ipairs { "A", "B", "C" } do
    groundMark("BarkNum" .. order, 190, function(c) paint.headline(c, letter, 64, 60, 92, paint.white, paint.white) end)
end
