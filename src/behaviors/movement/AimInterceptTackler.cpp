/*
 * Picks which pursuer of the ball carrier the owner takes on, and leaves the chase itself to
 * AimInterceptTarget. Once the ready stack is empty, an update looks for props first; then, if the
 * owner has no target, holds a treat or the carrier is in an assignment region, RankPursuers
 * orders the candidates and ChooseBlock takes the first that fits. Claims are kept on the
 * characters themselves, in m_pkTarget, m_pkTargetedBy and m_pkTargetedBy2, where other blockers
 * can see them.
 */
#include "behaviors/movement/AimInterceptTackler.h"

#include "Obstacle/Obstacle.h"
#include "behaviors/BehaviorUtil.h"

#include <algorithm>

using namespace BehaviorUtil;

namespace
{

/// The ball carrier, or whoever is about to be.
Character* FindPlayerToProtect()
{
    if (Character* pkCarrier = World().GetBallCarrier())
        return pkCarrier;
    if (Character* pkReceiver = GetPassTarget())
        return pkReceiver;
    return World().GetCharacterByPosition(Match().IsConversionTry() ? PlayerPosition::RB
                                                                    : PlayerPosition::QB);
}

bool IsInAssignmentRegion(const Character& kCharacter)
{
    return kCharacter.m_iSpecialAssignmentRegion != 0;
}

bool IsWorthGuarding(const Obstacle* pkObstacle, const Character& kPursuer)
{
    return pkObstacle && (AdmitsSizeOf(pkObstacle->GetEligibility(), kPursuer) ||
                          (pkObstacle->GetEligibility() & ALL_DOG_SIZES) != ALL_DOG_SIZES);
}

} // namespace

void AimInterceptTackler::OnCoreStart()
{
    constexpr float FACING_DOWNFIELD = 0.9f;
    if (Match().IsConversionKickPlay() &&
        Dot(m_pkOwner->GetForward(), GetDownfield(*m_pkOwner)) > FACING_DOWNFIELD)
        HoldLineForKick();

    Character* pkEarlierTarget = std::exchange(m_pkOwner->m_pkTarget, nullptr);
    // The target has to be set ahead of the base start: SetTarget marks it as given, which keeps
    // AimToTarget from looking one up by position.
    SetTarget(pkEarlierTarget ? pkEarlierTarget : FindPlayerToProtect(), true);
    AimInterceptTarget::OnCoreStart();
}

/// Stands fast for a moment, then turns toward the side from which the pressure comes.
void AimInterceptTackler::HoldLineForKick()
{
    // The direction sign mirrors the offset for a team that plays the other way: an offset of 10
    // stays 10 with a sign of 1 and becomes -10 with -1. At exactly 0 no turn is added.
    const float fRightOfBall =
        (m_pkOwner->m_kFieldPosition.fLateral - Match().GetLineOfScrimmage().fLateral) *
        GetDirectionSign(m_pkOwner->GetPlayDirection());
    m_spReadyStack->AppendBehavior(RequireNamedBehavior("ExtraPoint_LineWait"));
    if (fRightOfBall > 0.0f && IsPlayNamed(World().GetDefenseTeam(), "Pressure Left"))
        m_spReadyStack->AppendBehavior(RequireNamedBehavior("ReadyLeft90"));
    if (fRightOfBall < 0.0f && IsPlayNamed(World().GetDefenseTeam(), "Pressure Right"))
        m_spReadyStack->AppendBehavior(RequireNamedBehavior("ReadyRight90"));
    m_spReadyStack->Start();
}

void AimInterceptTackler::PostChildUpdate(float fDeltaTime)
{
    if (!m_spReadyStack->HasChildren())
    {
        Run(*m_pkOwner);
        const Character* pkCarrier = FindPlayerToProtect();
        if (!SeekProps(fDeltaTime) && pkCarrier &&
            (m_pkOwner->IsHoldingArfTreat() || !m_pkOwner->m_pkTarget || IsInAssignmentRegion(*pkCarrier)))
        {
            // ChooseBlock runs the base update itself when it settles on a pursuer, so falling
            // through would run the pursuit twice in one update.
            ChooseBlock(*pkCarrier, fDeltaTime);
            return;
        }
        // Dropping a target that is no longer active lets the next update choose again.
        if (m_pkOwner->m_pkTarget && !m_pkOwner->m_pkTarget->HasOverride(OVERRIDE_ACTIVE))
            m_pkOwner->m_pkTarget = nullptr;
    }
    AimInterceptTarget::PostChildUpdate(fDeltaTime);
}

