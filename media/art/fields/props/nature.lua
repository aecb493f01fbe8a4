-- Trees, plants and stones.
local mesh, solid, color = require "mesh", require "solid", require "lib.color"
local kit, plan = require "art.fields.props.kit", require "art.fields.plan"
local random = plan.random

local BARK = "#8A5A36"

local nature = {}

local function foliage(lumps, blend, triangles, tone)
    local shape = solid.union(lumps, blend):mesh { triangles = triangles }
    return kit.graded(shape, color.shade(tone, 0.86), color.mix(tone, "#FFFFC8", 0.25))
end

function nature.tree(tone)
    local lumps = { solid.sphere({ 0, 520, 0 }, 190) }
    for i = 1, 5 do
        local x, z = plan.turn(0, random(140, 180), i * 72)
        lumps[i + 1] = solid.sphere({ x, random(370, 450), z }, random(115, 150))
    end
    return kit.prop { foliage(lumps, 20, 170, tone), kit.turned({ 58, 0, 36, 50, 28, 330 }, BARK, 7) }
end

function nature.bush(tone, blossoms)
    local lumps =
        { solid.sphere({ 0, 45, 0 }, 70), solid.sphere({ 65, 25, 20 }, 52), solid.sphere({ -55, 25, -25 }, 56) }
    local parts = { foliage(lumps, 10, 70, tone) }
    for i = 1, blossoms and 7 or 0 do
        local direction = vec(math.sin(i * 2.4), random(0.4, 1.2), math.cos(i * 2.4)):unit()
        local point = solid.union(lumps):trace(vec(0, 30, 0) + direction * 300, -direction)
        parts[i + 1] = kit.ball(13, blossoms, 4):move(point)
    end
    return mesh.merge(parts)
end

