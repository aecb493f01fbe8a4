-- Golden Cliffs: a rolling headland above the sea in late sunshine, with a lighthouse and a great red bridge.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local SEA_LEVEL = -7
local CLIFF = { "#E9B35C", "#D89842", "#F2C878" }
local BUNKERS = plan.twins(19, -14, 9, 15, 4.5, 10)

-- Negative on the headland, which falls into the sea to the north and along the right sideline.
local function offshore(x, z)
    return math.max(-x - 39, z - 75 - 34 * plan.ramp(x, 2, 22)) + 2 * plan.noise(x, z, 14)
end

local function height(x, z)
    local swell = 0.45 * math.sin(z / 13) * plan.ramp(math.abs(z), 56, 36) + 0.5 * plan.ramp(x, 8, 34)
    local hills = plan.ramp(plan.outside(x, z), 8, 60) * (9 + 7 * plan.noise(x, z, 40))
    local drop = plan.ramp(offshore(x, z), 0, 7)
    return (swell + hills * plan.ramp(offshore(x, z), -4, -40)) * (1 - drop)
        + (SEA_LEVEL - 1.5 - 5 * plan.ramp(offshore(x, z), 7, 30)) * drop
end

local function lighthouse()
    local bands = kit.many(
        5,
        function(i)
            return kit.cone(330 - 26 * i, 304 - 26 * i, 330, i % 2 == 0 and color.red or "#FFFFFF", 14)
                :move(0, 330 * (i - 1), 0)
        end
    )
    return {
        mesh.merge {
            bands,
            kit.post(270, 45, color.navy, 14):move(0, 1650, 0),
            kit.cone(220, 0, 230, color.red, 14):move(0, 1920, 0),
            kit.around(6, kit.post(12, 240, color.navy, 4):move(0, 1690, 160)),
        },
        glow = kit.post(145, 240, "#FFF3A8"):move(0, 1690, 0),
    }
end

local function bridge()
    local RED, SPAN, DECK, TOP = "#E2502F", 7000, 1300, 4000
    local tower = mesh.merge {
        kit.spaced(2, { 0, 0, 560 }, kit.box(190, TOP, 150, RED)),
        kit.spaced(4, { 0, 700, 0 }, kit.box(150, 170, 560, RED)):move(0, 2750, 0),
    }
    local function cable(x) return DECK + 250 + (TOP - DECK - 250) * (1 - math.abs(math.abs(x) / SPAN * 2 - 1)) ^ 2 end
    local path = kit.many(25, function(i) return { (i - 13) * SPAN / 12, cable((i - 13) * SPAN / 12), -280 } end)
    local hangers = kit.many(25, function(i) return kit.rod({ path[i][1], DECK, -280 }, path[i], 16, RED, 3) end)
    return mesh.merge {
        tower:move(SPAN / 2, 0, 0):mirror(),
        kit.box(SPAN * 2.6, 150, 620, RED):move(0, DECK - 100, 0),
        kit.around(2, mesh.merge { mesh.tube(path, 42, { sides = 4 }):color(RED), hangers }),
    }
end

local function picnicTable()
    local cloth = kit.spaced(5, { 56, 0, 0 }, function(column)
        return kit.spaced(
            8,
            { 0, 0, 56 },
            function(row) return kit.box(56, 12, 56, (column + row) % 2 == 0 and color.red or "#FFFFFF") end
        )
    end)
    return mesh.merge {
        cloth:move(0, 50, 0),
        kit.spaced(2, { 0, 0, 320 }, kit.slab({ -130, 0, 130, 0, 90, 50, -90, 50 }, 18, color.wood)),
    }
end

local function putObstacles(site)
    local function boardwalk(length) return stadium.deck(150, 55, length, { "#C99556", "#D9A968" }) end
    local driftwood = nature.log(300, 34, "#B8A088")
    local barrel = stadium.barrel(52, 62, color.wood, color.navy)
    local boulder = nature.slab(190, 60, CLIFF[2], "#86C84A")
    for _, at in ipairs(plan.halves) do
        site:hurdle(driftwood, at(14.5, -31), { turn = 8 })
        site:hurdle(driftwood, at(22, 44), { turn = -14 })
        site:hurdle(barrel, at(14, 3))
        site:hurdle(barrel, at(23, 22))
        site:platform(picnicTable(), at(16, -42), 62, { turn = 12 })
        site:platform(boulder, at(21, 5), 60, { round = true })
        site:trigger(nature.digSpot "#D9B166", at(19, -14), { sound = "Dig", effect = "dirt", message = "TriggerDig" })
        site:trigger(stadium.hoop(color.red, "#FFFFFF"), at(14, 43), { sound = "Bell", effect = "sparkle" })
        site:walkway(boardwalk, { { at(14.5, 12), at(14.5, 19), at(16.5, 26), at(16.5, 33) } }, 55)
        site:roamer("Crab", { at(29, -8), at(30, -22), at(28.5, -30), at(28, -18) })
    end
