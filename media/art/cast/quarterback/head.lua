-- A quarterback's head, face and hair, modelled about the origin with a radius of 1.
local color = require "lib.color"
local features = require "art.cast.features"
local mesh = require "mesh"
local solid = require "solid"

local sphere, cone, union, around = solid.sphere, solid.cone, solid.union, features.around

local head = {}

function head.skull(face)
    local chin = face.chin or 1
    return union(
        { sphere({ 0, 0.06, 0 }, { 0.94, 0.94, 0.93 }), sphere({ 0, -0.42, 0.14 }, vec(0.74 * chin, 0.56, 0.7)) },
        0.25
    )
end

function head.skin(quarterback)
    local face = quarterback.face
    local ear = face.pointedEars and cone({ 0.9, -0.1, 0 }, 0.2, { 1.42, 0.28, -0.12 }, 0.04)
        or sphere({ 0.95, -0.12, 0 }, { 0.14, 0.21, 0.14 })
    local blush = color.mix(quarterback.skin, "#FF5A5A", 0.3)
    local skin = union({ head.skull(face), ear }, 0.05)
        :mirror()
        :mesh { cell = 0.05, triangles = 480 }
        :color(quarterback.skin)
        :spray(sphere({ 0.56, -0.34, 0.72 }, 0.14):mirror(), blush, 0.16)
    local nose = mesh.sphere(vec(0.13, 0.115, 0.13) * face.nose, 9)
        :color(face.noseColor or color.mix(quarterback.skin, blush, 0.6))
    return mesh.merge { skin, features.stick(nose, head.skull(face), 0, -0.2, 0) }
end

function head.eyes(face)
    local size, skull = 0.2 * (face.eyes or 1), head.skull(face)
    local eye = { features.eye(face.iris, 9):scale(size, size * 1.2, size * 0.4) }
    for i = 1, face.lashes and 2 or 0 do
        eye[i + 1] =
            mesh.cone(0.035, 0, 0.16, 4):move(0, size * 1.1, 0.03):rotate(0, 0, -25 - 22 * i):color(features.INK)
    end
    return features.stick(mesh.merge(eye), skull, 0.34 + (size - 0.2), 0.08, 0.9):mirror()
end

function head.brows(face)
    local line, slant = {}, math.rad(face.mood)
    for i, x in ipairs { -0.18, -0.06, 0.06, 0.18 } do
        line[i] = { 0.36 + x, 0.2 + 0.24 * (face.eyes or 1) + x * slant * 1.3 - x * x * 1.3 }
    end
    return features.stroke(head.skull(face), line, face.bushy and 0.08 or 0.045):mirror():color(face.brows)
end

-- An open smile, in layers that lie on the face.
function head.mouth(face)
    local skull, width = head.skull(face), 0.3 * (face.grin or 1)
    local function layer(paint, lift, grow, from, to)
        return mesh.sheet(8, to - from == 1 and 2 or 1, function(u, v)
            local across = u * 2 - 1
            local top = -0.46 + 0.07 * across * across + grow
            local depth = (0.19 * (face.grin or 1) + 2 * grow) * math.sqrt(1.001 - across * across)
            local y = top - depth * (to + (from - to) * v)
            return skull:trace({ across * (width + grow), y, 5 }, { 0, 0, -1 }) + vec(0, 0, lift)
        end):color(paint)
    end
    return mesh.merge {
        face.lips and layer(face.lips, 0.02, 0.04, 0, 1) or {},
        layer("#6B2230", 0.035, 0, 0, 1),
        layer("#FFFFFF", 0.05, -0.012, 0, 0.4),
        layer("#FF7F90", 0.05, -0.025, 0.72, 1),
    }
end

--------------------------------------------------------------------------------------------------------------
-- Hair. A style is a list of these pieces, melted together.

local function scalp(thickness, nape)
    local face = solid.box({ 0, -0.45, 1.25 }, { 3, 2.1, 2 }, 0.35)
    return sphere({ 0, 0.06, -0.02 }, 0.94 + thickness)
        :subtract(face, 0.08)
        :subtract(solid.box({ 0, -0.9, 0.4 }, { 3, 2, 1.3 }, 0.25), 0.06)
        :intersect(solid.behind({ 0, nape, 0 }, { 0, -1, 0 }), 0.2)
