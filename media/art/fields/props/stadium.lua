-- What any ground has: fences, stands and their crowds, lamps, and the pieces that obstacles are made of.
local mesh, color = require "mesh", require "lib.color"
local kit, plan = require "art.fields.props.kit", require "art.fields.plan"
local pick, random = plan.pick, plan.random

local SHIRTS =
    { color.red, color.yellow, color.sky, color.orange, color.blue, "#FFFFFF", "#B45FE0", "#FF7EB0", color.grass }
local SKINS = { "#FFD2A6", "#E8AE7C", "#B97A4C", "#80502E" }
local HAIRS = { "#3A2A22", "#7A4A22", "#F0C850", "#C8502A", "#22222E" }

local stadium = { BRIGHTS = SHIRTS }

-- A length of rail fence along z.
function stadium.fence(length, tone)
    local post = kit.turned({ 12, 0, 12, 115 }, tone, 4)
    return mesh.merge {
        post,
        post:move(0, 0, length / 2),
        kit.box(7, 16, length, tone):move(0, 42, 0),
        kit.box(7, 16, length, tone):move(0, 84, 0),
    }
end

-- A post, and a rope that sags to the next one along z.
function stadium.rope(length, postTone, ropeTone)
    local path = { { 0, 95, -length / 2 }, { 0, 64, -length / 6 }, { 0, 64, length / 6 }, { 0, 95, length / 2 } }
    return mesh.merge {
        kit.turned({ 15, 0, 13, 105, 0, 114 }, postTone, 5):move(0, 0, -length / 2),
        mesh.tube(path, 4.5, { sides = 3 }):color(ropeTone),
    }
end

function stadium.wall(length, height, tone, cap)
    return mesh.merge {
        kit.graded(kit.box(44, height, length, tone), color.shade(tone, 0.78), tone),
        kit.box(60, 14, length, cap):move(0, height, 0),
    }
end

