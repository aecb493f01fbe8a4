-- Writes music as text, and has the band play it.
--
-- A line of music is notes apart by blanks: "C4:2 E4 G4:4 r:8". A note is a letter, perhaps # or b, and an octave;
-- "r" is a rest, and "C4+E4+G4" a chord. The number after a colon is the length in sixteenths, which holds until
-- the next. "|" marks a bar line, and is checked.
local sound = require "sound"

local score = {}

local PROGRAMS = {
    piano = 0, honkyTonk = 3, electricPiano = 4, harpsichord = 6, glockenspiel = 9, musicBox = 10, vibraphone = 11,
    marimba = 12, xylophone = 13, bells = 14, organ = 16, rockOrgan = 18, accordion = 21, harmonica = 22,
    ukulele = 24, guitar = 25, cleanGuitar = 27, overdrive = 29, distortion = 30, bass = 33, slapBass = 36,
    pizzicato = 45, harp = 46, timpani = 47, strings = 48, hit = 55, trumpet = 56, trombone = 57, tuba = 58,
    mutedTrumpet = 59, horn = 60, brass = 61, sax = 65, clarinet = 71, piccolo = 72, flute = 73, panFlute = 75,
    whistle = 78, ocarina = 79, square = 80, calliope = 82, pad = 89, banjo = 105, koto = 107, steelDrum = 114,
    applause = 126, drums = -1,
}
local DRUMS = { kick = 36, stick = 37, snare = 38, clap = 39, hat = 42, lowTom = 45, highTom = 48, crash = 49, tambourine = 54, cowbell = 56 }
local STEPS = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11, ["#"] = 1, b = -1, [""] = 0 }
local BAR = 16

local function keyOf(name)
    local letter, accidental, octave = name:match "^(%u)([#b]?)(%d)$"
    assert(letter, "not a note: " .. name)
    return 12 * (octave + 1) + STEPS[letter] + STEPS[accidental]
end

--- Notes are { start, length, key, accent }, in sixteenths; `steps` is the length of the whole line.
function score.line(text)
    local notes, time, length = {}, 0, 4
    for word in text:gmatch "%S+" do
        if word == "|" then
            assert(time % BAR == 0, "a bar has the wrong length before step " .. time .. " of: " .. text)
        else
            local names, given = word:match "^([^:]+):?(.*)$"
            length = tonumber(given) or length
            for name in names:gmatch "[^+r]+" do
                notes[#notes + 1] = { time, length, keyOf(name), time % 4 == 0 and 1 or 0.88 }
            end
            time = time + length
        end
    end
    notes.steps = time
    return notes
end

--- One row of sixteenths for each drum: "X" is a loud stroke, "x" a soft one, "." none.
function score.beat(rows)
    local notes = { steps = 0 }
    for drum, row in pairs(rows) do
        row = row:gsub("[ |]", "")
        notes.steps = math.max(notes.steps, #row)
        for step, stroke in row:gmatch "()([xX])" do
            notes[#notes + 1] = { step - 1, 1, DRUMS[drum], stroke == "X" and 1 or 0.68 }
        end
    end
    return notes
end

--- An accompaniment to chords of one bar each, such as "C Am F G7". The figure has a character for each
--- sixteenth: 1, 3, 5, 8 play that note of the chord and "x" all of it; "-" holds and "." rests.
function score.accompany(chords, octave, figure)
    local notes = { steps = 0 }
    for name, quality in chords:gmatch "(%u[#b]?)([m7]*)" do
        local root, third = keyOf(name .. octave), quality:find "m" and 3 or 4
        root = root % 12 > 6 and root - 12 or root
        local choices = { ["1"] = { 0 }, ["3"] = { third }, ["5"] = { 7 }, ["8"] = { 12 }, x = { 0, third, quality:find "7" and 10 or 7 } }
        for step, choice, held in figure:gmatch "()([1358x])(%-*)" do
            for _, interval in ipairs(choices[choice]) do
                notes[#notes + 1] = { notes.steps + step - 1, 1 + #held, root + interval, step % 4 == 1 and 1 or 0.88 }
            end
        end
        notes.steps = notes.steps + #figure
    end
    return notes
end

local function voiceOf(part, tune)
    local notes = type(part[2]) == "string" and score.line(part[2]) or part[2]
    local sixteenth, from = 15 / tune.tempo, (part.from or 0) * BAR
    local transpose = part[1] == "drums" and 0 or (part.transpose or 0) + (tune.transpose or 0)
    local voice = { program = assert(PROGRAMS[part[1]], part[1]), pan = part.pan, notes = {} }
    for pass = 0, (part.times or 1) - 1 do
        for _, note in ipairs(notes) do
            local start = from + pass * notes.steps + note[1]
            local swing = start % 4 == 2 and tune.swing or 0
            local velocity = math.floor((part.velocity or 100) * note[4])
            table.insert(voice.notes, { (start + swing) * sixteenth, (note[2] - swing) * sixteenth * 0.9, note[3] + transpose, velocity })
        end
    end
    return voice
end

--- Plays { tempo, swing, transpose, bars, part, part, ... }. A tune with `bars` is a loop of that length. A part is
--- { instrument, line or notes, from (a bar), times, velocity, pan, transpose }.
function score.play(tune)
    local voices = {}
    for index, part in ipairs(tune) do voices[index] = voiceOf(part, tune) end
    local played = sound.play(voices):reverb(0.14, 1.1)
    return tune.bars and played:loop(tune.bars * 240 / tune.tempo) or played
end

--- A few notes on one instrument.
function score.sting(instrument, text, tempo)
    return score.play { tempo = tempo or 150, { instrument, text } }
end

return score