function nature.pine(tone, snow)
    local parts = { kit.post(30, 130, BARK, 6) }
    for tier = 0, 3 do
        local radius = 230 - 48 * tier
        local boughs = kit.turned({ 0, 30, radius, 0, radius * 0.76, 66 }, tone, 7)
        parts[#parts + 1] = mesh.merge { boughs, kit.turned({ radius * 0.78, 62, 0, 284 }, snow, 7) }
            :move(0, 100 + 150 * tier, 0)
    end
    return mesh.merge(parts)
end

-- Tall and slim, or flat-topped and bent by the wind.
function nature.cypress(tone)
    return kit.graded(kit.turned({ 20, 0, 85, 90, 105, 260, 70, 520, 0, 760 }, tone, 8, 80), color.shade(tone, 0.7),
        color.shade(tone, 1.3))
end

function nature.windswept(tone)
    local pads = {
        solid.sphere({ 150, 560, 0 }, { 260, 80, 200 }),
        solid.sphere({ -110, 430, 40 }, { 170, 60, 150 }),
        solid.sphere({ 300, 440, -60 }, { 160, 55, 140 }),
    }
    return kit.prop {
        foliage(pads, 25, 150, tone),
        mesh.tube({ { 0, 0, 0 }, { 15, 180, 0 }, { 90, 360, 0 }, { 150, 540, 0 } }, { 48, 32, 26, 18 }, { sides = 6 })
            :color(BARK),
        kit.rod({ 25, 210, 0 }, { -100, 410, 40 }, 15, BARK),
        kit.rod({ 80, 330, 0 }, { 290, 430, -60 }, 13, BARK),
    }
end

-- An arching leaf that grows along +z.
function nature.frond(length, width, droop, tone)
    local leaf = mesh.sheet(2, 3, function(u, v)
        local spread = width * math.sin(math.pi * (0.12 + 0.88 * v))
        return { (0.5 - u) * spread, length * (0.55 * v - droop * v * v) - math.abs(u - 0.5) * spread * 0.6, length * v }
    end):color(function(p) return color.shade(tone, 0.75 + 0.45 * p.z / length) end)
    return mesh.merge { leaf, leaf:flip():tint "#E0E8C0" }
end

function nature.palm(height, lean)
    local path, radii = {}, {}
    for i = 0, 6 do
        path[i + 1], radii[i + 1] = { lean * (i / 6) ^ 2, height * i / 6, 0 }, 36 - 2.6 * i + i % 2 * 4
    end
    local trunk = mesh.tube(path, radii, { sides = 5 }):color(
        function(p)
            return color.shade("#B98552", math.floor(p.y / height * 6 + 0.5) % 2 == 0 and 0.8 or 1.05)
        end
    )
    local crown = mesh.merge {
        kit.around(
            7,
            function(i) return nature.frond(random(300, 370), 145, i % 2 == 0 and 0.85 or 0.45, "#3FB548") end
        ),
        kit.around(3, kit.ball(26, "#6B4423", 4):move(0, -22, 32)),
    }
    return mesh.merge { trunk, crown:move(path[#path]) }
end

function nature.fern(tone)
    return kit.around(6, function() return nature.frond(random(110, 150), 60, 0.8, tone):rotate(-35, 0, 0) end)
end

function nature.rock(size, tone, triangles)
    size = vec(size)
    local lump = solid
        .box({ 0, size.y * 0.35, 0 }, size * vec(1, 1.3, 1), math.min(size.x, size.y, size.z) * 0.4)
        :move(random(0, 900), 0, 0)
        :roughen(size.x * 0.11, size.x * 0.5)
        :mesh { triangles = triangles or 70 }
    local low, high = lump:bounds()
    lump = lump:move(-(low.x + high.x) / 2, 0, 0):smooth(30)
    return kit.graded(lump, color.shade(tone, 0.7), color.shade(tone, 1.12))
end

-- A tower of rock in level bands of colour, with a flat top of its own colour.
function nature.butte(radius, height, tones, cap)
    local bands, wobble, count = {}, random(0, 50), 6
    local function edge(level, u)
        local x, z = math.sin(2 * math.pi * u), math.cos(2 * math.pi * u)
        local reach = radius
            * (1.25 - 0.3 * math.sqrt(level / count) + 0.3 * mesh.noise(x * 1.7, wobble + level * 0.3, z * 1.7))
        return vec(x * reach, height * level / count, z * reach)
    end
    for band = 1, count do
        bands[band] = mesh.sheet(12, 1, function(u, v) return edge(band - 1 + v, u) end, 25)
            :color(tones[band % #tones + 1])
    end
    local top = mesh.sheet(12, 1, function(u, v) return edge(count, u):lerp(vec(0, height + radius * 0.06, 0), v) end)
    return mesh.merge { bands, top:color(cap or tones[1]) }
end

function nature.mountain(radius, height, tone, snow)
    local wobble = random(0, 50)
    local shape = mesh.sheet(14, 5, function(u, v)
        local x, z = math.sin(2 * math.pi * u), math.cos(2 * math.pi * u)
        local reach = radius * (1 - v) ^ 1.35 * (1 + 0.35 * mesh.noise(x * 2, wobble + v * 3, z * 2))
        return { x * reach, height * v, z * reach }
    end, 15):color(tone)
    if not snow then return shape end
    return shape:stamp(
        function(p) return height * (0.55 + 0.14 * mesh.noise(p.x / radius * 7, 0, p.z / radius * 7)) - p.y end,
        snow
    )
end

function nature.cactus()
    local function arm(side, at, reach)
        return mesh.tube(
            {
                { 0, at, 0 },
                { side * 75, at + 8, 0 },
                { side * 100, at + 45, 0 },
                { side * 100, at + reach, 0 },
                { side * 100, at + reach + 20, 0 },
            },
            { 26, 26, 27, 27, 13 },
            { sides = 6 }
        )
    end
    return kit.graded(mesh.merge { mesh.capsule({ 0, 0, 0 }, { 0, 400, 0 }, 42), arm(1, 160, 150), arm(-1, 230, 110) },
        "#2F8A4C", "#6FCB66")
end

function nature.bamboo()
    return kit.around(4, function()
        local height = random(520, 800)
        local leaves = kit.around(2, nature.frond(190, 70, 0.7, "#79C948")):move(0, height - 30, 0)
        local cane = kit.graded(kit.post(14, height, "#FFFFFF", 4), "#4E9A3A", "#B5DB5A")
        return mesh.merge { cane, leaves }:rotate(random(2, 8), 0, 0):move(0, 0, random(25, 70))
    end)
end

function nature.flowers(tone)
    return kit.around(5, function()
        local head = vec(0, random(22, 40), random(15, 55))
        return mesh.merge {
            kit.cone(9, 0, head.y, "#3F9B3A", 3):move(0, 0, head.z),
            kit.cone(0, 14, 9, tone, 5):move(head),
        }
    end)
end

-- Lies along x.
function nature.log(length, radius, tone)
    local bark = kit.turned(
        { radius * 0.9, 0, radius, 8, radius * 0.95, length / 2, radius, length - 8, radius * 0.9, length },
        tone or BARK, 10)
    local ends = mesh.merge {
        kit.post(radius * 0.9, length, "#EBC88C"),
        kit.post(radius * 0.5, length + 2, "#D2A564"):move(0, -1, 0),
    }
    return kit.prop { mesh.merge { bark, ends }:move(0, -length / 2, 0):rotate(0, 0, 90):move(0, radius * 0.9, 0) }
end

function nature.stump(radius, height, top)
    return kit.prop {
        kit.turned({ radius * 1.15, 0, radius, height * 0.35, radius, height - 4, radius * 0.9, height }, BARK, 12),
        kit.post(radius * 0.9, height + 1, top or "#EBC88C", 12),
        kit.post(radius * 0.5, height + 2, color.shade(top or "#EBC88C", 0.88), 12),
    }
end

-- A round, flat-topped stone.
function nature.slab(radius, height, tone, top)
    local side = kit.turned(
        { radius * 0.92, 0, radius, height * 0.5, radius * 0.95, height * 0.88, radius * 0.84, height }, tone, 11, 25)
    return kit.prop { side, kit.cone(radius * 0.84, 0, 2, top or color.shade(tone, 1.15), 11):move(0, height, 0) }
end

-- Loose earth with a bone sticking out of it.
function nature.digSpot(tone)
    local knob =
        mesh.merge { kit.ball(13, color.cream, 6):move(10, 62, 0), kit.ball(13, color.cream, 6):move(-10, 62, 0) }
    return kit.prop {
        kit.turned({ 105, 0, 75, 16, 35, 26, 0, 28 }, tone, 10, 80),
        mesh.merge { kit.post(9, 60, color.cream, 6), knob }:rotate(0, 0, 22):move(0, 8, 0),
    }
end

return nature
