-- The values that belong to no one character.
local sheet = require "data.tuning.sheet"

-- The two items that the boxes of each season game hold, as customisation slot and item number. Whatever the shop
-- does not sell has to be here.
local PRIZES = {
    { "DCS_HEAD", 2, "DCS_JERSEY", 1 },
    { "QCS_HEAD", 2, "DCS_COLLAR", 2 },
    { "DCS_JERSEY", 2, "QCS_FEET", 2 },
    { "QCS_HAIR", 2, "DCS_FEET", 1 },
    { "DCS_HEAD", 3, "DCS_COLLAR", 3 },
    { "QCS_BODY", 1, "QCS_FACE", 2 },
    { "DCS_HEAD", 4, "DCS_FEET", 2 },
    { "QCS_HEAD", 3, "DCS_COLLAR", 4 },
    { "DCS_JERSEY", 3, "QCS_FEET", 3 },
    { "DCS_HEAD", 5, "DCS_COLLAR", 6 },
    { "QCS_FACE", 3, "DCS_COLLAR", 5 },
    { "DCS_HEAD", 6, "DCS_FEET", 3 },
}

local function box(least, most, treat)
    local contents = { _DoggieDollarsMin = least, _DoggieDollarsMax = most, _Focus = 0, _Boost = 0, _Agility = 0, _Power = 0 }
    if treat then contents["_" .. treat] = 1 end
    return contents
end

-- The plain boxes, from poor to rich. A game has three neighbours of this list, further down as the season goes.
local BOXES = {
    box(10, 25), box(5, 15, "Focus"), box(5, 15, "Boost"), box(25, 50),
    box(15, 30, "Agility"), box(15, 30, "Power"), box(50, 100), box(30, 60, "Boost"),
}

local levels = {}
for game, prize in ipairs(PRIZES) do
    local first = (game - 1) // 2
    levels[game] = {
        _Number = game, _NumItemBoxes = 3,
        _TopTierItemType = prize[1], _TopTierItemNumber = prize[2],
        _LowerTierItemType = prize[3], _LowerTierItemNumber = prize[4],
        BoxIDLevel = { { _id = first }, { _id = first + 1 }, { _id = first + 2 } },
    }
end

local function cursor(r, g, b)
    local function color(level) return ("%g, %g, %g"):format(r * level, g * level, b * level) end
    return { Ambient = color(0.8), Diffuse = color(1), ArrowAlpha = 0.8 }
end

local function treats(count) return { _Focus = count, _Boost = count, _Agility = count, _Power = count } end

local timers = {}
for name, seconds in pairs {
    FirstTeamName = 5.2, Versus = 6.6, SecondTeamName = 8, PlaySelectDelay = 1, EffectDelay = 0.5,
    MusicDelay_PlayEnd = 0.5, ConversionDelay = 0.05, ConversionRunPassDelay = 0.3,
    WinDelay = 3.5, LoseDelay = 0.5, ResultsDelay = 0.02, ResultsDelay2 = 2,
} do
    timers[name] = { _Time = seconds }
end

sheet.writeTuning("TuningData.xml", nil, {
    DirectionalCursor = { EllipseHeight = 175, EllipseWidth = 290, EllipseDepth = 500 },
    -- The lessons call the users' bones blue, red, yellow and purple.
    CursorData = {
        ColorSet = { cursor(0.15, 0.55, 1), cursor(1, 0.25, 0.2), cursor(1, 0.85, 0.2), cursor(0.75, 0.35, 1) },
        ShadowScale = 1.15,
    },
    Autopilot = { ModifierLockTime = 0.5, TargetMaxLeadDist = 5, TargetMinScaleDist = 1.5, TargetMaxScaleDist = 10 },
    -- Mouse counts in the frame of the flick: Z is up the screen, Y across it.
    KickMeterUserWiiMoteThresholds = { MediumZ = 24, ManlyZ = 42, MaxZ = 120, MediumY = 60, ManlyY = 120, MaxY = 200 },
    ObstacleTuning = {
        ArfBaseAccumRate = 0.5, MaxDecisionTurn = 65, DecisionTriggerAngle = 10, IrAngleMult = 45,
        MinPathJoinAngle = 20, MaxPathJoinAngle = 45, DecisionLeadTime = 0.4, DefDeviationAngle = 30,
        DefPathPointRadius = 0.4, DefRunLockDist = 1.8,
    },
    PickupData = { Level = levels, Box = BOXES },
    ExhibitionTreatLevelAmounts = { LevelNone = treats(0), LevelSome = treats(1), LevelLots = treats(3) },
    HudUI = { JumpMeter = { JarThresh = 0.25, MaxThrobRate = 22.1, BaseThrobRate = 5.33 } },
    VOTimers = timers,
})

local BAR = { PercFullRed = 40, PercFullYellow = 65, PercFullGreen = 100 }

sheet.writeTuning("GlobalShellTuning.xml", { Chart_Values = {
    Character_Graphs = BAR,
    Ball_Graphs = sheet.merge(BAR, { MinGraphValue = 5, ValueBetweenStates = 33 }),
    Character_Stats = { Stat1 = 60, Stat2 = 60, Stat3 = 60, Stat4 = 60 },
} })
