/*
 * Drives the owner's animation machine from pose definitions. Loading keeps state names with the
 * places that named them, and the node constructors look the names up in the owner's machine, so a
 * running node deals in state pointers that may be null. The position and throw variants choose a
 * pose at each start, put it in m_kPose and leave the transition and the status to ChangePose. The
 * shuffle node stands apart: it keeps a table of states, forces a new one whenever the direction
 * changes, and never completes by itself.
 */
#include "behaviors/actions/ChangePose.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "characters/Dog.h"
#include "characters/Human.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/AnimationStateMachine.h"

#include <algorithm>

using namespace BehaviorUtil;
using namespace BehaviorXml;

namespace
{

// A missing name is reported but does not end the load; the pose simply gets an empty name.
std::string ReadStateName(const TiXmlElement* pkElement)
{
    std::string kName;
    if (!ReadAttribute(pkElement, "AnimState", kName))
        QM_REPORT("AnimState must have a name.\n");
    return kName;
}

QmDebugSystem::Place PlaceOfState(const TiXmlElement* pkElement)
{
    return pkElement ? QmXml::PlaceOf(*pkElement, "AnimState") : QmDebugSystem::Place{};
}

// With bNameRequired false a missing state name passes without a report, which suits variants that
// name their states in elements of their own. The transition is checked either way.
PoseInfo ReadPose(const TiXmlElement* pkElement, bool bNameRequired = true)
{
    PoseInfo kPose;
    if (bNameRequired)
        kPose.kState = ReadStateName(pkElement);
    else
        ReadAttribute(pkElement, "AnimState", kPose.kState);
    kPose.kWhere = PlaceOfState(pkElement);
    // An absent TransType reads as -1 and so falls outside the range. For example, 2 gives
    // Request, while -1 or 3 is reported and leaves the pose at its default, Force.
    const auto eTransition = static_cast<PoseTransition>(ReadInt(pkElement, "TransType", -1));
    if (eTransition >= PoseTransition::Force && eTransition <= PoseTransition::Request)
        kPose.eTransition = eTransition;
    else
        QM_REPORT("Invalid ChangePose type.\n");
    return kPose;
}

void WritePose(TiXmlElement& kParent, const char* pszName, const PoseInfo& kPose)
{
    TiXmlElement& kElement = AddElement(kParent, pszName);
    WriteAttribute(kElement, "AnimState", kPose.kState);
    WriteAttribute(kElement, "TransType", static_cast<int>(kPose.eTransition));
}

// The default argument is evaluated where the call is written, so the report carries the
// constructor that asked and not this helper. The result can be null, and callers store it as it
// is.
AnimationState* RequireAnimation(const Character& kOwner, const std::string& kName,
                                 const QmDebugSystem::Place& kWhere,
                                 std::source_location kCaller = std::source_location::current())
{
    AnimationState* pkState = FindAnimation(kOwner, kName);
    // The lookup is tested first, so NoteFirstComplaint is reached only for a state that was not
    // found.
    if (!pkState && QmXml::NoteFirstComplaint(kWhere))
        QM_REPORT_FOR(kCaller, "Invalid animation state with name %s.\n", kName.c_str());
    return pkState;
}

} // namespace

void ChangePoseInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    m_kPose = ReadPose(Child(&kElement, "ChangePose"), false);
}

TiXmlElement& ChangePoseInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WritePose(kElement, "ChangePose", m_kPose);
    return kElement;
}

std::vector<std::string> ChangePoseInfo::GetAnimationReferences() const
{
    return {m_kPose.kState};
}

