-- How every character moves, collides and handles the ball, before its size class and its own ratings.
-- The chances of this file run from 0 to 1, whatever their names say.
local merge = require("data.tuning.sheet").merge

local body = {}

body.Speed = {
    RunningSpeed = 5.5, RunningAcceleration = 11, RunningDeceleration = 16,
    LungingSpeed = 8.4, RollingSpeed = 6.5,
    Lunge_Modifer_wBoostTreat = math.deg(1.25), -- a factor, but read as an angle
    WalkRatio = 0.45, RunWalkThreshold = 0.6, RunSprintThreshold = 1.18, SprintRatio = 1.3, SprintTime = 1.5,
    CheatRatio = 2.2, CheatAcceleration = 30, CheatDeceleration = 30,
    RunUphillSpeedModifier = 0.8, RunUphillAccelModifier = 0.8, UphillMinAffectAngle = 6, UphillMaxAffectAngle = 30,
    RunDownhillSpeedModifier = 1.15, RunDownhillAccelModifier = 1.2,
    DownhillMinAffectAngle = 6, DownhillMaxAffectAngle = 30,
}

body.Turn = { TurnRate = 300, WalkTurnRateMult = 1.6, IrTurnRateMult = 1.2, ObstacleTurnRate = 540 }
body.Shadow = { CastShadow = "TRUE", _Radius = 0.6 }
body.Misc = {
    ResolveHeightWithRNode = "TRUE", MaxFrontRearGroundLean = 30, MaxLeftRightGroundLean = 15, BallDropOffset = 0.4,
}

-- A long run tires the carrier and spurs the chasers, so that a breakaway stays a race.
local function pace(start, stages)
    local role = { MoveSpeedModifier = start, MoveAccelModifier = 1, MoveDecelModifier = 1 }
    for i, stage in ipairs(stages) do
        role["WaitBeforeModifierNo" .. i + 1], role["MoveSpeedModifierNo" .. i + 1] = stage[1], stage[2]
    end
    return role
end

body.NERFING = {
    IfSelfBC = pace(1, { { 3, 0.97 }, { 6, 0.96 }, { 12, 0.93 } }),
    IfAllyBC = pace(1.02, { { 3, 1 }, { 6, 1 }, { 12, 1 } }),
    IfOpponentBC = pace(1, { { 2, 1.05 }, { 5, 1.06 }, { 10, 1.08 } }),
}

local function jump(height, lowest, farthestPeak, nearestPeak)
    return {
        MaxHeight = height, MinHeight = lowest, MaxDistanceAtPeak = farthestPeak, MinDistanceAtPeak = nearestPeak,
        GravityConst = 14, ClearancePct = 0.75, OntoPct = 0.9, LandShortBy = 0.3, ObsIntoAnimTime = 0.12,
    }
end

-- Type 0 is the hop of a running jump; obstacles take the least of the other three that will do.
-- The lowest height bounds a jump's speed, and so keeps a dog from skipping a stepping stone.
body.Jumps = { Jump = {
    merge(jump(0.9, 0.4, 2.1, 0.6), { _Type = 0 }),
    merge(jump(0.8, 0.3, 1.6, 0.35), { _Type = 1 }),
    merge(jump(1.2, 0.7, 2.05, 0.45), { _Type = 2 }),
    merge(jump(1.8, 1.4, 2.6, 0.5), { _Type = 3 }),
} }

-- A catch is rolled in every frame that the ball is within reach, which is two or so.
local function hands(catch, tip)
    return { ChanceToCatch = catch, ChanceToTip = tip, MaxTipRadius = 3, MinTipAirtime = 0.6, MaxTipAirtime = 1 }
end

body.Catch = hands(0.8, 0.05)
body.Offense_Catch_ExPt = hands(0.5, 0.08)
body.Defense_Catch = hands(0.09, 0.18)
body.IF_OPPONENT_HAS_BALL = { IntendedInterception = hands(0.6, 0.2) }

-- A long dive, a leap, and a hop for a ball that is nearly there.
body.JumpCatches = { Jump = {
    merge(jump(0.6, 0.3, 2.4, 0.8), hands(0.75, 0.15), { _Type = 0, MaxTriggerRadius = 6 }),
    merge(jump(0.8, 0.3, 1.8, 0.5), hands(0.85, 0.1), { _Type = 1, MaxTriggerRadius = 4 }),
    merge(jump(0.9, 0.4, 0.9, 0.2), hands(0.95, 0.05), { _Type = 2, MaxTriggerRadius = 2 }),
} }

local function throw(range, accurate, arc, wildArc)
    return {
        _MaxRange = range, MaxDist = range,
        ChanceToThrowAccurate = accurate, AccurateThrowArc = arc, InaccurateThrowMaxArc = wildArc,
    }
end

body.Throw = { Short = throw(12, 0.9, 3, 22), Medium = throw(22, 0.78, 2.5, 18), Long = throw(34, 0.62, 2, 14) }

-- Yards short of and beyond the returner's place, at the weakest and the strongest kick.
body.KICKS = { KickDepths = { DistInFront = 18, DistBehind = 4 }, PuntDepths = { DistInFront = 16, DistBehind = 2 } }

body.LungeTargeting = {
    MaxRadius = 2.1, WindowAngle = 40, MaxTurn = 35, MaxTargetTime = 0.45, MinSlowDownRatio = 0.5,
    FollowThresholds = { MatchSpeedDist = 1.2, SlowDownDist = 0.7 },
}

body.LockOnTargeting = {
    BC_is_Opp = { TargetDist = 60, TargetCone = 360, MaxRoll = 1.8, MaxLunge = 3.2 },
    BC_is_Ally = { TargetDist = 14, TargetCone = 220, MaxRoll = 1.8, MaxLunge = 3 },
    BC_is_Self = { TargetCone = 300, CritterAvoid = 1, DistractAvoid = 1, SearchCone = 90, SearchDist = 12 },
    Cooldowns = { LockOnWait = 0.2, ReTargetWait = 1, EvasionWait = 0.6 },
}

