-- How the computer decides. "Perc" values are percentages, but PercCatchUp and "ChanceTo" values run from 0 to 1.
-- "BC" is the ball carrier and a "prop" is an obstacle.
local merge = require("data.tuning.sheet").merge

local mind = {}

-- Defense.
local function chase(percent) return { PercTargetBC = percent, PercTargetNonBC = 100 - percent } end

mind.IF_OPPONENT_HAS_BALL = {
    ClosestAllyToBC = chase(100), SecondClosest = chase(100), ThirdClosest = chase(85), NotClosestAlly = chase(70),
    TargetTimer = { Wait_ForceTargetBC = 1.5 },
    UnactivatedAgility = { PropCheckRadius = 15, PercHighestProp = 60, PercLowestProp = 30 },
    PreThrow = { PercCatchUp = 0.2 },
    INTERCEPTION = { PercThrowToDef = 8, RadiusCheck = 5 },
    TipTarget = { TipToOff = 0.35, TipToDef = 0.25, TipToNone = 0.4 },
}

local CRITTERS = { PercAvoid = 55, PercPursue = 5, PercIgnore = 40 }
local EVASION = { PercEvadeGood = 40, PercEvadeRandom = 30, PercEvadeNone = 30 }

mind.DSDD_Checks = {
    Quarterback = { ThreatRadius = 2.5, PercThrow = 55, PercIgnore = 45 },
    VsCritters = { ThreatRadius = 4 }, VsCrittersAsBC = CRITTERS, VsCrittersAsNonBC = CRITTERS,
    EvasionAsBC = EVASION, EvasionAsNonBC = EVASION,
    CourseCorrectEvasion = { PercCourCorr = 50, MaxCourCorr = 2 },
    PostReception = { WaitBeforeTackle = 0.5 },
    Tackle = { PercTackleGood = 65, PercTackleWait = 25, PercTackleBad = 10, TackleWait = 0.5 },
    Tackle_VsResistant = { PercTackleGood = 55, PercTackleWait = 45, TackleWait = 0.8 },
    VsMovingQB = { PercSack = 55, PercSack_InLine = 70, DistToMissBy = 2 },
    AutoTackle = { Timer = 0.5 },
    ["Lock-On"] = { PercLockOn = 80, PercWait = 20, WaitTime = 0.5 },
}

-- Running and blocking.
mind.IF_SELF_HAS_BALL = {
    IntendedReceiver = { PercTargetQBProp = 70, PercDoNotTargetProp = 30 },
    ActiveAgilityOrPower = { PercSearchEligibleOnly = 70, PercSearchAny = 30 },
    FacingWrongWay = { TimeBeforeCorrect = 0.8 },
}
mind.AVOIDANCE_Checks = { ActiveOpponents = { RadiusSearch = 4 } }
mind.DOWNFIELD_Checks = { OpponentSearch = { SearchDistance = 4.5, FrontalCone = 70 }, WiggleRoom = { DegreesAllowed = 10 } }
mind.PROP_USE_Checks = {
    BehindSelf = { DistUpfield = 1.5 },
    Else = { Cooldown = 0.5 },
    PropSearch = { DownfieldSearch = 18, DownfieldCone = 110, PercSearchEligibleOnly = 100 },
    FoundProps = { PercHighestProp = 50, PercLowestProp = 10, PercRandomProp = 25, PercNoTargetProp = 15 },
    FoundZero = { FrontalCone = 120 },
}
mind.CATCH_BALL_Checks = { BallApproaching = { PercJumpEarly = 5, PercJumpNormal = 30, PercJumpLate = 5, PercNoJump = 60 } }
mind.WHIMSY_Checks = {
    BallCarrier = { PercWhimsy = 5, PercIgnore = 95 },
    NonBallCarrier = { PercWhimsy = 15, PercIgnore = 85 },
}
mind.TARGETING_ON_OFFENSE_Checks = {
    Cooldowns = { WaitAfterNewTarget = 1, WaitBetweenChecks = 0.3 },
    ScreenForBC = { MaxSlots = 2 },
    CanScreenClosest = { PercPursue = 60, PercScreen = 40 },
    CanScreenSecondClosest = { PercPursue = 70, PercScreen = 30 },
    SearchAroundBC = { SearchRadius = 10 },
    ClosestToThreat = { PercClosestToBC = 70, PercSecClosestToBC = 15, PercClosestToSelf = 15 },
    NotClosestToThreat = { PercClosestToBC = 25, PercSecClosestToBC = 35, PercClosestToSelf = 40 },
    FollowBC = { FollowBCMin = 2, FollowBCMax = 5, FollowBCCone = 90 },
    FollowBC_Screen = { ScreenMin = 2, ScreenMax = 4, ScreenCone = 70 }, -- must come right after FollowBC
}