ChangePose::ChangePose(const ChangePoseInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_kPose(Resolve(kInfo.m_kPose))
{
}

ChangePose::Pose ChangePose::Resolve(const PoseInfo& kPose, std::source_location kCaller) const
{
    AnimationState* pkState = FindAnimation(*m_pkOwner, kPose.kState);
    // A misspelt state would leave the owner standing where it is without a word, so a state that a
    // file named is reported as the position and shuffle nodes report theirs.
    const bool bNamedByFile = !kPose.kWhere.kElement.empty();
    if (!pkState && bNamedByFile && QmXml::NoteFirstComplaint(kPose.kWhere))
        QM_REPORT_FOR(kCaller, "Invalid animation state with name %s.\n", kPose.kState.c_str());
    return {pkState, kPose.eTransition};
}

bool ChangePose::IsDirectlyLinked() const
{
    const SMState* pkCurrent = m_pkOwner->GetAnimMachine()->GetCurrentState();
    // The link is direct when the first hop toward the state is the state itself. If the way from
    // A to C leads through B, the next hop is B and the answer is false. A null state on either
    // side also counts as not linked.
    return pkCurrent && m_kPose.pkState && pkCurrent->NextHop(m_kPose.pkState) == m_kPose.pkState;
}

void ChangePose::OnCoreStart()
{
    Behavior::OnCoreStart();
    if (m_kPose.eTransition == PoseTransition::Force)
        ForceAnimation(*m_pkOwner, m_kPose.pkState);
    else if (m_kPose.eTransition == PoseTransition::Request || IsDirectlyLinked())
        RequestAnimation(*m_pkOwner, m_kPose.pkState);
}

BehaviorStatus ChangePose::GetMyStatusOnly()
{
    // This test has to come first: once the machine has arrived, the link to the state no longer
    // matters, and a direct request would otherwise be judged by it.
    if (IsInAnimation(*m_pkOwner, m_kPose.pkState))
        return BehaviorStatus::Complete;
    // The link is judged from the machine's current state at every query, not from the state at
    // the start.
    const bool bUnreachable = m_kPose.eTransition == PoseTransition::RequestDirect && !IsDirectlyLinked();
    return bUnreachable ? BehaviorStatus::Failed : BehaviorStatus::Running;
}

void ChangePoseOnPositionInfo::LoadIndividual(const TiXmlElement& kElement)
{
    ChangePoseInfo::LoadIndividual(kElement);
    for (const TiXmlElement* pkPose : Children(Child(&kElement, "ChangePoseOnPosition"), "PositionPose"))
    {
        const std::string kState = ReadStateName(pkPose);
        const QmDebugSystem::Place kWhere = PlaceOfState(pkPose);
        if (!Child(pkPose, "Position"))
            QM_REPORT("AnimState must have at least one position.\n");
        // One pose may list several positions, and each gets the same state and place. A position
        // listed again later takes the later state.
        for (const TiXmlElement* pkPosition : Children(pkPose, "Position"))
        {
            std::string kPosition;
            if (!QmXml::Probe(pkPosition, kPosition))
                QM_REPORT("No position string given.\n");
            else if (const size_t uiIndex = PlayerPosition::StringToEnum(kPosition.c_str());
                     uiIndex < m_akStates.size())
            {
                m_akStates[uiIndex] = kState;
                m_akStatePlaces[uiIndex] = kWhere;
            }
            else
                QM_REPORT("%s is an invalid position.\n", kPosition.c_str());
        }
    }
}

TiXmlElement& ChangePoseOnPositionInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = ChangePoseInfo::SaveIndividual(kParent);
    TiXmlElement& kPoses = AddElement(kElement, "ChangePoseOnPosition");
    for (int i = 0; i < std::ssize(m_akStates); ++i)
    {
        if (m_akStates[i].empty())
            continue;
        // Each position gets an element of its own, so a pose that was read with three positions
        // is saved as three poses with one position each.
        TiXmlElement& kPose = AddElement(kPoses, "PositionPose");
        WriteAttribute(kPose, "AnimState", m_akStates[i]);
        AddElement(kPose, "Position").InsertEndChild(TiXmlText(PlayerPosition::EnumToString(i)));
    }
    return kElement;
}

std::vector<std::string> ChangePoseOnPositionInfo::GetAnimationReferences() const
{
    std::vector<std::string> kNames = ChangePoseInfo::GetAnimationReferences();
    // Copies every name except the empty ones, which stand for the default state and refer to no
    // animation of their own.
    std::ranges::remove_copy(m_akStates, std::back_inserter(kNames), std::string());
    return kNames;
}

ChangePoseOnPosition::ChangePoseOnPosition(const ChangePoseOnPositionInfo& kInfo, Character* pkOwner)
    : ChangePose(kInfo, pkOwner)
{
    // The base constructor has already resolved the default pose, so positions without a state can
    // borrow its pointer. After this every slot holds its final answer, null included.
    for (size_t i = 0; i < m_apkStates.size(); ++i)
        m_apkStates[i] = kInfo.m_akStates[i].empty()
                             ? m_kPose.pkState
                             : RequireAnimation(*pkOwner, kInfo.m_akStates[i], kInfo.m_akStatePlaces[i]);
}