-- Angles count from head-on: within the bounce angle a runner is stopped, beyond the slide angle it slides by.
local function response(against, impact, bounce, slide)
    return {
        _Vs = against, ImpactPerc = impact,
        MinBounceAngleWalk = bounce * 0.4, MinBounceAngleRun = bounce, MinBounceAngleSprint = bounce * 1.3,
        MinSlideAngleWalk = slide * 0.6, MinSlideAngleRun = slide, MinSlideAngleSprint = slide * 1.1,
    }
end

body.CollResponses = { CollResponse = { response("Obstacle", 0.8, 10, 40), response("Character", 0.35, 18, 45) } }

local function falls(scale)
    return {
        PercFall_VsAlly = 0, PercFall_VsSmall = 0.3 * scale, PercFall_VsMed = 0.5 * scale,
        PercFall_VsLarge = 0.7 * scale, PercFall_VsQB = 0.3 * scale, PercFall_VsNPC = 0.2 * scale,
    }
end

body.Collision_SelfFall = {
    IfSelfBC = falls(1),
    IfAllyBC = merge(falls(0.4), { PercFall_VsBC = 0 }),
    IfOpponentBC = merge(falls(0.5), { PercFall_VsBC = 0.15 }),
    DiminshReturns = { IncidentalCollAdd = 0.1 },
}

local function knocks(scale)
    local common = {
        PercKnock_VsAlly = 0, PercKnock_VsSmall = 0.3 * scale, PercKnock_VsMed = 0.2 * scale,
        PercKnock_VsLarge = 0.1 * scale, PercKnock_VsQB = 0.6 * scale, PercKnock_VsNPC = 0.8,
    }
    return {
        IfOffense = merge(common, { PercKnock_VsAllyBC = 0 }),
        IfDefense = merge(common,
            { PercKnock_VsSmallBC = 0.7 * scale, PercKnock_VsMedBC = 0.55 * scale, PercKnock_VsLargeBC = 0.4 * scale }),
        Wait = { BeforeKnock = 0.8 },
    }
end

-- A user's dog is the resistant kind.
body.Collision_CauseFall = knocks(1)
body.Collision_CauseFall_VsResistant = knocks(0.6)

body.Walk_Fakeout = { Fakeout = 1, Cooldown = 2, PercFaked = 0.6, MaxFakeouts = 3 }
body.AutoTackleEvade = {
    Failing = { EvadeWindow = 0.6, PercFaked = 0.7 },
    Even = { EvadeWindow = 0.45, PercFaked = 0.5 },
    Successful = { EvadeWindow = 0.3, PercFaked = 0.3 },
}
body.JumpEvade = {
    Human_Idiot = { Delay_Invinc = 0.6 }, Human_Average = { Delay_Invinc = 0.45 },
    Human_Expert = { Delay_Invinc = 0.3 }, Human_Ninja = { Delay_Invinc = 0.2 },
    Cooldowns = { Successes = 2, Unsuccesses = 2 },
}

body.TreatPerformance = {
    Boost = { Duration = 4, BoostSpd = 1.4, BoostTurn = 1.2 },
    Power = { Duration = 3.5, PowerSpd = 1.05, PowerTurn = 1, SpdStack = 1 },
    Agility = { Duration = 10 },
    FocusPower = { RecoverTime = 0.7 }, -- how long anybody stays down
}

body.AUTOSWAP = {
    Delay = { CursorDelay = 0.4 },
    Swap = { OffscreenTime = 0.8, InactiveTime = 0.6 },
    Cooldown = { NoSwapTime = 1.5, NoSwapDist = 5 },
}

-- By TerrainType: the footstep sound; factors of speed, grip (speeding up and slowing down) and turning; the dust.
local GROUNDS = {
    { "Grass", 1, 1, 1, "grass" }, -- grass
    { "Sand", 1, 1, 1 }, -- dirt
    { "Sand", 0.92, 0.85, 1, "sand" }, -- sand
    { "Wood", 1.03, 1, 1 }, -- wood
    { "Stone", 1.04, 1.1, 1 }, -- stone
    { "Snow", 0.95, 0.85, 0.95, "snow" }, -- snow
    { "Stone", 1.1, 0.35, 0.55, "snow" }, -- ice
    { "Water", 0.8, 0.7, 0.9, "wr" }, -- mud
    { "Metal", 1.03, 1, 1 }, -- metal
    { "Grass", 0.97, 0.9, 1, "grass" }, -- leaves
    { "Wood", 1.3, 1.5, 0.5 }, -- slide
    { "Water", 0.82, 0.8, 0.9, "wr" }, -- shallow water
    { "Water", 0.55, 0.6, 0.7, "wr" }, -- deep water
    { "Wood", 1, 1, 1 }, -- the top of an obstacle
    { "Grass", 1, 1.1, 1 }, -- carpet
    { "Water", 0.55, 0.6, 0.7, "wr" }, -- deep mud
    { "Sand", 0.96, 0.9, 0.95, "sand" }, -- gravel
}

body.TerrainData = { Terrain = {} }
for i, ground in ipairs(GROUNDS) do
    local sound, speed, grip, turning, dust = table.unpack(ground)
    body.TerrainData.Terrain[i] = {
        _Type = i - 1, Sound = sound, MoveSpeedModifier = speed, MoveAccelModifier = grip, MoveDecelModifier = grip,
        TurnRateModifier = turning, WalkRatioModifier = 1, ParticleSuffix = dust,
    }
end

return body
