-- Bark de Triomphe: a city square given over to skaters, between a triumphal arch and an iron tower.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local STONE, IRON = "#F2E2C0", "#7A5A48"
local SPRAY = { "#FF4F9A", "#2FC8F0", "#FFD22E", "#7AE04A", "#9B5CFF", "#FF8A1F" }

-- The lane that plays are set up in snakes between the ramps.
local function lane(z) return -4 * math.sin(z * math.pi / 50) * plan.ramp(math.abs(z), 52, 42) end

local function arch()
    local half = { 1250, 0, 1250, 1750, 0, 1750 }
    for step = 0, 6 do
        half[#half + 1] = 520 * math.sin(step * math.pi / 12)
        half[#half + 1] = 950 + 520 * math.cos(step * math.pi / 12)
    end
    table.move({ 520, 0 }, 1, 2, #half + 1, half)
    local knob = kit.ball(85, "#FFFFFF", 7)
    local bone = mesh.merge {
        kit.rod({ -330, 0, 0 }, { 330, 0, 0 }, 62, "#FFFFFF", 8),
        kit.spaced(2, { 0, 120, 0 }, knob):move(340, 0, 0):mirror(),
    }
    local relief = mesh.merge {
        kit.box(480, 240, 60, color.shade(STONE, 0.85)),
        kit.box(420, 480, 30, color.shade(STONE, 0.9)):move(0, 330, 0),
        kit.star(170, 70, "#F5C030"):move(0, 570, 0),
        kit.box(480, 300, 30, color.shade(STONE, 0.88)):move(0, 1180, 0),
        kit.box(760, 60, 90, STONE):move(0, 930, 0),
    }
    return mesh.merge {
        kit.graded(kit.slab(half, 900, STONE), "#D8C098", "#FFF2D8"):mirror(),
        relief:move(885, 0, -455):mirror(),
        kit.box(2680, 110, 1080, STONE):move(0, 1750, 0),
        kit.box(2460, 380, 880, "#E8D4AC"):move(0, 1860, 0),
        kit.box(2600, 80, 1000, STONE):move(0, 2240, 0),
        bone:move(0, 2050, -450),
        kit.spaced(
            3,
            { 170, 0, 0 },
            function(i) return kit.box(170, 520, 8, ({ color.red, "#FFFFFF", color.blue })[i]) end
        )
            :move(0, 880, 0),
    }
end

local function ironTower()
    local function corner(level) return vec(1500 * 0.66 ^ level + 20, 850 * level, 1500 * 0.66 ^ level + 20) end
    local side = kit.many(8, function(level)
        local low, high, across = corner(level - 1), corner(level), vec(-1, 1, 1)
        local braces = level > 1 and kit.rod(low, high * across, 26, IRON, 3):mirror()
            or kit.rod(low, { 0, high.y - 80, high.z }, 50, IRON, 4):mirror()
        return {
            kit.rod(low, high, 130 - 12 * level, IRON, 4),
            braces,
            kit.rod(high, high * across, level < 4 and 80 or 30, IRON, 4),
        }
    end)
    return mesh.merge { kit.around(4, mesh.merge(side)), kit.cone(150, 0, 900, IRON, 6):move(0, 6700, 0) }
end

local function basilica()
    local dome = kit.turned({ 1, 0, 1, 1, 1.1, 1.05, 1.05, 1.6, 0.7, 2.3, 0.18, 2.75, 0.18, 3.1, 0, 3.5 }, "#FFFAF0")
    local door = kit.slab({ -170, 0, 170, 0, 170, 480, 100, 610, 0, 650, -100, 610, -170, 480 }, 20, "#6A7AA0")
    return mesh.merge {
        kit.graded(kit.box(3400, 950, 1600, STONE), STONE, "#FFFAF0"),
        dome:scale(620):move(0, 950, 100),
        dome:scale(320):move(1300, 950, -400):mirror(),
        kit.spaced(5, { 620, 0, 0 }, door):move(0, 100, -805),
        kit.box(3700, 100, 2100, STONE),
    }
end

local function townhouse(wall, awning)
    local windows =
        kit.spaced(3, { 0, 270, 0 }, kit.spaced(4, { 230, 0, 0 }, mesh.quad(110, 170):flip():color "#5F8FC0"))
    return mesh.merge {
        kit.graded(kit.box(1000, 1180, 800, wall), color.shade(wall, 0.85), wall),
        windows:move(0, 740, -404),
        kit.box(1030, 30, 830, "#FFFFFF"):move(0, 1170, 0),
        kit.box(1010, 22, 840, color.navy):move(0, 630, 0),
        kit.cone(1, 0.72, 1, "#5A6A8C", 4):rotate(0, 45, 0):scale(715, 320, 575):move(0, 1200, 0):smooth(0),
        kit.box(110, 460, 200, "#C8785A"):move(380, 1200, 0),
        kit.box(800, 220, 12, "#3A4560"):move(0, 20, -402),
        kit.spaced(6, { 150, 0, 0 }, function(i) return kit.box(150, 16, 190, i % 2 == 0 and "#FFFFFF" or awning) end)
            :rotate(-25, 0, 0)
            :move(0, 280, -480),
    }
end

local function quarterPipe(tone)
    local outline = { 200, 0, 200, 300 }
    for step = 0, 6 do
        outline[#outline + 1] = -200 + 300 * math.cos(step * math.pi / 12)
        outline[#outline + 1] = 300 - 298 * math.sin(step * math.pi / 12)
    end
    return mesh.merge {
        kit.slab(outline, 800, tone):smooth(25),
        kit.rod({ 100, 302, -400 }, { 100, 302, 400 }, 12, "#FFFFFF"),
    }
end

local function graffiti(site)
    local tags = Canvas.new(512, 512)
    for i, word in ipairs { "WOOF!", "OUAF", "Sk8 Dog", "FETCH" } do
        tags:save()
            :translate(256, 128 * i - 64)
            :rotate(-0.06)
            :text(word, 0, 0, { font = "display", size = 104, align = "center" })
            :fill(Canvas.linear(0, -40, 0, 40, SPRAY[i], SPRAY[i + 2]), color.navy, 9)
            :restore()
    end
    local spots, blots = {}, {}
    for i, z in ipairs { -42.5, -32.5, -22.5, -12.5, 12.5, 22.5, 32.5, 42.5 } do
        local row = i % 4
        spots[i] = {
            lane(z) + plan.random(-2, 2),
            z,
            9,
            2.6,
            turn = (i % 2) * 180 + plan.random(-8, 8),
            uv = { 0, row / 4, 1, (row + 1) / 4 },
        }
    end
    local splat = Canvas.new(128, 128):circle(64, 64, 30)
    for i = 1, 11 do
        splat:circle(64 + math.sin(i * 2.4) * (22 + 3 * i), 64 + math.cos(i * 2.4) * (22 + 3 * i), 16 - i)
    end
    for i = 1, 36 do
        local size = plan.random(2, 4)
        blots[i] = {
            plan.random(-29, 29),
            plan.random(-49, 49),
            size,
            size,
            turn = plan.random(0, 360),
            color = color.alpha(plan.pick(SPRAY), 0.75),
        }
    end
    site:stencil(splat:fill "#FFFFFF", blots)
    site:stencil(tags, spots)
end

local function build(site)
    local function grindLedge(length) return stadium.ledge(150, 55, length, { SPRAY[2], SPRAY[3] }) end
    local funBox = mesh.merge {
        kit.graded(kit.box(380, 50, 560, SPRAY[1]), SPRAY[5], SPRAY[1]),
        kit.box(388, 7, 568, "#E8B878"):move(0, 50, 0),
        kit.star(130, 3, SPRAY[1]):rotate(90, 0, 0):move(0, 57, 0),
    }
    local barrier = kit.spaced(
        5,
        { 56, 0, 0 },
        function(i)
            return kit.slab({ -38, 0, 38, 0, 16, 26, 12, 64, -12, 64, -16, 26 }, 56,
                i % 2 == 0 and "#FFFFFF" or color.orange)
                :rotate(0, 90, 0)
        end
    )
    local houses = { townhouse(STONE, color.red), townhouse("#F5D0C0", "#2FA070"), townhouse("#E0E4F0", color.blue) }
    for _, at in ipairs(plan.halves) do
        site:guard(site:walkway(grindLedge, { { at(12.5, 14), at(11, 25), at(12.5, 36) } }, 55))
        site:ride("Skateboard", { at(19, 10), at(19, 42) })
        site:platform(funBox, at(20, -24), 57)
        site:platform(funBox, at(17, -45), 57, { turn = 90 })
        site:hurdle(barrier, at(18, -9))
        site:hurdle(barrier, at(23.5, 3))
        site:trigger(stadium.hydrant(color.red), at(15, 1),
            { sound = "Splash", effect = "splash", message = "TriggerPee" })
        site:roamer("Cat", { at(29, -10), at(30, -26), at(28, -40), at(28.5, -22) })
        site:row({ quarterPipe(SPRAY[2]), quarterPipe(SPRAY[3]), quarterPipe(SPRAY[1]) }, { at(35, -62), at(35, -14) },
            8)
        site:row(houses, { at(54, -85), at(54, 85) }, 10, { turn = 90, shadow = false })
        site:row(houses, { at(20, 92), at(50, 92) }, 10, { turn = -90, shadow = false })
        site:row(houses, { at(-50, 92), at(-20, 92) }, 10, { turn = -90, shadow = false })
        site:row(nature.tree "#5FB548", { at(43, -80), at(43, 80) }, 13, { scale = 1.2 })
        stadium.putStand(site, at(36, 14)[1], at(36, 14)[2], color.navy)
    end
    graffiti(site)
    site:put(arch(), 0, 94, { shadow = false })
    site:put(basilica(), 0, -100, { turn = 180, shadow = false })
    site:put(ironTower(), 52, 190, { scale = 1.2 })
    site:ring(stadium.lamp "#2A3A48", 16, 1.3)
    site:ring(stadium.fence(500, "#2A3A48"), 5, 0.5, { shadow = false })
end

return {
    name = "Bark de Triomphe",
    colors = { color.blue, "#FFFFFF" },
    lineToGain = "#FF4F9A",
    paint = "#FFE23F",
    isLevel = true,
    corridor = lane,
    sky = {
        zenith = "#4A90E0",
        middle = "#A8D4F5",
        horizon = "#EEE8F0",
        clouds = "#FFFFFF",
        ridges = { { color = "#C4C8E0", height = 4, roughness = 22, terraces = true } },
    },
    light = { direction = { 0.45, -0.75, 0.45 }, sun = "#766C58", sky = "#ACB2C2", bounce = "#A8A4A8" },
    stripes = 0.05,
    surfaces = {
        {
            terrain = "stone",
            pattern = patterns.paving { columns = 3, rows = 3, colors = { "#9CA4BA", "#A6AEC2" }, joint = "#7C849C" },
        },
        {
            terrain = "stone",
            pattern = patterns.plain "#6272A0",
            areas = { plan.where(function(x, z) return math.abs(x - lane(z)) - 9.8 end) },
        },
        {
            terrain = "stone",
            areas = { plan.where(function(x, z) return 0.75 - plan.pitch.distance(x, z) end) },
            pattern = patterns.paving {
                columns = 12,
                rows = 10,
                stagger = 0.5,
                rounding = 12,
                gap = 5,
                colors = { "#D8B8A0", "#C8A48C", "#E0C8B0" },
                joint = "#9A8070",
            },
        },
    },
    build = build,
}
