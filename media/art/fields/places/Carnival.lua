-- Cirque Du Flea: a sawdust fairground at dusk, between the big top and the great wheel.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local RED, GOLD, BLUE, CREAM = "#E5303C", color.yellow, "#2F6FE0", color.cream
local RINGS = { plan.circle(0, 30, 9), plan.circle(0, -30, 9) }
local WHEEL_RADIUS = 1500

local function tent(radius, tones)
    local profile = { 1, 0.4, 1.06, 0.42, 0.6, 0.62, 0.25, 0.88, 0.02, 1.2 }
    local bulbs = kit.around(20, kit.ball(0.022, "#FFF3B0", 4):move(0, 0.4, 1.07))
    local body = mesh.merge {
        kit.striped({ 0.97, 0, 0.97, 0.42 }, { tones[2], tones[1] }, 20),
        kit.striped(profile, tones, 20),
        kit.post(0.01, 1.42, color.navy, 4),
        kit.slab({ 0, 1.26, 0.26, 1.34, 0, 1.42 }, 0.01, GOLD),
        kit.slab({ -0.2, 0, 0.2, 0, 0.05, 0.38, -0.05, 0.38 }, 0.08, "#3A1E48"):move(0, 0, -0.95),
    }
    return { body:scale(radius), glow = bulbs:scale(radius) }
end

local function putWheel(site, x, z)
    local HUB = WHEEL_RADIUS + 260
    local legs = kit.spaced(2, { 0, 0, 320 }, kit.rod({ 800, 0, 0 }, { 0, HUB, 0 }, 45, CREAM, 6):mirror())
    local function upright(shape) return shape:rotate(90, 0, 0) end
    local frame = mesh.merge {
        mesh.torus(WHEEL_RADIUS, 30, 24, 4),
        mesh.torus(WHEEL_RADIUS * 0.6, 20, 24, 4),
        kit.around(12, kit.rod({ 0, 0, 0 }, { 0, 0, WHEEL_RADIUS }, 18, CREAM, 4)),
    }:color(CREAM)
    local cars = kit.around(
        12,
        function(i) return kit.ball(165, stadium.BRIGHTS[i % 5 + 1], 8):move(0, 0, WHEEL_RADIUS) end
    )
    local bulbs = kit.around(12, kit.spaced(4, { 0, 0, 290 }, kit.ball(34, "#FFF3B0", 4)):move(0, -30, 780))
    site:put(legs, x, z)
    site:animate(
        { upright(mesh.merge { frame, cars }), glow = mesh.merge { upright(bulbs), kit.star(300, 380, GOLD) } }, x, z,
        { lift = HUB }, kit.spin({ 0, 0, 1 }, 30))
end

local function booth(tone)
    local awning = kit.spaced(
        7,
        { 70, 0, 0 },
        function(i) return kit.slab({ -35, 0, 0, -26, 35, 0, 35, 70, -35, 70 }, 330, i % 2 == 0 and CREAM or tone) end
    )
    local prizes = kit.spaced(4, { 100, 0, 0 }, function() return kit.ball(32, plan.pick(stadium.BRIGHTS), 5) end)
    return mesh.merge {
        kit.box(450, 100, 280, tone),
        kit.box(470, 14, 300, CREAM):move(0, 100, 0),
        kit.box(450, 300, 20, color.shade(tone, 0.5)):move(0, 0, 130),
        kit.post(9, 300, CREAM, 4):move(215, 0, -130):mirror(),
        awning:move(0, 290, 0),
        prizes:move(0, 142, -60),
        kit.star(60, 14, GOLD):move(0, 410, -120),
    }
end

local function balloons()
    return kit.around(5, function(i)
        local top = vec(0, 330 + 45 * (i % 3), 55)
        return mesh.merge {
            kit.rod({ 0, 0, 0 }, top, 1.5, "#FFFFFF", 3),
            kit.ball({ 40, 48, 40 }, stadium.BRIGHTS[i], 7):move(top),
        }
    end)
end

local function cannon()
    local wheel =
        mesh.merge { kit.post(90, 20, GOLD), kit.post(24, 30, RED, 6) }:rotate(0, 0, -90):move(92, 90, 0):mirror()
    return kit.prop {
        wheel,
        kit.turned({ 0, -130, 85, -90, 90, 0, 70, 380, 90, 390, 90, 420, 62, 420, 0, 330 }, BLUE)
            :rotate(-55, 0, 0)
            :move(0, 120, 0),
    }
end

