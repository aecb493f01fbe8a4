-- Lake Snifflepaw: a snowy valley whose frozen lake reaches across the middle of the field.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local SNOW, ICE, PINE = "#F4F9FF", "#9FDCF5", "#237A5A"
local LAKE = plan.rectangle(0, 0, 120, 24, 12, 14)

local function height(x, z)
    local banks = 1.1 * plan.ramp(LAKE.distance(x, z), 0, 30)
    return banks
        + plan.ramp(plan.outside(x, z), 6, 70)
            * (15 + 9 * plan.noise(x, z, 35))
            * plan.ramp(LAKE.distance(x, z), 2, 30)
end

local function snowman()
    local arm = kit.rod({ 55, 175, 0 }, { 150, 235, 0 }, 5, color.wood, 4)
    return kit.prop {
        kit.ball(85, SNOW, 10):move(0, 65, 0),
        kit.ball(64, SNOW, 10):move(0, 170, 0),
        kit.ball(46, SNOW, 10):move(0, 255, 0),
        arm:mirror(),
        mesh.torus(42, 13, 10, 4):move(0, 218, 0):color(color.red),
        kit.turned({ 54, 288, 54, 295, 33, 295, 36, 350, 0, 350 }, color.navy, 10),
        kit.cone(9, 0, 48, color.orange, 5):rotate(-90, 0, 0):move(0, 255, -42),
        kit.ball(6, color.navy, 4):move(16, 270, -40):mirror(),
    }
end

local function cabin(width, storey)
    local rise, eave = width * 0.32, width * 0.59
    local blanket = kit.slab(
        {
            0,
            storey + rise + 30,
            eave,
            storey + 26 - rise * 0.16,
            eave,
            storey + 70 - rise * 0.16,
            0,
            storey + rise + 86,
        },
        width * 0.94,
        SNOW,
        12
    )
    local logs = kit.many(
        storey // 70,
        function(i) return kit.box(width + 50, 12, width * 0.8 + 6, "#7A4626"):move(0, 70 * i - 40, 0) end
    )
    return mesh.merge {
        stadium.house(width, storey, width * 0.8, "#A9672F", "#7A3A2A", "#FFE27A"),
        blanket:mirror(),
        logs,
        kit.box(130, 420, 130, "#8A8FA0"):move(width * 0.25, storey + rise * 0.4, 0),
    }
end

local function igloo()
    local dome = kit.many(4, function(i)
        local from, to = (i - 1) * math.pi / 8, i * math.pi / 8
        return kit.striped({ 260 * math.cos(from), 250 * math.sin(from), 260 * math.cos(to), 250 * math.sin(to) },
            { SNOW, "#D5E8FA" }, 12):rotate(0, 30 * i, 0)
    end)
    return mesh.merge {
        dome,
        kit.rod({ 0, 20, -180 }, { 0, 20, -340 }, 110, SNOW, 10),
        kit.rod({ 0, 20, -200 }, { 0, 20, -344 }, 78, "#3A5A8A", 10),
    }
end

local function sledge()
    local runner = mesh.tube({ { 0, 6, -230 }, { 0, 6, 190 }, { 0, 25, 235 }, { 0, 62, 235 } }, 8, { sides = 4 })
        :color(color.navy)
    return mesh.merge { stadium.deck(260, 52, 440, { color.red, "#F06A50" }), runner:move(122, 0, 0):mirror() }
end

local function putSnowfall(site)
    local flake = Canvas.new(32, 32)
        :circle(16, 16, 15)
        :fill(Canvas.radial(16, 16, 15, "#FFFFFF", { 0.6, "#FFFFFF" }, "#FFFFFF00"))
    site:emit(
        0,
        8,
        0,
        {
            rate = 150,
            area = { 5000, 100, 13000 },
            direction = { 0.3, -1, 0 },
            spread = 20,
            speed = { 110, 160 },
            life = { 6, 6 },
            size = { 13, 13 },
            startColor = "#FFFFFF",
            endColor = "#FFFFFFC0",
        },
        flake
    )
end

