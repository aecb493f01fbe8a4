-- Small shapes that the whole cast shares.
local mesh = require "mesh"
local solid = require "solid"

local features = { INK = "#231B26", SKIN = { gloss = 0.06, rim = 0.25 }, SHINY = { gloss = 0.5, rim = 0.15 } }

-- A dog catches and picks up at a point this far under its mouth, and the ball rides as far above that point.
-- Measured at the mouth itself, a tall dog could never reach a ball on the ground.
features.MOUTH_DROP = 28

-- The part of a ball's skin that lies within an angle of +Z.
local function cap(radius, degrees, rings, sides)
    local profile = {}
    for ring = rings, 0, -1 do
        local angle = math.rad(degrees) * ring / rings
        profile[#profile + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
    end
    return mesh.lathe(profile, sides, 180):rotate(90, 0, 0)
end

-- How many steps a part that takes `count` of them in full takes at `detail` (1 is full, less for a part seen from
-- afar), never fewer than `least` (3).
function features.steps(count, detail, least)
    return math.max(least or 3, math.floor(count * (detail or 1) + 0.5))
end

-- A cartoon eye of radius 1 that looks along +Z, turned inward by `squint` degrees.
function features.eye(iris, squint, detail)
    local function steps(count, least) return features.steps(count, detail, least) end
    local pupil = mesh.merge {
        cap(1.04, 47, steps(2, 1), steps(12)):color(iris),
        cap(1.08, 33, steps(2, 1), steps(10)):color(features.INK),
    }
    local lid, thickness, last = {}, {}, steps(8, 2)
    for i = 0, last do
        local along = 8 * i / last
        local angle = math.rad(-10 + 25 * along)
        lid[i + 1] = { 0.97 * math.cos(angle), 0.97 * math.sin(angle), 0.2 }
        thickness[i + 1] = 0.03 + 0.12 * math.sin(math.pi * (along + 0.6) / 9)
    end
    return mesh.merge {
        cap(1, 105, steps(4, 2), steps(12)):color(function(p) return p.y > 0.6 and "#DDE2F0" or "#FFFFFF" end),
        mesh.tube(lid, thickness, { sides = steps(4) }):color(features.INK),
        pupil:rotate(2, -squint, 0),
        cap(1.13, 12, 1, steps(7)):rotate(-17, -squint - 14, 0):color("#FFFFFF"),
    }
end

-- Lays a mesh that faces +Z on a solid, where a ray along -Z through (x, y) meets it. `follow` is how far it
-- turns with the surface.
function features.stick(shape, surface, x, y, follow)
    local point, normal = surface:trace({ x, y, 1000 }, { 0, 0, -1 })
    follow = follow or 1
    return shape
        :rotate(-math.deg(math.asin(normal.y)) * follow, math.deg(math.atan(normal.x, normal.z)) * follow, 0)
        :move(point)
end

-- A line drawn on a solid through points given as { x, y }, thickest in its middle.
function features.stroke(surface, points, radius, detail)
    local path, radii = {}, {}
    for i, point in ipairs(points) do
        path[i] = surface:trace({ point[1], point[2], 1000 }, { 0, 0, -1 })
        radii[i] = radius * ((i == 1 or i == #points) and 0.5 or 1)
    end
    return mesh.tube(path, radii, { sides = features.steps(5, detail) })
end

-- The results of make(angle in degrees, index) at even steps round a circle.
function features.around(count, make)
    local items = {}
    for i = 1, count do
        items[i] = make(360 * (i - 1) / count, i)
    end
    return items
end

function features.star(points, outer, inner)
    return features.around(
        2 * points,
        function(angle, i)
            return vec(math.sin(math.rad(angle)), math.cos(math.rad(angle))) * (i % 2 == 1 and outer or inner)
        end
    )
end

-- A bone of length 2 along x.
function features.bone(triangles)
    local knobs = { solid.sphere({ 0.76, 0.2, 0 }, 0.27), solid.sphere({ 0.76, -0.2, 0 }, 0.27) }
    return solid
        .union({ solid.cone({ 0, 0, 0 }, 0.2, { 0.7, 0, 0 }), knobs }, 0.1)
        :mirror()
        :mesh { triangles = triangles }
end

-- A flower of radius 1 that faces +Y.
function features.flower(petals, heart)
    local outline = features.around(
        15,
        function(angle, i)
            return vec(math.sin(math.rad(angle)), math.cos(math.rad(angle))) * (i % 3 == 0 and 0.5 or 1)
        end
    )
    local face = mesh.polygon(outline):rotate(-90, 0, 0):color(petals)
    return mesh.merge { face, face:flip(), mesh.cone(0.36, 0, 0.25, 6):color(heart or "#FFCF33") }
end

-- A bow of width 2 that faces +Z.
function features.bow(paint)
    local loop = solid.cone({ 0.1, 0, 0 }, 0.12, { 0.62, 0.04, 0 }, 0.42):scale(1, 1, 0.55)
    return solid.union({ loop, solid.sphere({ 0, 0, 0.05 }, 0.22) }):mirror():mesh { triangles = 130 }:color(paint)
end

-- The material whose picture chooses, by its red, green and blue, between white and the team's second and first
-- colours. The game replaces the two colours and the picture.
function features.teamMaterial(pattern, isCutOut)
    local function swatch(paint) return Canvas.new(4, 4):paint(paint) end
    return {
        library = "TextureBlendMaterial",
        shaderMaps = { swatch("#FFFFFF"), swatch("#FFCF33"), swatch("#2468C8"), false, pattern },
        cutoff = isCutOut and 0.5 or nil,
        rim = 0.2,
    }
end

return features
