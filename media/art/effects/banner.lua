-- The pieces of an effect that hangs in front of the camera. They are laid out in the pixels of the 1024 by 768
-- picture, from its middle, with y up, and are drawn in the order of the list.
local color, mesh, motifs = require "lib.color", require "mesh", require "art.cast.motifs"
require "picture"

local banner = {}

--- How far ahead of the camera the effects list puts a banner.
banner.DISTANCE = 1000

banner.GOLD = { "#FFF6B0", color.yellow, color.orange }
banner.GREEN = { "#E6FFB8", "#8BE04E", "#2FA33A" }
banner.BLUE = { "#E3F6FF", color.sky, color.blue }
banner.RED = { "#FFD2B8", "#FF7458", "#D0262E" }

local PIXEL = { 2 * 0.555 * banner.DISTANCE / 1024, 2 * 0.37 * banner.DISTANCE / 768, 1 }
local CONFETTI = { color.yellow, color.orange, color.red, color.sky, color.grass, "#FF8AD8", "#FFFFFF" }
local FADE = 0.22

function banner.material(texture, paint)
    return { texture = texture, color = paint, blend = "alpha", lit = false, fogged = false, clamp = true, depthTest = false, sorted = false }
end

function banner.stage(children) return { name = "Effect", { name = "Stage", scale = PIXEL, children = children } } end

--- A canvas of this size, on which a function draws within a circle of radius 1.
function banner.emblem(size, draw)
    local canvas = Canvas.new(size, size):translate(size / 2, size / 2):scale(size * 0.43)
    draw(canvas)
    return canvas
end

--- Springs up at `from`, and shrinks away at `to`.
function banner.popKeys(from, to)
    return { { from, 0.001 }, { from + 0.13, 1.28 }, { from + 0.22, 0.92 }, { from + 0.3, 1 }, { to - FADE, 1 }, { to - FADE / 2, 1.12 }, { to, 0.001 } }
end

function banner.picture(canvas, x, y, from, to, size)
    local width, height = canvas:size()
    return {
        mesh = mesh.quad(size or width, size or height), material = banner.material(canvas),
        position = { x, y, 0 }, animation = { scale = banner.popKeys(from, to) },
    }
end

--- Text with a deep edge and a white rim, so that it reads on any field.
function banner.lettering(text, size, paints)
    local style = { font = "display", size = size, align = "center" }
    local width, height = math.ceil(Canvas.measure(text, style) + 0.4 * size), math.ceil(1.25 * size)
    local canvas, x, y = Canvas.new(width, height), width / 2, 0.46 * height
    for depth = 4, 0, -1 do
        canvas:text(text, x, y + 0.02 * size * depth, style):fill(color.navy, color.navy, 0.1 * size)
    end
    local face = Canvas.linear(0, y - 0.35 * size, 0, y + 0.35 * size, table.unpack(paints))
    return canvas:text(text, x, y, style):fill(face, "#FFFFFF", 0.022 * size)
end

local function hopKeys(x, y, from, to, height)
    local keys = {}
    for time = from, to, 0.06 do
        keys[#keys + 1] = { time, { x, y + height * math.max(0, math.sin(7 * (time - from))) ^ 2, 0 } }
    end
    return keys
end

--- { text, size, paints, y, from, to, arch, hop }: letters that pop up one after another along an arch.
function banner.word(word)
    local text, size, from = word[1], word.size, word.from or 0
    local style, letters = { font = "display", size = size }, {}
    local spacing = 0.05 * size
    local width = Canvas.measure(text, style) + spacing * (#text - 1)
    local arch = word.arch or 0.04 * width
    for index = 1, #text do
        local letter = text:sub(index, index)
        local x = Canvas.measure(text:sub(1, index), style) - Canvas.measure(letter, style) / 2 + spacing * (index - 1) - width / 2
        local across, start = 2 * x / width, from + 0.3 * (index - 1) / #text
        local y = word.y + arch * (1 - across ^ 2)
        local node = letter ~= " " and banner.picture(banner.lettering(letter, size, word.paints), x, y, start, word.to)
        if node then
            node.rotation = { 0, 0, -math.deg(4 * arch * across / width) }
            node.animation.position = word.hop and hopKeys(x, y, start, word.to, word.hop)
            table.insert(letters, node)
        end
    end
    return { name = text, children = letters }
end

--- A wheel of light that turns behind a banner.
function banner.rays(x, y, radius, paint, from, to)
    local RAYS = 12
    local wedges, turning = {}, {}
    for ray = 1, RAYS do
        local function corner(side) return { radius * math.cos(side), radius * math.sin(side), 0 } end
        local middle = 2 * math.pi * ray / RAYS
        wedges[ray] = mesh.new {
            positions = { { 0, 0, 0 }, corner(middle - 0.13), corner(middle + 0.13) }, indices = { 1, 2, 3 },
            colors = { { 1, 1, 1, 1 }, { 1, 1, 1, 0 }, { 1, 1, 1, 0 } },
        }
    end
    for step = 0, 4 do turning[step + 1] = { from + (to - from) * step / 4, { 0, 0, -8 * step * (to - from) } } end
    return {
        mesh = mesh.merge(wedges), material = banner.material(nil, paint), position = { x, y, 0 },
        animation = { scale = banner.popKeys(from, to), rotation = turning },
    }
end

--- A burst of little pictures from a point, gone by `to`.
function banner.burst(motif, count, y, to)
    local picture = banner.emblem(48, function(canvas)
        motifs[motif](canvas)
        canvas:fill("#FFFFFF", "#5A6A8A", 0.1)
    end)
    return {
        name = motif, position = { 0, y, 0 }, material = banner.material(picture),
        particles = {
            duration = to, burst = count, area = { 420, 40, 0 }, spread = 110, speed = { 350, 950 }, drag = 1.6,
            life = { 0.55 * to, math.min(0.95 * to, 2.6) }, gravity = { 0, -520, 0 }, spin = 320, size = { 42, 30 },
            tints = CONFETTI, endColor = "#FFFFFF60",
        },
    }
end

--- Paper that rains over the whole picture.
function banner.confetti(to)
    local strip = Canvas.new(16, 16):rect(1, 4, 14, 8):fill("#FFFFFF")
    return {
        name = "confetti", position = { 0, 420, 0 }, material = banner.material(strip),
        animation = { alpha = { { to - 0.5, 1 }, { to, 0 } } },
        particles = {
            duration = to, rate = 70, area = { 1100, 40, 0 }, direction = { 0, -1, 0 }, spread = 20, speed = { 260, 480 },
            life = { 2, 2.6 }, spin = 420, size = { 22, 22 }, tints = CONFETTI, endColor = "#FFFFFF",
        },
    }
end

return banner
