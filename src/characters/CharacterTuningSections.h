// The sections of a character's tuning record. Each member is named after its element in the tuning files.
// Lengths are in world units, angles in radians, times in seconds; "Perc" values are percentages, "BC" is the
// ball carrier and a "prop" is an obstacle.
#pragma once

#include <array>
#include <limits>
#include <numbers>

class TiXmlElement;

/// What a value holds until a file sets it.
constexpr float TUNING_UNSET = std::numeric_limits<float>::max();

/// Tuning files give lengths in metres, which the field treats as yards, and angles in degrees.
constexpr float UNITS_PER_METRE = 100.0f;
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.0f;

struct TurningData
{
    struct TurnPair
    {
        /// Reads one side's pair; "Above" must be there.
        void Parse(const TiXmlElement* pkElement);

        bool bAbove = true;
        float fAngle = 0.0f; ///< as written in the file
    };

    TurnPair kLeftTurn;
    TurnPair kRightTurn;
    float fTurnRate = std::numbers::pi_v<float>;
    float fIrTurnRateMult = 1.0f;
    float fWalkTurnRateMult = 2.0f;
    float fObstacleTurnRate = std::numbers::pi_v<float>;
};

struct ShadowTuning
{
    bool bCastShadow = true;
    float fRadius = 100.0f;
};

/// What one type of ground does to a runner.
struct TerrainTuning
{
    float fTurnRateModifier = 1.0f;
    float fMoveSpeedModifier = 1.0f;
    float fMoveAccelModifier = 1.0f;
    float fWalkRatioModifier = 1.0f;
    float fMoveDecelModifier = 1.0f;
    char szParticleSuffix[8] = "";
    char szSound[8] = "";
};

/// The odds of the computer's choice of ball and treat. No file sets them.
struct TreatChoiceOdds
{
    float fKeepSpecialBall = 80.0f;
    float fKeepSpentBall = 25.0f;
    float fUseSpecialBall = 75.0f;

    float fVsSpecialPlay = 5.0f;
    float fDistToEndzone = 20.0f; ///< yards
    float fFarOffense = 25.0f;
    float fFarDefense = 10.0f;
    float fFourthQuarterOffense = 100.0f;
    float fFourthQuarterDefenseAfterTreat = 25.0f;
    float fFourthQuarterDefense = 25.0f;
    int iSurplusKinds = 3; ///< holding more kinds than this is a surplus
    float fSurplusOffense = 70.0f;
    float fSurplusDefenseAfterTreat = 20.0f;
    float fSurplusDefense = 20.0f;
    float fElseOffense = 40.0f;
    float fElseDefense = 40.0f;

    float fPassBoostWeight = 20.0f;
    float fPassPowerWeight = 20.0f;
    float fVsRunFocusWeight = 20.0f;
    float fSurplusWeight = 20.0f;
};

/// Catching a ball, or tipping it back into the air. The chances run from 0 to 1.
struct CatchTuning
{
    /// The ordinary catch, before any file is read.
    static constexpr CatchTuning Default() { return {1.0f, 0.0f, 400.0f, 0.5f, 1.0f}; }

    float fChanceToCatch = TUNING_UNSET;
    float fChanceToTip = TUNING_UNSET;
    float fMaxTipRadius = TUNING_UNSET;
    float fMinTipAirtime = TUNING_UNSET;
    float fMaxTipAirtime = TUNING_UNSET;
};

/// One class of jump, between its lowest and its highest form.
struct JumpTuning
{
    /// Fills the derived values from the others.
    void ComputeDerived();
    /// Whether this jump can land on a surface that far above the take-off point and that far away.
    bool CanReach(float fHeight, float fDistance) const;

    float fMaxHeight = 1.0f;
    float fMinHeight = 0.5f;
    float fMaxDistanceAtPeak = 1.0f;
    float fMinDistanceAtPeak = 0.5f;
    float fGravityConst = 980.0f;
    float fClearancePct = 0.7f;
    float fOntoPct = 0.9f;
    float fLandShortBy = 0.0f;
    float fObsIntoAnimTime = 0.1f;

