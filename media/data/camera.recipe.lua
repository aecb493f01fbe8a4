-- CameraTuning.xml: where the match's camera stands in each of its views, and how fast it gets there.
-- Lengths are world units, but "DownfieldDist", "DetectDist", "AimDist", "Lead", "SidelineLimit" and the field goal's
-- are yards. A speed factor is the share of the remaining way that the camera covers in a frame.
local xml = require "lib.xml"

local VALUES = {
    -- Every view.
    CameraMinHeight = 150,
    ViewpointHeight = 40,
    SidelineLimit = -4,
    DfAimDist = 10,
    DistCamToViewpoint = 0.6,

    -- Behind the quarterback.
    QbCloseViewPivotYdelta = 410,
    QbCloseViewPivotYdeltaEPKick = 260,
    QbCloseDistBehind = 720,
    QbCloseDistBehindEPKick = 860,
    QbCloseDistSide = 90,
    PreCadenceAddX = 0,
    PreCadenceAddY = 0,
    PreCadenceAddZ = 0,
    QbDownfieldDist = 5,
    ExtraQbCameraTime = 0.6,

    -- Keeping the players around him in view.
    QBMultiTargetHeightAddMax = 420,
    QBMultiTargetScreenBorderX = 0.04,
    QBMultiTargetScreenBorderY = 0.1,
    QBMultiTargetUserCharDetectDist = 35,
    QBMultiTargetAllyDetectDist = 30,

    -- The ball in the air.
    InAirTravelRatio = 0.4,
    InAirMaxHeight = 620,
    InAirMinHeight = 480,
    InAirClimbTime = 1,
    ExtraInAirCameraTime = 0.6,
    KickoffEndSettleInTime = 0.8,
    FieldGoalDistBack = 11,
    FieldGoalDistAbove = 7,
    ThrowTransitionSpeedFactor = 0.08,

    -- Behind the ball carrier.
    DogViewPivotYdelta = 400,
    DogDistBehind = 960,
    DogDownfieldDist = 6,
    DogViewPointLead = 4,
    DogTerrainCheckLead = 5,
    DogGndAdjPct = 0.5,
    DogGndAdjMin = -100,
    DogGndAdjMax = 200,
    ReceiverDefenderReactDist = 800,
    ReceiverNoDefendersScale = 0.75,
    ReceiverDefenderScaleChangeRate = 0.04,
    RcvrTurningLocOffset = 6,
    RcvrTurningViewpointOffset = 4,
    RcvrSprintHeightScale = 0.9,
    RcvrSprintZoomScale = 0.9,
    RcvrJumpHeightScale = 1.3,
    CatchTransitionSpeedFactor = 0.14,
    JukeDuration = 0.3,
    JukeRecoverDuration = 0.4,

    -- Swinging round to a new carrier, and keeping what is near him in view.
    SlerpDuration = 0.9,
    MultiTargetHeightAddMax = 200,
    MultiTargetScreenBorderX = 0.06,
    MultiTargetScreenBorderY = 0.1,
    MultiTargetPrimaryScreenBorderX = 0.25,
    MultiTargetPrimaryScreenBorderY = 0.25,
    MultiTargetPrimaryTargetExtraWeight = 4,
    MultiTargetCamHeightGran = 10,
    MultiTargetLocAccelMax = 400,
    MultiTargetViewAccelMax = 400,
    MultiTargetEvaluationDelay = 0.5,
    MultiTargetCantFitAbort = 0,
    MultiTargetUserCharDetectDist = 18,
    MultiTargetObstacleDetectDist = 9,
    MultiTargetNPCDetectDist = 8,
    MultiTargetAllyDetectDist = 6,
    MultiTargetPursuer1DetectDist = 12,
    MultiTargetPursuer2DetectDist = 9,
    MultiTargetPursuer3DetectDist = 7,
    MultiTargetLaggingAllyDetectDist = 4,

    -- Circling the end of a play.
    TD_ViewPivotYdelta = 60,
    Tackle_ViewPivotYdelta = 40,
    TD_DistAbove = 190,
    Tackle_DistAbove = 250,
    TD_TurnRate = 24,
    TD_ZoomRate = 60,
    TD_ZoomMaxDist = 650,
    TD_TransitionSpeedFactor = 0.1,
}

-- The file must have these too, but no view uses their values.
local UNUSED = {
    "DfPercentTowardCenter", "QbDelayTimeInit", "QbAccelTimeInit", "QbTransitionSpeedFactor",
    "ThrowDelayTimeInit", "ThrowAccelTimeInit", "KickoffInitialForwardOffset", "CatchDelayTimeInit",
    "CatchAccelTimeInit", "CatchTransitionDefSpeedFactor", "MultiTargetVistaHighDetectDist",
    "MultiTargetVistaMediumDetectDist", "MultiTargetDisabledCharDetectDist", "MultiTargetVistaLowDetectDist",
    "TD_DistAway", "TD_DelayTimeInit", "TD_AccelTimeInit", "DefPreCatchTransitionSpeedFactor",
    "DefPreCatchDistBehind", "DefPreCatchPivotYdelta", "DbgVpHeight", "DbgTransSpd", "DbgRotSpd",
}

-- The order in which the runner view finds room for its targets, from 0.
local PRIORITIES = {
    MultiTargetUserCharDetectDist = 0,
    MultiTargetPursuer1DetectDist = 1,
    MultiTargetPursuer2DetectDist = 1,
    MultiTargetPursuer3DetectDist = 1,
    MultiTargetObstacleDetectDist = 2,
    MultiTargetAllyDetectDist = 3,
    MultiTargetNPCDetectDist = 4,
    MultiTargetDisabledCharDetectDist = 5,
    MultiTargetLaggingAllyDetectDist = 6,
    MultiTargetVistaHighDetectDist = 7,
    MultiTargetVistaMediumDetectDist = 8,
    MultiTargetVistaLowDetectDist = 9,
}

local function tuningFor(controlType)
    local element = { "CameraTuningData", ControlType = controlType }
    local function add(name, value) element[#element + 1] = { "m_f" .. name, Priority = PRIORITIES[name], value } end
    for name, value in pairs(VALUES) do add(name, value) end
    for _, name in ipairs(UNUSED) do add(name, 0) end
    return element
end

xml.write("CameraTuning.xml", { "Camera", Type = "CameraTuning", Version = 1, tuningFor "Pointer", tuningFor "IR" })
