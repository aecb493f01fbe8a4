// The computer's checks in a character's tuning record: the odds, radii and waits behind each choice that a
// computer dog or quarterback makes. Units and names are as in CharacterTuningSections.h.
#pragma once

#include "characters/CharacterTuningSections.h"

/// A defender's choices.
struct OpponentHasBallChecks
{
    // A value's name without its f prefix is also its element's name in the tuning file, in all
    // these structs, so renaming a member changes what the files must say. The radius is converted
    // as a length; the two odds are taken as written.
    struct UnactivatedAgility
    {
        // Starts as TUNING_UNSET, like every value in these structs, so that Validate can report a
        // value that no file has set.
        float fPropCheckRadius = TUNING_UNSET;
        float fPercHighestProp = TUNING_UNSET;
        float fPercLowestProp = TUNING_UNSET;
    };

    // Used four times, from kClosestAllyToBC to kNotClosestAlly, with the group's element keeping
    // the equal value names apart. BlockerChecks has a Targeting of its own with other values.
    struct Targeting
    {
        float fPercTargetBC = TUNING_UNSET;
        float fPercTargetNonBC = TUNING_UNSET;
    };

    struct TargetTimer
    {
        float fWait_ForceTargetBC = TUNING_UNSET;
    };

    struct PreThrow
    {
        float fPercCatchUp = TUNING_UNSET;
    };

    // The element is INTERCEPTION in capitals, taken from the member kINTERCEPTION. The names of
    // these types never reach the files.
    struct Interception
    {
        float fPercThrowToDef = TUNING_UNSET;
        float fRadiusCheck = TUNING_UNSET;
    };

    // A modify-data operation works on the one value it names. With 40, 40 and 20 here, "+10" on
    // fTipToOff gives 50, 40 and 20; whoever writes such a file has to adjust the other two as
    // well.
    struct TipTarget
    {
        float fTipToOff = TUNING_UNSET;
        float fTipToDef = TUNING_UNSET;
        float fTipToNone = TUNING_UNSET;
    };

    UnactivatedAgility kUnactivatedAgility;
    Targeting kClosestAllyToBC;
    Targeting kSecondClosest;
    Targeting kThirdClosest;
    Targeting kNotClosestAlly;
    TargetTimer kTargetTimer;
    PreThrow kPreThrow;
    Interception kINTERCEPTION;
    TipTarget kTipTarget;
    // Has no initialiser here, unlike the record's kCatch, which starts from
    // CatchTuning::Default().
    CatchTuning kIntendedInterception;
};

/// A ball carrier's choices.
struct SelfHasBallChecks
{
    struct IntendedReceiver
    {
        float fPercTargetQBProp = TUNING_UNSET;
        float fPercDoNotTargetProp = TUNING_UNSET;
    };

    struct ActiveAgilityOrPower
    {
        float fPercSearchEligibleOnly = TUNING_UNSET;
        float fPercSearchAny = TUNING_UNSET;
    };

    // The time is taken as written; the layout has no unit for times.
    struct FacingWrongWay
    {
        float fTimeBeforeCorrect = TUNING_UNSET;
    };

    IntendedReceiver kIntendedReceiver;
    ActiveAgilityOrPower kActiveAgilityOrPower;
    FacingWrongWay kFacingWrongWay;
};

/// How well a jump for the ball is timed.
struct CatchBallChecks
{
    // Each nested struct stands for one level of elements in the file. The path to the first value
    // is CATCH_BALL_Checks, BallApproaching, PercJumpEarly, and this struct supplies the middle
    // step even though it is the only group.
    struct BallApproaching
    {
        float fPercJumpEarly = TUNING_UNSET;
        float fPercJumpNormal = TUNING_UNSET;
        float fPercJumpLate = TUNING_UNSET;
        float fPercNoJump = TUNING_UNSET;
    };

    BallApproaching kBallApproaching;
};

/// How easily a dog is distracted.
struct WhimsyChecks
{
    // One shape for both cases, with and without the ball; each member reads its own element.
    struct Chances
    {
        float fPercWhimsy = TUNING_UNSET;
        float fPercIgnore = TUNING_UNSET;
    };

    Chances kBallCarrier;
    Chances kNonBallCarrier;
};

/// When a computer dog uses the treat that it was given.
struct ActivateTreatChecks
{
    struct OnScreenCheck
    {
        float fDistFromBall = TUNING_UNSET;
    };