    // Derived.
    float fMaxUpSpeed = 0.0f;          ///< take-off speed of the high jump
    float fMinUpSpeed = 0.0f;          ///< take-off speed of the low jump
    float fTimeToPeak = 0.0f;          ///< of the high jump
    float fHighFarGroundSpeed = 0.0f;  ///< puts the high jump's peak at the greatest distance
    float fLowFarGroundSpeed = 0.0f;   ///< puts the low jump's peak at the greatest distance
    float fHighNearGroundSpeed = 0.0f; ///< puts the high jump's peak at the least distance
    float fLandFactor = 1.0f;          ///< landing distance over peak distance, for a jump onto something
    float fMaxLandDistance = 0.0f;
    float fMinLandDistance = 0.0f;

    // For jump catches.
    float fMaxTriggerRadius = 0.0f;
    CatchTuning kCatch = {1.0f, 0.0f, 3.0f, 0.5f, 1.0f};
};

/// A throw of one range.
struct ThrowTuning
{
    float fChanceToThrowAccurate = TUNING_UNSET;
    float fAccurateThrowArc = TUNING_UNSET;
    float fInaccurateThrowMaxArc = TUNING_UNSET;
    float fMaxDist = TUNING_UNSET;
    float fMaxRange = TUNING_UNSET;
};

/// Bouncing off or sliding along what was hit. Each angle a is held as cos(180 degrees - a).
struct CollResponseTuning
{
    float fImpactPerc = 0.3f;
    float fMinBounceAngleWalk = 0.0f;
    float fMinBounceAngleRun = 0.0f;
    float fMinBounceAngleSprint = 0.0f;
    float fMinSlideAngleWalk = 0.0f;
    float fMinSlideAngleRun = 0.0f;
    float fMinSlideAngleSprint = 0.0f;
};

/// How a lunge finds and follows its target.
struct LungeTargetingTuning
{
    struct FollowThresholds
    {
        float fMatchSpeedDist = TUNING_UNSET;
        float fSlowDownDist = TUNING_UNSET;
    };

    float fMaxRadius = TUNING_UNSET;
    float fWindowAngle = TUNING_UNSET;
    float fMaxTurn = TUNING_UNSET;
    float fMaxTargetTime = TUNING_UNSET;
    FollowThresholds kFollowThresholds;
    float fMinSlowDownRatio = TUNING_UNSET;
};

/// Speeds and accelerations; the ratios and thresholds are fractions of the running speed.
struct SpeedTuning
{
    float fRunningSpeed = TUNING_UNSET;
    float fLungingSpeed = TUNING_UNSET;
    float fRollingSpeed = TUNING_UNSET;
    float fRunningAcceleration = TUNING_UNSET;
    float fRunningDeceleration = TUNING_UNSET;
    float fSprintTime = TUNING_UNSET;
    float fWalkRatio = TUNING_UNSET;
    float fSprintRatio = TUNING_UNSET;
    float fCheatRatio = TUNING_UNSET;
    float fCheatAcceleration = TUNING_UNSET;
    float fCheatDeceleration = TUNING_UNSET;
    float fRunWalkThreshold = TUNING_UNSET;
    float fRunSprintThreshold = TUNING_UNSET;
    float fRunUphillSpeedModifier = TUNING_UNSET;
    float fRunUphillAccelModifier = TUNING_UNSET;
    float fUphillMinAffectAngle = TUNING_UNSET;
    float fUphillMaxAffectAngle = TUNING_UNSET;
    float fRunDownhillSpeedModifier = TUNING_UNSET;
    float fRunDownhillAccelModifier = TUNING_UNSET;
    float fDownhillMinAffectAngle = TUNING_UNSET;
    float fDownhillMaxAffectAngle = TUNING_UNSET;
    float fLunge_Modifer_wBoostTreat = TUNING_UNSET;
};

/// Locking on to an opponent, by who carries the ball.
struct LockOnTuning
{
    struct Reach
    {
        float fTargetDist = TUNING_UNSET;
        float fTargetCone = TUNING_UNSET;
        float fMaxRoll = TUNING_UNSET;
        float fMaxLunge = TUNING_UNSET;
    };

    struct CarrierSearch
    {
        float fTargetCone = TUNING_UNSET;
        float fCritterAvoid = TUNING_UNSET;
        float fDistractAvoid = TUNING_UNSET;
        float fSearchCone = TUNING_UNSET;
        float fSearchDist = TUNING_UNSET;
    };

    struct Cooldowns
    {
        float fLockOnWait = TUNING_UNSET;
        float fReTargetWait = TUNING_UNSET;
        float fEvasionWait = TUNING_UNSET;
    };

    Reach kBC_is_Opp;
    Reach kBC_is_Ally;
    CarrierSearch kBC_is_Self;
    Cooldowns kCooldowns;
};

