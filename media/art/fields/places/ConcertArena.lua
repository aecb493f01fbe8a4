-- Rock n' Bark Arena: the floor of a sold-out stadium at night, with the stage behind the north end zone.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit, stadium = require "art.fields.props.kit", require "art.fields.props.stadium"

local BLACK, STEEL = "#2A2640", "#9AA2C0"
local NEON = { "#FF3FA4", "#35E0FF", "#FFE23F", "#9B5CFF", "#4DFF9A" }
local DANCE_FLOORS = plan.twins(18.75, -18.75, 7.5, 15)

local function speaker(width, height)
    local function cone(radius, y)
        return mesh.merge {
            kit.cone(radius, radius * 0.85, 8, STEEL),
            kit.cone(radius * 0.8, radius * 0.25, 12, "#15122A"),
        }
            :rotate(-90, 0, 0)
            :move(0, y, -width * 0.35)
    end
    return mesh.merge {
        kit.box(width, height, width * 0.7, "#3A3558"),
        cone(width * 0.38, height * 0.32),
        cone(width * 0.22, height * 0.76),
    }
end

local function drum(radius, height, tone)
    return kit.prop {
        kit.post(radius - 4, height - 3, tone, 14),
        kit.post(radius, 8, STEEL, 14),
        kit.post(radius, 7, STEEL, 14):move(0, height - 9, 0),
        kit.post(radius - 7, height, color.cream, 14),
        kit.around(7, kit.box(7, height - 6, 7, STEEL):move(0, 0, radius - 3)),
    }
end

local function keyboard(length)
    local count = length // 40
    return mesh.merge {
        kit.box(158, 44, length, "#C8203C"),
        kit.spaced(count, { 0, 0, length / count }, function(i)
            local sharp = i % 7 ~= 0 and i % 7 ~= 3 and i < count and kit.box(80, 56, 20, BLACK):move(32, 0, 20) or {}
            return mesh.merge { kit.box(146, 52, length / count - 4, "#FFFFFF"), sharp }
        end),
    }
end

local function guitar(tone)
    return mesh.merge {
        kit.slab({ -330, 0, 0, 330, 330, 0, 300, 260, 80, 900, -80, 900, -300, 260 }, 70, tone, 14),
        kit.box(100, 1150, 50, "#E8B878"):move(0, 520, -35),
        kit.slab({ -70, 1650, 70, 1650, 120, 1900, -40, 1960 }, 50, tone):move(0, 0, -35),
        kit.box(170, 40, 90, "#FFFFFF"):move(0, 430, 0),
    }
end

local function truss(length)
    local bars = kit.spaced(
        length // 200,
        { 200, 0, 0 },
        function(i) return kit.rod({ -100, i % 2 * 140, 0 }, { 100, 140 - i % 2 * 140, 0 }, 10, STEEL, 3) end
    )
    return mesh.merge {
        bars,
        kit.spaced(2, { 0, 140, 0 }, kit.rod({ -length / 2, 70, 0 }, { length / 2, 70, 0 }, 16, STEEL, 4)),
    }
end