    // The distance is converted as a length and the cone as an angle, so the two values are in
    // different units.
    struct PowerTreat
    {
        float fDistToOpponent = TUNING_UNSET;
        float fFrontalCone = TUNING_UNSET;
    };

    struct BoostTreat
    {
        float fMaxSecWait = TUNING_UNSET;
    };

    struct AgilityTreat
    {
        float fDistToProp = TUNING_UNSET;
    };

    OnScreenCheck kOnScreenCheck;
    PowerTreat kPowerTreat;
    BoostTreat kBoostTreat;
    AgilityTreat kAgilityTreat;
};

/// Answering a threat, and being one: evading, tackling and sacking.
struct ThreatChecks
{
    struct Quarterback
    {
        float fThreatRadius = TUNING_UNSET;
        float fPercThrow = TUNING_UNSET;
        float fPercIgnore = TUNING_UNSET;
    };

    struct VsCritters
    {
        float fThreatRadius = TUNING_UNSET;
    };

    // Shared by kVsCrittersAsBC and kVsCrittersAsNonBC. The radius in VsCritters stands apart from
    // both and so is given only once.
    struct CritterResponse
    {
        float fPercAvoid = TUNING_UNSET;
        float fPercPursue = TUNING_UNSET;
        float fPercIgnore = TUNING_UNSET;
    };

    struct Evasion
    {
        float fPercEvadeGood = TUNING_UNSET;
        float fPercEvadeRandom = TUNING_UNSET;
        float fPercEvadeNone = TUNING_UNSET;
    };

    // Both values are plain numbers in the layout, so fMaxCourCorr must not be taken for a
    // converted angle.
    struct CourseCorrectEvasion
    {
        float fPercCourCorr = TUNING_UNSET;
        float fMaxCourCorr = TUNING_UNSET;
    };

    struct PostReception
    {
        float fWaitBeforeTackle = TUNING_UNSET;
    };

    struct Tackle
    {
        float fPercTackleGood = TUNING_UNSET;
        float fPercTackleWait = TUNING_UNSET;
        float fTackleWait = TUNING_UNSET;
        float fPercTackleBad = TUNING_UNSET;
    };

    // Like Tackle but without fPercTackleBad. If it shared that type, the layout would also list
    // PercTackleBad for Tackle_VsResistant, and the value would stay unset wherever the files do
    // not give it.
    struct ResistantTackle
    {
        float fPercTackleGood = TUNING_UNSET;
        float fPercTackleWait = TUNING_UNSET;
        float fTackleWait = TUNING_UNSET;
    };

    // The two odds are plain numbers, while fDistToMissBy is converted as a length.
    struct VsMovingQB
    {
        float fPercSack = TUNING_UNSET;
        float fPercSack_InLine = TUNING_UNSET;
        float fDistToMissBy = TUNING_UNSET;
    };

    struct AutoTackle
    {
        float fTimer = TUNING_UNSET;
    };

    struct LockOn
    {
        float fPercLockOn = TUNING_UNSET;
        float fPercWait = TUNING_UNSET;
        float fWaitTime = TUNING_UNSET;
    };

    Quarterback kQuarterback;
    VsCritters kVsCritters;
    CritterResponse kVsCrittersAsBC;
    CritterResponse kVsCrittersAsNonBC;
    Evasion kEvasionAsBC;
    Evasion kEvasionAsNonBC;
    CourseCorrectEvasion kCourseCorrectEvasion;
    PostReception kPostReception;
    Tackle kTackle;
    ResistantTackle kTackle_VsResistant;
    VsMovingQB kVsMovingQB;
    AutoTackle kAutoTackle;
    // The element is spelled Lock-On. A hyphen cannot stand in a C++ name, so the layout gives the
    // text itself instead of deriving it from the member.
    LockOn kLockOn;
};

/// How far a runner looks for opponents to avoid.
struct AvoidanceChecks
{
    struct ActiveOpponents
    {
        float fRadiusSearch = TUNING_UNSET;
    };

    ActiveOpponents kActiveOpponents;
};

/// How a computer runner picks an obstacle to play on.
struct PropUseChecks
{
    struct BehindSelf
    {
        float fDistUpfield = TUNING_UNSET;
    };

    // The file's element is Else, after the member kElse.
    struct Otherwise
    {
        float fCooldown = TUNING_UNSET;
    };

    struct PropSearch
    {
        float fDownfieldSearch = TUNING_UNSET;
        float fDownfieldCone = TUNING_UNSET;
        float fPercSearchEligibleOnly = TUNING_UNSET;
    };

