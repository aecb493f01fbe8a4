// The table of node types: the name that selects each, its definition class and its node class.
#include "behaviors/actions/ChangePose.h"
#include "behaviors/actions/Sounds.h"
#include "behaviors/actions/Tackle.h"
#include "behaviors/actions/Triggers.h"
#include "behaviors/control/AIControlRun.h"
#include "behaviors/control/AIControlShuffle.h"
#include "behaviors/control/Kick.h"
#include "behaviors/control/Scramble.h"
#include "behaviors/control/UserControlRun.h"
#include "behaviors/dog/BehaviorLine.h"
#include "behaviors/dog/BehaviorRoute.h"
#include "behaviors/dog/DropBackCoverage.h"
#include "behaviors/dog/JumpCatchBehavior.h"
#include "behaviors/dog/ManCoverage.h"
#include "behaviors/flow/ConditionSwitches.h"
#include "behaviors/flow/ParallelBehavior.h"
#include "behaviors/flow/PostMsgBehavior.h"
#include "behaviors/flow/ProbabilityBehavior.h"
#include "behaviors/flow/Sequences.h"
#include "behaviors/flow/Waits.h"
#include "behaviors/movement/AimInterceptTackler.h"
#include "behaviors/movement/AimToPointRunningBlock.h"
#include "behaviors/movement/FollowTarget.h"
#include "behaviors/movement/Intercept.h"
#include "behaviors/movement/TargetBallCarrier.h"
#include "behaviors/movement/TurnToPoint.h"

#include <algorithm>
#include <typeinfo>

