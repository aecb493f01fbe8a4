-- What each ball does for whoever carries it, as the catalogue promises, and how fast it wears out.
local sheet = require "data.tuning.sheet"
local merge, plus, times = sheet.merge, sheet.plus, sheet.times

-- Each gift takes its strength: 1 is easily felt.
local GIFTS = {}

function GIFTS.speed(k) return { Speed = { RunningSpeed = times(1 + 0.1 * k) } } end
function GIFTS.hands(k) return { Catch = { ChanceToCatch = plus(0.25 * k) } } end
function GIFTS.distance(k) return { Throw = { Long = { MaxDist = plus(10 * k), ChanceToThrowAccurate = plus(0.1 * k) } } } end

function GIFTS.accuracy(k)
    local truer = { ChanceToThrowAccurate = plus(0.15 * k), InaccurateThrowMaxArc = times(1 - 0.25 * k) }
    return { Throw = { Short = truer, Medium = truer, Long = truer } }
end

function GIFTS.soft(k)
    local short = { Throw = { Short = { ChanceToThrowAccurate = 1 }, Long = { MaxDist = times(0.8) } } }
    return merge(GIFTS.hands(1.3 * k), short)
end

function GIFTS.safe(k)
    local rarer = times(1 - 0.8 * k)
    return {
        Defense_Catch = { ChanceToCatch = rarer },
        IF_OPPONENT_HAS_BALL = { INTERCEPTION = { PercThrowToDef = rarer }, IntendedInterception = { ChanceToCatch = rarer } },
    }
end

function GIFTS.treats(k)
    local longer = { Duration = times(1 + 0.6 * k) }
    return { TreatPerformance = { Boost = longer, Power = longer, Agility = longer } }
end

function GIFTS.footing(k)
    local rarer = times(1 - 0.7 * k)
    return { Collision_SelfFall = { IfSelfBC = {
        PercFall_VsSmall = rarer, PercFall_VsMed = rarer, PercFall_VsLarge = rarer, PercFall_VsNPC = rarer,
    } } }
end

-- Hit points are those of the fresh ball; worn, it has half as many again. A ball that is not listed here
-- has no gift and never wears.
local SPECIALS = {
    Ball_BunnySlipper = { hitPoints = 60, gifts = { soft = 1 } },
    Ball_OldBoot = { hitPoints = 80, gifts = { soft = 0.9 } },
    Ball_RawHideBone = { hitPoints = 70, gifts = { safe = 1 } },
    Ball_HamBone = { hitPoints = 50, gifts = { hands = 1 } },
    Ball_RubberDuck = { hitPoints = 60, gifts = { speed = 1 } },
    Ball_BumbleBuzzer = { hitPoints = 60, gifts = { speed = 1 } },
    Ball_LuckyStick = { hitPoints = 30, gifts = { speed = 1.4 } },
    Ball_RubberChicken = { hitPoints = 60, gifts = { distance = 1 } },
    Ball_Coconut = { hitPoints = 80, gifts = { treats = 1 } },
    Ball_Hedgehog = { hitPoints = 70, gifts = { treats = 1 } },
    Ball_Pie = { hitPoints = 50, gifts = { treats = 1.3 } },
    Ball_DartBall = { hitPoints = 30, gifts = { distance = 1.2, accuracy = 1.2 } },
    Ball_Rope = { hitPoints = 80, gifts = { footing = 1 } },
    Ball_FireTorch = { hitPoints = 50, gifts = { distance = 1.2, accuracy = 1.2 } },
    Ball_Frisbee = { hitPoints = 70, gifts = { accuracy = 1.4 } },
    Ball_Pizza = { hitPoints = 50, gifts = { accuracy = 1.2, speed = 0.7 } },
    Ball_Saturn = { hitPoints = 70, gifts = { distance = 1.8 } },
    Ball_JewelFrisbee = { hitPoints = 70, gifts = { distance = 1 } },
    Ball_Platter = { hitPoints = 70, gifts = { distance = 1 } },
    Launcher_ChuckIt = { hitPoints = 60, gifts = { distance = 1.5, accuracy = 1.4 } },
    Launcher_JewelChuckIt = { hitPoints = 60, gifts = { distance = 1.5, accuracy = 1.4 } },
    Launcher_TennisRacket = { hitPoints = 60, gifts = { distance = 1.5, accuracy = 1.4 } },
    Launcher_Guitar = { hitPoints = 60, gifts = { distance = 1.7 } },
    Launcher_JumboBat = { hitPoints = 60, gifts = { distance = 1.7 } },
    Launcher_WiffleBat = { hitPoints = 110, gifts = { distance = 1.6 } },
}

local TOY_WEAR = {
    QBThrow = { 1, 2 }, SmCatch = { 1, 3 }, MedCatch = { 2, 4 }, LgCatch = { 3, 6 },
    SmPickUp = { 1, 2 }, MedPickUp = { 1, 3 }, LgPickUp = { 2, 4 }, IncompleteReception = { 2, 5 },
    Dog_BCTackled = { 2, 5 }, QB_BCTackled = { 2, 4 }, QB_Fumble = { 4, 8 }, LandsInWater = { 5, 10 },
}

-- A launcher only spends its ammunition.
local LAUNCHER_WEAR = { QBThrow = { 10, 10 } }

local function wear(hitPoints, damages)
    local section = { HP = hitPoints }
    for event in pairs(TOY_WEAR) do
        local range = damages[event] or { 0, 0 }
        section[event] = { MinDmg = range[1], MaxDmg = range[2] }
    end
    return { BALLS_AND_LAUNCHERS = section }
end

local balls = { everlasting = wear(100, {}) }

-- The modify-data of a ball, fresh (state 0) or worn (state 1).
function balls.tuning(name, state)
    local special = SPECIALS[name]
    if not special then return balls.everlasting end

    local strength, hitPoints = state == 0 and 1 or 0.6, special.hitPoints // (state + 1)
    local tuning = wear(hitPoints, name:find("^Launcher") and LAUNCHER_WEAR or TOY_WEAR)
    for gift, amount in pairs(special.gifts) do tuning = merge(tuning, GIFTS[gift](amount * strength)) end
    return tuning
end

return balls
