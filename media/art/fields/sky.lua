-- All that is too far away to walk to: the dome, clouds, stars and the skyline. And the light that they give.
local mesh, color, plan = require "mesh", require "lib.color", require "art.fields.plan"
local random = plan.random

local RADIUS = 60000
-- The dome stops a little below the horizon: under that it would only be painted over by the ground.
local ELEVATIONS = { -16, 0, 2, 5, 9, 14, 22, 35, 60, 90 }

local sky = {}

-- Moves a shape that faces -z out to a bearing (0 is north) and an elevation, in degrees.
function sky.hang(shape, bearing, elevation, distance)
    return shape:move(0, 0, (distance or 0.9) * RADIUS):rotate(-elevation, bearing, 0)
end

local function dome(look)
    local elevations = look.below and { -90, -50, -30, table.unpack(ELEVATIONS) } or ELEVATIONS
    local profile = {}
    for i, elevation in ipairs(elevations) do
        profile[i] = { RADIUS * math.cos(math.rad(elevation)), RADIUS * math.sin(math.rad(elevation)) }
    end
    return mesh.lathe(profile, 32, 180):flip():color(function(p)
        local elevation = math.deg(math.asin(math.max(-1, math.min(1, p.y / RADIUS))))
        if elevation < 0 then return color.mix(look.horizon, look.below or look.horizon, -elevation / 25) end
        local low = color.mix(look.horizon, look.middle, elevation / 7)
        return color.mix(low, look.zenith, plan.ramp(elevation, 4, 32))
    end)
end

local function disc(radius, tone)
    return mesh.cylinder(radius, 1, 20):rotate(90, 0, 0):color(tone)
end

local function cloud(look)
    local puffs, count = {}, math.random(4, 6)
    for i = 1, count do
        local radius = random(900, 1300) * (1.5 - math.abs(i - (count + 1) / 2) / count * 2)
        local outline = {}
        for step = 0, 10 do
            local angle = math.pi * step / 10
            outline[step + 1] = { 1.25 * radius * math.cos(angle), radius * math.sin(angle) }
        end
        puffs[i] = mesh.polygon(outline):flip():move((i - count / 2) * 1500, 0, i * 40)
    end
    return mesh.merge(puffs)
        :color(function(p) return color.mix(color.mix(look.clouds, look.middle, 0.3), look.clouds, p.y / 900) end)
end

-- A ring of hills, peaks or roofs in one flat tone that pales toward the haze at its foot.
local function ridge(look, layer, distance)
    local STEPS = 240
    local from, to = layer.from or 0, layer.to or 360
    local band = mesh.sheet(STEPS, 1, function(u, v)
        local bearing = to + (from - to) * u
        local x, z = plan.turn(0, 1, bearing)
        local rise = 0.55 + 0.6 * mesh.noise(x * layer.roughness, distance * 50, z * layer.roughness)
        if layer.peaks then
            rise = 1.1 - 1.5 * math.abs(mesh.noise(x * layer.roughness, distance * 50, z * layer.roughness))
        end
        if layer.terraces then rise = 0.15 + 0.85 * plan.ramp(rise, 0.6, 0.68) end
        local taper = layer.from and plan.ramp(math.min(u, 1 - u), 0, 0.12) or 1
        local height = math.tan(math.rad(layer.height)) * math.max(rise, 0.05) * taper
        return vec(x, v * height - (1 - v) * 0.01, z) * distance * RADIUS
    end)
    return band:color(function(p) return p.y < 0 and look.horizon or layer.color end)
end

function sky.node(look)
    local parts = { dome(look) }
    local function add(shape) parts[#parts + 1] = shape end
    for _ = 1, look.stars or 0 do
        local star =
            mesh.quad(random(70, 190)):flip():rotate(0, 0, 45):color(plan.pick { "#FFFFFF", "#FFE9A8", "#BFD8FF" })
        add(sky.hang(star, random(0, 360), random(look.below and -45 or 3, 45), 0.97))
    end
    if look.disc then
        local bearing, elevation, tone = table.unpack(look.disc)
        add(sky.hang(disc(3600, color.mix(look.middle, tone, 0.35)), bearing, elevation, 0.95))
        add(sky.hang(disc(2500, tone), bearing, elevation, 0.94))
    end
    for i = 1, look.clouds and 18 or 0 do
        add(sky.hang(cloud(look):scale(random(0.7, 1.3)), i * 20 + random(-7, 7), random(4, 19), 0.88 + i / 1000))
    end
    for i, layer in ipairs(look.ridges or {}) do
        add(ridge(look, layer, 0.8 - 0.05 * i))
    end
    add(look.extras or {})
    local function layer(name, shapes, blend)
        return {
            name = name,
            mesh = mesh.merge(shapes),
            material = { lit = false, fogged = false, twoSided = true, blend = blend },
        }
    end
    return { name = "Sky", layer("Dome", parts), look.veils and layer("Veils", look.veils, "add") }
end

-- The fill keeps whatever faces away from the sun from going dull: half of every match is played toward it.
function sky.lights(light)
    local fill = vec(light.direction) * vec(-1, 0, -1)
    return {
        { name = "Fill", light = { color = color.shade(light.sky, 0.3), direction = fill } },
        { name = "Sun", light = { color = light.sun, direction = light.direction } },
        { name = "Skylight", light = { color = light.sky, ground = light.bounce } },
    }
end

return sky
