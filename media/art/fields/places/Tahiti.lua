-- Island Paradise: a spit of white sand in a turquoise lagoon, under a smoking volcano.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local SEA_LEVEL = -0.9
local POOLS = plan.twins(19, 20, 11, 26, 5.5, -6)
local THATCH, BAMBOO = "#DDB052", { "#D9B866", "#C79E4C" }
local SHORE, JUNGLE = plan.rectangle(0, 0, 80, 160, 22), plan.circle(14, 140, 58)

local function offshore(x, z)
    return math.min(SHORE.distance(x, z), JUNGLE.distance(x, z)) + 2.5 * plan.noise(x, z, 16)
end

local function hut(stilts)
    return kit.prop {
        kit.striped({ 230, stilts, 230, stilts + 270 }, BAMBOO, 16),
        kit.post(310, 24, color.wood):move(0, stilts - 20, 0),
        kit.graded(kit.turned({ 0, 260, 370, 230, 250, 380, 262, 372, 130, 530, 142, 522, 0, 700 }, THATCH), "#B9853A",
            "#F2D27A"):move(0, stilts, 0),
        kit.box(110, 200, 20, "#4A2E1E"):move(0, stilts, -226),
        kit.around(4, kit.post(18, stilts, color.wood, 5):move(170, 0, 170)),
    }
end

local function tiki(tone)
    local eye = mesh.merge { kit.ball({ 36, 28, 14 }, color.cream, 7), kit.ball(13, color.navy, 5):move(0, 0, -9) }
        :move(42, 290, -72)
    return kit.prop {
        kit.box(170, 380, 150, tone, 25),
        eye:mirror(),
        kit.box(180, 26, 40, color.shade(tone, 0.7)):move(0, 318, -66),
        kit.slab({ -30, 190, 30, 190, 10, 290, -10, 290 }, 50, color.shade(tone, 1.15)):move(0, 0, -78),
        kit.box(130, 80, 16, color.red, 7):move(0, 80, -72),
        kit.box(106, 28, 20, "#FFFFFF"):move(0, 122, -74),
        kit.around(6, nature.frond(130, 60, 0.3, "#3FB548"):rotate(-45, 0, 0)):move(0, 375, 0),
    }
end

local function volcano()
    local cone = mesh.sheet(20, 6, function(u, v)
        local x, z = math.sin(2 * math.pi * u), math.cos(2 * math.pi * u)
        local reach = (650 + 4800 * (1 - v) ^ 1.7) * (1 + 0.2 * mesh.noise(x * 3, v * 2, z * 3))
        return { x * reach, 3400 * v, z * reach }
    end, 15):color(function(p) return color.mix("#3FA548", "#6B4F5A", plan.ramp(p.y, 700, 1700)) end)
    local lava = cone:subdivide():split(function(p) return 2650 + 1100 * mesh.noise(p.x / 330, 0, p.z / 330) - p.y end)
    local smoke = kit.many(
        5,
        function(i) return kit.ball(260 + 110 * i, "#F4EEF2"):move(70 * i * i, 3200 + 520 * i, 0) end
    )
    return { mesh.merge { cone, smoke }, glow = kit.graded(lava:inflate(25), "#F0401E", "#FFC22E") }
end

local function wreck()
    local hull = kit.turned({ 0, 0, 200, 40, 290, 220, 300, 380, 270, 380, 260, 300, 0, 300 }, "#8A5230", 12)
        :scale(3, 1, 1)
    return mesh.merge {
        hull,
        kit.box(420, 260, 400, "#A9672F"):move(560, 300, 0),
        kit.post(30, 1500, "#6B4423", 6),
        kit.slab({ -380, 720, -120, 800, 60, 690, 400, 760, 340, 1300, -340, 1300 }, 10, color.cream):move(0, 0, -40),
        kit.slab({ 0, 1360, -260, 1420, 0, 1500 }, 8, color.navy),
    }:rotate(-10, 0, 12)
end

local function chest()
    return kit.prop {
        kit.box(150, 40, 90, "#8A4A26"),
        kit.rod({ -74, 36, 0 }, { 74, 36, 0 }, 44, "#A95C2E", 10):scale(1, 0.85, 1),
        kit.spaced(3, { 58, 0, 0 }, kit.box(14, 70, 94, color.yellow, 6)),
    }
end

local function starfish(tone) return kit.star(34, 9, tone):rotate(90, 0, 0):move(0, 8, 0) end