local function stage()
    local bars = kit.spaced(
        21,
        { 190, 0, 0 },
        function(i)
            return kit.graded(kit.box(150, 420 + 330 * math.sin(i * 1.9) + 160 * math.sin(i * 0.6), 10, "#FFFFFF"),
                NEON[2], NEON[1])
        end
    )
    local lamps = kit.spaced(11, { 400, 0, 0 }, function(i) return kit.ball(70, NEON[i % #NEON + 1], 7) end)
    local body = mesh.merge {
        kit.box(5200, 200, 1300, BLACK),
        kit.box(4400, 1900, 60, "#1C1638"):move(0, 200, 520),
        truss(4800):move(0, 2050, -450),
        truss(2000):rotate(0, 0, 90):move(2400, 1100, -450):mirror(),
        drum(170, 150, NEON[1]):rotate(-90, 0, 0):move(0, 380, 100),
        drum(100, 150, NEON[1]):move(290, 260, 60):mirror(),
        guitar(color.red):scale(0.8):rotate(0, 0, -16):move(1500, 230, 200):mirror(),
        kit.spaced(2, { 0, 760, 0 }, speaker(560, 760)):move(2950, 380, -400):mirror(),
    }
    return {
        body,
        glow = mesh.merge {
            bars:move(0, 210, 470),
            lamps:move(0, 1960, -460),
            kit.lettering("ROCK N BARK", 340, NEON[3]):move(0, 1500, 460),
            kit.box(5200, 26, 10, NEON[1]):move(0, 170, -656),
        },
    }
end

-- A wedge of the bowl that faces -z, speckled with the lights that the crowd holds up.
local function seating(width)
    local tiers = kit.many(
        6,
        function(i)
            return kit.box(width + 340 * i, 210 * i, 300, color.mix("#4A3690", "#241A56", i / 6)):move(0, 0, 300 * i)
        end
    )
    local fan = mesh.polygon { { -34, 0 }, { 34, 0 }, { 26, 78 }, { 0, 105 }, { -26, 78 } }:flip()
    local crowd = kit.many(width // 11, function()
        local tier = math.random(6)
        return fan:color(color.shade(plan.pick(NEON), plan.random(0.45, 1)))
            :move(plan.random(-0.5, 0.5) * (width + 340 * tier), 210 * tier, 300 * tier - 100)
    end)
    return { mesh.merge(tiers), glow = mesh.merge { crowd, kit.box(width + 2040, 30, 10, NEON[2]):move(0, 1420, 1900) } }
end

local function putBeams(site)
    for i = 1, 6 do
        local beam = kit.graded(kit.cone(30, 190, 7000, "#FFFFFF", 5), NEON[i % #NEON + 1], "#1A1048")
        local lean = (i - 3.5) * 7
        site:animate(
            { glow = beam },
            (3.5 - i) * 11,
            100,
            {},
            {
                rotation = {
                    { 0, { 0, 0, lean - 12 } },
                    { 2 + i % 3, { 0, 0, lean + 12 } },
                    { 4 + i % 3 * 2, { 0, 0, lean - 12 } },
                },
            }
        )
    end
end

local function build(site)
    local drums = kit.many(3, function(i) return drum(88, 55, NEON[i]) end)
    local record = mesh.merge {
        kit.post(200, 50, STEEL, 18),
        kit.post(190, 55, "#1C1830", 18),
        kit.post(130, 56, "#2E2A48", 18),
        kit.post(66, 57, NEON[1]),
        kit.post(8, 60, "#FFFFFF", 5),
    }
    local pools = {}
    for _, at in ipairs(plan.halves) do
        site:guard(site:walkway(keyboard, { { at(15, 9), at(15, 20), at(18, 28) } }, 52))
        site:steppingStones(drums, { at(17.5, -26), at(18.8, -22.6), at(18, -19), at(19.2, -15.5), at(18.2, -12) }, 55)
        site:hurdle(stadium.crate(220, 62, 90, "#3A3558", "#D8DEF0"), at(14.5, -3))
        site:hurdle(stadium.crate(220, 62, 90, "#C8203C", "#D8DEF0"), at(22, 36))
        site:platform(record, at(15.5, -39), 56, { round = true })
        site:trigger({ glow = stadium.hoop(NEON[1], NEON[2]) }, at(14.5, 41), { sound = "Cheer", effect = "confetti" })
        for i, z in ipairs { -52, -26, 0, 26, 52 } do
            site:put(speaker(240, 360), at(34.5, z)[1], at(34.5, z)[2], { turn = 90 * at(1, 0)[1] })
        end
        for i, spot in ipairs { { 6, 14 }, { -8, 27 }, { 4, 40 }, { 21, 3 }, { -21, 40 } } do
            local x, z = table.unpack(at(table.unpack(spot)))
            pools[#pools + 1] = { x, z, 11, 11, color = color.alpha(color.mix(NEON[i % 2 + 1], "#FFFFFF", 0.15), 0.55) }
        end
    end
    site:stencil(
        Canvas.new(64, 64)
            :circle(32, 32, 31)
            :fill(Canvas.radial(32, 32, 31, "#FFFFFF", { 0.75, "#FFFFFFC0" }, "#FFFFFF00")),
        pools
    )
    site:kerb(DANCE_FLOORS, 0.7, 8, "#FFFFFF", true)
    site:put(stage(), 0, 87, { shadow = false })
    putBeams(site)
    for _, side in ipairs { 1, -1 } do
        site:put(seating(14500), 37 * side, 0, { turn = 90 * side, shadow = false })
    end
    site:put(seating(7000), 0, -76, { turn = 180, shadow = false })
    site:put(stadium.sign("WOOF", 300, BLACK, NEON[1], 1500), 0, -96, { turn = 180, shadow = false })
    site:ring({ kit.box(20, 100, 480, BLACK), glow = kit.box(26, 14, 480, NEON[4]):move(0, 100, 0) }, 5, 0.5,
        { shadow = false })
end

return {
    name = "Rock n' Bark",
    colors = { "#1C1638", NEON[1] },
    paint = "#8FF0FF",
    goalColor = NEON[2],
    isLevel = true,
    sky = { zenith = "#080820", middle = "#1E1450", horizon = "#3A2070", stars = 260, disc = { 200, 20, "#FFF4DC" } },
    light = { direction = { 0.25, -0.85, 0.4 }, sun = "#787080", sky = "#B0A8D0", bounce = "#A888B8", shade = 0.45 },
    stripes = 0.12,
    surfaces = {
        { terrain = "wood", pattern = patterns.planks "#5E4AA8" },
        {
            terrain = "metal",
            glows = true,
            areas = DANCE_FLOORS,
            pattern = patterns.paving { columns = 6, rows = 6, colors = NEON, joint = BLACK, gap = 9, rounding = 8 },
        },
        {
            terrain = "stone",
            pattern = patterns.plain "#30285A",
            areas = { plan.where(function(x, z) return 0.75 - plan.pitch.distance(x, z) end) },
        },
    },
    build = build,
}