void ChangePoseOnPosition::OnCoreStart()
{
    const size_t uiPosition = m_pkOwner->GetPlayerPosition();
    // Only the state is replaced; the transition stays that of the default pose. A position
    // outside the table resolves the default again, because an earlier start may have left another
    // position's state in m_kPose.
    if (uiPosition < m_apkStates.size())
        m_kPose.pkState = m_apkStates[uiPosition];
    else
        m_kPose = Resolve(GetInfo<ChangePoseInfo>().m_kPose);
    ChangePose::OnCoreStart();
}

void ChangePoseOnThrowInfo::LoadIndividual(const TiXmlElement& kElement)
{
    ChangePoseInfo::LoadIndividual(kElement);
    const TiXmlElement* pkThrows = Child(&kElement, "ChangePoseOnThrow");
    m_kPass = ReadPose(Child(pkThrows, "Pass"));
    m_kPitchLeft = ReadPose(Child(pkThrows, "PitchLeft"));
    m_kPitchRight = ReadPose(Child(pkThrows, "PitchRight"));
    // The pass doubles as the default pose, replacing whatever the base load put there. The base
    // constructor therefore resolves the pass state, and saving writes it under ChangePose as
    // well.
    m_kPose = m_kPass;
}

TiXmlElement& ChangePoseOnThrowInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = ChangePoseInfo::SaveIndividual(kParent);
    TiXmlElement& kThrows = AddElement(kElement, "ChangePoseOnThrow");
    WritePose(kThrows, "Pass", m_kPass);
    WritePose(kThrows, "PitchLeft", m_kPitchLeft);
    WritePose(kThrows, "PitchRight", m_kPitchRight);
    return kElement;
}

std::vector<std::string> ChangePoseOnThrowInfo::GetAnimationReferences() const
{
    return {m_kPose.kState, m_kPass.kState, m_kPitchLeft.kState, m_kPitchRight.kState};
}

ChangePoseOnThrow::ChangePoseOnThrow(const ChangePoseOnThrowInfo& kInfo, Character* pkOwner)
    : ChangePose(kInfo, pkOwner), m_kPass(Resolve(kInfo.m_kPass)), m_kPitchLeft(Resolve(kInfo.m_kPitchLeft)),
      m_kPitchRight(Resolve(kInfo.m_kPitchRight))
{
}

const ChangePose::Pose& ChangePoseOnThrow::ChooseThrow() const
{
    // The receiver is judged by where its present velocity will take it in 0.8 seconds: at 100
    // units a second, that is 80 units ahead of where it stands.
    constexpr float LEAD_SECONDS = 0.8f;
    // The further off to the side the receiver is, the further away it still gets a pitch.
    constexpr struct
    {
        float fDistance;
        // A zone applies when both values lie below its limits. At distance 450 a cosine of 0.5
        // fits the second zone and gives a pitch, while 0.8 fits none and gives a pass. FLT_MAX
        // switches a limit off: below 400 the angle does not matter, and in the last zone a
        // receiver behind the thrower gets a pitch at whatever distance.
        float fCosine;
    } PITCH_ZONES[] = {{400.0f, FLT_MAX}, {500.0f, 0.7f}, {600.0f, 0.25f}, {FLT_MAX, 0.0f}};

    const auto* pkThrower = dynamic_cast<const Human*>(m_pkOwner);
    const Character* pkReceiver = pkThrower ? pkThrower->GetTargetReceiver() : nullptr;
    // An owner that is no Human, or one without a target receiver, falls back to the pass.
    if (!pkReceiver)
        return m_kPass;

    Vec3 kDirection = Flatten(pkReceiver->GetPosition() + LEAD_SECONDS * pkReceiver->GetVelocity() -
                              m_pkOwner->GetPosition());
    // Unitize gives the length and leaves the vector at unit length, so it must run before the dot
    // product for that to be a cosine.
    const float fDistance = engine::Unitize(kDirection);
    const float fCosine = Dot(kDirection, m_pkOwner->GetForward());
    for (const auto& kZone : PITCH_ZONES)
    {
        if (fDistance < kZone.fDistance && fCosine < kZone.fCosine)
        {
            const Vec3& kFacing = m_pkOwner->GetForward();
            // The sign of this ground-plane cross product tells the side. Facing along +z, a
            // receiver toward +x gives a positive value and the left pitch; zero, straight ahead
            // or behind, goes right.
            return kDirection.x * kFacing.z - kDirection.z * kFacing.x > 0.0f ? m_kPitchLeft : m_kPitchRight;
        }
    }
    return m_kPass;
}