-- The quarterback.
local MISHAPS = { PercQBRun = 4, PercShank = 2, PercFumble = 2 }
local SPREAD = { PercThrowOne = 45, PercThrowTwo = 35, PercThrowThree = 20 }

mind.RECEIVER_THROW_Checks = {
    HaveTreat_TargetingProp = merge(MISHAPS,
        { PercThrowTreat = 60, PercThrowClosest = 10, PercThrowFarthest = 6, PercThrowRandom = 16 }),
    HaveTreat = merge(MISHAPS, { PercThrowTreat = 60, PercThrowRandom = 32 }),
    TargetingProp = merge(MISHAPS, { PercThrowClosest = 40, PercThrowFarthest = 12, PercThrowRandom = 40 }),
    NotTargetingProp = merge(MISHAPS, { PercThrowOne = 42, PercThrowTwo = 32, PercThrowThree = 18 }),
    MaxPerPossession = { MaxQBRun = 2, MaxShank = 1, MaxFumble = 1 },
}
mind.QB_SACK_Checks = {
    HumanChoseSackAgain = { SpookedDuration = 2, PercThrowOne = 75, PercThrowTwo = 20, PercThrowThree = 5 },
    CPUSackedTwoOrMoreInGame = { PercThrowOne = 65, PercThrowTwo = 25, PercThrowThree = 10 },
    CPUSackedOnceInGame = SPREAD,
    Else = SPREAD,
}
mind.TARGETING_AS_QB_Checks = {
    HavePropList = { PercHighestProp = 30, PercLowestProp = 5, PercRandomProp = 20, PercNoProp = 45 },
}
mind.QB_PROP_LIST_Checks = {
    NearEndzone = { DistToEndzone = 12, DownfieldCone = 60 },
    CPUPass = { DistPropSearch = 32, DownfieldCone = 90 },
    CPURun = { DistPropSearch = 20, DownfieldCone = 110 },
}

-- Calling plays. A "good" play is one that beats what the other side has called.
local function guess(good, blitz)
    return { PercGoodPlay = good, PercBadPlay = 100 - good - (blitz or 0), PercSack = blitz }
end

local function try(kick, fake)
    local play = 100 - kick - fake
    return { PercKick = kick, PercFakeKick = fake, PercRunPass = play, PercRun = play / 2, PercPass = play / 2 }
end

local function fourthDown(punt, fake, pass)
    local play = 100 - punt - fake
    return { PercPunt = punt, PercFakePunt = fake, PercRunPass = play, PercPass = pass, PercRun = play - pass }
end

