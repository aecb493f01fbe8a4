-- The banks that every match loads. Where a game would have an announcer, ours has stings and a crowd.
local bank, noises, score, sound = require "sound.bank", require "sound.noises", require "sound.score", require "sound"
local tunes, voices = require "sound.tunes", require "sound.voices"

local mix, sting, thump = sound.mix, score.sting, noises.thump

local BARK_PITCHES = { Small = 620, Medium = 340, Large = 200 }
local DOWNS = { "First_Down", "Second_Down", "Third_Down", "Fourth_Down" }
local QUARTERS = { "1st_qtr", "2nd_qtr", "3rd_qtr", "4th_qtr" }
--- Each first down of a drive is praised a step higher.
local PRAISE = { "good_job", "going_strong", "hot_dog", "romp_n_roll", "furrocios", "super_dogs" }

--- Three variants of something that happens on the field.
local function takes(make, level)
    return { make(1), make(2), make(3), placed = true, spread = 0.06, level = level }
end

--- The parts of a sound that are equally loud, each a little after the last.
local function together(...)
    local parts = {}
    for index, part in ipairs { ... } do parts[index] = { part:level(-20), at = 0.1 * (index - 1) } end
    return mix(parts)
end

-- What the players' bodies and the ball do.
bank("Controls", function(controls)
    for size, pitch in pairs(BARK_PITCHES) do
        controls:add("Bark_" .. size, takes(function(take) return voices.bark(pitch, take) end, "loud"))
    end
    for ground, step in pairs(noises.STEPS) do controls:add("Step_" .. ground, takes(step, "faint")) end
    controls:addAll {
        Growl = takes(voices.growl, "quiet"),
        Terrier_Growl = takes(function(take) return together(thump(70, 1.5, take), voices.growl(take + 2)) end),
        Yelp = takes(function(take) return voices.yelp(300 + 50 * take) end, "quiet"),
        Oof = takes(function(take) return voices.oof(125 + 15 * take) end),
        Hut = takes(function(take) return voices.hut(140 + 8 * take) end),
        Tackle = takes(function(take) return thump(62, 1.8, take) end, "loud"),
        Jump = { noises.whoosh(0.25, { 400, 1500 }), placed = true, spread = 0.1, level = "quiet" },
        Land = takes(function(take) return thump(85, 0.5, take) end, "quiet"),
        Catch = { together(thump(150, 1.4), noises.squeak(1000)), spread = 0.05 },
        Snap_Catch = { thump(170, 1.2), spread = 0.05 },
        Drop_Ball = { thump(130, 0.5), spread = 0.1 },
        Pass = { noises.whoosh(0.5, { 500, 1900, 1200, 700 }), spread = 0.08 },
        Kick_Ball = { thump(95, 2.2):reverb(0.2, 0.6), level = "loud" },
        Kick_Off = { sound.tone(3, "sine", { 900, 1500, 1700, 1550, 1200, 800 }):shape { 0, 1, 0.8, 0.7, 0.5, 0 }, level = "faint" },
        Treat_Toss = noises.bleep({ 500, 1100, 900 }, 0.3),
        Treat_Eat = noises.again(noises.crunch(0.1, 1700, 14), { 0, 0.2, 0.42 }),
        Treat_Activate = sting("glockenspiel", "C5:1 G5 C6 E6 G6 C7:3", 260),
        ItemGet = together(noises.coin(0.4), sting("marimba", "G5:1 C6 E6:3", 220)),
    }
end)

local function addProps(general)
    local props = {
        Boing = noises.boing(),
        Splash = noises.splash(0.8),
        Bell = noises.bell(880),
        Horn = sting("mutedTrumpet", "F4+A4:1 r F4+A4:3", 200),
        Dig = noises.again(noises.crunch(0.09, 1100, 10), { 0, 0.15, 0.3, 0.45, 0.6 }),
        Sniff = noises.again(noises.whoosh(0.1, { 2500, 4200 }), { 0, 0.13, 0.26 }),
        Squeak = noises.again(noises.squeak(1100), { 0, 0.18 }),
        Gong = noises.gong(),
        Zap = noises.bleep(noises.warble(2200, 200, 0.2, 7), 0.4, "square"),
        Cheer = voices.cheer(1.8),
        Rustle = noises.crunch(0.5, 3200, 60),
    }
    for name, prop in pairs(props) do general:add(name, { prop, placed = true }) end