local function build(site)
    local function beam(length) return stadium.ledge(150, 55, length, { RED, CREAM }) end
    local podiums = { stadium.podium(88, 55, { RED, CREAM }, GOLD), stadium.podium(88, 55, { BLUE, CREAM }, GOLD) }
    local trampoline = mesh.merge {
        kit.post(180, 52, "#2A2640", 16),
        mesh.torus(188, 15, 16, 5):move(0, 44, 0):color(BLUE),
        kit.star(110, 3, GOLD):rotate(90, 0, 0):move(0, 53, 0),
    }
    local bale = kit.prop { kit.box(230, 60, 90, "#F0CC58", 10), kit.spaced(2, { 110, 0, 0 }, kit.box(7, 62, 93, RED)) }
    local booths = { booth(RED), booth(BLUE), booth "#2FB56A", booth "#B45FE0" }
    for _, at in ipairs(plan.halves) do
        local fork = at(18, -22)
        site:walkway(beam, { { at(18, -9), fork, at(15, -29), at(15, -37) }, { fork, at(21, -29), at(21, -37) } }, 55)
        site:guard(
            site:steppingStones(podiums, { at(15, 14), at(16, 17.4), at(15, 20.8), at(16, 24.2), at(15, 27.6) }, 55))
        site:platform(trampoline, at(16, 2), 54, { round = true, arf = 10 })
        site:hurdle(bale, at(22.5, 20))
        site:hurdle(bale, at(14.5, -45), { turn = 10 })
        for i = 0, 2 do
            site:trigger(stadium.hoop(color.orange, GOLD), at(15 + i, 36 + 5 * i),
                { sound = "Boing", effect = "confetti", arf = 3 })
        end
        site:roamer("Chicken", { at(29, 10), at(30, 24), at(28, 32), at(28.5, 20) })
        site:row(booths, { at(36, -62), at(36, -10) }, 6.5, { turn = 90 })
        site:row(balloons(), { at(33.5, 12), at(33.5, 66) }, 13)
        stadium.putStand(site, at(37, 26)[1], at(37, 26)[2], BLUE, { RED, CREAM })
        site:put(cannon(), at(-15, 71)[1], at(-15, 71)[2], { turn = 70 - 90 * at(1, 0)[1] })
        site:animate(stadium.balloon { at(1, 0)[1] > 0 and RED or BLUE, GOLD }, at(52, 110)[1], at(52, 110)[2],
            { y = 17, scale = 1.4 }, kit.bob(120, 9))
    end
    site:kerb(RINGS, 1, 10, GOLD)
    site:put(tent(2000, { RED, CREAM }), 12, 100)
    site:put(tent(750, { BLUE, GOLD }), 30, 78, { turn = 25 })
    putWheel(site, -27, 88)
    site:put(stadium.sign("CIRQUE DU FLEA", 110, BLUE, GOLD, 520), 12, 80, { shadow = false })
    for i, tone in ipairs { "#2FB56A", "#B45FE0", color.orange } do
        site:put(tent(1100 - i % 2 * 250, { tone, CREAM }), 23 * i - 46, -90 + i % 2 * 9, { turn = 180 })
    end
    site:ring(stadium.bunting(850, { RED, GOLD, BLUE, CREAM }), 8.5, 0.9, { shadow = false })
    site:ring(mesh.merge { kit.box(40, 60, 250, RED):move(0, 0, 125), kit.box(40, 60, 250, CREAM):move(0, 0, -125) }, 5,
        0.4, { shadow = false })
    site:scatter({ nature.tree "#3E8F58" }, 30, 12, 50, { room = 3, scale = { 1.2, 1.9 } })
end

return {
    name = "Cirque Du Flea",
    colors = { RED, GOLD },
    lineToGain = "#1FF0E0",
    isLevel = true,
    sky = {
        zenith = "#2E2A8A",
        middle = "#C05AB0",
        horizon = "#FFB070",
        clouds = "#FFC8B0",
        stars = 60,
        ridges = { { color = "#A8588F", height = 3, roughness = 4 } },
    },
    light = { direction = { -0.5, -0.7, 0.45 }, sun = "#886848", sky = "#B4A8C0", bounce = "#B09C90" },
    stripes = 0.1,
    surfaces = {
        { terrain = "dirt", pattern = patterns.speckle(patterns.plain "#DDA05A", 70, 3, stadium.BRIGHTS) },
        { terrain = "carpet", pattern = patterns.checks(RED, "#C42234", 6, "#C42234"), areas = { RINGS[1] } },
        { terrain = "carpet", pattern = patterns.checks(BLUE, "#255CC4", 6, "#255CC4"), areas = { RINGS[2] } },
        {
            terrain = "grass",
            pattern = patterns.grass "#4A9A50",
            areas = { plan.where(function(x, z) return 0.75 - plan.outside(x, z) end) },
        },
    },
    build = build,
}
