-- Houndolulu Resort: the sun deck of a beach hotel, with the sun going down over the sea.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local SEA_LEVEL = -1.2
local CORAL, AQUA = "#FF7A68", "#1FC8C8"
local POOLS = plan.twins(19.5, 17, 10, 30, 5)
local LAWN = plan.rectangle(0, 0, 22, 96, 11)

local function offshore(x, z) return z - 80 + 2 * plan.noise(x, z, 18) - 22 * plan.ramp(math.abs(x), 30, 80) end

-- The four sides of a block whose top and bottom the floors above and below cover.
local function sides(width, height, depth)
    return mesh.merge {
        mesh.quad(width, height):move(0, height / 2, depth / 2),
        mesh.quad(width, height):flip():move(0, height / 2, -depth / 2),
        mesh.quad(depth, height):rotate(0, 90, 0):move(width / 2, height / 2, 0):mirror(),
    }
end

local function hotel(storeys, width, tone)
    -- The columns cover the ends of the glass, and the floor slabs its top and bottom and theirs.
    local glass = mesh.merge {
        mesh.quad(width, 200):move(0, 100, 450),
        mesh.quad(width, 200):flip():move(0, 100, -450),
    }
    local floor = mesh.merge {
        glass:color "#4F9FD8",
        kit.box(width + 120, 100, 1020, "#FFFFFF"):move(0, 200, 0),
        kit.spaced(width // 340 + 1, { 340, 0, 0 }, sides(60, 200, 940):color(tone)),
    }
    return mesh.merge {
        kit.many(storeys, function(i) return floor:move(0, 300 * (i - 1), 0) end),
        kit.box(width * 0.6, 160, 700, tone):move(0, 300 * storeys, 0),
    }
end

local function surfboard(tone)
    local board = kit.ball({ 44, 170, 9 }, tone, 8)
    return board:stamp(function(p) return math.abs(p.x) - 9 end, "#FFFFFF"):move(0, 140, 0)
end

local function lounger(tone)
    return kit.prop {
        kit.box(210, 40, 80, "#FFFFFF"),
        kit.spaced(5, { 41, 0, 0 }, function(i) return kit.box(41, 52, 72, i % 2 == 0 and "#FFFFFF" or tone) end),
        kit.box(44, 64, 60, tone, 12):move(78, 0, 0),
    }
end

local function waterSlide()
    local path = kit.many(26, function(i)
        local x, z = plan.turn(0, 330 + 6 * i, i * 30)
        return { x, 1150 - 42 * i, z }
    end)
    return mesh.merge {
        mesh.tube(path, 75, { sides = 6 }):color(color.yellow),
        kit.post(150, 1150, "#FFFFFF"),
        kit.post(330, 30, AQUA):move(0, 1130, 0),
        stadium.parasol { CORAL, "#FFFFFF" }:scale(1.6):move(0, 1100, 0),
    }
end

local function torch()
    return {
        kit.turned({ 8, 0, 7, 200, 24, 230, 20, 270 }, "#A9773A", 5),
        glow = kit.graded(kit.turned({ 14, 268, 24, 295, 0, 360 }, "#FFFFFF", 5), "#FFE23F", "#FF5A1F"),
    }
end

local function float(tone)
    return mesh.merge {
        kit.striped({ 60, 0, 90, 10, 90, 34, 66, 46, 44, 36 }, { tone, "#FFFFFF" }, 12),
        kit.post(46, 38, color.shade(tone, 0.8)),
    }
end

local function build(site)
    local function jetty(length) return stadium.deck(150, 52, length, { "#FFFFFF", AQUA }) end
    local floats = { float(CORAL), float(color.yellow), float "#B45FE0" }
    local parasols = {
        stadium.parasol { CORAL, "#FFFFFF" },
        stadium.parasol { AQUA, "#FFFFFF" },
        stadium.parasol { color.yellow, "#FFFFFF" },
    }
    local boards = kit.many(4, function(i) return surfboard(stadium.BRIGHTS[i]) end)
    local hotTub = mesh.merge {
        kit.striped({ 200, 0, 200, 50 }, { "#B9733A", "#A0602E" }, 20),
        kit.turned({ 206, 48, 206, 56, 170, 56, 170, 48 }, "#FFFFFF", 20),
        kit.post(172, 52, "#5FE0F0", 20),
    }
    for _, at in ipairs(plan.halves) do
        site:steppingStones(floats,
            { at(17, 5), at(17.6, 8.4), at(16.8, 11.8), at(17.6, 15.2), at(16.8, 18.6), at(17.6, 22), at(17, 25.4) },
            44)
        site:ride("Turtle", { at(22, 7), at(22, 27) })
        site:guard(site:walkway(jetty, { { at(15, -32), at(15, -22), at(17, -14) } }, 52))
        site:hurdle(lounger(CORAL), at(22, -24))
        site:hurdle(lounger(AQUA), at(15, 41), { turn = 10 })
        site:platform(hotTub, at(19, -43), 54, { round = true })
        site:trigger(stadium.hoop("#FF5C9A", "#FFE8F0"), at(14.5, -5), { sound = "Splash", effect = "bubbles" })
        site:roamer("Duck", { at(29, 4), at(30, 18), at(28, 30), at(28.5, 14) })
        site:row(parasols, { at(35, -60), at(35, 12) }, 8)
        site:row(lounger(color.yellow), { at(35, -56), at(35, 8) }, 8, { shadow = false })
        site:row(boards, { at(15, 69.5), at(27, 69.5) }, 1.5, { turn = 90 })
        stadium.putStand(site, at(37, 32)[1], at(37, 32)[2], AQUA, { CORAL, "#FFFFFF" })
    end
    site:kerb(POOLS, 1.3, 10, "#FFFFFF")
    site:kerb({ LAWN }, 0.8, 9, "#F4DDB8")
    site:put(hotel(9, 3400, "#FFB8A0"), 0, -98, { turn = 180, shadow = false })
    site:put(stadium.sign("ALOHA", 260, CORAL, "#FFFFFF", 500), 0, -90, { turn = 180 })
    for _, side in ipairs { 1, -1 } do
        site:put(hotel(side > 0 and 11 or 7, 2040, side > 0 and "#FFE0A0" or "#B8F0E0"), 58 * side, 72,
            { turn = 55 * side, shadow = false })
    end
    site:put(waterSlide(), -22, 75)
    site:animate(stadium.sailboat("#FFFFFF", CORAL), 16, 128, { y = SEA_LEVEL, scale = 1.5 }, kit.bob(20, 4))
    site:ring(torch(), 8, 0.9, { shadow = false })
    site:ring(stadium.rope(400, "#FFFFFF", AQUA), 4, 0.5, { shadow = false })
    site:scatter({ nature.palm(850, 200), nature.palm(1050, 90) }, 28, 2, 22, { room = 0.4 })
    site:scatter({ nature.bush("#2F9E4E", "#FF4F7A"), nature.fern "#35A850" }, 16, 2, 14,
        { shadow = false, scale = { 1.2, 1.8 } })
end

return {
    name = "Houndolulu",
    colors = { CORAL, "#FFF0C8" },
    isLevel = true,
    sky = {
        zenith = "#4A58C8",
        middle = "#FF8F8F",
        horizon = "#FFC878",
        clouds = "#FFD8C0",
        disc = { -4, 2.5, "#FFF2B0" },
        ridges = { { color = "#B8789A", height = 7, roughness = 4, peaks = true, from = 25, to = 335 } },
    },
    light = { direction = { 0.55, -0.62, 0.3 }, sun = "#98704A", sky = "#B8ACC0", bounce = "#B8A090" },
    height = function(x, z) return -2.4 * plan.ramp(offshore(x, z), -4, 9) - 5 * plan.ramp(offshore(x, z), 9, 40) end,
    sea = { level = SEA_LEVEL, shallow = "#5FE0D8", deep = "#3A86D8" },
    surfaces = {
        { terrain = "wood", pattern = patterns.planks "#D08F54" },
        {
            terrain = "sand",
            pattern = patterns.sand "#F6D89C",
            areas = { plan.where(function(x, z) return 0.75 - plan.outside(x, z) end) },
        },
        { terrain = "grass", pattern = patterns.grass("#3FC07A", { "#FF5C9A", "#FFFFFF" }), areas = { LAWN } },
        { terrain = "water", pattern = patterns.water "#2FC8F0", areas = POOLS },
        { terrain = "deep", pattern = patterns.water "#1C9CE4", areas = plan.twins(21.8, 17, 3.8, 15, 1.9) },
    },
    build = build,
}