local function build(site)
    local stone, raft = nature.slab(88, 50, "#6E6A78", "#8FCB6A"), stadium.deck(340, 55, 520, BAMBOO)
    local canoe = kit.prop {
        kit.turned({ 0, 0, 40, 10, 52, 56, 42, 56, 0, 34 }, color.red, 12):scale(3.4, 1, 1),
        kit.spaced(2, { 130, 0, 0 }, kit.box(22, 54, 84, color.cream)),
    }
    for _, at in ipairs(plan.halves) do
        site:steppingStones(
            { stone },
            {
                at(16, 9),
                at(17, 12.4),
                at(18, 15.8),
                at(17.4, 19.3),
                at(18, 22.8),
                at(18.6, 26.3),
                at(17.6, 29.7),
                at(17, 33),
            },
            50
        )
        site:hurdle(chest(), at(14, -4), { turn = 15, arf = 8 })
        site:hurdle(canoe, at(15, 43), { turn = -10 })
        site:hurdle(nature.log(300, 32, "#B98552"), at(21, -20), { turn = 12 })
        site:platform(raft, at(15.5, -38), 55, { turn = -8 })
        site:trigger(nature.digSpot "#D9B877", at(22, -6), { sound = "Dig", effect = "dirt", message = "TriggerDig" })
        site:ride("Turtle", { at(14, -28), at(14, -11) })
        site:roamer("Crab", { at(28, -12), at(30, 4), at(28.5, 10), at(24, 0) })
    end
    site:kerb(POOLS, 1, 8, "#FFFFFF")
    site:put(volcano(), 14, 150)
    site:put(wreck(), -6, -92, { y = SEA_LEVEL - 1, turn = 170 })
    for i, z in ipairs { -36, -20, -4, 12, 28 } do
        site:put(hut(170), -48 - i % 2 * 4, z, { y = SEA_LEVEL, turn = -90 })
    end
    for _, x in ipairs { -20, 21 } do
        site:put(hut(60), x, 75, { scale = 1.25 })
    end
    for i, x in ipairs { -12, 12 } do
        site:put(tiki(i == 1 and "#B9733A" or "#9A5E34"), x, 70, { scale = 1.4 })
        site:put(tiki "#A9672F", x, -70, { scale = 1.4, turn = 180 })
    end
    stadium.putStand(site, 36, 0, "#C79E4C", { THATCH, "#C9993F" })
    site:ring(stadium.rope(400, "#B98552", color.cream), 4, 0.5, { shadow = false })
    site:scatter({ nature.palm(750, 160), nature.palm(560, 240) }, 38, 1.5, 40, { room = 0.2 })
    site:scatter(
        { nature.tree "#2FA04A", nature.tree "#57B83C" },
        18,
        20,
        42,
        {
            room = -20,
            scale = { 1.2, 1.9 },
            shadow = false,
            where = function(x, z) return JUNGLE.distance(x, z) < -6 end,
        }
    )
    site:scatter({ nature.fern "#35A850", nature.bush("#2F9E4E", "#FF5C8A") }, 18, 1.5, 30,
        { shadow = false, scale = { 1.2, 2 } })
    site:scatter({ starfish "#FF7A59", starfish "#FF9EC4", kit.ball({ 18, 11, 22 }, "#FFFFFF", 5):move(0, 8, 0) }, 56,
        -31, 5, { shadow = false })
end

return {
    name = "Island Paradise",
    colors = { "#0FA3A8", "#FFE08A" },
    lineToGain = "#FF4F3F",
    paint = "#14A0B4",
    sky = {
        zenith = "#1C86F0",
        middle = "#6FD0FF",
        horizon = "#D8F8FA",
        clouds = "#FFFFFF",
        ridges = { { color = "#7FCDC0", height = 3, roughness = 7, peaks = true, from = 200, to = 260 } },
    },
    light = { direction = { -0.4, -0.82, 0.35 }, sun = "#6A6250", sky = "#B0B8C4", bounce = "#B8B098" },
    height = function(x, z) return -2 * plan.ramp(offshore(x, z), -3, 9) - 5 * plan.ramp(offshore(x, z), 9, 60) end,
    sea = { level = SEA_LEVEL, shallow = "#4FF0E0", deep = "#12A0E8" },
    stripes = 0.035,
    surfaces = {
        { terrain = "sand", pattern = patterns.sand "#F6E0A4" },
        { terrain = "grass", pattern = patterns.grass "#45B04A", areas = { plan.circle(14, 140, 54) } },
        { terrain = "water", pattern = patterns.water "#3FD6D8", areas = POOLS },
    },
    build = build,
}
