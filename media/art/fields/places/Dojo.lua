-- Serenity Garden: raked gravel, moss and koi ponds among cherry trees, below a pagoda and a snowy peak.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local LACQUER, TILES, STONE, BLOSSOM = "#D8362E", "#3F5A6A", "#A8AAB0", "#FFA8CC"
local PONDS = plan.twins(17, 25, 13, 22, 6.5, 8)
local MOSS = plan.twins(22, -24, 12, 34, 6, -5)

-- The lane that plays are set up in bends away from each pond.
local function lane(z) return -3.5 * math.sin(z * math.pi / 50) * plan.ramp(math.abs(z), 52, 42) end

local function roof(half, rise)
    return kit.turned(
        {
            0,
            0,
            half * 1.3,
            10,
            half * 1.48,
            rise * 0.22,
            half * 1.1,
            rise * 0.24,
            half * 0.6,
            rise * 0.55,
            half * 0.25,
            rise,
        },
        TILES,
        4
    )
        :rotate(0, 45, 0)
        :smooth(25)
end

local function pagoda(storeys)
    local parts = { kit.box(1300, 100, 1300, STONE) }
    for i = 1, storeys do
        local half, y = 520 - 62 * i, 100 + 470 * (i - 1)
        local face = mesh.merge {
            kit.spaced(4, { half * 0.64, 0, 0 }, kit.box(44, 340, 44, LACQUER)),
            kit.box(2 * half, 36, 40, LACQUER):move(0, 90, 0),
        }:move(0, 0, -half)
        parts[i + 1] = mesh.merge {
            kit.box(2 * half, 400, 2 * half, color.cream),
            kit.around(4, face),
            roof(half + 250, 300):move(0, 300, 0),
        }:move(0, y, 0)
    end
    return mesh.merge {
        parts,
        kit.turned({ 110, 0, 30, 90, 60, 160, 20, 220, 45, 280, 0, 560 }, "#F5C030", 6):move(0, 470 * storeys + 180, 0),
    }
end

local function gate()
    local lintel =
        kit.slab({ -520, 700, -300, 660, 300, 660, 520, 700, 540, 770, 300, 730, -300, 730, -540, 770 }, 90, "#2A2A38")
    return mesh.merge {
        kit.cone(42, 34, 660, LACQUER):move(310, 0, 0):mirror(),
        kit.post(50, 70, "#2A2A38"):move(310, 0, 0):mirror(),
        lintel,
        kit.box(880, 50, 70, LACQUER):move(0, 620, 0),
        kit.box(820, 50, 44, LACQUER):move(0, 490, 0),
        kit.box(70, 110, 50, "#F5C030"):move(0, 525, 0),
    }
end

local function lantern()
    return {
        mesh.merge {
            kit.turned({ 44, 0, 40, 20, 18, 30, 18, 100, 48, 118, 48, 130, 0, 130 }, STONE, 6),
            kit.turned({ 0, 175, 72, 172, 24, 210, 12, 235, 0, 240 }, STONE, 6),
        },
        glow = kit.post(30, 46, "#FFE08A", 6):move(0, 130, 0),
    }
end

local function footbridge(length)
    local rail = mesh.merge {
        kit.box(9, 9, length - 70, LACQUER):move(0, 92, 0),
        kit.spaced(3, { 0, 0, (length - 80) / 2 }, kit.post(9, 108, LACQUER, 5)),
    }
    return mesh.merge { stadium.deck(150, 52, length, { "#C8503A", "#B5402F" }), rail:move(72, 0, 0):mirror() }
end

local function gong()
    return kit.prop {
        kit.post(10, 230, LACQUER, 6):move(150, 0, 0):mirror(),
        kit.box(370, 20, 26, "#2A2A38"):move(0, 225, 0),
        kit.turned({ 0, -6, 52, -4, 52, 4, 18, 6, 0, 14 }, "#F5C030", 14):rotate(-90, 0, 0):move(0, 170, 0),
    }
end

