-- Ducky Nebula: a landing deck adrift among planets, watched over by an enormous rubber duck.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local CYAN, MAGENTA, LIME, HULL = "#3FF0FF", "#FF4FD0", "#9AFF4F", "#8890C0"
local DECK = plan.rectangle(0, 0, 76, 152, 12)
local CRATERS = plan.twins(19, -22, 12, 22, 6)

local function duck()
    local solid = require "solid"
    local body = solid
        .union(
            {
                solid.sphere({ 0, 0, 0 }, { 100, 78, 128 }),
                solid.sphere({ 0, 112, -62 }, 64),
                solid.cone({ 0, 10, 80 }, 52, { 0, 72, 142 }, 12),
                solid.sphere({ 88, 8, 14 }, { 26, 44, 70 }):mirror(),
            },
            16
        )
        :mesh { triangles = 1300 }
    local eye = mesh.merge { kit.ball({ 15, 19, 9 }, "#FFFFFF"), kit.ball(9, color.navy):move(-1, 0, -5) }
        :rotate(0, -28, 0)
        :move(28, 130, -113)
    return mesh.merge {
        kit.graded(body, "#FFB020", "#FFE84A"),
        eye:mirror(),
        kit.ball({ 38, 11, 40 }, "#FF7A1F"):move(0, 102, -128),
        kit.ball({ 30, 8, 32 }, "#E85A1A"):move(0, 90, -122),
        mesh.torus(58, 11, 16, 6):move(0, 66, -56):color "#FFFFFF",
        kit.rod({ 0, 170, -62 }, { 0, 215, -62 }, 2.5, HULL),
        kit.ball(9, MAGENTA):move(0, 220, -62),
    }
end

local function planet(radius, tones, ringTone)
    local globe = mesh.sphere(radius, 24):color(function(p, n)
        local band = color.mix(tones[1], tones[2], 0.5 + 0.5 * math.sin(p.y / radius * 9))
        return color.shade(band, 0.35 + 0.65 * plan.ramp(n:dot(vec(0.6, 0.5, -0.6)), -0.4, 0.7))
    end)
    local rings = ringTone
        and mesh.lathe({ { radius * 1.3, 0 }, { radius * 1.55, 1 }, { radius * 1.9, 0 } }, 36):color(
            function(p)
                return color.shade(ringTone, p:length() / radius / 1.9)
            end
        )
    return mesh.merge { globe, rings or {} }:rotate(-16, 0, 18)
end

local function nebula(radius, tone)
    local cloud = mesh.sheet(18, 3, function(u, v)
        local x, y = math.sin(2 * math.pi * u), math.cos(2 * math.pi * u)
        local reach = radius * v * (1 + 0.45 * mesh.noise(x * 1.5, radius, y * 1.5))
        return { x * reach * 1.7, y * reach * 0.6, v }
    end)
    return cloud:color(function(p) return color.alpha(tone, 0.55 * (1 - p.z) ^ 1.3) end)
end

local function saucer(tone)
    return {
        kit.turned({ 0, -70, 200, -50, 420, 0, 200, 70, 0, 80 }, HULL, 14),
        glow = mesh.merge {
            kit.turned({ 170, 70, 130, 170, 0, 215 }, tone, 10),
            kit.around(8, kit.ball(30, "#FFF3A8", 4):move(0, 10, 390)),
        },
    }
end

local function rocket()
    return kit.prop {
        kit.turned({ 130, 150, 230, 500, 240, 850, 170, 1250 }, "#FFFFFF", 12),
        kit.turned({ 172, 1245, 90, 1480, 0, 1620 }, color.red, 12),
        kit.around(3, kit.slab({ 150, 200, 430, 0, 400, 380, 220, 650 }, 36, color.red)),
        kit.ball({ 100, 100, 40 }, CYAN):move(0, 900, -215),
        kit.cone(150, 100, 110, HULL):move(0, 50, 0),
    }
end

local function crystals(tone)
    local shard = kit.graded(kit.turned({ 26, 0, 40, 190, 0, 270 }, tone, 5):smooth(0), color.shade(tone, 0.45),
        color.mix(tone, "#FFFFFF", 0.5))
    return {
        glow = mesh.merge {
            shard,
            kit.around(4, function() return shard:scale(plan.random(0.45, 0.75)):rotate(30, 0, 0):move(0, 0, 25) end),
        },
    }
end

local function pad(radius, height, tone)
    return {
        kit.turned({ radius * 0.6, 0, radius, height * 0.6, radius * 0.94, height, 0, height }, HULL, 14),
        glow = mesh.merge {
            mesh.torus(radius * 0.8, 5, 14, 3):move(0, height, 0),
            kit.post(radius * 0.3, height + 2, tone, 6),
        }
            :color(tone),
    }
end

local function panel(canvas, x, y, width, height, tone)
    canvas:rect(x + 14, y + 14, width - 28, height - 28, 10):stroke(color.shade(tone, 1.18), 2)
    for _, corner in ipairs { { 8, 8 }, { width - 8, 8 }, { 8, height - 8 }, { width - 8, height - 8 } } do
        canvas:circle(x + corner[1], y + corner[2], 2.5)
    end
    canvas:fill(color.shade(tone, 1.5))
end