end

-- Hair that hangs round the face down to a height.
local function curtain(bottom, radius)
    return cone({ 0, 0.12, -0.06 }, 1.08, { 0, bottom + 0.3, -0.2 }, radius)
        :intersect(solid.behind({ 0, bottom, 0 }, { 0, -1, 0 }), 0.25)
        :subtract(cone({ 0, -0.08, 0.82 }, 0.8, { 0, -1.6, 0.5 }, 0.9), 0.12)
end

local function onScalp(turn, tilt, radius)
    local t, a = math.rad(tilt), math.rad(turn)
    return vec(math.sin(t) * math.sin(a), math.cos(t), math.sin(t) * math.cos(a)) * radius
end

local function spike(turn, tilt, length, radius)
    return cone(onScalp(turn, tilt, 0.9), radius, onScalp(turn, tilt * 0.9, 1 + length), 0.04)
end

local function moustache()
    return solid
        .chain { { 0.06, -0.34, 0.92, 0.075 }, { 0.26, -0.38, 0.86, 0.08 }, { 0.48, -0.27, 0.78, 0.03 } }
        :mirror()
end

local function emblems(outline)
    local left = mesh.extrude(outline, 0.1):scale(0.24, 0.24, 0.8):move(0, 0, 0.98)
    return mesh.merge { left:rotate(-44, 38, 0), left:rotate(-30, 82, 0), left:rotate(-30, 130, 0) }:mirror()
end

