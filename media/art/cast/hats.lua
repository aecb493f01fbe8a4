-- Headwear for dogs and quarterbacks alike. A hat's opening is a circle of radius 1 about the origin, and it
-- faces +Z.
local color = require "lib.color"
local features = require "art.cast.features"
local mesh = require "mesh"

local around = features.around

local hats = {}

local SIDES = 14
local GOLD, STEEL, IVORY, WHITE = "#FFC933", "#B9C3D3", "#FFF4DC", "#FFFFFF"

local function dome(height, radius)
    radius = radius or 1.04
    return mesh.lathe({
        { 0, -0.02 },
        { radius, -0.04 },
        { radius, height * 0.3 },
        { radius * 0.82, height * 0.68 },
        { radius * 0.45, height * 0.93 },
        { 0, height },
    }, SIDES, 65)
end

local function band(paint, height, radius, y)
    return mesh.lathe(
        { { radius - 0.08, 0 }, { radius, 0.02 }, { radius, height - 0.02 }, { radius - 0.1, height } },
        SIDES,
        80
    )
        :move(0, y or -0.05, 0)
        :color(paint)
end

-- Its sides curl up by `curl`, and its rim rises all round by `rise`.
local function brim(radius, curl, rise)
    local middle = (1 + radius) / 2
    return mesh.lathe(
        { { 0.9, -0.06 }, { middle, -0.05 }, { radius, 0 }, { middle, 0.05 }, { 0.9, 0.06 } },
        SIDES + 2,
        100
    )
        :warp(function(p)
            local out = math.max(0, vec(p.x, p.z):length() - 1)
            return p + vec(0, (curl or 0) * math.max(0, math.abs(p.x) - 0.8) ^ 2 + (rise or 0) * out * out, 0)
        end, 100)
end

local function peak(paint, length)
    return mesh.sphere({ 0.86, 0.06, length }, 10)
        :warp(function(p) return p - vec(0, p.x * p.x * 0.18, 0) end, 180)
        :rotate(17, 0, 0)
        :move(0, 0.1, 0.92)
        :color(paint)
end

local function pompom(paint, at, radius) return mesh.sphere(radius or 0.24, 7):move(at):color(paint) end

local function badge(shape, y) return shape:rotate(-20, 0, 0):move(0, y, 1.02 - y * 0.18) end

local function star(paint, size) return mesh.extrude(features.star(5, size, size * 0.45), 0.06):color(paint) end

