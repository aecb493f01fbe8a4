-- Pictures of ground that repeat without a seam. Each covers SPAN yards.
require "picture"
local color, plan = require "lib.color", require "art.fields.plan"
local random, pick = plan.random, plan.pick

local SIZE = 512
local patterns = { SPAN = 7.5 }

local function blank(base)
    return Canvas.new(SIZE, SIZE):paint(color.rgba(base))
end

-- Draws a mark at a point, and again across each edge that it reaches over.
local function wrapped(x, y, reach, draw)
    for _, dx in ipairs { 0, x < reach and SIZE or x > SIZE - reach and -SIZE or nil } do
        for _, dy in ipairs { 0, y < reach and SIZE or y > SIZE - reach and -SIZE or nil } do
            draw(x + dx, y + dy)
        end
    end
end

local function mottle(canvas, base, depth)
    for _ = 1, 70 do
        local radius, tone = random(30, 80), color.shade(base, random(1 - depth, 1 + depth))
        wrapped(
            random(0, SIZE),
            random(0, SIZE),
            radius,
            function(x, y)
                canvas
                    :circle(x, y, radius)
                    :fill(Canvas.radial(x, y, radius, color.alpha(tone, 0.7), color.alpha(tone, 0)))
            end
        )
    end
    return canvas
end

-- Small dots of the given colours.
function patterns.speckle(canvas, count, size, colors)
    for _ = 1, count do
        local radius, tone, angle = size * random(0.6, 1.3), color.rgba(pick(colors)), random(0, math.pi)
        wrapped(
            random(0, SIZE),
            random(0, SIZE),
            2 * radius,
            function(x, y)
                canvas:ellipse(x, y, radius * 1.3, radius * 0.8, angle):fill(tone)
            end
        )
    end
    return canvas
end

local function tones(base, depth)
    return { color.shade(base, 1 - depth), color.shade(base, 1 - depth / 2), color.shade(base, 1 + depth) }
end

