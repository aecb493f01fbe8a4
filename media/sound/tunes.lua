-- The game's music. Each entry is a function that gives the sound.
local score = require "sound.score"

local accompany, beat, play = score.accompany, score.beat, score.play

local tunes = {}

local STOMP = beat { kick = "X...X...X...X...", clap = "....X.......X...", hat = "x.X.x.X.x.X.x.Xx" }
local MARCH = beat { kick = "X.......X.x.....|X.......X...X...", snare = "..x.X.xx..x.X.x.|..x.X.xx.xXxXxXX" }
local STROLL = beat { kick = "X.......X.......", stick = "....X.......X...", hat = "x.x.x.x.x.x.x.x." }
local CHASE = beat { kick = "X..xX...X..xX...", snare = "..X...X...X...Xx", tambourine = "xxxxxxxxxxxxxxxx" }
local CRASH = beat { kick = "X", crash = "X" }

-- "Off the Leash", the title tune, comes back in the fly-in and the credits.
local VERSE = [[
    G4:2 C5 r:1 C5 E5:2 G5:3 E5:1 C5:4 | D5:2 E5 r:1 E5 D5:2 C5 A4 r:4 |
    A4:2 C5 r:1 C5 F5:2 A5:3 G5:1 F5:2 E5 | D5:6 G4:2 r G4:1 A4 B4:2 D5 |
    E5:2 G5 r:1 G5 E5:2 C5:3 D5:1 E5:4 | E5:2 G#5 r:1 G#5 E5:2 B4 D5 r:4 |
    C5:2 F5 A5 F5 r:1 F5 E5:2 D5 C5 | D5:3 B4:1 G4:2 D5 C5:4 r |]]