    struct FoundProps
    {
        float fPercHighestProp = TUNING_UNSET;
        float fPercLowestProp = TUNING_UNSET;
        float fPercRandomProp = TUNING_UNSET;
        float fPercNoTargetProp = TUNING_UNSET;
    };

    // Only a cone is needed here; the search distance belongs to PropSearch.
    struct FoundZero
    {
        float fFrontalCone = TUNING_UNSET;
    };

    BehindSelf kBehindSelf;
    Otherwise kElse;
    PropSearch kPropSearch;
    FoundProps kFoundProps;
    FoundZero kFoundZero;
};

/// How a computer runner looks for an open way to the end zone.
struct DownfieldChecks
{
    struct OpponentSearch
    {
        float fSearchDistance = TUNING_UNSET;
        float fFrontalCone = TUNING_UNSET;
    };

    // Converted as an angle in spite of its name, so the number held here need not be the one that
    // the file gives.
    struct WiggleRoom
    {
        float fDegreesAllowed = TUNING_UNSET;
    };

    OpponentSearch kOpponentSearch;
    WiggleRoom kWiggleRoom;
};

/// How the ball carrier's team mates block for it.
struct BlockerChecks
{
    struct Cooldowns
    {
        float fWaitAfterNewTarget = TUNING_UNSET;
        float fWaitBetweenChecks = TUNING_UNSET;
    };

    // A count, but kept as a float because parsing and modify-data work on floats. "x1.1" on 2
    // leaves 2.2, so code that uses it has to expect a fraction.
    struct ScreenForBC
    {
        float fMaxSlots = TUNING_UNSET;
    };

    struct Screening
    {
        float fPercPursue = TUNING_UNSET;
        float fPercScreen = TUNING_UNSET;
    };

    struct SearchAroundBC
    {
        float fSearchRadius = TUNING_UNSET;
    };

    struct Targeting
    {
        float fPercClosestToBC = TUNING_UNSET;
        float fPercSecClosestToBC = TUNING_UNSET;
        float fPercClosestToSelf = TUNING_UNSET;
    };

    // Has the same shape as Screen, yet needs its own type: the members' names are the elements'
    // names, and FollowBCMin and ScreenMin are different elements.
    struct FollowBC
    {
        float fFollowBCMin = TUNING_UNSET;
        float fFollowBCMax = TUNING_UNSET;
        float fFollowBCCone = TUNING_UNSET;
    };

    struct Screen
    {
        float fScreenMin = TUNING_UNSET;
        float fScreenMax = TUNING_UNSET;
        float fScreenCone = TUNING_UNSET;
    };

    Cooldowns kCooldowns;
    ScreenForBC kScreenForBC;
    Screening kCanScreenClosest;
    Screening kCanScreenSecondClosest;
    SearchAroundBC kSearchAroundBC;
    Targeting kClosestToThreat;
    Targeting kNotClosestToThreat;
    FollowBC kFollowBC;
    // Not listed under a name of its own. The layout files it under FollowBC, the name that
    // kFollowBC also uses, and marks it GROUP_AFTER to tell the two apart.
    Screen kScreen;
};

/// How the computer calls its plays.
struct PlaySelectChecks
{
    // This distance is taken as written, unlike the radii and distances in the structs above,
    // which are converted as lengths. Do not compare it with those without converting one side.
    struct FarPunt
    {
        float fDistToEndzone = TUNING_UNSET;
        float fPercGoodPlay = TUNING_UNSET;
        float fPercBadPlay = TUNING_UNSET;
    };

    struct Guess
    {
        float fPercGoodPlay = TUNING_UNSET;
        float fPercBadPlay = TUNING_UNSET;
    };

    // A Guess with the odds of a sack added. Groups of the two types sit side by side below, so
    // check the type before adding a value: a new member reaches every group of that type.
    struct GuessOrSack
    {
        float fPercGoodPlay = TUNING_UNSET;
        float fPercBadPlay = TUNING_UNSET;
        float fPercSack = TUNING_UNSET;
    };

    struct Conversion
    {
        float fPercRunPass = TUNING_UNSET;
        float fPercRun = TUNING_UNSET;
        float fPercPass = TUNING_UNSET;
        float fPercKick = TUNING_UNSET;
        float fPercFakeKick = TUNING_UNSET;
    };

    struct CPUKick
    {
        float fPercScore = TUNING_UNSET;
        float fMinDelay = TUNING_UNSET;
        float fMaxDelay = TUNING_UNSET;
    };

