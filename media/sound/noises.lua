-- Knocks, splashes, swishes and bleeps, from tones and noise.
local sound = require "sound"

local mix, noise, tone = sound.mix, sound.noise, sound.tone

local noises = {}

--- Something soft and heavy lands. The slap is how much of its surface is heard.
function noises.thump(pitch, slap, take)
    return mix {
        tone(0.25, "sine", { pitch * 1.9, pitch, pitch * 0.8, pitch * 0.7, pitch * 0.6 }):strike(0.002, 0.25),
        { noise(0.12, take):filter("band", pitch * 9, 0.9):strike(0.001, 0.09), gain = slap },
    }:drive(1.5)
end

--- Something hard rings with these overtones.
function noises.ring(pitch, overtones, seconds)
    local partials = {}
    for index, ratio in ipairs(overtones) do
        partials[index] = { tone(seconds, "sine", pitch * ratio):strike(0.001, seconds / index ^ 0.5), gain = 1 / index }
    end
    return mix(partials)
end

function noises.knock(pitch) return noises.ring(pitch, { 1, 2.4, 3.9 }, 0.1) end
function noises.coin(seconds) return noises.ring(2350, { 1, 1.51, 2.32, 2.9 }, seconds) end
function noises.bell(pitch) return noises.ring(pitch, { 1, 2, 2.76, 4.07, 5.4 }, 1.3) end
function noises.gong() return noises.ring(110, { 1, 1.52, 2.03, 2.61, 3.37, 4.4, 5.9, 7.3 }, 3) end

function noises.whoosh(seconds, hertz)
    return noise(seconds):filter("band", hertz, 2.2):shape { 0, 0.5, 1, 0.5, 0.15, 0 }
end

function noises.bleep(hertz, seconds, wave)
    return tone(seconds, wave or "sine", hertz):strike(0.003, seconds * 1.3)
end

--- Short grains of noise: sand, snow, leaves, a biscuit.
function noises.crunch(seconds, hertz, grains, take)
    local parts = {}
    for grain = 1, grains do
        local bit = noise(0.035, 100 * (take or 0) + grain):filter("band", hertz * (0.6 + 0.8 * math.random()), 1.5)
        parts[grain] = { bit:strike(0.002, 0.035), at = seconds * math.random() ^ 1.5, gain = 0.4 + 0.6 * math.random() }
    end
    return mix(parts)
end

function noises.splash(seconds, take)
    local parts = { noise(seconds, take):filter("band", { 900, 2600, 1800, 1300 }, 0.8):strike(0.015, seconds * 1.2) }
    for bubble = 1, math.floor(16 * seconds) do
        local pitch = 450 + 900 * math.random()
        parts[bubble + 1] = { noises.bleep({ pitch, pitch * 1.7 }, 0.05), at = seconds * 0.8 * math.random(), gain = 0.2 }
    end
    return mix(parts)
end

--- A contour that swings this many times about a line from one value to another.
function noises.warble(from, to, depth, swings)
    local contour = {}
    for point = 0, 2 * swings do
        contour[point + 1] = (from + (to - from) * point / (2 * swings)) * (1 + (point % 2 == 0 and -depth or depth))
    end
    return contour
end

function noises.whistle()
    return mix {
        tone(0.45, "sine", noises.warble(2650, 2550, 0.05, 16)),
        { noise(0.45):filter("band", 2700, 4), gain = 0.5 },
    }:shape { 0, 1, 1, 1, 1, 1, 0.9, 0.8, 0 }:reverb(0.15, 0.7)
end

function noises.boing()
    return tone(0.5, "triangle", noises.warble(150, 420, 0.16, 8)):strike(0.005, 0.7)
end

function noises.squeak(pitch)
    return tone(0.16, "saw", { pitch, pitch * 1.5, pitch * 1.6, pitch * 1.2 }, 0.03):filter("band", 2200, 2):shape { 0, 1, 1, 0 }
end

--- The same sound at each of these moments.
function noises.again(what, moments)
    local parts = {}
    for index, moment in ipairs(moments) do parts[index] = { what, at = moment } end
    return mix(parts)
end

--- What a paw sounds like on each kind of ground.
noises.STEPS = {
    Grass = function(take) return mix { noises.crunch(0.04, 2400, 4, take), { noises.thump(95, 0, take), gain = 0.12 } } end,
    Sand = function(take) return noises.crunch(0.08, 3600, 12, take) end,
    Snow = function(take) return noises.crunch(0.1, 1300, 10, take) end,
    Water = function(take) return noises.splash(0.22, take) end,
    Wood = function(take) return noises.knock(200 + 25 * take) end,
    Stone = function(take) return mix { noises.crunch(0.015, 3000, 2, take), { noises.knock(650 + 60 * take), gain = 0.15 } } end,
    Metal = function(take) return noises.ring(420 + 35 * take, { 1, 2.7, 4.6 }, 0.2) end,
}

return noises
