/*
 * Picks a field coordinate past the safety when the node starts, then leads the owner there in
 * short steps and on into the end zone. Each update looks for a chaser, switches legs once the
 * goal's depth is reached, and aims again from where the owner now stands. The goal stays in field
 * coordinates and becomes a world point only for steering. A block that turns up is added as a
 * child and started last, after the frame's steering.
 */
#include "behaviors/movement/AimToPointRunningBlock.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/movement/AimInterceptTackler.h"
#include "world/WorldMath.h"
#include "world/field/FieldManager.h"

using namespace BehaviorUtil;

namespace
{
// Yards.
constexpr float GOAL_BESIDE_SAFETY = 15.0f;
constexpr float GOAL_BEYOND_SAFETY = 30.0f;
constexpr float GOAL_INTO_END_ZONE = 5.0f;
constexpr float ARRIVAL_DEPTH = 4.0f;
constexpr float LONGEST_STEP = 10.0f;

constexpr float CHASER_RANGE = 500.0f;
// Compared with the dot product of two directions: 0.7071 accepts 45 degrees to either side of the
// owner's forward, and the kickoff's 0 accepts the whole half plane ahead.
constexpr float CHASER_COSINE = 0.70710678f;
constexpr float KICKOFF_CHASER_RANGE = 1500.0f;
constexpr float KICKOFF_CHASER_COSINE = 0.0f;
constexpr float CHASER_SPEED_RATIO = 0.5f;
} // namespace

void AimToPointRunningBlock::OnCoreStart()
{
    Behavior::OnCoreStart();
    const Character* pkSafety = World().GetCharacterByPosition(PlayerPosition::S);
    // A side without its safety on the field leaves the blocker his own spot to lead from.
    m_kGoal =
        World().GetFieldManager()->WorldToFieldCoordCore((pkSafety ? pkSafety : m_pkOwner)->GetPosition());

    // With a sign of 1 and the safety at lateral 2, longitudinal 40, a "Right" play aims at 17,
    // 70; with a sign of -1 it aims at -13, 10.
    const float fSign = GetDirectionSign(m_pkOwner->GetPlayDirection());
    if (IsPlayNamed(m_pkOwner->GetTeam(), "Right"))
        m_kGoal.fLateral += fSign * GOAL_BESIDE_SAFETY;
    if (IsPlayNamed(m_pkOwner->GetTeam(), "Left"))
        m_kGoal.fLateral -= fSign * GOAL_BESIDE_SAFETY;
    m_kGoal.fLongitudinal += fSign * GOAL_BEYOND_SAFETY;

    m_bSecondLeg = false;
    Run(*m_pkOwner);
    StepTowardGoal();
}

void AimToPointRunningBlock::PostChildUpdate(float)
{
    const bool bChased = SeesChaser();
    const Ref<Behavior> spBlock = bChased ? AddBlock() : nullptr;
    Ref<Behavior> spArrivalBlock;
    // Only depth counts, so a blocker pushed wide still moves on to the second leg. That leg keeps
    // the lateral goal.
    if (std::abs(m_kGoal.fLongitudinal - m_pkOwner->m_kFieldPosition.fLongitudinal) <= ARRIVAL_DEPTH)
    {
        if (m_bSecondLeg)
            spArrivalBlock = AddBlock();
        else
        {
            m_bSecondLeg = true;
            m_kGoal.fLongitudinal = m_pkOwner->GetPlayDirection() == DIRECTION_NORTH
                                        ? NORTH_GOAL_LINE + GOAL_INTO_END_ZONE
                                        : SOUTH_GOAL_LINE - GOAL_INTO_END_ZONE;
        }
    }
    SteerFor(*m_pkOwner, StepTowardGoal());
    if (const Ref<Behavior>& spStart = spBlock ? spBlock : spArrivalBlock)
        spStart->Start();
}

bool AimToPointRunningBlock::SeesChaser() const
{
    const bool bKickoff = Match().IsKickoffPending();
    for (const ProximityEntry& kEntry : m_pkOwner->m_kOpponentsNear)
    {
        // Stopping here relies on the list running from nearest to farthest.
        if (kEntry.fDistance >= (bKickoff ? KICKOFF_CHASER_RANGE : CHASER_RANGE))
            break;
        const Character& kOpponent = *kEntry.pkCharacter;
        const bool bAhead = Dot(kEntry.kDirection, m_pkOwner->GetForward()) >
                            (bKickoff ? KICKOFF_CHASER_COSINE : CHASER_COSINE);
        // An opponent with a base speed of 600 must exceed 300 to count, unless his override is
        // active.
        if (bAhead && (kOpponent.HasOverride(OVERRIDE_ACTIVE) ||
                       kOpponent.m_kMotion.fPlanarSpeed > CHASER_SPEED_RATIO * kOpponent.m_fBaseSpeed))
            return true;
    }
    return false;
}

Vec3 AimToPointRunningBlock::StepTowardGoal()
{
    const FieldManager& kField = *World().GetFieldManager();
    const FieldCoord kHere = kField.WorldToFieldCoordCore(m_pkOwner->GetPosition());
    Vec2 kStep(m_kGoal.fLateral - kHere.fLateral, m_kGoal.fLongitudinal - kHere.fLongitudinal);
    const float fLength = Util_Unitize2D(kStep);
    // For a goal 18 across and 24 along, the length is 30 and the step becomes 6 and 8. A goal
    // nearer than the limit is stepped to exactly.
    kStep *= std::min(fLength, LONGEST_STEP);

    const Vec3 kPoint =
        kField.FieldToWorld(FieldCoord{kHere.fLateral + kStep.x, kHere.fLongitudinal + kStep.y});
    SetPointGoal(*m_pkOwner, kPoint);
    return kPoint;
}

Ref<Behavior> AimToPointRunningBlock::AddBlock()
{
    const Ref<Behavior> spBlock = LinkNamedBehavior("PursuingBallCarrierPursuers");
    // The cast also fails on a null link, so an owner without this pursuit just keeps leading.
    if (!dynamic_cast<AimInterceptTackler*>(spBlock.Get()))
        return nullptr;
    AddChild(spBlock);
    return spBlock;
}

void AimToPointRunningBlock::RestoreOverrideFlags()
{
    Behavior::RestoreOverrideFlags();
    m_bSecondLeg = false;
}