local function waves(canvas, count, height, width, tone)
    for row = 1, count do
        local phase, points = random(0, 2 * math.pi), {}
        for x = -16, SIZE + 16, 8 do
            local angle = 2 * math.pi * x / SIZE
            points[#points + 1] = x
            points[#points + 1] = (row - 0.5) * SIZE / count
                + height * (math.sin(2 * angle + phase) + 0.4 * math.sin(5 * angle + 3 * phase))
        end
        canvas:polyline(points):stroke(tone, width)
    end
    return canvas
end

function patterns.grass(base, flowers)
    local canvas = mottle(blank(base), base, 0.08)
    for _ = 1, 1500 do
        local tone = color.alpha(pick { color.shade(base, 0.82), color.mix(base, "#F4FF9A", 0.3) }, 0.7)
        local height, lean = random(6, 11), random(-3, 3)
        wrapped(
            random(0, SIZE),
            random(0, SIZE),
            14,
            function(x, y)
                canvas
                    :move(x - 4 + lean, y - height * 0.7)
                    :line(x - 1, y)
                    :move(x + lean, y - height)
                    :line(x, y)
                    :move(x + 4 + lean, y - height * 0.7)
                    :line(x + 1, y)
                    :stroke(tone, 1.4)
            end
        )
    end
    for _ = 1, flowers and 9 or 0 do
        local petals = pick(flowers)
        wrapped(random(0, SIZE), random(0, SIZE), 8, function(x, y)
            for petal = 1, 5 do
                canvas:circle(x + 3.2 * math.cos(petal * 1.257), y + 3.2 * math.sin(petal * 1.257), 2.2)
            end
            canvas:fill(petals):circle(x, y, 1.8):fill(color.orange)
        end)
    end
    return canvas
end

function patterns.sand(base)
    local canvas = waves(mottle(blank(base), base, 0.04), 9, 11, 9, color.alpha(color.shade(base, 0.9), 0.4))
    return patterns.speckle(canvas, 1500, 1.2, tones(base, 0.12))
end

function patterns.snow(base)
    local canvas = waves(mottle(blank(base), base, 0.03), 5, 20, 22, color.rgba "#A9C8F01C")
    return patterns.speckle(canvas, 900, 1.4, { "#FFFFFF", "#FFFFFF", "#C5DBF5" })
end

-- Gravel combed into straight furrows.
function patterns.raked(base)
    local canvas = patterns.speckle(blank(base), 2500, 1.4, tones(base, 0.1))
    for x = 16, SIZE, 32 do
        canvas
            :rect(x - 5, 0, 8, SIZE)
            :fill(color.alpha(color.shade(base, 0.8), 0.45))
            :rect(x + 3, 0, 4, SIZE)
            :fill(color.rgba "#FFFFFF40")
    end
    return canvas
end

-- Sun-baked earth, or ice.
function patterns.cracked(base, crack)
    local CELLS = 6
    local canvas, nudges = mottle(blank(base), base, 0.07), {}
    for i = 0, CELLS * CELLS - 1 do
        nudges[i] = vec(random(-0.33, 0.33), random(-0.33, 0.33))
    end
    local function corner(column, row)
        return (vec(column, row) + nudges[column % CELLS * CELLS + row % CELLS]) * (SIZE / CELLS)
    end
    for column = -1, CELLS do
        for row = -1, CELLS do
            local at, right, below = corner(column, row), corner(column + 1, row), corner(column, row + 1)
            canvas:move(at.x, at.y):line(below.x, below.y)
            if (column + row) % 3 > 0 then canvas:move(at.x, at.y):line(right.x, right.y) end
        end
    end
    return patterns.speckle(canvas:stroke(color.rgba(crack), 2.2), 500, 1.5, tones(base, 0.13))
end

-- Rows of slabs, boards or tiles. `colors` is a list to draw from, or a function of column and row.
function patterns.paving(options)
    local canvas, gap = blank(options.joint), options.gap or 3
    local width, height = SIZE / options.columns, SIZE / options.rows
    for column = 0, options.columns - 1 do
        for row = 0, options.rows - 1 do
            local base = type(options.colors) == "function" and options.colors(column, row) or pick(options.colors)
            local tone = color.shade(base, random(0.97, 1.03))
            local top = (row + column * (options.stagger or 0)) * height % SIZE
            for _, y in ipairs { top, top - SIZE } do
                local x = column * width
                canvas
                    :rect(x + gap / 2, y + gap / 2, width - gap, height - gap, options.rounding or 2)
                    :fill(Canvas.linear(x, y, x + width, y + height, color.shade(tone, 1.04), color.shade(tone, 0.95)))
                if options.detail then options.detail(canvas, x, y, width, height, tone) end
            end
        end
    end
    return canvas
end

function patterns.planks(base)
    local function grain(canvas, x, y, width, height, tone)
        for line = 1, 3 do
            canvas
                :move(x + width * line / 4, y + height * 0.1 * line)
                :line(x + width * line / 4, y + height * (0.5 + 0.13 * line))
        end
        canvas:stroke(color.alpha(color.shade(tone, 0.85), 0.5), 1.5)
    end
    return patterns.paving {
        columns = 12,
        rows = 2,
        stagger = 1 / 3,
        colors = tones(base, 0.06),
        joint = color.shade(base, 0.62),
        detail = grain,
    }
end

function patterns.checks(first, second, count, joint)
    local function colors(column, row) return (column + row) % 2 == 0 and first or second end
    return patterns.paving { columns = count, rows = count, colors = colors, joint = joint, gap = 2 }
end

-- Asphalt, sawdust, carpet.
function patterns.plain(base)
    return patterns.speckle(mottle(blank(base), base, 0.05), 2600, 1.3, tones(base, 0.11))
end

function patterns.water(base)
    local canvas = mottle(blank(base), base, 0.08)
    for _ = 1, 60 do
        local length, tone = random(14, 34), color.alpha(color.mix(base, "#FFFFFF", 0.7), random(0.3, 0.8))
        wrapped(
            random(0, SIZE),
            random(0, SIZE),
            40,
            function(x, y)
                canvas
                    :move(x - length, y)
                    :quad(x - length / 2, y + 9, x, y)
                    :quad(x + length / 2, y + 9, x + length, y)
                    :stroke(tone, 3.5)
            end
        )
    end
    return canvas
end

return patterns