local function build(site)
    local function lightBridge(length)
        return {
            kit.box(150, 50, length, "#3A3F78"),
            glow = mesh.merge {
                kit.box(10, 53, length, MAGENTA):move(71, 0, 0):mirror(),
                kit.spaced(length // 90, { 0, 0, 90 }, kit.box(70, 52, 26, CYAN)),
            },
        }
    end
    local cell = {
        kit.spaced(2, { 190, 0, 0 }, kit.box(50, 62, 80, HULL, 8)),
        glow = kit.rod({ -80, 32, 0 }, { 80, 32, 0 }, 27, LIME, 8),
    }
    for _, at in ipairs(plan.halves) do
        local fork = at(17.5, 22)
        site:guard(
            site:walkway(lightBridge,
                { { at(17.5, 9), fork, at(14.5, 29), at(14.5, 37) }, { fork, at(20.5, 29), at(20.5, 37) } }, 52)
        )
        site:steppingStones({ pad(90, 52, CYAN), pad(90, 52, LIME) },
            { at(18, -29), at(19, -25.6), at(18, -22.2), at(19, -18.8), at(18, -15.4) }, 52)
        site:platform(pad(230, 58, MAGENTA), at(16.5, -42), 58, { round = true })
        site:hurdle(cell, at(14.5, -4))
        site:hurdle(cell, at(22, 45))
        site:trigger({ glow = stadium.hoop(CYAN, "#FFFFFF") }, at(22, -2), { sound = "Zap", effect = "sparkle" })
        site:roamer("Duck", { at(29, -6), at(30, 10), at(28, 22), at(28.5, 6) })
        site:put(rocket(), at(26, 72)[1], at(26, 72)[2], { turn = 90 - 90 * at(1, 0)[1] })
        site:row({ crystals(CYAN), crystals(MAGENTA), crystals(LIME) }, { at(35.5, -62), at(35.5, 62) }, 9,
            { scale = 1.4 })
        for i, spot in ipairs { { 52, 20, 5 }, { 50, -44, 8 }, { 30, 104, 9 } } do
            local x, z = table.unpack(at(spot[1], spot[2]))
            site:animate(saucer(({ CYAN, LIME, MAGENTA })[i]), x, z, { y = spot[3], scale = 1.3 }, kit.bob(110, 3 + i))
        end
    end
    site:kerb(CRATERS, 1.8, 16, "#B8A8E0")
    site:kerb({ DECK }, 2.2, 30, MAGENTA, true)
    site:animate(duck():rotate(0, -28, 0), -14, 128, { y = 3, scale = 15 }, kit.bob(8, 7))
    site:put(stadium.hydrant "#FFC820", 0, -74, { scale = 9, shadow = false })
    site:ring({ kit.post(14, 110, HULL, 5):move(0, 0, -250), glow = kit.box(6, 8, 500, CYAN):move(0, 85, 0) }, 5, 0.5,
        { shadow = false })
    local asteroids = { nature.rock({ 500, 420, 460 }, "#8A78B8", 50), nature.rock({ 300, 200, 380 }, "#6A6098", 40) }
    for i = 1, 44 do
        local x, z = plan.turn(0, plan.random(1, 1.9), i * 137.5)
        site:put(plan.pick(asteroids), x * 66, z * 125,
            { y = plan.random(-14, 20), turn = i * 40, scale = plan.random(0.6, 1.7) })
    end
end

local hang = require "art.fields.sky".hang

return {
    name = "Ducky Nebula",
    colors = { "#2A1E6A", color.yellow },
    paint = CYAN,
    goalColor = LIME,
    isLevel = true,
    island = DECK,
    sky = {
        zenith = "#0A0828",
        middle = "#2A1468",
        horizon = "#4A1E88",
        below = "#0A0828",
        stars = 700,
        visibility = 900,
        veils = kit.many(
            9,
            function(i)
                return hang(nebula(9000 + 700 * i, ({ MAGENTA, CYAN, "#9B5CFF" })[i % 3 + 1]), 40 * i - 10,
                    i % 4 * 7 - 6, 0.8)
            end
        ),
        extras = {
            hang(planet(5200, { "#FF9A5A", "#FFD89A" }, "#FFE8C8"), 22, 7, 0.7),
            hang(planet(9000, { "#2F8FE8", "#6FE0C8" }), 168, 0, 0.7),
            hang(planet(2200, { MAGENTA, "#B878F0" }), -40, 12, 0.7),
            hang(planet(3400, { LIME, "#2FB58A" }, CYAN), -100, 5, 0.7),
        },
    },
    light = { direction = { -0.4, -0.78, 0.45 }, sun = "#787088", sky = "#A8B0D8", bounce = "#B090C8", shade = 0.42 },
    stripes = 0.12,
    surfaces = {
        {
            terrain = "metal",
            pattern = patterns.paving {
                columns = 3,
                rows = 3,
                gap = 5,
                rounding = 8,
                colors = { "#3F4A96", "#46529E" },
                joint = "#232858",
                detail = panel,
            },
        },
        {
            terrain = "sand",
            pattern = patterns.speckle(patterns.plain "#9A88C8", 26, 13, { "#8472B8", "#8A78BC" }),
            areas = CRATERS,
        },
    },
    build = build,
}
