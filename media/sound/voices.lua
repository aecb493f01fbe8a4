-- Throats: dogs, people and a crowd. Each is a buzz of changing pitch, sent through the resonances of a mouth.
local sound = require "sound"

local voices = {}

local function times(values, factor)
    local result = {}
    for index, value in ipairs(values) do result[index] = value * factor end
    return result
end

--- { seconds, pitch, rough, breath, jaw, tongue, gain, seed }; all but the first are numbers or contours.
--- The jaw and the tongue are the two lowest resonances, in hertz.
local function utter(call)
    local buzz = sound.mix {
        sound.tone(call.seconds, "saw", call.pitch, call.rough),
        { sound.noise(call.seconds, call.seed), gain = call.breath },
    }
    return sound.mix {
        buzz:filter("band", call.jaw, 3.5),
        { buzz:filter("band", call.tongue, 5), gain = 0.8 },
        { buzz:filter("band", times(call.tongue, 1.9), 5), gain = 0.3 },
    }:shape(call.gain)
end

--- The pitch is about 170 for a mastiff and 750 for a chihuahua; takes differ a little.
function voices.bark(pitch, take)
    local mouth = (pitch / 350) ^ 0.45
    local seconds = 0.2 / mouth * (0.9 + 0.1 * take)
    return utter {
        seconds = seconds, rough = 0.3, breath = 0.7, seed = take,
        pitch = times({ 0.7, 1.15, 1.2, 1.05, 0.85, 0.65, 0.55 }, pitch * (1.08 - 0.05 * take)),
        jaw = times({ 380, 780, 820, 700, 520, 400, 330 }, mouth),
        tongue = times({ 900, 1400, 1500, 1350, 1100, 900, 800 }, mouth),
        gain = { 0, 0.9, 1, 0.9, 0.65, 0.4, 0.2, 0.08, 0 },
    }:drive(4):filter("low", 3800 * mouth):reverb(0.1, 0.35)
end

function voices.yelp(pitch)
    return utter {
        seconds = 0.24, rough = 0.04, breath = 0.1,
        pitch = times({ 1.6, 2.7, 2.5, 2, 1.6 }, math.max(pitch, 300)),
        jaw = { 900, 1300, 1000 }, tongue = { 2200, 2500, 1800 }, gain = { 0, 1, 0.8, 0.4, 0 },
    }
end

function voices.growl(take)
    return utter {
        seconds = 0.6, rough = 0.8, breath = 0.4, seed = take, pitch = times({ 70, 95, 88, 100, 72 }, 1 + 0.15 * take),
        jaw = { 350, 520, 400 }, tongue = { 1100, 1500, 1200 }, gain = { 0, 0.8, 1, 0.7, 1, 0.6, 0 },
    }:drive(3)
end

function voices.howl(pitch)
    return utter {
        seconds = 1.1, rough = 0.02, breath = 0.06, pitch = times({ 0.75, 1.2, 1.33, 1.35, 1.33, 1.25, 1 }, pitch),
        jaw = { 750, 550, 450, 420, 400 }, tongue = { 1200, 950, 850, 800 }, gain = { 0, 0.9, 1, 1, 0.8, 0.5, 0 },
    }:reverb(0.2, 0.9)
end

--- A quarterback's grunts. The pitch is about 120 for a man and 230 for a woman or a child.
function voices.hut(pitch)
    return utter {
        seconds = 0.17, rough = 0.1, breath = 0.5, pitch = times({ 1.3, 1.6, 1.5, 1.2 }, pitch),
        jaw = { 650, 720, 600 }, tongue = { 1250, 1300, 1600 }, gain = { 0, 0.3, 1, 1, 0.9, 0 },
    }:drive(2):reverb(0.1, 0.4)
end

function voices.oof(pitch)
    return utter {
        seconds = 0.26, rough = 0.15, breath = 0.6, pitch = times({ 1.5, 1.2, 0.85, 0.7 }, pitch),
        jaw = { 520, 400, 320 }, tongue = { 1000, 850, 1300 }, gain = { 0, 1, 0.7, 0.3, 0.1, 0 },
    }
end

function voices.gull(take)
    return utter {
        seconds = 0.35, rough = 0.06, breath = 0.05, pitch = times({ 900, 1500, 1350, 1150, 900 }, 1 + 0.06 * take),
        jaw = { 1400, 1700, 1200 }, tongue = { 2800, 3000, 2400 }, gain = { 0, 1, 0.8, 0.5, 0 },
    }
end

--- Many people on one vowel, each at a pitch and a moment of their own.
local function crowd(call)
    local people = {}
    for person = 1, 26 do
        local mouth = 0.88 + 0.3 * math.random()
        people[person] = {
            utter {
                seconds = call.seconds * (0.65 + 0.35 * math.random()), rough = 0.1, breath = 1.2, seed = person,
                pitch = times(call.pitch, 150 + 260 * math.random()),
                jaw = times(call.jaw, mouth), tongue = times(call.tongue, mouth), gain = call.gain,
            },
            at = 0.25 * math.random(),
        }
    end
    return sound.mix(people):filter("low", 3000):reverb(0.5, 1.2)
end

function voices.applause(seconds)
    local claps = {}
    for clap = 1, math.floor(110 * seconds) do
        local hands = sound.noise(0.04, clap):filter("band", 900 + 1800 * math.random(), 2):strike(0.001, 0.04)
        claps[clap] = { hands, at = seconds * math.random(), gain = 0.4 + 0.6 * math.random() }
    end
    return sound.mix(claps):shape { 0.2, 1, 1, 0.7, 0.35, 0 }:reverb(0.3, 0.8)
end

function voices.cheer(seconds)
    local shout = crowd {
        seconds = seconds, pitch = { 0.9, 1.25, 1.3, 1.25, 1.1 }, jaw = { 500, 760, 740, 650 },
        tongue = { 1900, 1600, 1400, 1300 }, gain = { 0, 1, 0.9, 0.7, 0.4, 0.15, 0 },
    }
    return sound.mix { shout:level(-16), { voices.applause(seconds):level(-22), at = 0.2 } }
end

function voices.groan()
    return crowd {
        seconds = 1.4, pitch = { 1.1, 1.05, 0.85, 0.7, 0.6 }, jaw = { 700, 600, 480 }, tongue = { 1100, 950, 800 },
        gain = { 0, 1, 0.8, 0.5, 0.2, 0 },
    }
end

function voices.gasp()
    return crowd {
        seconds = 1, pitch = { 0.8, 1.1, 1.35, 1.2 }, jaw = { 380, 450, 420 }, tongue = { 750, 880, 800 },
        gain = { 0, 0.7, 1, 0.5, 0 },
    }
end

return voices