namespace
{

// One row of the table: a name and three functions that hide the concrete classes behind the base
// types. Everything that depends on a definition's class, such as making, copying or turning it
// into a node, goes through its row, so a new type needs an enumerator and a row at the same
// position.
struct TypeRow
{
    const char* pszName;
    // Makes a definition with its defaults; m_eType is not set here, so CreateInfo or the copy in
    // Clone has to supply it.
    Ref<BehaviorInfo> (*CreateInfo)();
    // Both arguments must really be of the row's definition class, since the casts behind this are
    // unchecked.
    void (*AssignInfo)(BehaviorInfo& kTo, const BehaviorInfo& kFrom);
    Ref<Behavior> (*CreateNode)(const BehaviorInfo& kInfo, Character* pkOwner);
};

// Fills a row from a node class and its definition class. The lambdas capture nothing, so they
// convert to plain function pointers and the table can be constexpr.
template <class Node, class Info>
constexpr TypeRow Row(const char* pszName)
{
    return {pszName, []() -> Ref<BehaviorInfo> { return MakeRef<Info>(); },
            [](BehaviorInfo& kTo, const BehaviorInfo& kFrom)
            { static_cast<Info&>(kTo) = static_cast<const Info&>(kFrom); },
            [](const BehaviorInfo& kInfo, Character* pkOwner) -> Ref<Behavior>
            { return MakeRef<Node>(static_cast<const Info&>(kInfo), pkOwner); }};
}

/// In the order of BehaviorType.
constexpr TypeRow TYPES[] = {
    Row<Behavior, BehaviorInfo>("Basic"),
    Row<CharSysOverride, CharSysOverrideInfo>("MakeActive"),
    Row<BehaviorWait, BehaviorWaitInfo>("Wait"),
    Row<BehaviorWindowWait, BehaviorWindowWaitInfo>("WindowWait"),
    Row<WaitTillMsg, WaitTillMsgInfo>("WaitTillMsg"),
    Row<WaitOnUserInput, WaitOnUserInputInfo>("WaitOnUserInput"),
    Row<WaitTillOnGround, WaitTillOnGroundInfo>("WaitTillOnGround"),
    Row<ChangePose, ChangePoseInfo>("ChangePose"),
    Row<ChangePoseOnPosition, ChangePoseOnPositionInfo>("ChangePoseOnPosition"),
    Row<ChangePoseOnShuffle, ChangePoseOnShuffleInfo>("ChangePoseOnShuffle"),
    Row<ChangeRegion, ChangeRegionInfo>("ChangeRegion"),
    Row<AimToPoint, AimToPointInfo>("AimToPoint"),
    Row<AimToPointRunningBlock, AimToPointRunningBlockInfo>("AimToPointRunningBlock"),
    Row<AimToTarget, AimToTargetInfo>("AimToTarget"),
    Row<AimInterceptTarget, AimInterceptTargetInfo>("AimInterceptTarget"),
    Row<AimInterceptTackler, AimInterceptTacklerInfo>("AimInterceptTackler"),
    Row<AimToBall, AimToBallInfo>("AimToBall"),
    Row<GoToPoint, GoToPointInfo>("GoToPoint"),
    Row<GoToPointList, GoToPointListInfo>("GoToPointList"),
    Row<GoToTarget, GoToTargetInfo>("GoToTarget"),
    Row<InterceptTarget, InterceptTargetInfo>("InterceptTarget"),
    Row<FollowTarget, FollowTargetInfo>("FollowTarget"),
    Row<TurnToPoint, TurnToPointInfo>("TurnToPoint"),
    Row<TurnToTarget, TurnToTargetInfo>("TurnToTarget"),
    Row<BehaviorRoute, BehaviorRouteInfo>("Route"),
    Row<BehaviorLine, BehaviorLineInfo>("Line"),
    Row<BehaviorManCoverage, BehaviorManCoverageInfo>("ManCoverage"),
    Row<ManCoverageUserSwitch, ManCoverageUserSwitchInfo>("ManCoverageUserSwitch"),
    Row<FallBack, FallBackInfo>("FallBack"),
    Row<BehaviorDropBackCoverage, BehaviorDropBackCoverageInfo>("DropBackCoverage"),
    Row<DropBackCoverageUserSwitch, DropBackCoverageUserSwitchInfo>("DropBackCoverageUserSwitch"),
    Row<PossessionSwitchBehavior, PossessionSwitchBehaviorInfo>("PossessionSwitch"),
    Row<UserSwitch, UserSwitchInfo>("UserSwitch"),
    Row<ScoreSwitch, ScoreSwitchInfo>("ScoreSwitch"),
    Row<BallCarrierSwitch, BallCarrierSwitchInfo>("BallCarrierSwitch"),
    Row<PlaySoundBehavior, PlaySoundBehaviorInfo>("PlaySound"),
    Row<SoundEventBehavior, SoundEventBehaviorInfo>("SoundEvent"),
    Row<CharacterSoundEventBehavior, CharacterSoundEventBehaviorInfo>("CharacterSoundEvent"),
    Row<PrepTackle, PrepTackleInfo>("PrepTackle"),
    Row<AdjudicateTackle, AdjudicateTackleInfo>("AdjudicateTackle"),
    Row<ChangePlayState, ChangePlayStateInfo>("ChangePlayState"),
    Row<ParallelBehavior, ParallelBehaviorInfo>("Parallel"),
    Row<ProbabilityBehavior, ProbabilityBehaviorInfo>("Probability"),
    Row<ResetOnFail, ResetOnFailInfo>("ResetOnFail"),
    Row<TargetBallCarrier, TargetBallCarrierInfo>("TargetBallCarrier"),
    Row<TargetPlayerByPosition, TargetPlayerByPositionInfo>("TargetPlayerByPosition"),
    Row<TriggerDesiredSpeed, TriggerDesiredSpeedInfo>("TriggerDesiredSpeed"),
    Row<TriggerJumpTrajectory, TriggerJumpTrajectoryInfo>("TriggerJumpTrajectory"),
    Row<PostMsgBehavior, PostMsgBehaviorInfo>("PostMsgBehavior"),
    Row<ResendMsg, ResendMsgInfo>("ResendMsg"),
    Row<UserControlRun, UserControlRunInfo>("UserControlRun"),
    Row<AIControlRun, AIControlRunInfo>("AIControlRun"),
    Row<UserHumanControlOntheLine, UserHumanControlOntheLineInfo>("UserHumanControlOntheLine"),
    Row<AIHumanControlOntheLine, AIHumanControlOntheLineInfo>("AIHumanControlOntheLine"),
    Row<UserHumanControlCadence, UserHumanControlCadenceInfo>("UserHumanControlCadence"),
    Row<AIHumanControlCadence, AIHumanControlCadenceInfo>("AIHumanControlCadence"),
    Row<UserHumanControlScramble, UserHumanControlScrambleInfo>("UserHumanControlScramble"),
    Row<AIHumanControlScramble, AIHumanControlScrambleInfo>("AIHumanControlScramble"),
    Row<UserHumanControlKick, UserHumanControlKickInfo>("UserHumanControlKick"),
    Row<AIHumanControlKick, AIHumanControlKickInfo>("AIHumanControlKick"),
    Row<AIControlShuffleToPoint, AIControlShuffleToPointInfo>("AIControlShuffleToPoint"),
    Row<AIControlShuffleToBallReception, AIControlShuffleToBallReceptionInfo>(
        "AIControlShuffleToBallReception"),
    Row<OrientBallToKick, OrientBallToKickInfo>("OrientBallToKick"),
    Row<SnapBallToPosition, SnapBallToPositionInfo>("SnapBallToPosition"),
    Row<ProximityToBall, ProximityToBallInfo>("ProximityToBall"),
    Row<JumpCatchBehavior, JumpCatchBehaviorInfo>("JumpCatch"),
    Row<ChangePoseOnThrow, ChangePoseOnThrowInfo>("ChangePoseOnThrow"),
    Row<TreatSwitchBehavior, TreatSwitchBehaviorInfo>("TreatSwitch"),
    Row<IsKickSwitchBehavior, IsKickSwitchBehaviorInfo>("IsKickSwitch"),
    Row<PlayOverSwitchBehavior, PlayOverSwitchBehaviorInfo>("PlayOverSwitch"),
    Row<RunRouteSwitch, RunRouteSwitchInfo>("RunRouteSwitch"),
};
// This catches a missing or surplus row, but not two rows in the wrong order: swapped rows would
// compile and give each type the other's name and classes.
static_assert(std::size(TYPES) == static_cast<size_t>(BehaviorType::Count));

// The index is not checked, so callers must pass a type below Count.
const TypeRow& GetRow(BehaviorType eType)
{
    return TYPES[static_cast<size_t>(eType)];
}

} // namespace