mind.PLAY_SELECT_Checks = {
    Else = guess(40, 20), CPUNotTrySack = guess(45, 12), SackType = guess(55),
    UserSacks = guess(50), UserSacksAgain = guess(70),
    OppPuntFarFromEZ = merge(guess(90), { DistToEndzone = 50 }), OppPuntOnFourth = guess(25), OppPuntAnywhere = guess(60),
    OppFakePunt = guess(45, 10), OppFakePunt1 = guess(55, 15), OppFakePunt2 = guess(65, 25),
    OppConversionKick = guess(90), OppFakeKick = guess(45, 10), OppFakeKick1 = guess(60, 20),
    CPUWinning = try(75, 5), CPULosing = try(55, 8), CPULosingBig = try(20, 10),
    CPUKick = { PercScore = 82, MinDelay = 0.6, MaxDelay = 1.3 },
    LastChanceCloseFirstDown = merge(fourthDown(20, 8, 32), { DistFromDown = 4 }),
    LastChanceCloseEZ = merge(fourthDown(0, 0, 70), { DistFromEZ = 35 }),
    LastChanceElse = { PercRunPass = 20, PercPunt = 72, PercFakePunt = 8 },
}

-- What keeps a user from leaning on one play.
local function repetition(inGame, inPossession, interceptions)
    return {
        IfSelect_Game = inGame, IfSelect_Poss = inPossession, CD_per_QT = 2,
        PercThrowToDef = interceptions, PercCatchUp = 0.5, ChanceToCatch = 0.4, ChanceToTip = 0.25,
    }
end

mind.TOO_MUCH_PLAY_SELECT = {
    IfExhibition = repetition(10, 4, 20),
    ["IfSeason1-3"] = repetition(12, 5, 15), ["IfSeason4-6"] = repetition(10, 4, 20),
    ["IfSeason7-9"] = repetition(8, 3, 28), ["IfSeason10-12"] = repetition(6, 3, 35),
}
mind.TOO_MUCH_BLITZ = {
    Blitz_Limit = { Amt_per_QT = 3 },
    Blitz_OffChecks = { PercThrowToDef = 0, ChanceToCatch = 0.9, ChanceToTip = 0 },
    Blitz_DefChecks = { PercCatchUp = 0, ChanceToCatch = 0.01, ChanceToTip = 0.05, PercSack = 20, PercSack_InLine = 30 },
}

-- Treats and special balls.
mind.ACTIVATE_TREAT_Checks = {
    OnScreenCheck = { DistFromBall = 15 },
    PowerTreat = { DistToOpponent = 4, FrontalCone = 140 },
    BoostTreat = { MaxSecWait = 1.2 },
    AgilityTreat = { DistToProp = 6 },
}
mind.SPECIAL_BALL_Checks = {
    CurrentNotDestroyed = { PercKeepUsing = 80, PercUseDefault = 20 },
    CurrentDestroyed = { PercKeepUsing = 25, PercUseDefault = 75 },
    HaveSpecials = { PercUseSpecial = 75, PercUseDefault = 25 },
}
mind.CHOOSE_TREAT_Checks = {
    EitherTeamPass = { PercIncreaseToBoost = 20, PercIncreaseToPower = 20 },
    OffenseRun = { PercIncreaseToFocus = 20 },
    Surplus = { PercIncreaseToSurplus = 20 },
}
mind.THROW_TREAT_Checks = {
    VsSpecialPlay = { PercTreat = 5 },
    NearEndzone = { DistToEndzone = 20, PercTreatOffense = 25, PercTreatDefense = 10 },
    FourthQuarter = { PercTreatOffense = 100, PercTreatIfNoTreatBefore = 25, PercTreatIfTreatBefore = 25 },
    SurplusTreats = { InventoryTreats = 3, PercTreatOffense = 70, PercTreatIfNoTreatBefore = 20 },
    Else = { PercTreatOffense = 40, PercTreatDefense = 40 },
}

-- The season's difficulty files raise these.
local NO_TREATS = { Focus = 0, Boost = 0, Agility = 0, Power = 0, RANDOM = 0 }
mind.CPU_TREATS_in_SEASON = { StartOf_1 = NO_TREATS, StartOf_2 = NO_TREATS, StartOf_3 = NO_TREATS, StartOf_4 = NO_TREATS }
mind.CPU_BALLS_in_SEASON = { StartOf_Game = { Ball_2 = 0, Ball_3 = 0, Ball_4 = 0 } }

return mind