/// The chance to fall over in a collision, by who carries the ball and who was hit.
struct SelfFallTuning
{
    struct AsCarrier
    {
        float fPercFall_VsAlly = TUNING_UNSET;
        float fPercFall_VsSmall = TUNING_UNSET;
        float fPercFall_VsMed = TUNING_UNSET;
        float fPercFall_VsLarge = TUNING_UNSET;
        float fPercFall_VsQB = TUNING_UNSET;
        float fPercFall_VsNPC = TUNING_UNSET;
    };

    struct AsOther
    {
        float fPercFall_VsBC = TUNING_UNSET;
        float fPercFall_VsAlly = TUNING_UNSET;
        float fPercFall_VsSmall = TUNING_UNSET;
        float fPercFall_VsMed = TUNING_UNSET;
        float fPercFall_VsLarge = TUNING_UNSET;
        float fPercFall_VsQB = TUNING_UNSET;
        float fPercFall_VsNPC = TUNING_UNSET;
    };

    struct Incidental
    {
        float fIncidentalCollAdd = TUNING_UNSET;
    };

    AsCarrier kIfSelfBC;
    AsOther kIfAllyBC;
    AsOther kIfOpponentBC;
    Incidental kDiminshReturns;
};

/// The chance to knock the other one over in a collision.
struct CauseFallTuning
{
    struct OnOffense
    {
        float fPercKnock_VsAllyBC = TUNING_UNSET;
        float fPercKnock_VsAlly = TUNING_UNSET;
        float fPercKnock_VsSmall = TUNING_UNSET;
        float fPercKnock_VsMed = TUNING_UNSET;
        float fPercKnock_VsLarge = TUNING_UNSET;
        float fPercKnock_VsQB = TUNING_UNSET;
        float fPercKnock_VsNPC = TUNING_UNSET;
    };

    struct OnDefense
    {
        float fPercKnock_VsAlly = TUNING_UNSET;
        float fPercKnock_VsSmallBC = TUNING_UNSET;
        float fPercKnock_VsMedBC = TUNING_UNSET;
        float fPercKnock_VsLargeBC = TUNING_UNSET;
        float fPercKnock_VsSmall = TUNING_UNSET;
        float fPercKnock_VsMed = TUNING_UNSET;
        float fPercKnock_VsLarge = TUNING_UNSET;
        float fPercKnock_VsQB = TUNING_UNSET;
        float fPercKnock_VsNPC = TUNING_UNSET;
    };

    struct Wait
    {
        float fBeforeKnock = TUNING_UNSET;
    };

    OnOffense kIfOffense;
    OnDefense kIfDefense;
    Wait kWait;
};

/// Fooling a tackler by a change of pace.
struct FakeoutTuning
{
    float fFakeout = TUNING_UNSET;
    float fCooldown = TUNING_UNSET;
    float fPercFaked = TUNING_UNSET;
    float fMaxFakeouts = TUNING_UNSET;
};

/// Dodging an automatic tackle.
struct TackleEvadeTuning
{
    float fEvadeWindow = TUNING_UNSET;
    float fPercFaked = TUNING_UNSET;
};

/// What happens to a user who calls the same play too often.
struct PlaySelectLimitTuning
{
    float fIfSelect_Game = TUNING_UNSET;
    float fIfSelect_Poss = TUNING_UNSET;
    float fCD_per_QT = TUNING_UNSET;
    float fPercThrowToDef = TUNING_UNSET;
    float fPercCatchUp = TUNING_UNSET;
    float fChanceToCatch = TUNING_UNSET;
    float fChanceToTip = TUNING_UNSET;
};

/// What happens to a user who blitzes too often.
struct BlitzLimitTuning
{
    struct Limit
    {
        float fAmt_per_QT = TUNING_UNSET;
    };

    struct Offense
    {
        float fPercThrowToDef = TUNING_UNSET;
        float fChanceToCatch = TUNING_UNSET;
        float fChanceToTip = TUNING_UNSET;
    };

    struct Defense
    {
        float fPercCatchUp = TUNING_UNSET;
        float fChanceToCatch = TUNING_UNSET;
        float fChanceToTip = TUNING_UNSET;
        float fPercSack = TUNING_UNSET;
        float fPercSack_InLine = TUNING_UNSET;
    };

    Limit kBlitz_Limit;
    Offense kBlitz_OffChecks;
    Defense kBlitz_DefChecks;
};