local function putPondLife(site)
    local koi = Canvas.new(64, 128)
        :path "M 32 6 C 54 22 50 66 36 96 L 50 122 L 32 112 L 14 122 L 28 96 C 14 66 10 22 32 6 Z"
        :fill "#FFFFFFD8"
    koi:blend "atop":circle(34, 26, 13):circle(24, 62, 15):circle(40, 98, 9):fill "#FF6A1F"
    local pad = mesh.merge { kit.post(42, 5, "#3FA548", 8), kit.cone(4, 16, 16, BLOSSOM, 5):move(12, 4, 0) }
    local fish = {}
    for _, pond in ipairs(PONDS) do
        for i = 1, 7 do
            local x, z = plan.turn(0, 1, i * 137)
            fish[#fish + 1] = { pond.x + 4 * x, pond.z + 8 * z, 0.7, 1.4, turn = i * 137 + 80 }
            site:put(pad, pond.x + 4.6 * z, pond.z + 7 * x, { shadow = false, turn = i * 50 })
        end
    end
    site:stencil(koi, fish)
end

local function build(site)
    local stone, boulder = nature.slab(88, 50, "#8A8E9A", "#7FBF5A"), nature.rock({ 210, 62, 110 }, "#8A8E9A")
    local teaDeck = mesh.merge {
        stadium.deck(400, 52, 480, { "#8A5A36" }),
        kit.spaced(2, { 170, 0, 0 }, kit.box(160, 55, 420, "#D8D080")),
    }
    for _, at in ipairs(plan.halves) do
        site:guard(
            site:walkway(footbridge, { { at(14, 13), at(14, 19), at(17.5, 25), at(17.5, 31), at(16, 37) } }, 52,
                { arf = 12 })
        )
        site:steppingStones({ stone }, { at(20, -32), at(21, -28.6), at(20, -25.2), at(21, -21.8), at(20, -18.4) }, 50)
        site:platform(teaDeck, at(18, -4), 55)
        site:hurdle(boulder, at(17, -44), { turn = 10 })
        site:hurdle(kit.spaced(3, { 0, 20, 0 }, nature.log(280, 12, "#8FC048")):move(0, 20, 0):scale(1, 1, 2.5),
            at(21, 45))
        site:trigger(gong(), at(14, 5), { sound = "Gong", effect = "leaves" })
        site:roamer("Duck", { at(21, 19), at(22, 27), at(28.5, 32), at(29, 18) })
        site:put(gate(), 0, at(0, 80)[2], { scale = 1.6 })
        site:row(nature.bamboo(), { at(35, -64), at(35, -24) }, 5)
        stadium.putStand(site, at(37, 6)[1], at(37, 6)[2], LACQUER, { TILES, color.shade(TILES, 1.2) })
    end
    site:kerb(PONDS, 1.3, 14, "#8A8E9A")
    site:kerb(MOSS, 0.9, 10, "#5F9E44")
    putPondLife(site)
    site:put(pagoda(5), 23, 90, { turn = 12 })
    site:put(pagoda(2), -22, -88, { scale = 1.3 })
    site:put(nature.mountain(12000, 5600, "#7F88C0", "#FFFFFF"), -38, 235, { y = 0 })
    site:ring(lantern(), 14, -0.2)
    site:ring(stadium.wall(1000, 110, color.cream, TILES), 10, 1, { shadow = false })
    site:scatter({ nature.tree(BLOSSOM), nature.tree "#FF8FBA", nature.tree "#FFC0DC", nature.windswept "#2F7F52" }, 46,
        3, 34, { room = 1.5, scale = { 1.1, 1.7 } })
    local petal = Canvas.new(32, 32):ellipse(16, 16, 14, 8, 0.6):fill "#FFB8D8"
    site:emit(
        0,
        7,
        0,
        {
            rate = 50,
            area = { 5000, 100, 13000 },
            direction = { 0.8, -1, 0 },
            spread = 25,
            speed = { 110, 150 },
            life = { 7, 7 },
            spin = 160,
            size = { 16, 16 },
            startColor = "#FFFFFF",
            endColor = "#FFFFFF",
        },
        petal
    )
end

return {
    name = "Serenity Garden",
    colors = { LACQUER, color.cream },
    lineToGain = "#1F8FF0",
    paint = "#C8362E",
    goalColor = LACQUER,
    isLevel = true,
    corridor = lane,
    sky = {
        zenith = "#6FA8E8",
        middle = "#C8DCF5",
        horizon = "#FFE8EC",
        clouds = "#FFFFFF",
        ridges = { { color = "#C8C8E4", height = 5, roughness = 5 }, { color = "#A8C4C8", height = 3, roughness = 7 } },
    },
    light = { direction = { 0.5, -0.72, 0.45 }, sun = "#746858", sky = "#B0B2C4", bounce = "#B0A8A8", shade = 0.28 },
    height = function(x, z) return plan.ramp(plan.outside(x, z), 30, 80) * (6 + 6 * plan.noise(x, z, 35)) end,
    stripes = 0.045,
    surfaces = {
        { terrain = "gravel", pattern = patterns.speckle(patterns.raked "#DED5BE", 26, 3, { BLOSSOM, "#FF8FBA" }) },
        {
            terrain = "grass",
            pattern = patterns.grass("#62AE4A", { BLOSSOM }),
            areas = { MOSS[1], MOSS[2], plan.where(function(x, z) return 0.75 - plan.pitch.distance(x, z) end) },
        },
        { terrain = "water", pattern = patterns.water "#35A8B8", areas = PONDS },
    },
    build = build,
}
