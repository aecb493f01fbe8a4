-- The building blocks of props: coloured shapes that stand on the origin, in world units.
local mesh, color = require "mesh", require "lib.color"

local kit = {}

function kit.box(width, height, depth, tone, rounding)
    return mesh.box({ width, height, depth }, rounding or 0):move(0, height / 2, 0):color(tone)
end

function kit.post(radius, height, tone, sides)
    return mesh.cylinder(radius, height, sides or 10):color(tone)
end

function kit.cone(bottom, top, height, tone, sides)
    return mesh.cone(bottom, top, height, sides or 10):color(tone)
end

-- About the origin.
function kit.ball(radii, tone, sides)
    return mesh.sphere(radii, sides or 9):color(tone)
end

function kit.rod(from, to, radius, tone, sides)
    return mesh.tube({ from, to }, radius, { sides = sides or 5 }):color(tone)
end

-- A flat outline of x, y, x, y... given a depth along z.
function kit.slab(numbers, depth, tone, bevel)
    local outline = {}
    for i = 1, #numbers, 2 do
        outline[#outline + 1] = { numbers[i], numbers[i + 1] }
    end
    return mesh.extrude(outline, depth, bevel or 0):color(tone)
end

-- A profile of radius, y, radius, y... from the bottom up, spun about the y axis.
function kit.turned(numbers, tone, sides, crease)
    local profile = {}
    for i = 1, #numbers, 2 do
        profile[#profile + 1] = { numbers[i], numbers[i + 1] }
    end
    return mesh.lathe(profile, sides or 12, crease):color(tone)
end

-- The same in upright stripes of the given colours, like a tent or a beach ball.
function kit.striped(numbers, tones, sides)
    local rows, stripes = #numbers // 2 - 1, {}
    for side = 1, sides do
        stripes[side] = mesh.sheet(1, rows, function(u, v)
            local at, angle = 2 * math.floor(v * rows + 0.5) + 1, 2 * math.pi * (side + u) / sides
            return { numbers[at] * math.sin(angle), numbers[at + 1], numbers[at] * math.cos(angle) }
        end, 50):color(tones[side % #tones + 1])
    end
    return mesh.merge(stripes)
end

function kit.star(radius, depth, tone)
    local numbers = {}
    for i = 0, 9 do
        local reach = i % 2 == 0 and radius or radius * 0.48
        numbers[#numbers + 1] = -reach * math.sin(i * math.pi / 5)
        numbers[#numbers + 1] = reach * math.cos(i * math.pi / 5)
    end
    return kit.slab(numbers, depth, tone)
end

-- A list of make(i) for i from 1 to count.
function kit.many(count, make)
    local list = {}
    for i = 1, count do
        list[i] = make(i)
    end
    return list
end

-- Copies of a shape, or of make(i), evenly round the y axis.
function kit.around(count, shape)
    return mesh.merge(kit.many(
        count,
        function(i)
            return (type(shape) == "function" and shape(i) or shape):rotate(0, 360 * i / count, 0)
        end
    ))
end

-- Copies of a shape, or of make(i), a step apart and centred on the origin.
function kit.spaced(count, step, shape)
    return mesh.merge(kit.many(
        count,
        function(i)
            return (type(shape) == "function" and shape(i) or shape):move(vec(step) * (i - (count + 1) / 2))
        end
    ))
end

-- Shades a shape from one colour at its foot to another at its top.
function kit.graded(shape, foot, top)
    local low, high = shape:bounds()
    return shape:color(function(p) return color.mix(foot, top, (p.y - low.y) / (high.y - low.y)) end)
end

-- Joins the parts, and darkens them where they meet each other and the ground.
function kit.prop(parts)
    return mesh.merge(parts):occlude { ground = 0, rays = 20, strength = 0.5 }
end

-- Each letter as strokes between the points of a grid three wide and five high.
local STROKES = {
    A = "00 03 14 23 20|02 22",
    B = "00 04 14 23 12 21 10 00|02 12",
    C = "24 14 03 01 10 20",
    D = "00 04 14 23 21 10 00",
    E = "24 04 00 20|02 12",
    F = "24 04 00|02 12",
    G = "24 14 03 01 10 20 22 12",
    H = "00 04|20 24|02 22",
    I = "10 14",
    K = "00 04|24 02 20",
    L = "04 00 20",
    M = "00 04 12 24 20",
    N = "00 04 20 24",
    O = "10 01 03 14 23 21 10",
    P = "00 04 14 23 12 02",
    Q = "10 01 03 14 23 21 10|11 20",
    R = "00 04 14 23 12 02|12 20",
    S = "24 14 03 21 10 00",
    T = "10 14|04 24",
    U = "04 01 10 21 24",
    W = "04 00 12 20 24",
    Y = "04 12 24|12 10",
    Z = "04 24 00 20",
    [" "] = "",
}

-- Flat capital letters, `height` tall, centred on the origin and read from -z.
function kit.lettering(words, height, tone)
    local unit, parts = height / 4, {}
    for i = 1, #words do
        local left = ((#words * 3.3 - 1.3) / 2 - (i - 1) * 3.3) * unit
        for stroke in STROKES[words:sub(i, i)]:gmatch "[^|]+" do
            local last
            for x, y in stroke:gmatch "(%d)(%d)" do
                local at = vec(left - x * unit, (y - 2) * unit, 0)
                if last then
                    local along = at - last
                    parts[#parts + 1] = mesh.quad(along:length() + unit * 0.5, unit * 0.8)
                        :flip()
                        :rotate(0, 0, math.deg(math.atan(along.y, along.x)))
                        :move((at + last) / 2)
                        :color(tone)
                end
                last = at
            end
        end
    end
    return mesh.merge(parts)
end

-- Tracks for Site:animate.
function kit.spin(axis, seconds)
    return { rotation = kit.many(5, function(i) return { seconds * (i - 1) / 4, vec(axis) * 90 * (i - 1) } end) }
end

function kit.bob(height, seconds)
    return {
        position = kit.many(
            9,
            function(i)
                return { seconds * (i - 1) / 8, { 0, height * (1 - math.cos(math.pi * (i - 1) / 4)) / 2, 0 } }
            end
        ),
    }
end

return kit
