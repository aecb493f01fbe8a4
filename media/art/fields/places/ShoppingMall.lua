-- Pooch Plaza: the atrium of a shopping centre, two storeys of shops under a glass roof.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local MINT, PINK, WHITE = "#5FD0B8", "#FF8FB8", "#FFFAF2"
local FOUNTAINS = plan.twins(19.5, 0, 10, 10, 5)
-- The shop fronts stand at 42 and 84 yards and hide everything beyond, so the floor stops just behind them.
local HALL = plan.rectangle(0, 0, 87, 171)
local SHOP_WIDTH, STOREY = 1400, 620
local SHOPS = {
    { "TOYS", color.red },
    { "BONES", color.blue },
    { "HATS", "#9B5CFF" },
    { "CAFE", "#A9672F" },
    { "BALLS", "#2FB56A" },
    { "SPA", "#1FB8C8" },
    { "TREATS", color.orange },
    { "SHOES", "#E8458F" },
}

-- A shop front that faces -z.
local function shop(index)
    local name, tone = table.unpack(SHOPS[index % #SHOPS + 1])
    local goods = kit.spaced(6, { 190, 0, 0 }, function(i)
        local shape = i % 2 == 0 and mesh.quad(110, plan.random(120, 260)) or mesh.quad(100):rotate(0, 0, 45)
        return shape:flip():move(0, 130, 0):color(plan.pick(stadium.BRIGHTS))
    end)
    return {
        mesh.merge {
            -- Only the front of the wall shows: the shops beside, above and behind hide the rest of it.
            mesh.quad(SHOP_WIDTH, STOREY):flip():move(0, STOREY / 2, 10):color(WHITE),
            kit.box(SHOP_WIDTH - 160, 190, 50, tone):move(0, 390, 0),
            kit.box(SHOP_WIDTH - 160, 50, 50, tone),
        },
        glow = mesh.merge {
            kit.graded(mesh.quad(SHOP_WIDTH - 180, 340):flip(), color.mix(tone, "#FFFFFF", 0.6), "#FFFBE8")
                :move(0, 220, 4),
            goods:move(0, 20, -4),
            kit.lettering(name, 115, "#FFFFFF"):move(0, 485, -30),
        },
    }
end

local function gallery()
    return mesh.merge {
        kit.box(SHOP_WIDTH, 60, 380, WHITE):move(0, STOREY - 10, -180),
        kit.box(SHOP_WIDTH, 100, 10, "#B8E8F0"):move(0, STOREY + 50, -360),
        kit.box(SHOP_WIDTH, 14, 22, PINK):move(0, STOREY + 150, -360),
        kit.post(42, 2 * STOREY + 200, MINT, 8):move(SHOP_WIDTH / 2, 0, -340),
        kit.box(SHOP_WIDTH, 200, 480, PINK):move(0, 2 * STOREY + 50, -170),
    }
end

local function putShops(site, from, to, first)
    local storey = gallery()
    for i, station in ipairs(plan.along({ from, to }, SHOP_WIDTH / 100)) do
        local x, z, turn = station[1], station[2], station[3] + 90
        site:put(storey, x, z, { turn = turn, shadow = false })
        site:put(shop(first + i), x, z, { turn = turn, shadow = false })
        site:put(shop(first + i + 3), x, z, { turn = turn, lift = STOREY + 50, shadow = false })
    end
end

local function roofRib()
    return mesh.tube(
        kit.many(
            13,
            function(i)
                return { 4250 * math.cos((i - 1) * math.pi / 12), 1450 + 1900 * math.sin((i - 1) * math.pi / 12), 0 }
            end
        ),
        45,
        { sides = 4 }
    ):color(WHITE)
end

local function escalator()
    local side = kit.slab({ -600, 0, -420, 0, 600, 620, 600, 760, 480, 760, -600, 110 }, 20, MINT)
    return mesh.merge {
        kit.spaced(2, { 0, 0, 240 }, side),
        kit.spaced(14, { 76, 46, 0 }, kit.box(80, 60, 220, "#8A90A8")):move(0, 300, 0),
    }
end

local function gift(width, height, depth, paper, ribbon)
    return kit.prop {
        kit.box(width, height - 2, depth, paper),
        kit.box(width + 8, 14, depth + 8, color.shade(paper, 1.12)):move(0, height - 15, 0),
        kit.box(width * 0.18, height, depth + 11, ribbon),
        kit.box(width + 11, height, width * 0.18, ribbon),
    }
end

local function planter()
    return mesh.merge {
        kit.turned({ 70, 0, 100, 100, 86, 100, 0, 90 }, PINK, 10),
        nature.palm(380, 20):scale(0.7):move(0, 80, 0),
    }
end

local function build(site)
    local function conveyor(length)
        return mesh.merge {
            kit.box(158, 46, length, "#B8C0D8"),
            kit.spaced(
                length // 60,
                { 0, 0, 60 },
                function(i) return kit.box(128, 52, 60, i % 4 == 0 and color.yellow or "#3A3F58") end
            ),
        }
    end
    local pouffes = kit.many(
        3,
        function(i)
            return kit.prop {
                kit.turned({ 74, 0, 88, 16, 88, 38, 70, 52, 0, 52 }, ({ PINK, color.yellow, "#9B7CFF" })[i], 12, 80),
            }
        end
    )
    local bench = kit.prop {
        kit.box(280, 16, 84, color.orange, 6):move(0, 42, 0),
        kit.box(24, 44, 70, WHITE):move(105, 0, 0):mirror(),
    }
    for _, at in ipairs(plan.halves) do
        site:guard(site:walkway(conveyor, { { at(15, 14), at(15, 34) } }, 52))
        site:steppingStones(pouffes, { at(15, -30), at(16, -26.6), at(15, -23.2), at(16, -19.8), at(15, -16.4) }, 52)
        site:platform(stadium.podium(190, 50, { MINT, WHITE }, WHITE), at(19.5, 0), 50, { round = true, arf = 10 })
        site:platform(gift(380, 60, 380, color.blue, color.yellow), at(16.5, -42), 60, { turn = 15 })
        site:hurdle(gift(130, 62, 110, color.red, WHITE), at(22, -22), { turn = 30 })
        site:hurdle(bench, at(22, 26))
        site:trigger(stadium.hoop(color.red, WHITE), at(15, 43), { sound = "Squeak", effect = "confetti" })
        site:ride("Skateboard", { at(23, -46), at(23, -28) })
        site:roamer("Cat", { at(29, 12), at(30, 28), at(28, 42), at(28.5, 26) })
        putShops(site, at(42, -84), at(42, 84), 0)
        putShops(site, at(42, 84), at(-42, 84), 5)
        site:put(escalator(), at(19, 77)[1], at(19, 77)[2], { turn = 90 - 90 * at(1, 0)[1] })
        site:put(stadium.sign("SALE", 150, color.red, color.yellow, 200), at(-19, 71)[1], at(-19, 71)[2],
            { turn = 90 - 90 * at(1, 0)[1] })
        site:row(planter(), { at(34.5, -70), at(34.5, 70) }, 14)
        site:row(
            kit.many(7, function()
                return kit.spaced(3, { 0, 0, 110 }, function() return stadium.fan():rotate(0, 90, 0):scale(1.4) end)
            end),
            { at(34, -63), at(34, 63) },
            14,
            { shadow = false }
        )
    end
    site:kerb(FOUNTAINS, 1.3, 12, WHITE)
    site:row(roofRib(), { { 0, -91 }, { 0, 91 } }, 14, { shadow = false })
    site:put(stadium.sign("POOCH PLAZA", 300, "#E8458F", "#FFFFFF", 100), 0, 81, { y = 15 })
    site:ring(stadium.rope(400, "#F5C030", color.red), 4, 0.5, { shadow = false })
end

return {
    name = "Pooch Plaza",
    colors = { "#E8458F", "#C8F5E8" },
    lineToGain = "#1F6FF0",
    paint = "#E8458F",
    isLevel = true,
    island = HALL,
    menuSpot = { 0, 0 },
    sky = { zenith = "#6FB8F5", middle = "#BFE6FA", horizon = "#F0F8FA", clouds = "#FFFFFF", visibility = 300 },
    light = { direction = { 0.25, -0.9, 0.3 }, sun = "#565044", sky = "#BCBCC4", bounce = "#C8C0C0", shade = 0.26 },
    stripes = 0.04,
    surfaces = {
        { terrain = "stone", pattern = patterns.checks("#F6EEE0", "#A8E0D4", 6, "#C8D0C8") },
        {
            terrain = "carpet",
            pattern = patterns.speckle(patterns.plain "#8A78D8", 90, 5, { "#FFD22E", "#FF8FB8", "#5FE0D0" }),
            areas = { plan.where(function(x, z) return 0.75 - plan.pitch.distance(x, z) end) },
        },
        { terrain = "water", pattern = patterns.water "#4FC4F5", areas = FOUNTAINS },
    },
    build = build,
}
