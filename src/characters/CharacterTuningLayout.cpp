/*
 * Builds trees that tie each element name of a tuning file to a byte offset in the tuning record
 * and to the way its number is converted. The macros turn a list of names into a function for one
 * struct, and that function calls those of the structs inside it, so a single call yields the tree
 * of the whole record. Offsets count from the enclosing struct; a value's place is the sum along
 * its path. The three functions at the end build their tree on first use and hand out the same
 * constant one from then on.
 */
#include "characters/CharacterTuningLayout.h"

#include <cstddef>

namespace CharacterTuningLayout
{
namespace
{
using Kind = Field::Kind;

// Has no general body: each struct used in a list needs its own specialisation, and one without it
// fails to build instead of quietly reading nothing. A specialisation must stand above the first
// list that uses it, which is why inner structs come before the structs that hold them.
template <class T>
Fields FieldsOf();

// Wraps a struct's fields as one node. uiOffset counts from the parent and the children's offsets
// from this group, so the list of a type does not depend on where the type is used. The children
// are taken by value and moved into the node. A null label is what every group gets that is
// neither REQUIRED nor a row of an array.
Field Group(std::string kName, std::size_t uiOffset, Fields kFields, const char* pszLabel = nullptr,
            Kind eKind = Kind::GROUP)
{
    // AS_WRITTEN only fills the place of the unit, since a group has no number of its own.
    return {std::move(kName), uiOffset, eKind, TuningUnit::AS_WRITTEN, std::move(kFields), pszLabel};
}

/// One group for each element of an array.
template <class T>
Fields Rows(std::initializer_list<const char*> kNames, const char* pszLabel)
{
    // The names must follow the order of the array's elements, and there must be no more of them
    // than the array holds. T is the element type, and its size is the step from row to row
    // because std::array keeps its elements back to back.
    Fields kRows;
    // kRows.size() is the index of the row being added, as the arguments are worked out before
    // push_back lengthens the list. For the throws, Short lies at 0, Medium at sizeof(ThrowTuning)
    // and Long at twice that, counted from the start of kThrow.
    for (const char* pszName : kNames)
        kRows.push_back(Group(pszName, kRows.size() * sizeof(T), FieldsOf<T>(), pszLabel));
    return kRows;
}

// A member's name is its element's name behind the prefix f (a value) or k (a group).
#define FIELDS(Type, ...)                                                                                    \
    template <>                                                                                              \
    Fields FieldsOf<Type>()                                                                                  \
    {                                                                                                        \
        using Self = Type;                                                                                   \
        return {__VA_ARGS__};                                                                                \
    }
// Works only where Self names a struct, as FIELDS and the functions written by hand arrange,
// because offsetof counts from it. The children and the label are not given and keep their
// defaults. offsetof is only guaranteed for standard-layout structs, so a virtual function in a
// tuning struct would undermine these offsets.
#define VALUE(name, member, kind, unit)                                                                      \
    Field                                                                                                    \
    {                                                                                                        \
        name, offsetof(Self, member), Kind::kind, TuningUnit::unit                                           \
    }
// One word serves both sides: NUMBER(ChanceToCatch) pairs the element "ChanceToCatch" with the
// member fChanceToCatch. If the member does not exist, the list does not compile.
#define NUMBER(name) VALUE(#name, f##name, VALUE, AS_WRITTEN)
// Pairs names as NUMBER does but asks for a conversion. The choice is made value by value: a
// throw's MaxDist is a length, while DistToEndzone in PlaySelectChecks is a plain number.
#define LENGTH(name) VALUE(#name, f##name, VALUE, METRES)
// For cones, turns and slopes given in degrees; the member then holds the converted number.
#define ANGLE(name) VALUE(#name, f##name, VALUE, DEGREES)
// Marked by its kind and not by its unit, which stays AS_WRITTEN. Code that walks the tree has to
// look at both. Only the list of CollResponseTuning uses it.
#define COSINE(name) VALUE(#name, f##name, ANGLE_COSINE, AS_WRITTEN)
// decltype looks up the member's own type, so a member cannot be paired with another struct's
// fields. If its type changes, the list follows, provided that the new type has a specialisation
// further up.
#define SECTION(name, member, label)                                                                         \
    Group(name, offsetof(Self, member), FieldsOf<decltype(Self::member)>(), label)
// The label is the member's name as text: REQUIRED("Speed", kSpeed) is labelled "kSpeed". The
// element is given separately because the two can differ, as "KICKS" and kKick do.
#define REQUIRED(name, member) SECTION(name, member, #member)
// For elements whose name does not follow from the member, such as "Lock-On" for kLockOn, or
// "Else", which GROUP has already paired with kElse and which kUserSacksElse needs too.
#define GROUP_AS(name, member) SECTION(name, member, nullptr)
// Adds the k prefix, so GROUP(Else) pairs "Else" with kElse. The type's own name, Otherwise in
// PropUseChecks, plays no part.
#define GROUP(name) GROUP_AS(#name, k##name)
// Used once, for kScreen in BlockerChecks. Its name "FollowBC" is the one that kFollowBC already
// has, and only the kind separates the two entries. With GROUP_AS instead, both would look like
// the same element.
#define AFTER(name, member)                                                                                  \
    Group(name, offsetof(Self, member), FieldsOf<decltype(Self::member)>(), nullptr, Kind::GROUP_AFTER)
// value_type is the array's element type, so the step between rows follows the array. The label
// goes to each row and not to the node around them, and its text is fixed: all three throws carry
// "kThrow[i]" literally, without their index.
#define ROWS(name, member, label, ...)                                                                       \
    Group(name, offsetof(Self, member), Rows<decltype(Self::member)::value_type>({__VA_ARGS__}, label))

// CatchTuning comes first because the list of JumpTuning takes it in through kCatch. MaxRange in
// ThrowTuning is spelled out with VALUE, since none of the short forms gives the kind
// LENGTH_ATTRIBUTE. A member left out of its struct's list is unknown to any code that walks the
// tree.
FIELDS(CatchTuning, NUMBER(ChanceToCatch), NUMBER(ChanceToTip), LENGTH(MaxTipRadius), NUMBER(MinTipAirtime),
       NUMBER(MaxTipAirtime))

FIELDS(JumpTuning, LENGTH(MaxHeight), LENGTH(MinHeight), LENGTH(MaxDistanceAtPeak), LENGTH(MinDistanceAtPeak),
       LENGTH(GravityConst), NUMBER(ClearancePct), NUMBER(OntoPct), LENGTH(LandShortBy),
       NUMBER(ObsIntoAnimTime), LENGTH(MaxTriggerRadius), GROUP_AS("", kCatch))

FIELDS(ThrowTuning, NUMBER(ChanceToThrowAccurate), NUMBER(AccurateThrowArc), NUMBER(InaccurateThrowMaxArc),
       LENGTH(MaxDist), VALUE("MaxRange", fMaxRange, LENGTH_ATTRIBUTE, METRES))

FIELDS(CollResponseTuning, NUMBER(ImpactPerc), COSINE(MinBounceAngleWalk), COSINE(MinBounceAngleRun),
       COSINE(MinBounceAngleSprint), COSINE(MinSlideAngleWalk), COSINE(MinSlideAngleRun),
       COSINE(MinSlideAngleSprint))

// The spreadsheet lists the three roles side by side: their first three values, then each later stage's wait
// and speed. Validation counts the values in that order.
template <>
Fields FieldsOf<NerfingTuning>()
{
    using Self = NerfingTuning::Role;
    // These offsets count from NerfingTuning, whereas Self names Role, so that the NUMBER entries
    // below count from the start of a role. The two add up: MoveSpeedModifier for IfAllyBC lies at
    // the offset of kIfAllyBC plus its own offset in Role.
    const std::pair<const char*, std::size_t> ROLES[] = {
        {"IfSelfBC", offsetof(NerfingTuning, kIfSelfBC)},
        {"IfAllyBC", offsetof(NerfingTuning, kIfAllyBC)},
        {"IfOpponentBC", offsetof(NerfingTuning, kIfOpponentBC)}};
    // Seven stages for three roles give 21 groups with 27 values, and each role's name and offset
    // return seven times. Values 1 to 9 are the first speeds, accelerations and decelerations, 10
    // to 12 the waits before the second modifier, 13 to 15 the second speeds. Only the first stage
    // spells out Fields: the loop deduces the list's type from it, and the bare braces after it
    // convert to that type.
    Fields kFields;
    for (const Fields& kStage :
         {Fields{NUMBER(MoveSpeedModifier), NUMBER(MoveAccelModifier), NUMBER(MoveDecelModifier)},
          {NUMBER(WaitBeforeModifierNo2)},
          {NUMBER(MoveSpeedModifierNo2)},
          {NUMBER(WaitBeforeModifierNo3)},
          {NUMBER(MoveSpeedModifierNo3)},
          {NUMBER(WaitBeforeModifierNo4)},
          {NUMBER(MoveSpeedModifierNo4)}})
        for (const auto& [pszRole, uiOffset] : ROLES)
            kFields.push_back(Group(pszRole, uiOffset, kStage));
    // Gathering a role's nine values into one group would reach the same members but change their
    // order, and with it the count that validation goes by.
    return kFields;
}

// Serves the groups that give both bounds together. The catches and pick-ups by size do not use
// this list but name the bounds again in AddDamageBySize, so a value added to Damage has to be
// entered in both places.
FIELDS(BallWearTuning::Damage, NUMBER(MinDmg), NUMBER(MaxDmg))

/// The least damage of the three sizes, then the most.
void AddDamageBySize(Fields& kFields, std::size_t uiOffset, std::initializer_list<const char*> kNames)
{
    using Self = BallWearTuning::Damage;
    // The bound is the outer loop, so the catches come out as SmCatch, MedCatch and LgCatch with
    // MinDmg, then the same three with MaxDmg. Each size thus appears as two groups of one value
    // under one name.
    for (const Field& kBound : {NUMBER(MinDmg), NUMBER(MaxDmg)})
    {
        // Set back for each bound, because both passes walk over the same array elements.
        std::size_t uiRow = uiOffset;
        // The names must follow the array's order, one for each element, as the offset moves on by
        // one Damage for every name.
        for (const char* pszName : kNames)
        {
            // The braces make a list of one field, a copy of the bound. That copy keeps its own
            // offset within Damage, so uiRow only has to point at the start of the Damage.
            kFields.push_back(Group(pszName, uiRow, {kBound}));
            // Self is Damage here. If that is two floats, 8 bytes, the three sizes start 0, 8 and
            // 16 bytes after uiOffset.
            uiRow += sizeof(Self);
        }
    }
}

// Written by hand because FIELDS returns one list in a single expression, while the two arrays
// need the interleaved order that AddDamageBySize produces.
template <>
Fields FieldsOf<BallWearTuning>()
{
    using Self = BallWearTuning;
    // Every step below appends to this list, so the order of the statements is the order of the
    // fields: HP, the quarterback's throw, catches, pick-ups, then the other mishaps.
    Fields kFields = {NUMBER(HP), GROUP(QBThrow)};
    // The element names are given as text because array elements have no member names from which
    // GROUP could form them. Three names with two bounds add six groups.
    AddDamageBySize(kFields, offsetof(Self, akCatch), {"SmCatch", "MedCatch", "LgCatch"});
    AddDamageBySize(kFields, offsetof(Self, akPickUp), {"SmPickUp", "MedPickUp", "LgPickUp"});
    kFields.insert(kFields.end(), {GROUP(IncompleteReception), GROUP(Dog_BCTackled), GROUP(QB_BCTackled),
                                   GROUP(QB_Fumble), GROUP(LandsInWater)});
    return kFields;
}

// From here the lists keep to one pattern: a type's nested structs, then the type itself, which
// draws them in with GROUP. The list of CharacterTuningValues stands last because it draws on
// those above. To add a value, add the member and name it in its struct's list, choosing the macro
// by the conversion it needs: here MaxTargetTime stays as written, while MaxRadius and MaxTurn are
// converted.
FIELDS(LungeTargetingTuning::FollowThresholds, LENGTH(MatchSpeedDist), LENGTH(SlowDownDist))
FIELDS(LungeTargetingTuning, LENGTH(MaxRadius), ANGLE(WindowAngle), ANGLE(MaxTurn), NUMBER(MaxTargetTime),
       GROUP(FollowThresholds), NUMBER(MinSlowDownRatio))

FIELDS(SpeedTuning, LENGTH(RunningSpeed), LENGTH(LungingSpeed), LENGTH(RollingSpeed),
       LENGTH(RunningAcceleration), LENGTH(RunningDeceleration), NUMBER(SprintTime), NUMBER(WalkRatio),
       NUMBER(SprintRatio), NUMBER(CheatRatio), LENGTH(CheatAcceleration), LENGTH(CheatDeceleration),
       NUMBER(RunWalkThreshold), NUMBER(RunSprintThreshold), NUMBER(RunUphillSpeedModifier),
       NUMBER(RunUphillAccelModifier), ANGLE(UphillMinAffectAngle), ANGLE(UphillMaxAffectAngle),
       NUMBER(RunDownhillSpeedModifier), NUMBER(RunDownhillAccelModifier), ANGLE(DownhillMinAffectAngle),
       ANGLE(DownhillMaxAffectAngle), ANGLE(Lunge_Modifer_wBoostTreat))

FIELDS(LockOnTuning::Reach, LENGTH(TargetDist), ANGLE(TargetCone), LENGTH(MaxRoll), LENGTH(MaxLunge))
FIELDS(LockOnTuning::CarrierSearch, ANGLE(TargetCone), NUMBER(CritterAvoid), NUMBER(DistractAvoid),
       ANGLE(SearchCone), LENGTH(SearchDist))
FIELDS(LockOnTuning::Cooldowns, NUMBER(LockOnWait), NUMBER(ReTargetWait), NUMBER(EvasionWait))
FIELDS(LockOnTuning, GROUP(BC_is_Opp), GROUP(BC_is_Ally), GROUP(BC_is_Self), GROUP(Cooldowns))

FIELDS(SelfFallTuning::AsCarrier, NUMBER(PercFall_VsAlly), NUMBER(PercFall_VsSmall), NUMBER(PercFall_VsMed),
       NUMBER(PercFall_VsLarge), NUMBER(PercFall_VsQB), NUMBER(PercFall_VsNPC))
FIELDS(SelfFallTuning::AsOther, NUMBER(PercFall_VsBC), NUMBER(PercFall_VsAlly), NUMBER(PercFall_VsSmall),
       NUMBER(PercFall_VsMed), NUMBER(PercFall_VsLarge), NUMBER(PercFall_VsQB), NUMBER(PercFall_VsNPC))
FIELDS(SelfFallTuning::Incidental, NUMBER(IncidentalCollAdd))
FIELDS(SelfFallTuning, GROUP(IfSelfBC), GROUP(IfAllyBC), GROUP(IfOpponentBC), GROUP(DiminshReturns))

FIELDS(CauseFallTuning::OnOffense, NUMBER(PercKnock_VsAllyBC), NUMBER(PercKnock_VsAlly),
       NUMBER(PercKnock_VsSmall), NUMBER(PercKnock_VsMed), NUMBER(PercKnock_VsLarge), NUMBER(PercKnock_VsQB),
       NUMBER(PercKnock_VsNPC))
FIELDS(CauseFallTuning::OnDefense, NUMBER(PercKnock_VsAlly), NUMBER(PercKnock_VsSmallBC),
       NUMBER(PercKnock_VsMedBC), NUMBER(PercKnock_VsLargeBC), NUMBER(PercKnock_VsSmall),
       NUMBER(PercKnock_VsMed), NUMBER(PercKnock_VsLarge), NUMBER(PercKnock_VsQB), NUMBER(PercKnock_VsNPC))
FIELDS(CauseFallTuning::Wait, NUMBER(BeforeKnock))
FIELDS(CauseFallTuning, GROUP(IfOffense), GROUP(IfDefense), GROUP(Wait))

FIELDS(FakeoutTuning, NUMBER(Fakeout), NUMBER(Cooldown), NUMBER(PercFaked), NUMBER(MaxFakeouts))

FIELDS(TackleEvadeTuning, NUMBER(EvadeWindow), NUMBER(PercFaked))

FIELDS(PlaySelectLimitTuning, NUMBER(IfSelect_Game), NUMBER(IfSelect_Poss), NUMBER(CD_per_QT),
       NUMBER(PercThrowToDef), NUMBER(PercCatchUp), NUMBER(ChanceToCatch), NUMBER(ChanceToTip))

FIELDS(BlitzLimitTuning::Limit, NUMBER(Amt_per_QT))
FIELDS(BlitzLimitTuning::Offense, NUMBER(PercThrowToDef), NUMBER(ChanceToCatch), NUMBER(ChanceToTip))
FIELDS(BlitzLimitTuning::Defense, NUMBER(PercCatchUp), NUMBER(ChanceToCatch), NUMBER(ChanceToTip),
       NUMBER(PercSack), NUMBER(PercSack_InLine))
FIELDS(BlitzLimitTuning, GROUP(Blitz_Limit), GROUP(Blitz_OffChecks), GROUP(Blitz_DefChecks))

FIELDS(SeasonTreatsTuning, NUMBER(Focus), NUMBER(Boost), NUMBER(Agility), NUMBER(Power), NUMBER(RANDOM))

FIELDS(SeasonBallsTuning::Balls, NUMBER(Ball_2), NUMBER(Ball_3), NUMBER(Ball_4))
FIELDS(SeasonBallsTuning, GROUP(StartOf_Game))

FIELDS(OpponentHasBallChecks::UnactivatedAgility, LENGTH(PropCheckRadius), NUMBER(PercHighestProp),
       NUMBER(PercLowestProp))
FIELDS(OpponentHasBallChecks::Targeting, NUMBER(PercTargetBC), NUMBER(PercTargetNonBC))
FIELDS(OpponentHasBallChecks::TargetTimer, NUMBER(Wait_ForceTargetBC))
FIELDS(OpponentHasBallChecks::PreThrow, NUMBER(PercCatchUp))
FIELDS(OpponentHasBallChecks::Interception, NUMBER(PercThrowToDef), LENGTH(RadiusCheck))
FIELDS(OpponentHasBallChecks::TipTarget, NUMBER(TipToOff), NUMBER(TipToDef), NUMBER(TipToNone))
FIELDS(OpponentHasBallChecks, GROUP(UnactivatedAgility), GROUP(ClosestAllyToBC), GROUP(SecondClosest),
       GROUP(ThirdClosest), GROUP(NotClosestAlly), GROUP(TargetTimer), GROUP(PreThrow), GROUP(INTERCEPTION),
       GROUP(TipTarget), GROUP(IntendedInterception))

FIELDS(SelfHasBallChecks::IntendedReceiver, NUMBER(PercTargetQBProp), NUMBER(PercDoNotTargetProp))
FIELDS(SelfHasBallChecks::ActiveAgilityOrPower, NUMBER(PercSearchEligibleOnly), NUMBER(PercSearchAny))
FIELDS(SelfHasBallChecks::FacingWrongWay, NUMBER(TimeBeforeCorrect))
FIELDS(SelfHasBallChecks, GROUP(IntendedReceiver), GROUP(ActiveAgilityOrPower), GROUP(FacingWrongWay))

FIELDS(CatchBallChecks::BallApproaching, NUMBER(PercJumpEarly), NUMBER(PercJumpNormal), NUMBER(PercJumpLate),
       NUMBER(PercNoJump))
FIELDS(CatchBallChecks, GROUP(BallApproaching))

FIELDS(WhimsyChecks::Chances, NUMBER(PercWhimsy), NUMBER(PercIgnore))
FIELDS(WhimsyChecks, GROUP(BallCarrier), GROUP(NonBallCarrier))

FIELDS(ActivateTreatChecks::OnScreenCheck, LENGTH(DistFromBall))
FIELDS(ActivateTreatChecks::PowerTreat, LENGTH(DistToOpponent), ANGLE(FrontalCone))
FIELDS(ActivateTreatChecks::BoostTreat, NUMBER(MaxSecWait))
FIELDS(ActivateTreatChecks::AgilityTreat, LENGTH(DistToProp))
FIELDS(ActivateTreatChecks, GROUP(OnScreenCheck), GROUP(PowerTreat), GROUP(BoostTreat), GROUP(AgilityTreat))

FIELDS(ThreatChecks::Quarterback, LENGTH(ThreatRadius), NUMBER(PercThrow), NUMBER(PercIgnore))
FIELDS(ThreatChecks::VsCritters, LENGTH(ThreatRadius))
FIELDS(ThreatChecks::CritterResponse, NUMBER(PercAvoid), NUMBER(PercPursue), NUMBER(PercIgnore))
FIELDS(ThreatChecks::Evasion, NUMBER(PercEvadeGood), NUMBER(PercEvadeRandom), NUMBER(PercEvadeNone))
FIELDS(ThreatChecks::CourseCorrectEvasion, NUMBER(PercCourCorr), NUMBER(MaxCourCorr))
FIELDS(ThreatChecks::PostReception, NUMBER(WaitBeforeTackle))
FIELDS(ThreatChecks::Tackle, NUMBER(PercTackleGood), NUMBER(PercTackleWait), NUMBER(TackleWait),
       NUMBER(PercTackleBad))
FIELDS(ThreatChecks::ResistantTackle, NUMBER(PercTackleGood), NUMBER(PercTackleWait), NUMBER(TackleWait))
FIELDS(ThreatChecks::VsMovingQB, NUMBER(PercSack), NUMBER(PercSack_InLine), LENGTH(DistToMissBy))
FIELDS(ThreatChecks::AutoTackle, NUMBER(Timer))
FIELDS(ThreatChecks::LockOn, NUMBER(PercLockOn), NUMBER(PercWait), NUMBER(WaitTime))
FIELDS(ThreatChecks, GROUP(Quarterback), GROUP(VsCritters), GROUP(VsCrittersAsBC), GROUP(VsCrittersAsNonBC),
       GROUP(EvasionAsBC), GROUP(EvasionAsNonBC), GROUP(CourseCorrectEvasion), GROUP(PostReception),
       GROUP(Tackle), GROUP(Tackle_VsResistant), GROUP(VsMovingQB), GROUP(AutoTackle),
       GROUP_AS("Lock-On", kLockOn))

FIELDS(AvoidanceChecks::ActiveOpponents, LENGTH(RadiusSearch))
FIELDS(AvoidanceChecks, GROUP(ActiveOpponents))

FIELDS(PropUseChecks::BehindSelf, LENGTH(DistUpfield))
FIELDS(PropUseChecks::Otherwise, NUMBER(Cooldown))
FIELDS(PropUseChecks::PropSearch, LENGTH(DownfieldSearch), ANGLE(DownfieldCone),
       NUMBER(PercSearchEligibleOnly))
FIELDS(PropUseChecks::FoundProps, NUMBER(PercHighestProp), NUMBER(PercLowestProp), NUMBER(PercRandomProp),
       NUMBER(PercNoTargetProp))
FIELDS(PropUseChecks::FoundZero, ANGLE(FrontalCone))
FIELDS(PropUseChecks, GROUP(BehindSelf), GROUP(Else), GROUP(PropSearch), GROUP(FoundProps), GROUP(FoundZero))

FIELDS(DownfieldChecks::OpponentSearch, LENGTH(SearchDistance), ANGLE(FrontalCone))
FIELDS(DownfieldChecks::WiggleRoom, ANGLE(DegreesAllowed))
FIELDS(DownfieldChecks, GROUP(OpponentSearch), GROUP(WiggleRoom))

FIELDS(BlockerChecks::Cooldowns, NUMBER(WaitAfterNewTarget), NUMBER(WaitBetweenChecks))
FIELDS(BlockerChecks::ScreenForBC, NUMBER(MaxSlots))
FIELDS(BlockerChecks::Screening, NUMBER(PercPursue), NUMBER(PercScreen))
FIELDS(BlockerChecks::SearchAroundBC, LENGTH(SearchRadius))
FIELDS(BlockerChecks::Targeting, NUMBER(PercClosestToBC), NUMBER(PercSecClosestToBC),
       NUMBER(PercClosestToSelf))
FIELDS(BlockerChecks::FollowBC, LENGTH(FollowBCMin), LENGTH(FollowBCMax), ANGLE(FollowBCCone))
FIELDS(BlockerChecks::Screen, LENGTH(ScreenMin), LENGTH(ScreenMax), ANGLE(ScreenCone))
FIELDS(BlockerChecks, GROUP(Cooldowns), GROUP(ScreenForBC), GROUP(CanScreenClosest),
       GROUP(CanScreenSecondClosest), GROUP(SearchAroundBC), GROUP(ClosestToThreat),
       GROUP(NotClosestToThreat), GROUP(FollowBC), AFTER("FollowBC", kScreen))

FIELDS(PlaySelectChecks::FarPunt, NUMBER(DistToEndzone), NUMBER(PercGoodPlay), NUMBER(PercBadPlay))
FIELDS(PlaySelectChecks::Guess, NUMBER(PercGoodPlay), NUMBER(PercBadPlay))
FIELDS(PlaySelectChecks::GuessOrSack, NUMBER(PercGoodPlay), NUMBER(PercBadPlay), NUMBER(PercSack))
FIELDS(PlaySelectChecks::Conversion, NUMBER(PercRunPass), NUMBER(PercRun), NUMBER(PercPass), NUMBER(PercKick),
       NUMBER(PercFakeKick))
FIELDS(PlaySelectChecks::CPUKick, NUMBER(PercScore), NUMBER(MinDelay), NUMBER(MaxDelay))
FIELDS(PlaySelectChecks::NearFirstDown, NUMBER(DistFromDown), NUMBER(PercRunPass), NUMBER(PercRun),
       NUMBER(PercPass), NUMBER(PercPunt), NUMBER(PercFakePunt))
FIELDS(PlaySelectChecks::NearEndZone, NUMBER(DistFromEZ), NUMBER(PercRunPass), NUMBER(PercRun),
       NUMBER(PercPass), NUMBER(PercPunt), NUMBER(PercFakePunt))
FIELDS(PlaySelectChecks::LastChanceElse, NUMBER(PercRunPass), NUMBER(PercPunt), NUMBER(PercFakePunt))
FIELDS(PlaySelectChecks, GROUP(OppPuntFarFromEZ), GROUP(OppPuntOnFourth), GROUP(OppPuntAnywhere),
       GROUP(OppFakePunt2), GROUP(OppFakePunt1), GROUP(OppFakePunt), GROUP(OppConversionKick),
       GROUP(OppFakeKick1), GROUP(OppFakeKick), GROUP(CPUNotTrySack), GROUP(Else), GROUP(SackType),
       GROUP(CPULosingBig), GROUP(CPULosing), GROUP(CPUWinning), GROUP(CPUKick),
       GROUP(LastChanceCloseFirstDown), GROUP(LastChanceCloseEZ), GROUP(LastChanceElse),
       GROUP(UserSacksAgain), GROUP(UserSacks), GROUP_AS("Else", kUserSacksElse))

FIELDS(SpecialBallChecks::Keeping, NUMBER(PercKeepUsing), NUMBER(PercUseDefault))
FIELDS(SpecialBallChecks::HaveSpecials, NUMBER(PercUseSpecial), NUMBER(PercUseDefault))
FIELDS(SpecialBallChecks, GROUP(CurrentNotDestroyed), GROUP(CurrentDestroyed), GROUP(HaveSpecials))

FIELDS(ChooseTreatChecks::EitherTeamPass, NUMBER(PercIncreaseToBoost), NUMBER(PercIncreaseToPower))
FIELDS(ChooseTreatChecks::OffenseRun, NUMBER(PercIncreaseToFocus))
FIELDS(ChooseTreatChecks::Surplus, NUMBER(PercIncreaseToSurplus))
FIELDS(ChooseTreatChecks, GROUP(EitherTeamPass), GROUP(OffenseRun), GROUP(Surplus))

FIELDS(ThrowTreatChecks::VsSpecialPlay, NUMBER(PercTreat))
FIELDS(ThrowTreatChecks::NearEndzone, NUMBER(DistToEndzone), NUMBER(PercTreatOffense),
       NUMBER(PercTreatDefense))
FIELDS(ThrowTreatChecks::FourthQuarter, NUMBER(PercTreatOffense), NUMBER(PercTreatIfNoTreatBefore),
       NUMBER(PercTreatIfTreatBefore))
FIELDS(ThrowTreatChecks::SurplusTreats, NUMBER(InventoryTreats), NUMBER(PercTreatOffense),
       NUMBER(PercTreatIfNoTreatBefore))
FIELDS(ThrowTreatChecks::Otherwise, NUMBER(PercTreatOffense), NUMBER(PercTreatDefense))
FIELDS(ThrowTreatChecks, GROUP(VsSpecialPlay), GROUP(NearEndzone), GROUP(FourthQuarter), GROUP(SurplusTreats),
       GROUP(Else))

FIELDS(SackChecks::Spooked, NUMBER(SpookedDuration), NUMBER(PercThrowOne), NUMBER(PercThrowTwo),
       NUMBER(PercThrowThree))
FIELDS(SackChecks::Throws, NUMBER(PercThrowOne), NUMBER(PercThrowTwo), NUMBER(PercThrowThree))
FIELDS(SackChecks, GROUP(HumanChoseSackAgain), GROUP(CPUSackedTwoOrMoreInGame), GROUP(CPUSackedOnceInGame),
       GROUP(Else))

FIELDS(ReceiverThrowChecks::TreatAndProp, NUMBER(PercThrowTreat), NUMBER(PercThrowClosest),
       NUMBER(PercThrowFarthest), NUMBER(PercThrowRandom), NUMBER(PercQBRun), NUMBER(PercShank),
       NUMBER(PercFumble))
FIELDS(ReceiverThrowChecks::HaveTreat, NUMBER(PercThrowTreat), NUMBER(PercThrowRandom), NUMBER(PercQBRun),
       NUMBER(PercShank), NUMBER(PercFumble))
FIELDS(ReceiverThrowChecks::TargetingProp, NUMBER(PercThrowClosest), NUMBER(PercThrowFarthest),
       NUMBER(PercThrowRandom), NUMBER(PercQBRun), NUMBER(PercShank), NUMBER(PercFumble))
FIELDS(ReceiverThrowChecks::NotTargetingProp, NUMBER(PercThrowOne), NUMBER(PercThrowTwo),
       NUMBER(PercThrowThree), NUMBER(PercQBRun), NUMBER(PercShank), NUMBER(PercFumble))
FIELDS(ReceiverThrowChecks::MaxPerPossession, NUMBER(MaxQBRun), NUMBER(MaxShank), NUMBER(MaxFumble))
FIELDS(ReceiverThrowChecks, GROUP(HaveTreat_TargetingProp), GROUP(HaveTreat), GROUP(TargetingProp),
       GROUP(NotTargetingProp), GROUP(MaxPerPossession))

FIELDS(QBTargetingChecks::HavePropList, NUMBER(PercHighestProp), NUMBER(PercLowestProp),
       NUMBER(PercRandomProp), NUMBER(PercNoProp))
FIELDS(QBTargetingChecks, GROUP(HavePropList))

FIELDS(QBPropListChecks::NearEndzone, NUMBER(DistToEndzone), ANGLE(DownfieldCone))
FIELDS(QBPropListChecks::Search, LENGTH(DistPropSearch), ANGLE(DownfieldCone))
FIELDS(QBPropListChecks, GROUP(NearEndzone), GROUP(CPUPass), GROUP(CPURun))

FIELDS(TreatPerformanceTuning::Boost, NUMBER(Duration), NUMBER(BoostSpd), NUMBER(BoostTurn))
FIELDS(TreatPerformanceTuning::FocusPower, NUMBER(RecoverTime))
FIELDS(TreatPerformanceTuning::Agility, NUMBER(Duration))
FIELDS(TreatPerformanceTuning::Power, NUMBER(PowerSpd), NUMBER(PowerTurn), NUMBER(SpdStack), NUMBER(Duration))
FIELDS(TreatPerformanceTuning, GROUP(Boost), GROUP(FocusPower), GROUP(Agility), GROUP(Power))

FIELDS(AutoSwapTuning::Delay, NUMBER(CursorDelay))
FIELDS(AutoSwapTuning::Swap, NUMBER(OffscreenTime), NUMBER(InactiveTime))
FIELDS(AutoSwapTuning::Cooldown, NUMBER(NoSwapTime), LENGTH(NoSwapDist))
FIELDS(AutoSwapTuning, GROUP(Delay), GROUP(Swap), GROUP(Cooldown))

FIELDS(KickTuning::Depths, NUMBER(DistInFront), NUMBER(DistBehind))
FIELDS(KickTuning, GROUP(KickDepths), GROUP(PuntDepths))

FIELDS(JumpEvadeTuning::Skill, NUMBER(Delay_Invinc))
FIELDS(JumpEvadeTuning::Cooldowns, NUMBER(Successes), NUMBER(Unsuccesses))
FIELDS(JumpEvadeTuning, GROUP(Human_Idiot), GROUP(Human_Average), GROUP(Human_Expert), GROUP(Human_Ninja),
       GROUP(Cooldowns))

FIELDS(CharacterTuningValues, REQUIRED("Speed", kSpeed),
       ROWS("Throw", kThrow, "kThrow[i]", "Short", "Medium", "Long"),
       ROWS("TOO_MUCH_PLAY_SELECT", kTooMuchPlaySelect, "kTooMuchPlaySelect[j]", "IfExhibition",
            "IfSeason1-3", "IfSeason4-6", "IfSeason7-9", "IfSeason10-12"),
       ROWS("CPU_TREATS_in_SEASON", kCPU_TREATS_in_SEASON, "kCPU_TREATS_in_SEASON[j]", "StartOf_1",
            "StartOf_2", "StartOf_3", "StartOf_4"),
       ROWS("AutoTackleEvade", kAutoTackleEvade, "kAutoTackleEvade[j]", "Failing", "Even", "Successful"),
       ROWS("", kCollision_CauseFall, "kCollision_CauseFall[j]", "Collision_CauseFall",
            "Collision_CauseFall_VsResistant"),
       REQUIRED("IF_OPPONENT_HAS_BALL", kIF_OPPONENT_HAS_BALL),
       REQUIRED("IF_SELF_HAS_BALL", kIF_SELF_HAS_BALL), REQUIRED("CATCH_BALL_Checks", kCATCH_BALL_Checks),
       REQUIRED("WHIMSY_Checks", kWHIMSY_Checks), REQUIRED("ACTIVATE_TREAT_Checks", kACTIVATE_TREAT_Checks),
       REQUIRED("DSDD_Checks", kDSDD_Checks), REQUIRED("AVOIDANCE_Checks", kAVOIDANCE_Checks),
       REQUIRED("PROP_USE_Checks", kPROP_USE_Checks), REQUIRED("DOWNFIELD_Checks", kDOWNFIELD_Checks),
       REQUIRED("TARGETING_ON_OFFENSE_Checks", kTARGETING_ON_OFFENSE_Checks),
       REQUIRED("PLAY_SELECT_Checks", kPLAY_SELECT_Checks),
       REQUIRED("SPECIAL_BALL_Checks", kSPECIAL_BALL_Checks),
       REQUIRED("CHOOSE_TREAT_Checks", kCHOOSE_TREAT_Checks),
       REQUIRED("THROW_TREAT_Checks", kTHROW_TREAT_Checks), REQUIRED("QB_SACK_Checks", kQB_SACK_Checks),
       REQUIRED("RECEIVER_THROW_Checks", kRECEIVER_THROW_Checks),
       REQUIRED("TARGETING_AS_QB_Checks", kTARGETING_AS_QB_Checks),
       REQUIRED("QB_PROP_LIST_Checks", kQB_PROP_LIST_Checks), REQUIRED("TreatPerformance", kTreatPerformance),
       REQUIRED("NERFING", kNERFING), REQUIRED("BALLS_AND_LAUNCHERS", kBallsandLaunchers),
       REQUIRED("AUTOSWAP", kAutoSwap), REQUIRED("LungeTargeting", kLungeTargeting),
       REQUIRED("LockOnTargeting", kLockOnTargeting), REQUIRED("Collision_SelfFall", kCollision_SelfFall),
       REQUIRED("Walk_Fakeout", kWalk_Fakeout), REQUIRED("Offense_Catch_ExPt", kOffense_Catch),
       REQUIRED("Defense_Catch", kDefense_Catch), REQUIRED("KICKS", kKick),
       REQUIRED("TOO_MUCH_BLITZ", kTooMuchBlitz), REQUIRED("CPU_BALLS_in_SEASON", kCPU_BALLS_in_SEASON),
       REQUIRED("JumpEvade", kJumpEvade), GROUP(Catch))
} // namespace

// Does not cover the whole record. The sections that modify-data cannot touch, kTurn to kMisc, are
// absent, and the jumps, jump catches and two collision responses need the functions below. Every
// entry has a label, either on the group or on its rows, except kCatch, which starts from
// CatchTuning::Default() where the others do not.
const Fields& GetSections()
{
    // Built once, on the first call; other threads calling at that moment wait until it is done.
    // It describes CharacterTuningValues and not CharacterTuning, because the derived class adds
    // data to what it inherits, so it is not standard layout and offsetof would not be guaranteed
    // for it. An offset summed from here also finds its entry in Operations, which has one for
    // every four bytes: offset 12 belongs to entry 3.
    static const Fields s_kFields = FieldsOf<CharacterTuningValues>();
    // The tree lives until the program ends, so a caller may keep the reference or pointers into
    // it.
    return s_kFields;
}

// Offsets here count from one JumpTuning and not from the record. The same tree therefore fits
// every element of kJumps and kJumpCatches, once the caller has added where that element lies. The
// jump's own CatchTuning is included as a nested group.
const Fields& GetJumpFields()
{
    static const Fields s_kFields = FieldsOf<JumpTuning>();
    return s_kFields;
}

// Fits both kObstacleResponse and kCharacterResponse, which share a type; as with the jumps, the
// caller adds the place of the struct. It holds one plain number, then six entries of the kind
// ANGLE_COSINE: bounce and slide, each for walk, run and sprint.
const Fields& GetCollResponseFields()
{
    static const Fields s_kFields = FieldsOf<CollResponseTuning>();
    return s_kFields;
}
} // namespace CharacterTuningLayout