local VERSE_CHORDS = "C Am F G C E7 F C"
local BRIDGE = [[
    A5:6 G5:2 F5:4 C5 | B4:2 D5 G5:8 F5:4 | G5:6 E5:2 B4:4 G5 | E5:2 C5 A4:8 r:2 E5 |
    F5:3 F5:1 F5:2 E5 D5:4 A5 | F#5:3 F#5:1 F#5:2 E5 D5:4 C5 | B4:2 r D5 r G5 r B5 r | A5:3 G5:1 F5:2 D5 B4 G4 r:4 |]]
local BRIDGE_CHORDS = "F G Em Am Dm D7 G G7"

function tunes.title()
    local chords = table.concat({ VERSE_CHORDS, VERSE_CHORDS, BRIDGE_CHORDS }, " ")
    return play {
        tempo = 132, bars = 24,
        { "trumpet", VERSE, velocity = 96, pan = -0.15 },
        { "sax", VERSE, from = 8, velocity = 92, transpose = -12, pan = 0.2 },
        { "glockenspiel", VERSE, from = 8, velocity = 76, transpose = 12, pan = -0.3 },
        { "brass", BRIDGE, from = 16, velocity = 98 },
        { "trombone", BRIDGE, from = 16, velocity = 78, transpose = -12, pan = 0.3 },
        { "organ", accompany(chords, 4, "..x-..x...x-.x.."), velocity = 66, pan = 0.45 },
        { "cleanGuitar", accompany(chords, 4, "....x.......x..x"), velocity = 62, pan = -0.55 },
        { "slapBass", accompany(chords, 2, "1-.1..5-1-.8.5-."), velocity = 100 },
        { "drums", STOMP, times = 16, velocity = 96 },
        { "drums", MARCH, from = 16, times = 4, velocity = 96 },
        { "drums", beat { crash = "X" .. ("."):rep(127) }, times = 3, velocity = 84 },
    }
end

function tunes.credits()
    local chords = VERSE_CHORDS .. " " .. BRIDGE_CHORDS
    return play {
        tempo = 104, swing = 0.5, bars = 16, transpose = -2,
        { "ocarina", VERSE, velocity = 84, transpose = 12 },
        { "clarinet", BRIDGE, from = 8, velocity = 90 },
        { "ukulele", accompany(chords, 4, "x-..x-x-..x-x-x-"), velocity = 72, pan = 0.4 },
        { "bass", accompany(chords, 2, "1---3---5---3---") },
        { "drums", STROLL, times = 16, velocity = 78 },
    }
end

function tunes.flyIn()
    return play {
        tempo = 132,
        { "drums", MARCH, times = 4 },
        { "timpani", "C3:4 G2 C3 G2 | C3:2 C3 G2 G2 C3:1 C3 C3 C3 G2 G2 G2 G2 |", velocity = 110 },
        { "horn", "C4+G4:6 C4+G4:2 E4+C5:8 | F4+C5:6 F4+C5:2 G4+D5:8 |", pan = 0.3 },
        { "brass", "G4:2 C5 r:1 C5 E5:2 G5:3 E5:1 C5:4 | D5:2 E5 r:1 E5 D5:2 C5 A4 r:4 | " ..
            "A4:2 C5 r:1 C5 F5:2 A5:3 G5:1 F5:2 E5 | D5:6 G4:2 r G4:1 A4 B4:2 D5 | " ..
            "C5+Eb5:6 C5+Eb5:2 C5+Ab5:8 | D5+F5:6 D5+F5:2 F5+Bb5:8 | E5+G5+C6:16 |", from = 2, velocity = 108 },
        { "strings", accompany("C Am F G Ab Bb C", 4, "x---------------"), from = 2, velocity = 76, pan = -0.4 },
        { "tuba", accompany("C Am F G Ab Bb", 2, "1-..5-..1-..5-1-"), from = 2 },
        { "drums", CRASH, from = 8 },
    }
end

function tunes.loading()
    local chords = "F Dm Gm C7"
    return play {
        tempo = 116, swing = 0.55, bars = 4,
        { "marimba", "A4:2 C5 r C5 D5 C5 r:4 | F5:2 D5 r A4 r:8 | Bb4:2 D5 r D5 F5 D5 r:4 | E5:2 C5 G4 Bb4 r:8 |" },
        { "pizzicato", accompany(chords, 4, "....x.......x..."), velocity = 70, pan = 0.4 },
        { "tuba", accompany(chords, 2, "1-......5-....3-") },
        { "drums", STROLL, times = 4, velocity = 80 },
    }
end

function tunes.options()
    local chords = "Eb Cm7 Fm7 Bb7 Eb Gm7 Ab Bb7"
    return play {
        tempo = 100, bars = 8,
        { "vibraphone", [[G5:6 Bb5:2 r:4 F5:2 Eb5 | G5:12 r:4 | Ab5:6 F5:2 r:4 C5:2 Eb5 | D5:12 r:4 |
            Bb4:2 Eb5 G5:4 Bb5:6 G5:2 | F5:6 D5:2 Bb4:8 | C5:4 Eb5 Ab5 G5 | F5:12 r:4 |]], velocity = 88 },
        { "electricPiano", accompany(chords, 4, "x--..x--..x-...."), velocity = 64, pan = -0.35 },
        { "bass", accompany(chords, 2, "1-----5-5-----1-"), velocity = 88 },
        { "drums", STROLL, times = 8, velocity = 62 },
    }
end

function tunes.victory()
    local chords = "Bb Eb Bb F Bb Eb F Bb"
    local melody = [[F4:2 Bb4 D5 F5:6 D5:2 F5 | G5:6 Eb5:2 Bb4:8 | F5:3 F5:1 F5:2 D5 Bb4:4 D5 | C5:12 F4:4 |
        Bb4:2 D5 F5 Bb5:6 A5:2 Bb5 | G5:4 Bb5 G5 Eb5 | F5:3 G5:1 F5:2 Eb5 C5:4 A4 | Bb4:8 r |]]
    return play {
        tempo = 126, bars = 8,
        { "trumpet", melody },
        { "glockenspiel", melody, velocity = 66, transpose = 12, pan = 0.4 },
        { "horn", accompany(chords, 4, "..x...x...x...x."), velocity = 84, pan = -0.4 },
        { "tuba", accompany(chords, 2, "1-..5-..1-..5-..") },
        { "drums", MARCH, times = 4, velocity = 92 },
    }
end

function tunes.logo()
    return play {
        tempo = 140,
        { "brass", "G4:2 C5 r:1 C5 E5:2 C5+E5+G5:8" },
        { "glockenspiel", "r:8 C6:1 E6 G6 C7:5", velocity = 80 },
        { "drums", beat { snare = "x.x.xxXX", crash = "........X", kick = "........X" } },
    }
end

-- The stadium's organ keeps the huddle company. It climbs and quickens with each down.
local DOWNS = {
    { "C F C G C F G C", [[E5:2 G5 r E5 C5:4 r | A4:2 C5 r F5 r:8 | G5:2 E5 r C5 E5:4 r | D5:2 B4 r G4 r:8 |
        E5:2 G5 r E5 C5:4 r | F5:2 A5 r F5 r:8 | G5:2 F5 D5 B4 G4:4 B4 | C5:4 r:12 |]] },
    { "D G D A D G A D", [[A4:2 r D5 r F#5 E5 D5:4 | B4:4 D5 r:8 | A4:2 r D5 r F#5 G5 A5:4 | E5:8 r |
        F#5:2 r A5 r F#5 E5 D5:4 | G5:4 B4 r:8 | A4:2 C#5 E5 G5 F#5:4 E5 | D5:4 r:12 |]] },
    { "Em C Em B7 Em C B7 Em", [[E5:2 r E5 F#5 G5:4 E5 | C5:2 r E5 r:10 | E5:2 r E5 F#5 G5:4 B5 | F#5:2 r D#5 r:10 |
        G5:2 r G5 F#5 E5:4 B4 | C5:2 r G5 r:10 | B4:2 D#5 F#5 A5 G5:4 F#5 | E5:4 r:12 |]] },
    { "Fm Fm Db C7 Fm Fm Db C7", [[F5:2 F5 r F5 Ab5:4 r | F5:2 F5 r F5 C5:4 r | Db5:2 F5 Ab5 F5 r:8 | E5:2 G5 C5 E5 r:8 |
        Ab5:2 Ab5 r Ab5 C6:4 r | Ab5:2 G5 F5 C5 r:8 | Db5:4 F5 Ab5 F5 | G5:4 E5 C5 r |]] },
}

function tunes.down(number)
    local chords, melody = table.unpack(DOWNS[number])
    return play {
        tempo = 110 + 7 * number, bars = 8,
        { "organ", melody, velocity = 88 },
        { "organ", accompany(chords, 4, "..x...x...x...x."), velocity = 56 },
        { "bass", accompany(chords, 2, "1-..5-..1-..5-..") },
        { "drums", number < 3 and STROLL or STOMP, times = 8, velocity = 80 },
    }
end

function tunes.chase()
    local chords = "G G C D G Em A7 D7"
    return play {
        tempo = 168, bars = 8,
        { "banjo", accompany(chords, 4, "1358135813581538"), velocity = 78, pan = 0.35 },
        { "trumpet", [[D5:2 G5 r G5 B5:4 G5 | A5:2 G5 E5 D5 r:8 | E5:2 G5 r G5 C6:4 G5 | A5:2 F#5 D5 A5 r:8 |
            B5:2 B5 A5 G5 D5:4 G5 | E5:2 G5 B5 G5 r:8 | A5:2 G5 E5 C#5 A4:4 E5 | F#5:2 r A5 r D5 E5 F#5:4 |]], velocity = 88 },
        { "bass", accompany(chords, 2, "1-1-5-5-1-1-5-3-") },
        { "drums", CHASE, times = 8, velocity = 88 },
    }
end

--- The play waits for this one to end, so it is no loop.
function tunes.turnover(instrument)
    local chords = "Am Am F E7 Am F"
    return play {
        tempo = 172,
        { instrument, [[A4:2 C5 E5 C5 A5:4 E5 | G5:2 E5 D5 E5 r:8 | F5:2 A5 F5 C5 A4:4 C5 | B4:2 D5 E5 G#5 r:8 |
            A5:2 A5 G5 E5 C5:4 E5 | F5:2 E5 D5 C5 B4:4 G#4 | A4:8]] },
        { "strings", accompany(chords, 4, "x.x.x.x.x.x.x.x."), velocity = 72 },
        { "bass", accompany(chords, 2, "1-1-8-1-1-1-8-5-") },
        { "drums", CHASE, times = 6, velocity = 88 },
        { "drums", CRASH, from = 6, velocity = 84 },
    }
end

function tunes.touchdown(instrument)
    local melody = "G4:1.5 C5 E5:1 G5:4 E5:2 G5 C6:4 | A5:3 A5:1 A5:2 F5 B5:3 B5:1 B5:2 G5 | C6:12"
    return play {
        tempo = 144,
        { instrument, melody, velocity = 112 },
        { "horn", "C4+E4+G4:16 | F4+A4+C5:8 G4+B4+D5 | E4+G4+C5:12", pan = 0.3 },
        { "glockenspiel", melody, velocity = 70, pan = -0.4 },
        { "tuba", "C2:4 G2 C2 G2 | F2 F2 G2 G2 | C2:12" },
        { "drums", MARCH },
        { "drums", beat { crash = "X" .. ("."):rep(31) .. "X" } },
    }
end

--- Each quarterback has an instrument, and a call that stands in for an announcer saying the name.
tunes.QUARTERBACKS = {
    Milo = { "piccolo", "C6:2 E6 G6 E6:1 G6:5" },
    Vivian = { "harpsichord", "E5:1 F5 E5 D#5 E5:2 G5 C6:4" },
    Tiffy = { "glockenspiel", "G5:1 A5 C6:2 A5:1 C6 E6:4" },
    Kai = { "steelDrum", "C5:2 E5:1 G5:2 A5:1 G5:6" },
    Roxy = { "distortion", "E3+B3:2 G3+D4 A3+E4:1 r A3+E4:6" },
    Bobo = { "calliope", "C5:1 G5 C5 G5 F#5:2 G5 C6:4" },
    Dash = { "slapBass", "E2:1 E3 r G2 A2:2 E3:1 D3 E3:4" },
    Leilani = { "ukulele", "C4+E4+A4:2 C4+E4+A4:1 C4+E4+A4 D4+F4+B4:2 E4+G4+C5:6" },
    Bjorn = { "accordion", "G4:2 E5:1 C5 G4:2 E5:1 G5 C5+E5:4" },
    Hana = { "koto", "D5:1 Eb5 G5:2 A5:1 G5 D5:6" },
    Zorp = { "square", "C5:1 F#5 C6 F#5 D5 G#5 D6:6" },
    Axel = { "harmonica", "E4:2 G4:1 A4 Bb4 A4:2 G4:1 E4+B4:4" },
    Alfonse = { "pizzicato", "C4:2 E4 G4 B4:1 C5:5" },
    Corwin = { "trumpet", "G4:1 G4 C5:2 G4:1 C5 E5:6" },
}

return tunes