end

local function addCoinToss(general)
    general:addAll {
        choose = sting("organ", "G4:1 C5 E5:3"),
        flip_it = sting("organ", "C5:1 D5 E5 G5:3"),
        heads = voices.bark(340, 1),
        tails = noises.again(noises.whoosh(0.14, { 700, 1800 }), { 0, 0.15, 0.3 }),
        Coin_Toss = { noises.coin(3):shape(noises.warble(1, 1, 0.7, 36)), level = "quiet" },
        CoinDrop = noises.again(noises.coin(0.25), { 0, 0.14, 0.24, 0.31, 0.36 }),
        you_win = sting("trumpet", "C5:1 E5 G5 C6:4"),
        you_lose = sting("mutedTrumpet", "E4:2 Eb4 D4:5"),
    }
end

local function addCalls(general)
    local cheer, groan, gasp = voices.cheer(2), voices.groan(), voices.gasp()
    for step, name in ipairs(PRAISE) do
        general:add(name, together(score.play { tempo = 170, transpose = 2 * step - 2, { "brass", "G4:1 C5 E5+G5:4" } }, cheer))
    end
    for quarter, name in ipairs(QUARTERS) do general:add(name, sting("bells", ("G5:2 "):rep(quarter))) end
    general:addAll {
        Whistle = { noises.whistle(), level = "quiet" },
        Crowd_Cheer = cheer,
        Crowd_Groan = groan,
        Fail = sting("trombone", "Bb3:2 A3 Ab3:5", 170),
        Fumble = gasp,
        interception = together(sting("hit", "C4:2 F#4:4"), gasp),
        pass_incomplete = { groan, level = "quiet" },
        out_of_bounds = { noises.again(noises.whistle(), { 0, 0.5 }), level = "quiet" },
        safety = together(sting("tuba", "C3:2 G2 C2:6"), gasp),
        Touchdown = { together(voices.cheer(4.5), voices.howl(420)), level = "loud" },
        Def_Touchdown = { together(voices.cheer(4.5), voices.howl(300)), level = "loud" },
        arf_bonus = together(noises.again(voices.bark(400, 1), { 0, 0.2, 0.4 }), cheer),
        arf_attempt_missed = groan,
        stop_that_arf = voices.growl(1),
        go_for_arf_bonus = noises.again(voices.bark(480, 2), { 0, 0.18 }),
        kick_it_in = { sting("timpani", "G2:2 C3:4"), level = "quiet" },
        run_or_pass = { sting("xylophone", "C5:1 D5 E5 G5:3"), level = "quiet" },
        Halftime = together(noises.whistle(), sting("brass", "G4+C5:2 E4+G4:6")),
        Overtime = together(sting("hit", "C4:2 C4 Eb4:6"), gasp),
        wins = { voices.cheer(4), level = "loud" },
    }
end

bank("General", function(general)
    for down, name in ipairs(DOWNS) do
        general:addMusic(name .. "_Music", tunes.down(down), { loop = true, level = "background" })
    end
    general:addMusic("Catch_Ball_Music", tunes.chase(), { loop = true, level = "background" })
    general:addMusic("Touchdown_Music", tunes.touchdown "brass", {})
    general:addMusic("Drop_Ball_Music", sting("pizzicato", "C5:1 B4 Bb4 A4 Ab4 G4 F#4:4", 180), {})
    addProps(general)
    addCoinToss(general)
    addCalls(general)
end)

bank("Flyin", function(flyIn)
    flyIn:addMusic("Fly_In_Music", tunes.flyIn(), {})
    flyIn:addAll {
        versus = { voices.growl(2), level = "quiet" },
        VS_Sound = mix { noises.whoosh(0.4, { 300, 2500 }), { thump(55, 2):reverb(0.4, 1), at = 0.3 } },
        WelcomePlayoffs = voices.cheer(3),
        WelcomeChampionship = { voices.cheer(4), level = "loud" },
        WinnerTakesHydrant = together(noises.gong(), voices.gasp()),
    }
end)