end

local function build(site)
    putObstacles(site)
    site:kerb(BUNKERS, 0.9, 12, "#6FAE3C")
    site:put(lighthouse(), 21, 88)
    site:put(stadium.house(700, 380, 600, "#FFFFFF", color.red), 30, 86)
    site:put(bridge(), -42, 150, { y = SEA_LEVEL, turn = -14 })
    -- Each is x, z, radius, height.
    local stacks = {
        { -52, 60, 5, 11 },
        { -20, 92, 4, 9 },
        { -60, 10, 6, 13 },
        { -55, -42, 4, 8 },
        { -128, 128, 26, 17 },
        { 42, 168, 26, 18 },
    }
    for i, spot in ipairs(stacks) do
        site:put(nature.butte(spot[3] * 100, spot[4] * 100, CLIFF, "#7DBB45"), spot[1], spot[2],
            { y = SEA_LEVEL - 1, turn = 70 * i })
    end
    for i, spot in ipairs { { -8, 112 }, { -66, 84 }, { -80, -16 } } do
        site:animate(stadium.sailboat("#FFFFFF", stadium.BRIGHTS[i]), spot[1], spot[2],
            { y = SEA_LEVEL, turn = 40 * i, scale = 1.3 }, kit.bob(25, 4))
    end
    for i, wall in ipairs { "#FFD9A0", "#BFE3F5", "#FFB8B0", "#FFFFFF" } do
        site:put(stadium.house(800, 460, 700, wall, i % 2 == 0 and color.blue or "#C8553A"), 52 + i % 2 * 6,
            26 * i - 66, { turn = 90, lift = -30 })
    end
    for i, wall in ipairs { "#FFB8B0", "#FFF0B8", "#BFE3F5", "#D8C4F5", "#B8F0D0" } do
        site:put(stadium.house(620, 800, 600, wall, i % 2 == 0 and color.blue or "#C8553A"), 8.5 * i - 24, -86,
            { turn = 180, lift = -60 })
    end
    stadium.putStand(site, 36, -16, color.blue, { "#FFFFFF", color.sky })
    stadium.putStand(site, 36, 16, color.blue, { "#FFFFFF", color.orange })
    site:ring(stadium.fence(500, "#FFFFFF"), 5, 0.5, { shadow = false })
    site:scatter({ nature.windswept "#3E9A4E", nature.windswept "#57A844" }, 30, 3, 42,
        { room = 3, scale = { 1, 1.7 } })
    site:scatter({ nature.rock({ 260, 150, 220 }, CLIFF[1]), nature.rock({ 150, 110, 170 }, CLIFF[2]) }, 34, 2, 14)
    site:scatter({ nature.flowers(color.orange), nature.flowers "#C77DF0", nature.bush("#5FA83E", color.orange) }, 48,
        -3.5, 7, { shadow = false })
end

return {
    name = "Golden Cliffs",
    colors = { "#E2502F", color.yellow },
    sky = {
        zenith = "#3F8FE0",
        middle = "#A5D5F2",
        horizon = "#FFE6B8",
        clouds = "#FFF8EC",
        ridges = { { color = "#C9B9A8", height = 4, roughness = 3, from = 5, to = 200 } },
    },
    light = { direction = { 0.6, -0.66, 0.35 }, sun = "#947A50", sky = "#A8B0C0", bounce = "#ACA088" },
    height = height,
    sea = { level = SEA_LEVEL, shallow = "#55DCE0", deep = "#1F7FD8" },
    tint = function(x, z) return color.mix("#FFFFFF", "#FFE8A0", plan.ramp(plan.outside(x, z), 0, 30)) end,
    surfaces = {
        { terrain = "grass", pattern = patterns.grass("#74BE40", { "#FFB02E", "#FFFFFF" }) },
        {
            terrain = "sand",
            pattern = patterns.sand "#F2CC7E",
            areas = { BUNKERS[1], BUNKERS[2], plan.where(function(x, z) return -1 - offshore(x, z) end) },
        },
    },
    build = build,
}
