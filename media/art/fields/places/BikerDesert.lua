-- The Waggin' Wheel: a highway through red desert, past a roadhouse where the bikers stop.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local ROCK = { "#D8643A", "#E8854A", "#C04E32" }
local CHROME, TYRE, BOARDS = "#DDE4F0", "#34303E", { "#A9773F", "#93622F" }

local function height(x, z)
    local dips = 0.5 * math.cos(z / 9.5) * plan.ramp(math.abs(z), 52, 36)
    return dips
        + plan.ramp(plan.outside(x, z), 10, 60) * plan.ramp(math.abs(x), 10, 40) * (3 + 4 * plan.noise(x, z, 30))
end

local function wagonWheel(radius)
    return mesh.merge {
        mesh.torus(radius, radius * 0.08, 18, 5),
        kit.around(10, kit.rod({ 0, 0, 0 }, { 0, 0, radius }, radius * 0.04, "#FFFFFF", 4)),
        kit.ball(radius * 0.17, "#FFFFFF", 7),
    }
        :rotate(90, 0, 0)
        :color "#F2B040"
end

local function roadhouse()
    local front =
        kit.slab({ -1000, 0, 1000, 0, 1000, 760, 600, 760, 600, 980, -600, 980, -600, 760, -1000, 760 }, 60, "#B5482F")
    local windows = kit.box(300, 200, 10, "#FFD870"):move(560, 130, -536):mirror()
    return {
        mesh.merge {
            kit.box(1900, 620, 1000, BOARDS[2]),
            front:move(0, 0, -500),
            kit.box(2100, 26, 360, "#5A6A70"):rotate(-10, 0, 0):move(0, 420, -700),
            kit.spaced(6, { 400, 0, 0 }, kit.post(20, 400, BOARDS[1], 5)):move(0, 0, -840),
            kit.box(260, 330, 16, "#3A2018"):move(0, 0, -532),
            kit.box(1150, 380, 20, "#3A2018"):move(0, 540, -535),
        },
        glow = mesh.merge {
            windows,
            kit.lettering("WAGGIN", 130, "#5FF0E0"):move(0, 815, -555),
            kit.lettering("WHEEL", 130, "#FF7EB0"):move(0, 640, -555),
        },
    }
end

local function motorbike(tone)
    local wheel = mesh.merge { mesh.torus(34, 13, 9, 4):color(TYRE), kit.ball({ 24, 7, 24 }, CHROME, 5) }
        :rotate(0, 0, 90)
        :move(0, 47, 0)
    return mesh.merge {
        kit.spaced(2, { 0, 0, 210 }, wheel),
        kit.ball({ 24, 22, 46 }, tone, 7):move(0, 104, 18),
        kit.box(36, 44, 70, CHROME):move(0, 36, 0),
        kit.box(40, 16, 90, TYRE):move(0, 86, -62),
        kit.rod({ 0, 47, 105 }, { 0, 150, 52 }, 7, CHROME, 4),
        kit.rod({ -48, 156, 46 }, { 48, 156, 46 }, 5, CHROME, 4),
    }:rotate(0, 0, 9)
end

local function waterTower()
    return mesh.merge {
        kit.striped({ 330, 900, 330, 1400 }, BOARDS, 16),
        kit.cone(380, 0, 220, "#5A6A70", 16):move(0, 1400, 0),
        kit.post(350, 24, BOARDS[2]):move(0, 880, 0),
        kit.around(
            4,
            mesh.merge {
                kit.rod({ 300, 0, 300 }, { 210, 890, 210 }, 22, BOARDS[2]),
                kit.rod({ 300, 60, 300 }, { -215, 800, 215 }, 10, BOARDS[2], 3),
            }
        ),
    }
end

local function rockArch()
    local path = kit.many(
        11,
        function(i)
            return { 2300 * math.cos((i - 1) * math.pi / 10), 2300 * math.sin((i - 1) * math.pi / 10) ^ 0.7 - 100, 0 }
        end
    )
    path[11][2] = -100
    local radii = kit.many(11, function(i) return 300 + 13 * (i - 6) ^ 2 + plan.random(0, 70) end)
    return mesh.tube(path, radii, { sides = 7 })
        :smooth(0)
        :color(function(p) return color.mix(ROCK[3], ROCK[2], p.y / 2300) end)
end

local function telegraphPole()
    return mesh.merge {
        kit.post(16, 800, BOARDS[2], 5),
        kit.box(240, 18, 18, BOARDS[2]):move(0, 700, 0),
        kit.box(170, 18, 18, BOARDS[2]):move(0, 620, 0),
    }
end