/// The treats that the computer gets at the start of a quarter of a season game.
struct SeasonTreatsTuning
{
    float fFocus = TUNING_UNSET;
    float fBoost = TUNING_UNSET;
    float fAgility = TUNING_UNSET;
    float fPower = TUNING_UNSET;
    float fRANDOM = TUNING_UNSET;
};

/// The special balls that the computer brings to a season game.
struct SeasonBallsTuning
{
    struct Balls
    {
        float fBall_2 = TUNING_UNSET;
        float fBall_3 = TUNING_UNSET;
        float fBall_4 = TUNING_UNSET;
    };

    Balls kStartOf_Game;
};

/// What the treats do.
struct TreatPerformanceTuning
{
    struct Boost
    {
        float fDuration = TUNING_UNSET;
        float fBoostSpd = TUNING_UNSET;
        float fBoostTurn = TUNING_UNSET;
    };

    struct FocusPower
    {
        float fRecoverTime = TUNING_UNSET;
    };

    struct Agility
    {
        float fDuration = TUNING_UNSET;
    };

    struct Power
    {
        float fPowerSpd = TUNING_UNSET;
        float fPowerTurn = TUNING_UNSET;
        float fSpdStack = TUNING_UNSET;
        float fDuration = TUNING_UNSET;
    };

    Boost kBoost;
    FocusPower kFocusPower;
    Agility kAgility;
    Power kPower;
};

/// When a user is moved to a better placed dog.
struct AutoSwapTuning
{
    struct Delay
    {
        float fCursorDelay = TUNING_UNSET;
    };

    struct Swap
    {
        float fOffscreenTime = TUNING_UNSET;
        float fInactiveTime = TUNING_UNSET;
    };

    struct Cooldown
    {
        float fNoSwapTime = TUNING_UNSET;
        float fNoSwapDist = TUNING_UNSET;
    };

    Delay kDelay;
    Swap kSwap;
    Cooldown kCooldown;
};

/// Where kicks and punts come down, in yards.
struct KickTuning
{
    struct Depths
    {
        float fDistInFront = TUNING_UNSET;
        float fDistBehind = TUNING_UNSET;
    };

    Depths kKickDepths;
    Depths kPuntDepths;
};

/// Jumping over a tackle, by how well the user has been doing it.
struct JumpEvadeTuning
{
    struct Skill
    {
        float fDelay_Invinc = TUNING_UNSET;
    };

    struct Cooldowns
    {
        float fSuccesses = TUNING_UNSET;
        float fUnsuccesses = TUNING_UNSET;
    };

    Skill kHuman_Idiot;
    Skill kHuman_Average;
    Skill kHuman_Expert;
    Skill kHuman_Ninja;
    Cooldowns kCooldowns;
};

/// Speed handicaps, by who carries the ball. The numbered stages take over one after another.
struct NerfingTuning
{
    struct Role
    {
        float fMoveSpeedModifier = TUNING_UNSET;
        float fMoveAccelModifier = TUNING_UNSET;
        float fMoveDecelModifier = TUNING_UNSET;
        float fWaitBeforeModifierNo2 = TUNING_UNSET;
        float fMoveSpeedModifierNo2 = TUNING_UNSET;
        float fWaitBeforeModifierNo3 = TUNING_UNSET;
        float fMoveSpeedModifierNo3 = TUNING_UNSET;
        float fWaitBeforeModifierNo4 = TUNING_UNSET;
        float fMoveSpeedModifierNo4 = TUNING_UNSET;
    };

    Role kIfSelfBC;
    Role kIfAllyBC;
    Role kIfOpponentBC;
};

/// How a special ball wears.
struct BallWearTuning
{
    struct Damage
    {
        float fMinDmg = TUNING_UNSET;
        float fMaxDmg = TUNING_UNSET;
    };

    float fHP = TUNING_UNSET;
    Damage kQBThrow;
    std::array<Damage, 3> akCatch;  ///< by the dog's size class
    std::array<Damage, 3> akPickUp; ///< by the dog's size class
    Damage kIncompleteReception;
    Damage kDog_BCTackled;
    Damage kQB_BCTackled;
    Damage kQB_Fumble;
    Damage kLandsInWater;
};

struct MiscTuning
{
    bool bResolveHeightWithRNode = true;
    float fMaxFrontRearGroundLean = 20.0f;
    float fMaxLeftRightGroundLean = 13.0f;
    float fBallDropOffset = 25.0f;
};