local function horn(points, radius, paint)
    local radii = {}
    for i = 1, #points do
        radii[i] = radius * (1 - (i - 1) / #points) ^ 0.8
    end
    return mesh.tube(points, radii, { sides = 7 }):color(paint)
end

function hats.top(paint, ribbon, height)
    local crown = mesh.lathe({ { 0.92, 0 }, { 0.9, height * 0.5 }, { 1.04, height }, { 0, height + 0.04 } }, SIDES)
    return mesh.merge { mesh.merge { crown, brim(1.45, 0.35) }:color(paint), band(ribbon, 0.34, 0.97, 0.04) }
end

function hats.brimmed(paint, ribbon, width, curl, rise)
    return mesh.merge {
        mesh.merge { dome(0.95, 1), brim(width, curl, rise) }:color(paint),
        band(ribbon, 0.26, 1.04, 0.04),
    }
end

-- A felt hat with a dented crown.
function hats.dented(paint, ribbon, width, curl)
    local crown = mesh.lathe({ { 1, 0 }, { 0.92, 0.6 }, { 0.74, 0.98 }, { 0.45, 0.96 }, { 0, 0.76 } }, SIDES, 80)
    return mesh.merge { mesh.merge { crown, brim(width, curl) }:color(paint), band(ribbon, 0.26, 1.03, 0.04) }
end

function hats.cap(paint, front)
    return mesh.merge {
        dome(0.86):color(paint),
        peak(front, 0.8),
        pompom(front, { 0, 0.87, 0 }, 0.11),
        badge(star(front, 0.24), 0.38),
    }
end

function hats.visor(paint, front) return mesh.merge { band(paint, 0.34, 1.06), peak(front, 0.85) } end

function hats.flatCap(paint, trim, bobble)
    return mesh.merge {
        mesh.sphere({ 1.28, 0.48, 1.34 }, SIDES):rotate(6, 0, -5):move(0, 0.42, 0.08):color(paint),
        band(trim, 0.3, 1.04),
        bobble and pompom(bobble, { 0, 1, 0 }) or peak(trim, 0.62),
    }
end

function hats.beanie(paint, cuff, bobble)
    return mesh.merge {
        dome(1.1):color(paint),
        band(cuff, 0.38, 1.12),
        bobble and pompom(bobble, { 0, 1.26, 0 }, 0.32) or {},
    }
end

function hats.furCap(paint, fur)
    local flap = mesh.sphere({ 0.22, 0.62, 0.46 }, 8):move(1.02, -0.42, -0.1):mirror()
    return mesh.merge {
        dome(0.95):color(paint),
        mesh.merge { mesh.torus(1.02, 0.23, SIDES):move(0, 0.08, 0), flap }:color(fur),
    }
end

function hats.helmet(paint, stripe)
    local shell = dome(1, 1.1)
        :color(paint)
        :stamp(function(p) return p.x - 0.17 end, stripe)
        :stamp(function(p) return p.x + 0.17 end, paint)
    return mesh.merge { shell, mesh.torus(1.1, 0.08, SIDES, 4):color(stripe) }
end

local function goggles(frame, glass)
    local goggle =
        mesh.merge { mesh.torus(0.27, 0.08, 8, 4):color(frame), mesh.sphere({ 0.26, 0.08, 0.26 }, 8):color(glass) }
    return goggle:rotate(68, 18, 0):move(0.34, 0.42, 1.02):mirror()
end

function hats.raisedShades(frame) return goggles(frame, "#41365A"):move(0, -0.05, -0.12) end

function hats.motorbike(paint, stripe) return mesh.merge { hats.helmet(paint, stripe), goggles(STEEL, "#7FDBFF") } end

function hats.spiked(paint)
    return mesh.merge {
        hats.helmet(paint, GOLD),
        mesh.lathe({ { 0.3, 0.9 }, { 0.14, 1.15 }, { 0.2, 1.25 }, { 0, 1.9 } }, 8):color(STEEL),
    }
end

function hats.viking()
    local horns =
        horn({ { 0.85, 0.4, 0 }, { 1.35, 0.52, 0 }, { 1.62, 0.92, 0.05 }, { 1.58, 1.42, 0.1 } }, 0.3, IVORY)
    return mesh.merge { hats.helmet(STEEL, "#C98B3A"), horns:mirror() }
end

function hats.bandana(paint, spots)
    local knot = features.bow(paint):scale(0.5):rotate(0, 0, 25):move(0.3, 0.05, -1.08)
    local dots = around(
        7,
        function(angle, i)
            return mesh.sphere({ 0.13, 0.13, 0.03 }, 6)
                :move(0, 0, 1.02)
                :rotate(-14 - 16 * (i % 2), angle, 0)
                :scale(1.03, 0.86, 1.03)
        end
    )
    return mesh.merge { dome(0.82):color(paint), knot, mesh.merge(dots):color(spots) }
end

function hats.pointed(paint, trim, hasBrim)
    local cone =
        horn({ { 0, 0, 0 }, { 0, 0.7, -0.02 }, { 0, 1.35, -0.12 }, { 0, 1.85, -0.4 }, { 0, 2, -0.8 } }, 1, paint)
    return mesh.merge {
        cone,
        pompom(trim, { 0, 2, -0.86 }, 0.26),
        star(trim, 0.3):rotate(-14, 0, 0):move(0, 0.68, 0.82),
        hasBrim and brim(1.7, 0, -0.2):color(paint) or mesh.torus(1, 0.16, SIDES):color(trim),
    }
end

function hats.jester(first, second, third)
    local function point(paint, turn)
        local path = { { 0.3, 0.3, 0 }, { 0.8, 0.95, 0 }, { 1.4, 1.1, 0 }, { 1.75, 0.65, 0 } }
        return mesh.merge { horn(path, 0.56, paint), pompom(GOLD, { 1.78, 0.48, 0 }, 0.2) }:rotate(0, turn, 0)
    end
    return mesh.merge {
        dome(0.75):color(third),
        band(GOLD, 0.24, 1.1),
        point(first, -15),
        point(second, 195),
        point(third, 90),
    }
end

-- `points` of the full dozen stand at the front; a crown has them all.
function hats.tiara(metal, jewel, points)
    local parts = { mesh.torus(0.92, 0.08, SIDES, 4):move(0, 0.2, 0):color(metal) }
    for i = 1, points do
        local step = i - (points + 1) / 2
        local height = points < 12 and 0.85 - 0.17 * math.abs(step) or 0.6
        parts[i + 1] = mesh.merge {
            mesh.cone(0.25, 0.03, height, 4):scale(1, 1, 0.4):color(metal),
            mesh.sphere(0.11, 5):move(0, height, 0):color(jewel),
        }
            :rotate(8, 0, 0)
            :move(0, 0.18, 0.92)
            :rotate(0, step * 30, 0)
    end
    return mesh.merge(parts)
end

function hats.headband(paint, stripe)
    return mesh.merge { band(paint, 0.3, 1.04, -0.08), band(stripe, 0.09, 1.06, 0.03) }
end

function hats.bow(paint) return features.bow(paint):scale(0.8):rotate(0, 15, -24):move(0.45, 0.78, 0.35) end

-- Little bows that tie off the ends of two plaits. A quarterback's hat is raised and tipped onto the head, so they are
-- placed where that leaves them at the plaits' ends, below the jaw.
function hats.plaitBows(paint)
    return features
        .bow(paint)
        :scale(0.38)
        :rotate(0, 28, 0)
        :move(0.78, -1.52, 0.22)
        :mirror()
        :move(0, -0.52, 0.05)
        :rotate(11, 0, 0)
        :scale(1 / 1.09)
end

function hats.clip(petals) return features.flower(petals):scale(0.48):aim(0.7, 0.45, 0.6):move(0.74, 0.36, 0.62) end

function hats.flowered(paint, ribbon, petals)
    local stalk = mesh.tube({ { 0.7, 0.3, 0.6 }, { 0.85, 1, 0.6 }, { 1.05, 1.45, 0.65 } }, 0.04, { sides = 4 })
        :color(color.grass)
    local bloom = features.flower(petals):scale(0.42):aim(0.3, 0.4, 1):move(1.05, 1.45, 0.7)
    return mesh.merge { hats.brimmed(paint, ribbon, 1.4, 0.5), stalk, bloom }
end

local function leaf(length) return mesh.sphere({ 0.2, length / 2, 0.05 }, 5):move(0, length / 2, 0) end

function hats.wreath()
    return mesh.merge(
        around(
            14,
            function(angle, i)
                return leaf(0.75)
                    :rotate(28, 0, 40)
                    :move(0, 0, 1)
                    :rotate(0, angle, 0)
                    :color(i % 2 == 0 and "#3FA63A" or "#7FD34E")
            end
        )
    )
end

function hats.feathers(...)
    local paints, parts = { ... }, { band("#A9672F", 0.32, 1.05) }
    for step = -4, 4 do
        parts[#parts + 1] = leaf(1.6 - 0.12 * math.abs(step))
            :rotate(6, 0, -step * 4)
            :move(0, 0.15, 1)
            :rotate(0, step * 19, 0)
            :color(paints[math.abs(step) % #paints + 1])
    end
    return mesh.merge(parts)
end

function hats.beehive(paint, ribbon)
    local profile = {
        { 1, 0 },
        { 1.16, 0.35 },
        { 1.02, 0.65 },
        { 1.1, 0.95 },
        { 0.86, 1.25 },
        { 0.84, 1.5 },
        { 0.5, 1.85 },
        { 0, 1.98 },
    }
    return mesh.merge {
        mesh.lathe(profile, SIDES, 180):color(paint),
        features.bow(ribbon):scale(0.45):move(0, 0.6, 1.1),
    }
end

function hats.antennae(paint)
    local stalk = mesh.tube({ { 0.4, 0.3, 0 }, { 0.5, 1, 0.05 }, { 0.85, 1.5, 0.2 } }, 0.06, { sides = 5 })
        :color(STEEL)
    return mesh.merge { stalk, pompom(paint, { 0.85, 1.5, 0.2 }) }:mirror()
end

function hats.wings(paint)
    local quills = {}
    for i = 1, 3 do
        quills[i] = leaf(1.35 - 0.22 * i):rotate(0, 70, 0):rotate(-22 * i, 0, -32):move(1, 0, 0):color(WHITE)
    end
    return mesh.merge { band(paint, 0.2, 1.04), mesh.merge(quills):mirror() }
end

function hats.headset(paint)
    local arc = {}
    for i = 0, 8 do
        arc[i + 1] = { 1.08 * math.cos(i * math.pi / 8), 1.12 * math.sin(i * math.pi / 8) - 0.36, 0 }
    end
    return mesh.merge {
        mesh.tube(arc, 0.09, { sides = 5 }):color(features.INK),
        mesh.sphere({ 0.2, 0.36, 0.36 }, 8):move(1.04, -0.46, 0):mirror():color(paint),
        mesh.tube(
            { { 1.05, -0.55, 0.1 }, { 0.9, -0.95, 0.65 }, { 0.4, -1.05, 0.9 } },
            { 0.04, 0.04, 0.1 },
            { sides = 5 }
        )
            :color(features.INK),
    }
end

return hats