// Searches the names from the top; the comparison is by content and case-sensitive, so "wait" does
// not find "Wait".
BehaviorType BehaviorInfo::GetTypeFromString(std::string_view kName)
{
    const TypeRow* pkRow =
        std::ranges::find_if(TYPES, [kName](const TypeRow& kRow) { return kRow.pszName == kName; });
    // The row's position is the type: "Basic" is at 0 and "Wait" at 2. When nothing matches, the
    // search ends one past the last row, and that distance equals Count because of the assertion
    // on the table's size.
    return static_cast<BehaviorType>(pkRow - TYPES);
}

const char* BehaviorInfo::GetTypeName(BehaviorType eType)
{
    // Count has no row, so it must not reach GetRow.
    return eType < BehaviorType::Count ? GetRow(eType).pszName : "";
}

Ref<BehaviorInfo> BehaviorInfo::CreateInfo(const TiXmlElement* pkElement, BehaviorType eType)
{
    // A name that GetTypeFromString did not find arrives here as Count and ends as a null result,
    // which LoadIndividual reports when it happens to a child.
    if (eType < BehaviorType::Basic || eType >= BehaviorType::Count)
        return nullptr;
    Ref<BehaviorInfo> spInfo = GetRow(eType).CreateInfo();
    // The type is set before loading, so that it is already right while LoadIndividual runs.
    // Without this line the definition would stay Basic, and CreateBehavior and Clone would use
    // the first row whatever its class.
    spInfo->m_eType = eType;
    // The call is virtual, so a derived definition reads its own attributes too. With no element
    // the defaults stand.
    if (pkElement)
        spInfo->LoadIndividual(*pkElement);
    return spInfo;
}

Ref<Behavior> BehaviorInfo::CreateBehavior(Character* pkOwner) const
{
    // The row casts this definition to its own class without a check, which holds as long as
    // m_eType matches the object's real class.
    return GetRow(m_eType).CreateNode(*this, pkOwner);
}

// Makes an empty definition of the same class, then assigns everything over it. Inline children
// are held by Ref, so a change inside one shows in both definitions, while reference names are
// separate strings and can be renamed in the copy alone.
Ref<BehaviorInfo> BehaviorInfo::Clone() const
{
    Ref<BehaviorInfo> spClone = GetRow(m_eType).CreateInfo();
    // The assignment brings m_eType along with the other members, so it needs no separate step as
    // in CreateInfo.
    GetRow(m_eType).AssignInfo(*spClone, *this);
    return spClone;
}

// Works in three steps: save the base members, assign the whole object if the classes are the
// same, then put back what must stay. The type, children and override masks remain this
// definition's own; the flags and name come from the other in either case.
void BehaviorInfo::CopyFrom(const BehaviorInfo& kOther)
{
    // This copies just the BehaviorInfo part, which is enough because only base members are
    // restored. It has to come before the assignment, which overwrites them.
    const BehaviorInfo kKept = *this;
    // Another class's values are not there to read: they would be taken from the wrong object.
    if (typeid(*this) == typeid(kOther))
        GetRow(m_eType).AssignInfo(*this, kOther);
    m_eType = kKept.m_eType;
    // Repeated for definitions of different classes, where the assignment was skipped and these
    // two would otherwise not be taken over.
    m_uiFlags = kOther.m_uiFlags;
    m_kName = kOther.m_kName;
    // Restoring the children keeps this node's place in its own tree: copying values from another
    // definition does not bring in that one's subtree.
    m_kChildren = kKept.m_kChildren;
    m_uiActivateFlags = kKept.m_uiActivateFlags;
    m_uiDeactivateFlags = kKept.m_uiDeactivateFlags;
}