local PIECES = {
    buzz = function() return scalp(0.06, -0.5) end,
    short = function() return scalp(0.14, -0.6) end,
    slick = function() return { scalp(0.12, -0.65), sphere({ 0.22, 0.78, 0.22 }, { 0.62, 0.34, 0.66 }) } end,
    tousled = function()
        return {
            scalp(0.14, -0.6),
            around(
                7,
                function(turn) return cone(onScalp(turn, 22, 0.95), 0.3, onScalp(turn + 25, 55, 1.32), 0.07) end
            ),
        }
    end,
    quiff = function()
        return solid.chain { { 0.15, 0.9, 0.1, 0.28 }, { 0, 0.8, 0.58, 0.3 }, { -0.35, 0.58, 0.88, 0.1 } }
    end,
    bangs = function()
        local locks = {}
        for i = -2, 2 do
            locks[i + 3] = cone(onScalp(i * 18, 28, 0.92), 0.24, onScalp(i * 24, 58, 0.98), 0.13)
        end
        return locks
    end,
    bob = function() return { scalp(0.14, -0.6), curtain(-0.72, 1.12) } end,
    long = function() return { scalp(0.14, -0.6), curtain(-1.5, 0.98) } end,
    wavy = function() return { scalp(0.16, -0.6), curtain(-1.1, 1.2):roughen(0.12, 0.42) } end,
    curly = function() return union { scalp(0.26, -0.6), curtain(-0.6, 1.25) }:roughen(0.13, 0.27) end,
    afro = function()
        return sphere({ 0, 0.52, -0.25 }, { 1.42, 1.2, 1.25 })
            :subtract(sphere({ 0, -0.25, 0.85 }, 0.98), 0.15)
            :roughen(0.09, 0.3)
    end,
    bun = function() return { scalp(0.12, -0.6), sphere({ 0, 1.08, -0.5 }, 0.46) } end,
    ponytail = function()
        return solid.chain {
            { 0, 0.5, -0.95, 0.16 },
            { 0, 0.42, -1.35, 0.32 },
            { 0, -0.25, -1.48, 0.27 },
            { 0, -0.9, -1.3, 0.06 },
        }
    end,
    braid = function()
        local knots = {}
        for i = 0, 4 do
            knots[i + 1] = sphere({ 0.86 + 0.05 * (i % 2), -0.3 - 0.27 * i, -0.25 + 0.2 * i }, 0.25 - 0.022 * i)
        end
        return knots
    end,
    -- Two thick plaits that hang behind the jaw to the chest.
    braids = function()
        local knots = {}
        for i = 0, 5 do
            local out = 0.9 - 0.04 * i + 0.05 * (i % 2)
            knots[i + 1] = sphere({ out, -0.2 - 0.26 * i, -0.42 + 0.12 * i }, 0.27 - 0.02 * i)
        end
        return union(knots, 0.05):mirror()
    end,
    -- Tied high on the crown, it arcs back and falls past the nape.
    topTail = function()
        return solid.chain {
            { 0, 0.98, -0.35, 0.2 },
            { 0, 1.12, -0.78, 0.3 },
            { 0, 0.62, -1.25, 0.3 },
            { 0, -0.2, -1.38, 0.24 },
            { 0, -0.9, -1.25, 0.06 },
        }
    end,
    dreads = function()
        return around(11, function(turn)
            local drop = math.cos(math.rad(turn)) > 0.6 and 48 or 98
            return union {
                cone(onScalp(turn, 12, 1.05), 0.16, onScalp(turn, 45, 1.16)),
                cone(onScalp(turn, 45, 1.16), 0.16, onScalp(turn, drop, 1.25), 0.14),
            }
        end)
    end,
    spikes = function()
        return {
            spike(0, 0, 0.7, 0.27),
            around(5, function(turn) return spike(turn, 34, 0.62, 0.27) end),
            spike(100, 66, 0.45, 0.24),
            spike(-100, 66, 0.45, 0.24),
            spike(180, 74, 0.45, 0.24),
        }
    end,
    mohawk = function()
        local fin = { scalp(0.04, -0.5) }
        for i = 0, 5 do
            fin[i + 2] = spike(0, 42 - 27 * i, 0.75, 0.24)
        end
        return fin
    end,
    wings = function()
        return union { sphere({ 0.98, 0.28, -0.25 }, 0.38), sphere({ 0.5, 0.05, -0.78 }, 0.36) }
            :mirror()
            :roughen(0.08, 0.25)
    end,
    mullet = function()
        return {
            scalp(0.1, -0.6),
            cone({ 0, 0, -0.5 }, 0.62, { 0, -0.8, -0.72 }, 0.55):scale(1.35, 1, 1):roughen(0.09, 0.3),
        }
    end,
    chops = function() return cone({ 0.86, 0.15, 0.2 }, 0.1, { 0.7, -0.5, 0.36 }, 0.24):mirror() end,
    moustache = moustache,
    horseshoe = function()
        return solid
            .chain { { 0.04, -0.35, 0.92, 0.1 }, { 0.36, -0.4, 0.82, 0.12 }, { 0.44, -0.9, 0.62, 0.1 } }
            :mirror()
    end,
    goatee = function() return { moustache(), cone({ 0, -0.84, 0.6 }, 0.19, { 0, -1.08, 0.66 }, 0.08) } end,
    beard = function()
        local jawline =
            solid.chain { { 0.86, 0.05, 0.15, 0.1 }, { 0.66, -0.56, 0.34, 0.24 }, { 0, -0.98, 0.52, 0.3 } }
        return { moustache(), jawline:mirror() }
    end,
    crest = function()
        local ridge = {}
        for i = 0, 4 do
            ridge[i + 1] = spike(0, 34 - 28 * i, 0.26, 0.2)
        end
        return ridge
    end,
    moons = function()
        return emblems {
            { 0.5, 1 },
            { -0.5, 0.8 },
            { -1, 0 },
            { -0.5, -0.8 },
            { 0.5, -1 },
            { -0.1, -0.4 },
            { -0.1, 0.4 },
        }
    end,
    stars = function() return emblems(features.star(5, 1.1, 0.5)) end,
}

local FLAT_PIECES = { moons = true, stars = true }

-- The dye's picture runs across the head from right to left.
function head.hair(style, skin)
    local locks, flats = {}, {}
    for _, piece in ipairs(style) do
        table.insert(FLAT_PIECES[piece] and flats or locks, PIECES[piece]())
    end
    local hair = union(locks, 0.07):mesh { cell = 0.045, triangles = 420 + 120 * #locks }
    return mesh.merge { hair, flats }
        :occlude { reach = 0.6, by = skin, strength = 0.55 }
        :uv(function(p) return { 0.5 + p.x * 0.35, 0.5 } end)
end

function head.dye(paint)
    local canvas = Canvas.new(32, 4)
    return canvas:paint(type(paint) == "table" and Canvas.linear(2, 0, 30, 0, table.unpack(paint)) or paint)
end

return head