void ChangePoseOnThrow::OnCoreStart()
{
    // Started again once the ball has gone (the passer knocked down and up again), the node has no throw
    // left to make: the clip would throw whatever ball lies loose on the field a second time.
    m_bThrowMade = Play().GetState() != PlayState::PossessionToPassed;
    if (m_bThrowMade)
    {
        // Calls the grandparent's start on purpose, since ChangePose::OnCoreStart would set the
        // animation going.
        Behavior::OnCoreStart();
        return;
    }
    // The throw is chosen once per start. A receiver who moves afterwards does not change it.
    m_kPose = ChooseThrow();
    ChangePose::OnCoreStart();
}

BehaviorStatus ChangePoseOnThrow::GetMyStatusOnly()
{
    // Without this shortcut the status would depend on whether the owner happens to be in the pose
    // left in m_kPose.
    return m_bThrowMade ? BehaviorStatus::Complete : ChangePose::GetMyStatusOnly();
}

void ChangePoseOnShuffleInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    int iDirection = 0;
    for (const TiXmlElement* pkPose : Children(Child(&kElement, "ChangePoseOnShuffle"), "ShufflePose"))
    {
        const bool bGiven = ReadAttribute(pkPose, "Direction", iDirection);
        const bool bInRange = iDirection >= 0 && iDirection < std::ssize(m_akStates);
        if (!bGiven || !bInRange)
            QM_REPORT("Invalid Parse of ChangePoseOnShuffle.\n");
        // An entry outside 0 to 8 is reported and skipped, so it cannot write past the arrays.
        if (bInRange)
        {
            m_akStates[iDirection] = ReadStateName(pkPose);
            m_akStatePlaces[iDirection] = PlaceOfState(pkPose);
        }
    }
}

TiXmlElement& ChangePoseOnShuffleInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kPoses = AddElement(kElement, "ChangePoseOnShuffle");
    // All nine directions are written, those with an empty state name included, unlike the
    // position poses.
    for (int i = 0; i < std::ssize(m_akStates); ++i)
    {
        TiXmlElement& kPose = AddElement(kPoses, "ShufflePose");
        WriteAttribute(kPose, "Direction", i);
        WriteAttribute(kPose, "AnimState", m_akStates[i]);
    }
    return kElement;
}

std::vector<std::string> ChangePoseOnShuffleInfo::GetAnimationReferences() const
{
    return {m_akStates.begin(), m_akStates.end()};
}

ChangePoseOnShuffle::ChangePoseOnShuffle(const ChangePoseOnShuffleInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner)
{
    // A state that is not found stays null, and ForceAnimation then leaves the animation alone for
    // that direction.
    for (size_t i = 0; i < m_apkStates.size(); ++i)
        m_apkStates[i] = RequireAnimation(*pkOwner, kInfo.m_akStates[i], kInfo.m_akStatePlaces[i]);
}

void ChangePoseOnShuffle::OnCoreStart()
{
    // Forgetting the last direction makes the call below see a change, so a restarted node forces
    // its pose again even if the owner still shuffles the same way.
    m_uiDirection = NO_DIRECTION;
    FollowDirection();
}

void ChangePoseOnShuffle::PostChildUpdate(float)
{
    FollowDirection();
}

void ChangePoseOnShuffle::FollowDirection()
{
    const size_t uiDirection = m_pkOwner->m_eShuffleDirection;
    // The exchange stores the new direction and yields the old one, so a state is forced once per
    // change and not restarted every frame. A direction outside the table is remembered too: going
    // from 3 to 9 forces nothing, and coming back to 3 forces that state again.
    if (std::exchange(m_uiDirection, uiDirection) != uiDirection && uiDirection < m_apkStates.size())
        ForceAnimation(*m_pkOwner, m_apkStates[uiDirection]);
}