/// A blocker between the carrier and all its pursuers prefers the one whose path it is nearest to; any other
/// prefers the one nearest to the carrier.
std::vector<Character*> AimInterceptTackler::RankPursuers(const Character& kCarrier) const
{
    const float fOwnDistance = engine::Distance(kCarrier.GetPosition(), m_pkOwner->GetPosition());
    bool bOwnerClosest = !IsInAssignmentRegion(kCarrier);
    ProximityList kRanked;
    for (ProximityEntry kEntry : kCarrier.m_kOpponentsEngaged)
    {
        if (kEntry.pkCharacter->m_pkTarget != &kCarrier)
            continue;
        bOwnerClosest &= kEntry.fDistance >= fOwnDistance;
        if (bOwnerClosest)
        {
            // As the path has unit length, the cross product's length is the owner's distance from
            // the line between pursuer and carrier: a pursuer at (0,0,0), a carrier at (10,0,0)
            // and an owner at (4,0,3) give 3. The entry is a copy, so the carrier's own list keeps
            // its distances.
            const Vec3 kPath = Normalize(kCarrier.GetPosition() - kEntry.kPosition);
            kEntry.fDistance =
                engine::Length(engine::Cross(kPath, m_pkOwner->GetPosition() - kEntry.kPosition));
        }
        kRanked.push_back(kEntry);
    }
    SortByDistance(kRanked);

    std::vector<Character*> kPursuers;
    std::ranges::transform(kRanked, std::back_inserter(kPursuers), &ProximityEntry::pkCharacter);
    return kPursuers;
}

void AimInterceptTackler::ChooseBlock(const Character& kCarrier, float fDeltaTime)
{
    Character* pkAlreadyClaimed = nullptr;
    for (Character* pkPursuer : RankPursuers(kCarrier))
    {
        const SpecialAssignment* pkAssignment = pkPursuer->GetTeam()->GetSpecialAssignment(pkPursuer);
        if (pkAssignment && !pkPursuer->m_pkTargetedBy)
        {
            if (!IsWorthGuarding(pkAssignment->pkObstacle, *pkPursuer))
                continue;
            m_pkOwner->m_pkBlockChoice = pkAlreadyClaimed;
            FollowAssignment(*pkAssignment);
            return;
        }
        if (IsInAssignmentRegion(kCarrier))
            continue;

        LeaveObstacle();
        // A target claimed earlier is kept, whichever pursuer the loop is at. Otherwise the first
        // one with nobody in m_pkTargetedBy2 is claimed, and the claim is marked on both
        // characters.
        if (!m_pkOwner->m_pkTarget && !pkPursuer->m_pkTargetedBy2)
        {
            m_pkOwner->m_pkTarget = pkPursuer;
            pkPursuer->m_pkTargetedBy = pkPursuer->m_pkTargetedBy2 = m_pkOwner;
        }
        if (m_pkOwner->m_pkTarget)
        {
            Block(m_pkOwner->m_pkTarget, fDeltaTime);
            return;
        }
        if (!pkAlreadyClaimed)
            pkAlreadyClaimed = pkPursuer;
    }

    // If the loop settles on nobody, the owner doubles up on the best ranked pursuer that was
    // already claimed; without one he stands still.
    if (pkAlreadyClaimed)
        Block(pkAlreadyClaimed, fDeltaTime);
    else
        m_pkOwner->SetDesiredSpeed(0.0f, false);
}

void AimInterceptTackler::Block(Character* pkPursuer, float fDeltaTime)
{
    m_pkOwner->m_pkBlockChoice = pkPursuer;
    SetTarget(pkPursuer, true);
    AimInterceptTarget::PostChildUpdate(fDeltaTime);
}
