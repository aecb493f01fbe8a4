-- The banks of the menus, the loading screen and practice. Where a game would have an announcer, ours has stings.
local bank, noises, score, sound = require "sound.bank", require "sound.noises", require "sound.score", require "sound"
local tunes, voices = require "sound.tunes", require "sound.voices"

local bleep, sting = noises.bleep, score.sting

local HIGHEST_VOLUME = 10
local BOXES = 6

-- Always loaded: pausing, the two volumes, and what buttons say in the menus and in a match.
bank("Init", function(init)
    init.events.Pause_Audio = { { kind = "pause" } }
    init.events.Resume_Audio = { { kind = "resume" } }
    for level = 0, HIGHEST_VOLUME do
        local gain = (level / HIGHEST_VOLUME) ^ 1.5
        init.events["Set_Music_" .. level] = { { kind = "volume", music = true, gain = gain } }
        init.events["Set_SFX_" .. level] = { { kind = "volume", gain = gain } }
    end
    local back = sting("marimba", "G5:1 C5:2", 190)
    init:addAll {
        Select = sting("marimba", "C5:1 G5+C6:2", 210),
        Back = back,
        Back_01 = back,
        Rollover = { bleep({ 620, 940 }, 0.06), level = "faint", spread = 0.05 },
        Keyover = { bleep({ 900, 1100 }, 0.035), level = "faint" },
        Keypress = { noises.knock(520), level = "quiet", spread = 0.08 },
        Tick = { noises.knock(1100), level = "faint" },
        Pop = { bleep({ 300, 900 }, 0.08), level = "quiet", spread = 0.1 },
        Whoosh = { noises.whoosh(0.3, { 500, 2000, 900 }), level = "quiet", spread = 0.1 },
        Reset = sting("marimba", "C6:1 G5 E5 C5:2", 220),
        Register = sting("glockenspiel", "E5:1 G5 C6:3", 190),
        Error = sting("mutedTrumpet", "Eb4:1 r C4:3", 190),
        Purchase = sound.mix { noises.crunch(0.1, 2000, 8), { noises.again(noises.coin(0.7), { 0, 0.09 }), at = 0.1, gain = 0.3 } },
    }
end)

local function addBoxes(shell)
    for count = 1, BOXES do
        local moments = {}
        for box = 1, count do moments[box] = 0.3 + 0.16 * box end
        shell:add("Box" .. count .. "Drop", noises.again(noises.thump(110, 0.8), moments))
        shell:add("Box" .. count .. "Close", { noises.again(noises.whoosh(0.25, { 1600, 500 }), moments), level = "quiet" })
    end
    shell:add("Box_Open", sound.mix { noises.knock(260):level(-20), sting("harp", "C5:1 E5 G5 C6 E6 G6:4", 240):level(-20) })
end

local function withCheer(tune) return sound.mix { tune:level(-18), voices.cheer(2.2):level(-22) } end

bank("Shell", function(shell)
    shell:addMusic("ShellMusic", tunes.title(), { loop = true })
    shell:addMusic("CreditsMusic", tunes.credits(), { loop = true })
    shell:addMusic("Victory_Music", tunes.victory(), { loop = true })
    shell:addMusic("Logo", tunes.logo(), {})
    shell:addAll {
        PlayNow = noises.again(voices.bark(340, 1), { 0, 0.2 }),
        Practice = { noises.whistle(), level = "quiet" },
        CustomizeTeams = sting("harp", "G4:1 C5 E5 G5 C6:3", 220),
        FullSeason = sting("brass", "G4:1 G4 C5+E5:4"),
        Options = sting("vibraphone", "E5:1 G5:3"),
        ColorChange = { noises.splash(0.25), level = "quiet", spread = 0.1 },
        Unlock = sting("glockenspiel", "C5:1 E5 G5 C6 G5 C6 E6:4", 200),
        IR_Mode = bleep(noises.warble(500, 1400, 0.2, 4), 0.35, "triangle"),
        Ultra = sting("hit", "C4:2 Eb4 G4:4"),
        GetReadyNext = sting("trumpet", "G4:1 C5 E5 G5:2 E5:1 G5:4"),
        Congratulations = withCheer(sting("brass", "C5+E5:1 C5+E5 C5+E5 E5+G5+C6:6")),
        BetterLuck = sting("mutedTrumpet", "G4:3 F#4 F4 E4:8", 120),
        TakeHomeGolden = withCheer(sting("bells", "C5:2 E5 G5 C6:8")),
    }
    addBoxes(shell)
    for folder, call in pairs(tunes.QUARTERBACKS) do shell:add(folder, sting(call[1], call[2])) end
end)

bank("Loading", function(loading) loading:addMusic("Loading_Music", tunes.loading(), { loop = true }) end)
bank("Options", function(options) options:addMusic("Options_Music", tunes.options(), { loop = true }) end)

bank("Practice", function(practice)
    practice:addAll {
        practice = sting("clarinet", "C5:1 E5 G5:2 E5:1 G5:3"),
        doggie_handling = noises.again(voices.bark(460, 2), { 0, 0.17 }),
        ball_toss = bleep({ 500, 1000, 1250, 1000, 600 }, 0.6),
        playtime = noises.again(noises.squeak(900), { 0, 0.2 }),
        handler = sting("piccolo", "G5:1 C6:2 r:1 G5 E6:3"),
        RandomEnd = { withCheer(sting("trumpet", "C5:1 E5 G5 C6:5")), withCheer(sting("xylophone", "G5:1 A5 B5 C6:2 G5 C6:4")) },
    }
end)