    struct NearFirstDown
    {
        float fDistFromDown = TUNING_UNSET;
        float fPercRunPass = TUNING_UNSET;
        float fPercRun = TUNING_UNSET;
        float fPercPass = TUNING_UNSET;
        float fPercPunt = TUNING_UNSET;
        float fPercFakePunt = TUNING_UNSET;
    };

    // Differs from NearFirstDown only in the name of its distance, which has to match the element
    // DistFromEZ. Both distances are taken as written.
    struct NearEndZone
    {
        float fDistFromEZ = TUNING_UNSET;
        float fPercRunPass = TUNING_UNSET;
        float fPercRun = TUNING_UNSET;
        float fPercPass = TUNING_UNSET;
        float fPercPunt = TUNING_UNSET;
        float fPercFakePunt = TUNING_UNSET;
    };

    struct LastChanceElse
    {
        float fPercRunPass = TUNING_UNSET;
        float fPercPunt = TUNING_UNSET;
        float fPercFakePunt = TUNING_UNSET;
    };

    FarPunt kOppPuntFarFromEZ;
    Guess kOppPuntOnFourth;
    Guess kOppPuntAnywhere;
    GuessOrSack kOppFakePunt2;
    GuessOrSack kOppFakePunt1;
    GuessOrSack kOppFakePunt;
    Guess kOppConversionKick;
    GuessOrSack kOppFakeKick1;
    GuessOrSack kOppFakeKick;
    GuessOrSack kCPUNotTrySack;
    // The file's one Else element feeds this group and kUserSacksElse. PercGoodPlay and
    // PercBadPlay land in both, but PercSack only here, because a Guess has no such member.
    // Changing the good or bad odds in a file therefore changes both choices.
    GuessOrSack kElse;
    Guess kSackType;
    Conversion kCPULosingBig;
    Conversion kCPULosing;
    Conversion kCPUWinning;
    CPUKick kCPUKick;
    NearFirstDown kLastChanceCloseFirstDown;
    NearEndZone kLastChanceCloseEZ;
    LastChanceElse kLastChanceElse;
    Guess kUserSacksAgain;
    Guess kUserSacks;
    Guess kUserSacksElse; ///< read from the same element as kElse
};

/// When the computer changes its ball.
struct SpecialBallChecks
{
    // Used for a ball that is still whole and for one that is destroyed, so both cases offer the
    // same two odds.
    struct Keeping
    {
        float fPercKeepUsing = TUNING_UNSET;
        float fPercUseDefault = TUNING_UNSET;
    };

    struct HaveSpecials
    {
        float fPercUseSpecial = TUNING_UNSET;
        float fPercUseDefault = TUNING_UNSET;
    };

    Keeping kCurrentNotDestroyed;
    Keeping kCurrentDestroyed;
    HaveSpecials kHaveSpecials;
};

/// Which treat suits which play.
struct ChooseTreatChecks
{
    struct EitherTeamPass
    {
        float fPercIncreaseToBoost = TUNING_UNSET;
        float fPercIncreaseToPower = TUNING_UNSET;
    };

    struct OffenseRun
    {
        float fPercIncreaseToFocus = TUNING_UNSET;
    };

    struct Surplus
    {
        float fPercIncreaseToSurplus = TUNING_UNSET;
    };

    EitherTeamPass kEitherTeamPass;
    OffenseRun kOffenseRun;
    Surplus kSurplus;
};

/// When a treat is worth throwing.
struct ThrowTreatChecks
{
    struct VsSpecialPlay
    {
        float fPercTreat = TUNING_UNSET;
    };

    // The distance is taken as written, as in PlaySelectChecks.
    struct NearEndzone
    {
        float fDistToEndzone = TUNING_UNSET;
        float fPercTreatOffense = TUNING_UNSET;
        float fPercTreatDefense = TUNING_UNSET;
    };

    struct FourthQuarter
    {
        float fPercTreatOffense = TUNING_UNSET;
        float fPercTreatIfNoTreatBefore = TUNING_UNSET;
        float fPercTreatIfTreatBefore = TUNING_UNSET;
    };

    // fInventoryTreats is a number of treats held as a float. Unlike FourthQuarter, this group has
    // no odds for a treat thrown before.
    struct SurplusTreats
    {
        float fInventoryTreats = TUNING_UNSET;
        float fPercTreatOffense = TUNING_UNSET;
        float fPercTreatIfNoTreatBefore = TUNING_UNSET;
    };

