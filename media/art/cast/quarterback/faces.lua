-- Glasses, masks and face paint. Each quarterback has one sheet in front of the face, and a picture for each
-- item. Painters draw in head radii, with y up.
local head = require "art.cast.quarterback.head"
local mesh = require "mesh"
local motifs = require "art.cast.motifs"
require "picture"

local faces, painters = {}, {}

local SIZE = 256
local HALF_WIDTH, HALF_HEIGHT = 1.3, 1
local EYE_X, EYE_Y = 0.36, 0.08
local ON_THE_SKIN = { saltire = true, cheeks = true }

local function bothEyes(draw)
    for side = -1, 1, 2 do
        draw(EYE_X * side, side)
    end
end

local function motifLens(name, radius)
    return function(canvas, x) motifs.draw(canvas, name, x * 1.08, EYE_Y, radius, math.pi) end
end

local LENSES = {
    round = function(canvas, x) canvas:circle(x, EYE_Y, 0.28) end,
    square = function(canvas, x) canvas:rect(x - 0.28, EYE_Y - 0.22, 0.56, 0.46, 0.12) end,
    cat = function(canvas, x, side) canvas:ellipse(x * 1.08, EYE_Y + 0.02, 0.34, 0.22, 0.35 * side) end,
    wrap = function(canvas, x, side) canvas:ellipse(x * 1.1, EYE_Y + 0.02, 0.46, 0.23, 0.1 * side) end,
    goggles = function(canvas, x) canvas:rect(x - 0.42, EYE_Y - 0.26, 0.84, 0.58, 0.24) end,
    heart = motifLens("heart", 0.38),
    star = motifLens("star", 0.42),
}
LENSES.slats = LENSES.square

function painters.shades(canvas, shape, frame, glass)
    local strap = shape == "goggles" and 0.24 or 0.07
    canvas:rect(-HALF_WIDTH, EYE_Y + 0.1 - strap / 2, 2 * HALF_WIDTH, strap):fill(frame)
    local function lenses()
        bothEyes(function(x, side) LENSES[shape](canvas, x, side) end)
        return canvas
    end
    lenses():fill(frame, frame, 0.06)
    lenses():blend("erase"):fill("#FFFFFF"):blend("over")
    lenses():fill(glass)
    bothEyes(function(x)
        if shape == "slats" then
            for row = -1, 1 do
                canvas:rect(x - 0.28, EYE_Y + row * 0.14 - 0.03, 0.56, 0.07):fill(frame)
            end
        else
            canvas:ellipse(x - 0.09, EYE_Y + 0.09, 0.1, 0.035, 0.7):fill("#FFFFFFB0")
        end
    end)
end

function painters.monocle(canvas, frame, glass)
    canvas
        :circle(EYE_X, EYE_Y, 0.29)
        :fill(glass)
        :circle(EYE_X, EYE_Y, 0.29)
        :stroke(frame, 0.07)
        :move(EYE_X + 0.27, EYE_Y - 0.1)
        :quad(0.7, -0.9, 1.05, -0.6)
        :stroke(frame, 0.03)
end

function painters.mask(canvas, wood, paint)
    canvas
        :rect(-0.78, -0.92, 1.56, 1.8, 0.5)
        :fill(wood, "#3F2418", 0.05)
        :rect(-0.48, -0.72, 0.96, 0.34, 0.15)
        :fill("#FFFFFF", paint, 0.06)
        :polygon { 0, 0.1, 0.17, -0.24, -0.17, -0.24 }
        :fill(paint)
        :polyline { -0.56, 0.56, -0.28, 0.72, 0, 0.54, 0.28, 0.72, 0.56, 0.56 }
        :stroke(paint, 0.08)
    for x = -0.3, 0.31, 0.2 do
        canvas:move(x, -0.72):line(x, -0.38):stroke("#3F2418", 0.025)
    end
    bothEyes(
        function(x)
            canvas
                :circle(x, EYE_Y, 0.28)
                :fill(paint)
                :blend("erase")
                :circle(x, EYE_Y, 0.2)
                :fill("#FFFFFF")
                :blend("over")
        end
    )
end

function painters.saltire(canvas)
    canvas
        :ellipse(0, 0, 0.85, 0.8)
        :clip()
        :paint("#2468C8E0")
        :move(-1, -0.9)
        :line(1, 0.6)
        :move(1, -0.9)
        :line(-1, 0.6)
        :stroke("#FFFFFF", 0.22)
end

function painters.tricolour(canvas)
    canvas
        :ellipse(0, 0, 0.85, 0.8)
        :clip()
        :paint("#FFFFFFE0")
        :rect(-1, -1, 0.72, 2)
        :fill("#2E9A55")
        :rect(0.28, -1, 0.72, 2)
        :fill("#FF8A1F")
end

function painters.sunburn(canvas)
    canvas:paint(Canvas.radial(0, 0, 1, { 0.6, "#F0402AB0" }, { 1, "#F0402A00" })):blend("erase")
    bothEyes(function(x) canvas:ellipse(x, EYE_Y, 0.36, 0.3) end)
    canvas:fill("#FFFFFF")
end

function painters.cheeks(canvas, motif, paint)
    for side = -1, 1, 2 do
        motifs.draw(canvas, motif, 0.56 * side, -0.33, 0.2, math.pi + 0.3 * side):fill(paint, "#FFFFFF", 0.02)
    end
    motifs.draw(canvas, motif, 0, 0.45, 0.14, math.pi):fill(paint, "#FFFFFF", 0.02)
end

function faces.picture(item)
    local canvas =
        Canvas.new(SIZE, SIZE):translate(SIZE / 2, SIZE / 2):scale(SIZE / 2 / HALF_WIDTH, -SIZE / 2 / HALF_HEIGHT)
    painters[item[1]](canvas, table.unpack(item, 2))
    return canvas
end

-- Paint follows the skin; glasses and masks curve round in front of the eyes.
function faces.sheet(quarterback)
    local skull, isPaint = head.skull(quarterback.face), ON_THE_SKIN[quarterback.faces[1][1]]
    return mesh.sheet(isPaint and 14 or 10, isPaint and 12 or 3, function(u, v)
        local turn, y = (2 * u - 1) * HALF_WIDTH, (2 * v - 1) * HALF_HEIGHT
        if not isPaint then return { math.sin(turn) * 1.02, y, math.cos(turn) * (1.1 - 0.1 * y * y) } end
        local outward = vec(math.sin(turn) * math.cos(y), math.sin(y), math.cos(turn) * math.cos(y))
        return skull:trace(outward * 3, -outward) + outward * 0.022
    end)
end

return faces
