-- Hollywoof Mansion: a film star's lawn, with clipped hedges, pools, and a red carpet that forks.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local MARBLE, GOLD, HEDGE, ROOF = "#FFF6EA", "#F5C030", "#2E8B42", "#D8643C"
local POOLS = plan.twins(19.5, -20, 8, 17, 2)

local function wing(width, storeys)
    local window = mesh.merge {
        kit.box(130, 230, 14, "#6FB8E8"),
        kit.box(170, 24, 30, MARBLE):move(0, 230, 0),
        kit.box(10, 230, 20, MARBLE),
    }
    local height = storeys * 400
    return mesh.merge {
        kit.graded(kit.box(width, height, 1100, "#FFFFFF"), "#F5C8B8", "#FFE0D0"),
        kit.box(width + 70, 50, 1170, MARBLE):move(0, height, 0),
        kit.cone(1, 0.55, 1, ROOF, 4):rotate(0, 45, 0):scale(width * 0.73, 300, 820):move(0, height + 50, 0):smooth(0),
        kit.spaced(storeys, { 0, 400, 0 }, kit.spaced(width // 300, { 300, 0, 0 }, window))
            :move(0, height / 2 - 110, -552),
    }
end

local function mansion()
    local column = kit.turned({ 66, 0, 66, 40, 48, 60, 42, 900, 66, 930, 66, 960 }, MARBLE, 8)
    return mesh.merge {
        wing(2100, 3),
        wing(1900, 2):move(2000, 0, 150):mirror(),
        kit.spaced(6, { 290, 0, 0 }, column):move(0, 60, -800),
        kit.slab({ -880, 1020, 880, 1020, 880, 1110, 0, 1480, -880, 1110 }, 420, MARBLE):move(0, 0, -700),
        kit.box(1900, 60, 600, MARBLE):move(0, 0, -800),
        kit.star(130, 30, GOLD):move(0, 1230, -915),
        kit.box(260, 400, 30, "#8A2A3A"):move(0, 60, -565),
        kit.turned({ 420, 1400, 420, 1650 }, MARBLE),
        kit.turned({ 460, 1650, 380, 1880, 200, 2040, 20, 2100, 0, 2300 }, GOLD),
    }
end

local function limousine()
    local wheel = mesh.merge { kit.post(46, 34, color.navy), kit.post(26, 38, "#FFFFFF") }
        :rotate(0, 0, -90)
        :move(84, 46, 0)
        :mirror()
    return kit.prop {
        kit.box(220, 80, 900, "#FF8FBE", 26):move(0, 36, 0),
        kit.box(190, 110, 560, "#2A3550", 30):move(0, 62, -30),
        kit.box(180, 16, 520, "#FFFFFF", 7):move(0, 164, -30),
        kit.spaced(2, { 0, 0, 600 }, wheel),
    }
end

local function fountain()
    return kit.prop {
        kit.turned({ 330, 0, 340, 80, 300, 80, 300, 60 }, MARBLE, 14),
        kit.post(300, 62, "#5FD0F0", 14),
        kit.turned({ 70, 60, 40, 200, 170, 260, 30, 270, 26, 380, 90, 410, 0, 420 }, MARBLE),
        kit.star(110, 30, GOLD):move(0, 520, 0),
    }
end

local function topiary()
    return kit.prop {
        kit.cone(42, 56, 70, MARBLE, 8),
        kit.post(8, 250, color.wood, 4),
        kit.ball(80, "#3FA34C", 8):move(0, 170, 0),
        kit.ball(54, "#52B656", 7):move(0, 295, 0),
    }
end

local function flowerBed()
    local roses = kit.spaced(
        6,
        { 50, 0, 0 },
        function(i) return kit.ball(30, i % 2 == 0 and "#FF5C8A" or "#FFB8D0", 6) end
    )
    return kit.prop { kit.box(320, 36, 80, MARBLE), kit.box(330, 8, 90, GOLD):move(0, 30, 0), roses:move(0, 40, 0) }
end

local function carpet(length)
    return mesh.merge { stadium.ledge(150, 46, length, { MARBLE }, GOLD), kit.box(116, 50, length - 6, "#D8203C") }
end

local function build(site)
    local cushion = kit.prop {
        kit.turned({ 170, 0, 195, 28, 175, 55, 0, 58 }, "#8A45C8", 16, 80),
        mesh.torus(192, 8, 16, 4):move(0, 28, 0):color(GOLD),
        kit.star(90, 4, GOLD):rotate(90, 0, 0):move(0, 58, 0),
    }
    local lilo = kit.prop { mesh.torus(62, 28, 12, 6):move(0, 20, 0):color "#FF7EB0", kit.post(50, 44, "#FFFFFF") }
    local stars = {}
    for _, at in ipairs(plan.halves) do
        local fork = at(17, 21)
        site:guard(
            site:walkway(carpet, { { at(17, 8), fork, at(14, 28), at(14, 36) }, { fork, at(20, 28), at(20, 36) } }, 50))
        site:steppingStones({ lilo }, { at(19, -27), at(20, -23.5), at(19, -20), at(20, -16.5), at(19, -13) }, 46)
        site:hurdle(flowerBed(), at(14.5, -4))
        site:hurdle(flowerBed(), at(22, -35))
        site:platform(cushion, at(15, -41), 56, { round = true })
        site:trigger(stadium.hydrant(GOLD), at(22, 45), { sound = "Sniff", effect = "sparkle", message = "TriggerPee" })
        site:roamer("Cat", { at(29, 20), at(29.5, 40), at(28, 52), at(28.5, 32) })
        site:row(topiary(), { at(34.5, -64), at(34.5, 64) }, 9)
        for z = -44, 44, 11 do
            stars[#stars + 1] = { at(29.3, z)[1], at(29.3, z)[2], 3, 3 }
        end
    end
    local star = Canvas.new(128, 128):rect(4, 4, 120, 120, 14):fill "#3A3048"
    site:stencil(
        star:polygon { 64, 14, 77, 50, 114, 50, 84, 73, 95, 110, 64, 88, 33, 110, 44, 73, 14, 50, 51, 50 }
            :fill("#FF9EB8", GOLD, 3),
        stars
    )
    site:kerb(POOLS, 1.3, 10, MARBLE)
    site:put(mansion(), 0, 96)
    site:put({ glow = kit.lettering("HOLLYWOOF", 900, "#FFFFFF") }, -62, 140, { lift = 800, turn = -24 })
    site:put(limousine(), 20, 75, { turn = 75 })
    site:put(fountain(), -21, 76)
    site:put(fountain(), 0, -84, { scale = 2 })
    for _, z in ipairs { -20, 20 } do
        stadium.putStand(site, 40 * z / 20, z, "#8A45C8", { "#FFFFFF", "#FF8FBE" })
    end
    site:ring(kit.graded(kit.box(90, 130, 1000, HEDGE), color.shade(HEDGE, 0.7), "#52B656"), 10, 0.8,
        { shadow = false })
    site:row(nature.cypress "#2A8048", { { -34, -92 }, { 34, -92 } }, 4.5, { scale = 1.5 })
    site:scatter({ nature.palm(1300, 60) }, 20, 5, 26, { room = 2 })
    site:scatter({ nature.cypress "#2A8048", nature.tree "#B98AE8" }, 30, 6, 60, { room = 2, scale = { 1, 1.6 } })
end

return {
    name = "Hollywoof",
    colors = { "#8A2A8A", "#FFD9E8" },
    sky = {
        zenith = "#5A7FE0",
        middle = "#D6B8F0",
        horizon = "#FFD9C8",
        clouds = "#FFEFF0",
        ridges = { { color = "#C8A8C8", height = 5, roughness = 3 } },
    },
    light = { direction = { -0.55, -0.68, 0.45 }, sun = "#8A6E58", sky = "#ACACC4", bounce = "#A8A098" },
    height = function(x, z) return plan.ramp(plan.outside(x, z), 36, 100) * (20 + 10 * plan.noise(x, z, 45)) end,
    tint = function(x, z) return color.mix("#FFFFFF", "#FFD890", plan.ramp(plan.outside(x, z), 30, 70)) end,
    isLevel = true,
    stripes = 0.17,
    surfaces = {
        { terrain = "grass", pattern = patterns.grass "#4ABE58" },
        {
            terrain = "stone",
            pattern = patterns.checks("#F6E6D2", "#E8C8B0", 6, "#C8A890"),
            areas = {
                plan.where(
                    function(x, z)
                        return math.max(plan.outside(x, z) - 16, 0.75 - plan.pitch.distance(x, z), math.abs(x) - 36)
                    end
                ),
            },
        },
        { terrain = "water", pattern = patterns.water "#3FBDF2", areas = POOLS },
        { terrain = "deep", pattern = patterns.water "#2494E6", areas = plan.twins(19.5, -20, 5, 13, 1.5) },
    },
    build = build,
}