local function build(site)
    local function iceWall(length) return stadium.ledge(150, 55, length, { "#2F9AE0", "#4FB4F0" }, "#7FD0FA") end
    local stump = nature.stump(82, 52, SNOW)
    local log = mesh.merge { nature.log(300, 32), kit.box(270, 14, 40, SNOW, 6):move(0, 52, 0) }
    for _, at in ipairs(plan.halves) do
        site:guard(site:walkway(iceWall, { { at(17, 16), at(14.5, 23), at(14.5, 30), at(17, 37) } }, 55))
        site:steppingStones({ stump }, { at(21, -38), at(20, -34.6), at(21, -31.2), at(20, -27.8), at(21, -24.4) }, 52)
        site:hurdle(log, at(14.5, -22), { turn = -8 })
        site:hurdle(log, at(22, 44), { turn = 10 })
        site:platform(sledge(), at(14.5, -42), 52, { turn = 8 })
        site:platform(nature.slab(200, 48, "#2F9AE0", SNOW), at(17, -2), 48, { round = true })
        site:trigger(stadium.hoop(color.red, "#FFFFFF"), at(14, 45), { sound = "Bell", effect = "sparkle" })
        site:roamer("Penguin", { at(24, -12), at(30, -6), at(29, 3), at(24, 0) })
        site:put(snowman(), at(13, 70)[1], at(13, 70)[2], { turn = 90 - 90 * at(1, 0)[1], scale = 1.7 })
        site:put(igloo(), at(-22, 73)[1], at(-22, 73)[2], { turn = 70 - 90 * at(1, 0)[1], scale = 1.2 })
    end
    site:kerb({ LAKE }, 1.4, 13, SNOW)
    site:put(cabin(1900, 700), 6, 92, { lift = -60 })
    site:put(cabin(900, 420), 27, 80, { turn = 20, lift = -30 })
    site:put(cabin(1100, 490), -4, -88, { turn = 180, lift = -40 })
    -- Each is x, z, height.
    local peaks = {
        { -50, 190, 75 },
        { 40, 215, 95 },
        { 130, 140, 70 },
        { -150, 90, 65 },
        { -90, -180, 70 },
        { 60, -200, 80 },
        { 170, -60, 60 },
    }
    for i, spot in ipairs(peaks) do
        site:put(nature.mountain(spot[3] * 105, spot[3] * 85, "#7F8FBA", SNOW), spot[1], spot[2], { y = 5 })
    end
    stadium.putStand(site, 36, 30, color.red, { color.red, SNOW })
    stadium.putStand(site, -36, -30, color.blue, { color.blue, SNOW })
    site:ring(stadium.fence(500, "#9A5E34"), 5, 0.5, { shadow = false })
    local function onLand(x, z) return LAKE.distance(x, z) > 2 end
    site:scatter({ nature.pine(PINE, SNOW) }, 80, 2.5, 50, { room = 0.6, scale = { 0.9, 1.8 }, where = onLand })
    site:scatter({ kit.ball({ 150, 60, 110 }, SNOW, 8), nature.rock({ 160, 110, 140 }, "#8A93AE") }, 30, 1, 8,
        { shadow = false, where = onLand })
    putSnowfall(site)
end

return {
    name = "Snifflepaw",
    colors = { "#2468C8", "#DDF4FF" },
    lineToGain = "#FF8A1F",
    paint = "#2F7FE0",
    goalColor = color.orange,
    sky = {
        zenith = "#3A78D8",
        middle = "#9CCBF5",
        horizon = "#E4EEFA",
        clouds = "#FFFFFF",
        ridges = { { color = "#C3D4F0", height = 8, roughness = 5, peaks = true } },
    },
    light = { direction = { 0.6, -0.62, 0.45 }, sun = "#706450", sky = "#B0BCD4", bounce = "#B0BCD8", shade = 0.26 },
    height = height,
    menuSpot = { 0, 3 },
    stripes = 0.035,
    surfaces = {
        { terrain = "snow", pattern = patterns.snow "#E4EEFC" },
        { terrain = "ice", pattern = patterns.cracked(ICE, "#FFFFFFB0"), areas = { LAKE } },
    },
    build = build,
}