local function build(site)
    local function loadingDock(length) return stadium.deck(150, 55, length, BOARDS) end
    local tyres = kit.prop {
        kit.spaced(2, { 0, 26, 0 }, mesh.torus(62, 22, 12, 5):color(TYRE)):move(0, 22, 0),
        kit.post(46, 54, CHROME),
    }
    local drums = kit.spaced(
        3,
        { 84, 0, 0 },
        function(i) return stadium.barrel(42, 64, ({ color.red, "#2F9AC8", color.yellow })[i], CHROME) end
    )
    local bikes = kit.many(4, function(i) return motorbike(stadium.BRIGHTS[i]) end)
    local dashes = {}
    for _, at in ipairs(plan.halves) do
        site:guard(site:walkway(loadingDock, { { at(14.5, -36), at(14.5, -26), at(17, -18) } }, 55))
        site:steppingStones({ tyres }, { at(15, 12), at(16, 15.4), at(15, 18.8), at(16, 22.2), at(15, 25.6) }, 54)
        site:platform(nature.slab(260, 65, ROCK[1], "#F0A868"), at(20, 38), 65, { round = true })
        site:platform(nature.slab(190, 50, ROCK[3], "#F0A868"), at(22, -8), 50, { round = true })
        site:hurdle(drums, at(14.5, -1))
        site:hurdle(stadium.crate(200, 60, 100, BOARDS[1], "#6B4423"), at(16, -45), { turn = 14 })
        site:trigger(nature.digSpot "#B85E34", at(22, 16), { sound = "Dig", effect = "dirt", message = "TriggerDig" })
        site:roamer("Chicken", { at(29, 0), at(30, 14), at(28, 26), at(28.5, 10) })
        site:row(bikes, { at(15, 70.5), at(29, 70.5) }, 2, { turn = 60 })
        site:row(telegraphPole(), { at(13, 82), at(13, 240) }, 22)
        stadium.putStand(site, at(36, 10)[1], at(36, 10)[2], BOARDS[1], { "#B5482F", color.cream })
        for z = 7.5, 200, 5 do
            if z < 50 or z > 61 then dashes[#dashes + 1] = { 0, at(0, z)[2], 0.4, 2.6, color = color.yellow } end
        end
    end
    site:stencil(Canvas.new(4, 4):paint "#FFFFFF", dashes)
    site:put(roadhouse(), 24, 82, { turn = 12, lift = -20 })
    site:animate({ glow = wagonWheel(420) }, 24, 80, { lift = 1380, turn = 12 }, kit.spin({ 0, 0, 1 }, 10))
    site:put(waterTower(), -24, 79)
    site:put(stadium.sign("GAS", 220, color.red, "#FFFFFF", 600), -17, -74, { turn = 180 })
    site:put(rockArch(), 0, -118, { shadow = false })
    -- Each is x, z, radius, height.
    local buttes = {
        { -50, 150, 17, 32 },
        { -82, 128, 6, 38 },
        { 70, 185, 26, 30 },
        { -110, 30, 20, 26 },
        { 105, -20, 16, 34 },
        { 74, -130, 20, 28 },
        { -70, -140, 10, 36 },
    }
    for i, spot in ipairs(buttes) do
        site:put(nature.butte(spot[3] * 100, spot[4] * 100, ROCK), spot[1], spot[2], { y = -2, turn = 50 * i })
    end
    site:ring(stadium.fence(500, BOARDS[2]), 5, 0.5, { shadow = false })
    local function offRoad(x) return math.abs(x) > 12 end
    site:scatter({ nature.cactus() }, 30, 1.5, 40, { room = 2, where = offRoad, scale = { 0.8, 1.6 } })
    site:scatter({ nature.rock({ 300, 200, 260 }, ROCK[1]), nature.rock({ 150, 90, 170 }, ROCK[2]) }, 30, 2, 30,
        { where = offRoad })
    site:scatter({ nature.fern("#9AB060"):scale(0.5) }, 18, -20, 6, { shadow = false, where = offRoad })
end

return {
    name = "Waggin' Wheel",
    colors = { "#3A2018", color.orange },
    lineToGain = "#1FF0E0",
    sky = {
        zenith = "#1FA0D0",
        middle = "#8FDCE0",
        horizon = "#FFE0A8",
        ridges = { { color = "#E8A888", height = 4.5, roughness = 6, terraces = true } },
    },
    light = { direction = { -0.5, -0.72, 0.4 }, sun = "#8C7858", sky = "#A8ACB8", bounce = "#B89880" },
    height = height,
    tint = function(x, z)
        return color.mix("#FFFFFF", "#F0B8A0", plan.noise(x, z, 30) * plan.ramp(plan.outside(x, z), 0, 10))
    end,
    stripes = 0.05,
    surfaces = {
        { terrain = "dirt", pattern = patterns.cracked("#E8954F", "#B5622FA0") },
        {
            terrain = "sand",
            pattern = patterns.sand "#F2B872",
            areas = { plan.where(function(x, z) return math.abs(x) - 8.5 + plan.noise(x, z, 9) end) },
        },
        {
            terrain = "stone",
            pattern = patterns.plain "#66627A",
            areas = { plan.where(function(x) return math.abs(x) - 5.5 end) },
        },
    },
    build = build,
}