    struct Otherwise
    {
        float fPercTreatOffense = TUNING_UNSET;
        float fPercTreatDefense = TUNING_UNSET;
    };

    VsSpecialPlay kVsSpecialPlay;
    NearEndzone kNearEndzone;
    FourthQuarter kFourthQuarter;
    SurplusTreats kSurplusTreats;
    Otherwise kElse;
};

/// Which receiver a computer quarterback who fears a sack throws to.
struct SackChecks
{
    struct Spooked
    {
        float fSpookedDuration = TUNING_UNSET;
        float fPercThrowOne = TUNING_UNSET;
        float fPercThrowTwo = TUNING_UNSET;
        float fPercThrowThree = TUNING_UNSET;
    };

    // Spooked without its duration. Three groups share it, so they have no spooked time to set.
    struct Throws
    {
        float fPercThrowOne = TUNING_UNSET;
        float fPercThrowTwo = TUNING_UNSET;
        float fPercThrowThree = TUNING_UNSET;
    };

    Spooked kHumanChoseSackAgain;
    Throws kCPUSackedTwoOrMoreInGame;
    Throws kCPUSackedOnceInGame;
    Throws kElse;
};

/// What a computer quarterback does with the ball.
struct ReceiverThrowChecks
{
    // This and the next three structs cover the four cases of having a treat or not and targeting
    // a prop or not. Each lists only what its case offers: the treat throw needs a treat, closest
    // and farthest need a prop, and throws one to three belong to the case with neither. Running,
    // shanking and fumbling are in all four.
    struct TreatAndProp
    {
        float fPercThrowTreat = TUNING_UNSET;
        float fPercThrowClosest = TUNING_UNSET;
        float fPercThrowFarthest = TUNING_UNSET;
        float fPercThrowRandom = TUNING_UNSET;
        float fPercQBRun = TUNING_UNSET;
        float fPercShank = TUNING_UNSET;
        float fPercFumble = TUNING_UNSET;
    };

    struct HaveTreat
    {
        float fPercThrowTreat = TUNING_UNSET;
        float fPercThrowRandom = TUNING_UNSET;
        float fPercQBRun = TUNING_UNSET;
        float fPercShank = TUNING_UNSET;
        float fPercFumble = TUNING_UNSET;
    };

    struct TargetingProp
    {
        float fPercThrowClosest = TUNING_UNSET;
        float fPercThrowFarthest = TUNING_UNSET;
        float fPercThrowRandom = TUNING_UNSET;
        float fPercQBRun = TUNING_UNSET;
        float fPercShank = TUNING_UNSET;
        float fPercFumble = TUNING_UNSET;
    };

    struct NotTargetingProp
    {
        float fPercThrowOne = TUNING_UNSET;
        float fPercThrowTwo = TUNING_UNSET;
        float fPercThrowThree = TUNING_UNSET;
        float fPercQBRun = TUNING_UNSET;
        float fPercShank = TUNING_UNSET;
        float fPercFumble = TUNING_UNSET;
    };

    // One limit for each of the three odds that all four cases above share. They are counts held
    // as floats.
    struct MaxPerPossession
    {
        float fMaxQBRun = TUNING_UNSET;
        float fMaxShank = TUNING_UNSET;
        float fMaxFumble = TUNING_UNSET;
    };

    TreatAndProp kHaveTreat_TargetingProp;
    HaveTreat kHaveTreat;
    TargetingProp kTargetingProp;
    NotTargetingProp kNotTargetingProp;
    MaxPerPossession kMaxPerPossession;
};

/// Which obstacle a computer quarterback sends the play toward.
struct QBTargetingChecks
{
    struct HavePropList
    {
        float fPercHighestProp = TUNING_UNSET;
        float fPercLowestProp = TUNING_UNSET;
        float fPercRandomProp = TUNING_UNSET;
        float fPercNoProp = TUNING_UNSET;
    };

    HavePropList kHavePropList;
};

/// Where a computer quarterback looks for obstacles.
struct QBPropListChecks
{
    // fDistToEndzone is taken as written, whereas fDistPropSearch in Search is converted as a
    // length. The cones are angles in both.
    struct NearEndzone
    {
        float fDistToEndzone = TUNING_UNSET;
        float fDownfieldCone = TUNING_UNSET;
    };

    struct Search
    {
        float fDistPropSearch = TUNING_UNSET;
        float fDownfieldCone = TUNING_UNSET;
    };

    NearEndzone kNearEndzone;
    Search kCPUPass;
    Search kCPURun;
};