-- A pole, and a string of pennants to the next one along z.
function stadium.bunting(length, tones)
    local function sag(t) return vec(0, 360 + 280 * (t - 0.5) ^ 2, length * (t - 0.5)) end
    local parts, count = { kit.post(8, 440, color.cream, 5):move(0, 0, -length / 2) }, length // 85
    for i = 1, count do
        local from, to = sag((i - 1) / count), sag(i / count)
        parts[i + 1] = mesh.new {
            positions = { from, to, (from + to) / 2 - vec(0, 75, 0) },
            indices = { 1, 2, 3, 1, 3, 2 },
            normals = { { 0, 1, 0 }, { 0, 1, 0 }, { 0, 1, 0 } },
        }:color(tones[i % #tones + 1])
    end
    return mesh.merge(parts)
end

function stadium.fan()
    local hair = pick(HAIRS)
    local head = kit.ball(26, pick(SKINS), 5)
    head = head:color(function(p, _, skin) return (p.y > 15 or p.z > 12) and hair or skin end)
    return mesh.merge { kit.turned({ 34, 0, 20, 70 }, pick(SHIRTS), 5, 80), head:move(0, 90, 0) }
        :scale(random(0.9, 1.15))
end

-- Three tiers of benches that face -z, and the two halves of their crowd.
local function stand(width, tone, canopy)
    local parts, crowd = {}, { {}, {} }
    for tier = 1, 3 do
        local y, z = 65 * tier, 120 * (tier - 2)
        parts[tier] = {
            kit.box(width, y - 12, 120, color.shade(tone, 0.85)):move(0, 0, z),
            kit.box(width + 16, 12, 128, color.cream):move(0, y - 12, z),
        }
        for x = -width / 2 + 60, width / 2 - 50, 105 do
            if math.random() < 0.8 then table.insert(pick(crowd), stadium.fan():move(x + random(-14, 14), y, z)) end
        end
    end
    if canopy then
        parts[4] = kit.spaced(
            10,
            { width / 10, 0, 0 },
            function(i) return kit.box(width / 10, 14, 440, canopy[i % 2 + 1]) end
        )
            :rotate(-12, 0, 0)
            :move(0, 470, 0)
        parts[5] = kit.post(10, 510, color.cream, 5):move(width / 2 - 12, 0, 170):mirror()
    end
    return mesh.merge(parts), crowd
end

-- Puts up a stand that faces the middle of the field, with a crowd that cannot sit still.
function stadium.putStand(site, x, z, tone, canopy)
    local turn = math.abs(x) > plan.EDGE_X and (x > 0 and 90 or -90) or z > 0 and 0 or 180
    local benches, crowd = stand(1300, tone, canopy)
    site:put(benches, x, z, { turn = turn })
    for half, fans in ipairs(crowd) do
        site:animate(mesh.merge(fans), x, z, { turn = turn }, kit.bob(16, 0.45 + 0.2 * half))
    end
end

function stadium.lamp(tone, light)
    return {
        kit.turned({ 26, 0, 20, 40, 9, 60, 7, 360, 20, 375 }, tone, 6),
        glow = kit.ball(36, light or "#FFF2B8", 8):move(0, 405, 0),
    }
end

-- A board on two legs that reads from -z.
function stadium.sign(words, height, board, ink, legs)
    local width = (#words * 0.825 + 0.6) * height
    return {
        mesh.merge {
            kit.box(width, height * 1.8, 30, board):move(0, legs, 0),
            kit.box(width + 40, height * 1.8 + 40, 20, color.cream):move(0, legs - 20, 8),
            kit.post(height / 9, legs, color.shade(board, 0.6), 6):move(width * 0.35, 0, 10):mirror(),
        },
        glow = kit.lettering(words, height, ink):move(0, legs + height * 0.9, -22),
    }
end

function stadium.hydrant(tone)
    return kit.prop {
        kit.turned({ 32, 0, 32, 9, 22, 12, 22, 62, 29, 65, 29, 72, 21, 76, 13, 92, 6, 95, 6, 104, 0, 105 }, tone, 10),
        kit.rod({ -36, 48, 0 }, { 36, 48, 0 }, 11, color.cream, 8),
    }
end

-- An agility hoop to run through along z.
function stadium.hoop(first, second)
    local RADIUS = 150
    local function at(i) return { RADIUS * math.cos(i * math.pi / 8), 70 + RADIUS * math.sin(i * math.pi / 8), 0 } end
    local parts = kit.many(
        8,
        function(i) return mesh.capsule(at(i - 1), at(i), 15, 6):color(i % 2 == 0 and first or second) end
    )
    return mesh.merge { parts, kit.cone(30, 15, 74, first, 8):move(RADIUS, 0, 0):mirror() }
end

function stadium.barrel(radius, height, tone, band)
    local function hoop(y) return kit.post(radius, 6, band, 12):move(0, y, 0) end
    return kit.prop {
        kit.turned(
            {
                radius * 0.86,
                0,
                radius * 0.98,
                height * 0.3,
                radius * 0.98,
                height * 0.7,
                radius * 0.86,
                height,
                radius * 0.78,
                height - 3,
                0,
                height - 3,
            },
            tone,
            12
        ),
        hoop(height * 0.2),
        hoop(height * 0.72),
    }
end

function stadium.crate(width, height, depth, tone, trim)
    local upright = kit.box(14, height + 2, 14, trim):move(width / 2 - 5, 0, depth / 2 - 5):mirror()
    local rail = kit.box(width + 2, 12, 12, trim):move(0, height - 11, depth / 2 - 5)
    return kit.prop { kit.box(width, height, depth, tone), kit.around(2, mesh.merge { upright, rail }) }
end

-- Boards across z on short legs: a jetty, a stage, a length of boardwalk.
function stadium.deck(width, height, length, tones)
    local count = math.floor(length / 42)
    local boards = kit.spaced(
        count,
        { 0, 0, length / count },
        function(i)
            return kit.box(width, 10, length / count - 4, color.shade(tones[i % #tones + 1], random(0.93, 1.05)))
                :move(0, height - 10, 0)
        end
    )
    local legs, dark = math.max(2, length // 220), color.shade(tones[1], 0.62)
    return mesh.merge {
        boards,
        kit.box(width - 16, 18, length - 8, dark):move(0, height - 28, 0),
        kit.spaced(legs, { 0, 0, (length - 30) / (legs - 1) },
            kit.post(12, height + 6, color.shade(tones[1], 0.8), 6):move(width / 2 - 12, 0, 0):mirror()),
    }
end

-- A solid run along z in blocks of alternating colours, under a coping.
function stadium.ledge(width, height, length, tones, coping)
    local count = math.ceil(length / 110)
    return kit.spaced(count, { 0, 0, length / count }, function(i)
        local tone = tones[i % #tones + 1]
        return mesh.merge {
            kit.graded(kit.box(width - 14, height - 12, length / count, tone), color.shade(tone, 0.7), tone),
            kit.box(width, 12, length / count - 3, coping or tone):move(0, height - 12, 0),
        }
    end)
end

-- A drum with striped sides and a star on top.
function stadium.podium(radius, height, tones, top)
    return mesh.merge {
        kit.striped({ radius, 0, radius * 0.94, height - 8 }, tones, 16),
        kit.turned({ radius * 0.94, height - 12, radius, height - 6, radius * 0.94, height, 0, height }, top, 16),
        kit.star(radius * 0.62, 3, tones[1]):rotate(90, 0, 0):move(0, height, 0),
    }
end

function stadium.parasol(tones)
    local cloth = kit.striped({ 190, 250, 120, 300, 0, 330 }, tones, 10)
    return mesh.merge { cloth, cloth:flip():tint "#D0D0D0", kit.post(5, 345, color.cream, 4) }:rotate(0, 0, 7)
end

-- Four walls with windows under a pitched roof, its door toward -z.
function stadium.house(width, height, depth, wall, roof, windows)
    local rise, eave = width * 0.32, width * 0.58
    local panes = kit.spaced(
        2,
        { width * 0.58, 0, 0 },
        mesh.merge {
            kit.box(width * 0.2, height * 0.4, 8, color.cream),
            kit.box(width * 0.15, height * 0.32, 12, windows or "#8FD4F5"):move(0, height * 0.04, 0),
        }
    )
    return kit.prop {
        kit.slab({ -width / 2, 0, width / 2, 0, width / 2, height, 0, height + rise, -width / 2, height }, depth, wall),
        kit.slab(
            { 0, height + rise, eave, height - rise * 0.16, eave, height + 30 - rise * 0.16, 0, height + rise + 34 },
            depth * 1.14, roof):mirror(),
        kit.box(width * 0.2, height * 0.7, 12, color.shade(roof, 0.7)):move(0, 0, -depth / 2),
        panes:move(0, height * 0.35, -depth / 2),
        panes:rotate(0, 90, 0):scale(1, 1, depth / width):move(width / 2, height * 0.35, 0):mirror(),
    }
end

function stadium.balloon(tones)
    return mesh.merge {
        kit.striped({ 70, 220, 250, 480, 350, 700, 330, 880, 200, 1020, 0, 1070 }, tones, 12),
        kit.cone(60, 75, 90, color.wood, 6),
        kit.around(4, kit.rod({ 60, 90, 0 }, { 66, 225, 0 }, 4, color.navy, 3)),
    }
end

function stadium.sailboat(hull, sail)
    return mesh.merge {
        kit.turned({ 0, -40, 90, -10, 125, 70, 0, 60 }, hull, 10):scale(2.6, 1, 1),
        kit.post(9, 720, color.cream, 4),
        kit.slab({ 20, 130, 320, 130, 20, 700 }, 6, "#FFFFFF"),
        kit.slab({ -290, 120, -20, 120, -20, 600 }, 6, sail),
    }
end

return stadium
