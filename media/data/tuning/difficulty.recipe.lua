-- What keeps a match close, and what makes the season harder from game to game.
local sheet = require "data.tuning.sheet"
local atMost, plus, times = sheet.atMost, sheet.plus, sheet.times

local SEASON_GAMES = 12

-- The helping hand of a side that trails, or the handicap of one that leads. The levels add up; the third also
-- waits for a pot of ARF points, and the fourth counts only in overtime.
local MARGINS = { 10, 22, 34, 1 }
local ARF_POT = 10

local function form(change)
    return {
        Speed = { RunningSpeed = times(1 + 0.015 * change) },
        Catch = { ChanceToCatch = plus(0.04 * change) },
        Defense_Catch = { ChanceToTip = times(1 + 0.15 * change) },
    }
end

local rubberbanding = {}
for level, margin in ipairs(MARGINS) do
    local pot = level == 3 and ARF_POT or nil
    rubberbanding["Losing_" .. level] = { DownByX = margin, ARFs = pot }
    rubberbanding["Winning_" .. level] = { UpByX = margin, ARFs = pot }
    sheet.writeTuning(("Nerfs/Losing_%d.xml"):format(level), form(1))
    sheet.writeTuning(("Nerfs/Winning_%d.xml"):format(level), form(-0.7))
end

sheet.writeTuning("GlobalDefaults.xml", {
    RUBBERBANDING = rubberbanding,
    Misc = { DropBackToFollowDist = 4, PercConeAppear = 50 }, -- the distance is in yards
    TreatPerformance = { TreatDurations_Plays = { Focus = 3, Boost = 3, Agility = 3, Power = 3 } },
})

-- The computer's side in a season game. `blend` goes from the first game's value to the last's.
local function opponent(game, blend)
    local aim = { ChanceToThrowAccurate = plus(blend(-0.15, 0.1)) }
    local function from(first) return game >= first and 1 or 0 end
    return {
        Speed = { RunningSpeed = times(blend(0.89, 1.025)), LungingSpeed = times(blend(0.9, 1.02)) },
        Catch = { ChanceToCatch = plus(blend(-0.15, 0.1)) },
        Defense_Catch = { ChanceToCatch = times(blend(0.3, 1.4)) },
        Throw = { Short = aim, Medium = aim, Long = aim },
        DSDD_Checks = { Tackle = { PercTackleWait = blend(65, 18) }, VsMovingQB = { PercSack = blend(25, 65) } },
        PLAY_SELECT_Checks = { Else = { PercBadPlay = blend(65, 20) }, CPUNotTrySack = { PercBadPlay = blend(70, 20) } },
        CPU_TREATS_in_SEASON = {
            StartOf_1 = { Focus = from(2), Agility = from(4), Boost = from(6), Power = from(9) },
            StartOf_2 = { RANDOM = from(7) },
            StartOf_3 = { RANDOM = from(3) },
            StartOf_4 = { RANDOM = from(5) + from(11) },
        },
        CPU_BALLS_in_SEASON = { StartOf_Game = { Ball_2 = from(3), Ball_3 = from(6), Ball_4 = from(10) } },
    }
end

local function limits(speed, catching)
    return { Speed = { RunningSpeed = atMost(speed) }, Catch = { ChanceToCatch = atMost(catching) } }
end

for game = 1, SEASON_GAMES do
    local function blend(first, last) return first + (last - first) * (game - 1) / (SEASON_GAMES - 1) end
    sheet.writeTuning(("Nerfs/Difficulty_%d.xml"):format(game), opponent(game, blend))
    sheet.writeTuning(("Nerfs/Difficulty_%d_Max.xml"):format(game), limits(blend(5.6, 7), blend(0.7, 1)))
    sheet.writeTuning(("Nerfs/Human_%d_Max.xml"):format(game), limits(blend(7.5, 7), 1))
end
