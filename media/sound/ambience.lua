-- What each field sounds like when nothing happens: a loop of a steady bed, with things heard now and then.
local noises, score, sound, voices = require "sound.noises", require "sound.score", require "sound", require "sound.voices"

local SECONDS = 12
local OVERLAP = 1

--- Filtered noise, different in each ear, that fades into its own start.
local function bed(kind, hertz, swell, decibels)
    local fade = {}
    for point = 0, 8 * (SECONDS + OVERLAP) do
        local fromEnd = math.min(point / 8, SECONDS + OVERLAP - point / 8)
        fade[point + 1] = math.sqrt(math.min(fromEnd / OVERLAP, 1))
    end
    local ears = {}
    for ear = 1, 2 do
        ears[ear] = { sound.noise(SECONDS + OVERLAP, ear):filter(kind, hertz, 0.9), pan = 2 * ear - 3 }
    end
    return sound.mix(ears):shape(swell):shape(fade):level(decibels)
end

local function scattered(count, decibels, make)
    local parts = {}
    for take = 1, count do
        local moment = SECONDS * (take - math.random()) / count
        parts[take] = { make(take), at = moment, gain = 0.5 + 0.5 * math.random(), pan = 1.6 * math.random() - 0.8 }
    end
    return sound.mix(parts):reverb(0.3, 1):level(decibels)
end

local function surf() return bed("low", { 400, 1500, 700, 350, 1300, 800, 400 }, { 0.3, 1, 0.5, 0.25, 0.9, 0.5, 0.3 }, -20) end
local function wind(decibels) return bed("band", { 350, 620, 420, 780, 500, 350 }, { 0.5, 1, 0.5, 0.9, 0.6, 0.5 }, decibels) end
local function murmur(decibels) return bed("band", noises.warble(520, 520, 0.2, 23), noises.warble(1, 1, 0.15, 17), decibels) end
local function brook() return scattered(40, -26, function(take) return noises.splash(0.5, take) end) end
local function gulls() return scattered(3, -25, function(take) return noises.again(voices.gull(take), { 0, 0.42 }) end) end

local function birds(pitch)
    return scattered(7, -27, function(take)
        local song = noises.warble(pitch * (1 + 0.08 * (take % 3)), pitch * 1.2, 0.14, 2 + take % 4)
        return noises.again(sound.tone(0.2, "sine", song):shape { 0, 1, 0.6, 1, 0 }, { 0, 0.3 })
    end)
end

local function notes(count, instrument, choices)
    return scattered(count, -27, function(take) return score.sting(instrument, choices[take % #choices + 1]) end)
end

local function wheels()
    return scattered(4, -26, function()
        return sound.mix { noises.whoosh(1.6, { 180, 320, 220 }), noises.again(noises.knock(330):shape(0.1), { 0.6, 0.75 }) }
    end)
end

local function motorcycle()
    return sound.tone(5, "saw", { 52, 66, 70, 50, 44 }, 0.3):filter("low", 500):shape { 0, 0.3, 1, 0.3, 0 }:level(-23)
end

local LAYERS = {
    Coast = function() return { surf(), gulls() } end,
    Tahiti = function() return { surf(), birds(1900) } end,
    Mansion = function() return { wind(-30), brook(), birds(3200) } end,
    ConcertArena = function() return { murmur(-20), scattered(2, -24, function() return voices.cheer(2.5) end) } end,
    Snow = function() return { wind(-20), notes(2, "glockenspiel", { "E6:1 G6 E6 G6:4" }) } end,
    Carnival = function() return { murmur(-23), scattered(3, -28, function(take) return noises.squeak(700 + 150 * take) end) } end,
    Hawaii = function() return { surf(), birds(2600), notes(2, "ukulele", { "C4+E4+A4:8", "C4+F4+A4:8" }) } end,
    SkatePark = function() return { murmur(-27), wheels(), birds(3500) } end,
    BikerDesert = function() return { wind(-22), motorcycle() } end,
    ShoppingMall = function() return { murmur(-23), brook(), notes(1, "vibraphone", { "G5:4 E5 C5:8" }) } end,
    Dojo = function() return { wind(-29), brook(), notes(4, "bells", { "D5", "G5", "A5", "Eb5" }) } end,
    Space = function()
        local signals = scattered(6, -28, function(take) return noises.bleep(noises.warble(500 * (1 + take % 3), 900, 0.2, 5), 0.5) end)
        return { bed("low", { 90, 160, 90 }, 1, -20), signals }
    end,
    GenericField = function() return { wind(-25), birds(3000) } end,
}

local ambience = {}
for field, layers in pairs(LAYERS) do
    ambience[field] = function() return sound.mix(layers()):loop(SECONDS) end
end
return ambience
