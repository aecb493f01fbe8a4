// The designer's values for every camera view, from "CameraTuning.xml". They have no built-in defaults and
// outlive the match. Distances are world units; those named "DownfieldDist", "DetectDist" and "Lead" are
// yards.
#pragma once

#include <array>

/// What the runner view looks for, to keep it in the picture beside the ball carrier.
enum class CameraTargetKind
{
    VistaHigh,
    UserCharacter,
    Obstacle,
    NPC,
    Ally,
    Pursuer,
    VistaMedium,
    DisabledCharacter,
    LaggingAlly,
    VistaLow,
    None
};

struct CameraTuningData
{
    static constexpr int NUM_TUNING_VARIABLES = 99;
    static constexpr int NUM_PRIORITIES = 10;

    CameraTuningData() { m_aePriorities.fill(CameraTargetKind::None); }

    static const CameraTuningData& Get();
    /// Applies the file's values for the current control scheme.
    static void Initialize();
    /// Applies those of one "ControlType". What the file does not name keeps its value.
    void LoadFromXML(const char* pcControlType);

    /// The kinds of target, in the order in which they get their place in the picture.
    std::array<CameraTargetKind, NUM_PRIORITIES> m_aePriorities;

    // Every view.
    float m_fCameraMinHeight = 0.0f;
    float m_fViewpointHeight = 0.0f;
    float m_fSidelineLimit = 0.0f;
    float m_fDfAimDist = 0.0f;
    float m_fDistCamToViewpoint = 0.0f;

    // Behind the quarterback.
    float m_fQbCloseViewPivotYdelta = 0.0f;
    float m_fQbCloseViewPivotYdeltaEPKick = 0.0f;
    float m_fQbCloseDistBehind = 0.0f;
    float m_fQbCloseDistBehindEPKick = 0.0f;
    float m_fQbCloseDistSide = 0.0f;
    float m_fPreCadenceAddX = 0.0f;
    float m_fPreCadenceAddY = 0.0f;
    float m_fPreCadenceAddZ = 0.0f;
    float m_fQbDownfieldDist = 0.0f;
    float m_fExtraQbCameraTime = 0.0f;

    // Keeping the players around him in view.
    float m_fQBMultiTargetHeightAddMax = 0.0f;
    float m_fQBMultiTargetScreenBorderX = 0.0f;
    float m_fQBMultiTargetScreenBorderY = 0.0f;
    float m_fQBMultiTargetUserCharDetectDist = 0.0f;
    float m_fQBMultiTargetAllyDetectDist = 0.0f;

    // The ball in the air.
    float m_fInAirTravelRatio = 0.0f;
    float m_fInAirMaxHeight = 0.0f;
    float m_fInAirMinHeight = 0.0f;
    float m_fInAirClimbTime = 0.0f;
    float m_fExtraInAirCameraTime = 0.0f;
    float m_fKickoffEndSettleInTime = 0.0f;
    float m_fFieldGoalDistBack = 0.0f;
    float m_fFieldGoalDistAbove = 0.0f;
    float m_fThrowTransitionSpeedFactor = 0.0f;

    // Behind the ball carrier.
    float m_fDogViewPivotYdelta = 0.0f;
    float m_fDogDistBehind = 0.0f;
    float m_fDogDownfieldDist = 0.0f;
    float m_fDogViewPointLead = 0.0f;
    float m_fDogTerrainCheckLead = 0.0f;
    float m_fDogGndAdjPct = 0.0f;
    float m_fDogGndAdjMin = 0.0f;
    float m_fDogGndAdjMax = 0.0f;
    float m_fReceiverDefenderReactDist = 0.0f;
    float m_fReceiverNoDefendersScale = 0.0f;
    float m_fReceiverDefenderScaleChangeRate = 0.0f;
    float m_fRcvrTurningLocOffset = 0.0f;
    float m_fRcvrTurningViewpointOffset = 0.0f;
    float m_fRcvrSprintHeightScale = 0.0f;
    float m_fRcvrSprintZoomScale = 0.0f;
    float m_fRcvrJumpHeightScale = 0.0f;
    float m_fCatchTransitionSpeedFactor = 0.0f;
    float m_fJukeDuration = 0.0f;
    float m_fJukeRecoverDuration = 0.0f;

    // Swinging round to a new carrier, and keeping what is near him in view.
    float m_fSlerpDuration = 0.0f;
    float m_fMultiTargetHeightAddMax = 0.0f;
    float m_fMultiTargetScreenBorderX = 0.0f;
    float m_fMultiTargetScreenBorderY = 0.0f;
    float m_fMultiTargetPrimaryScreenBorderX = 0.0f;
    float m_fMultiTargetPrimaryScreenBorderY = 0.0f;
    float m_fMultiTargetPrimaryTargetExtraWeight = 0.0f;
    float m_fMultiTargetCamHeightGran = 0.0f;
    float m_fMultiTargetLocAccelMax = 0.0f;
    float m_fMultiTargetViewAccelMax = 0.0f;
    float m_fMultiTargetEvaluationDelay = 0.0f;
    float m_fMultiTargetCantFitAbort = 0.0f;
    float m_fMultiTargetUserCharDetectDist = 0.0f;
    float m_fMultiTargetObstacleDetectDist = 0.0f;
    float m_fMultiTargetNPCDetectDist = 0.0f;
    float m_fMultiTargetAllyDetectDist = 0.0f;
    float m_fMultiTargetPursuer1DetectDist = 0.0f;
    float m_fMultiTargetPursuer2DetectDist = 0.0f;
    float m_fMultiTargetPursuer3DetectDist = 0.0f;
    float m_fMultiTargetLaggingAllyDetectDist = 0.0f;

    // Circling the end of a play.
    float m_fTD_ViewPivotYdelta = 0.0f;
    float m_fTackle_ViewPivotYdelta = 0.0f;
    float m_fTD_DistAbove = 0.0f;
    float m_fTackle_DistAbove = 0.0f;
    float m_fTD_TurnRate = 0.0f;
    float m_fTD_ZoomRate = 0.0f;
    float m_fTD_ZoomMaxDist = 0.0f;
    float m_fTD_TransitionSpeedFactor = 0.0f;
};
