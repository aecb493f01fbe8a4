/*
 * Picks an opponent for its owner and leaves the approach to AimInterceptTarget. An update yields
 * first to children of the ready stack and to props, then finds a candidate, and then follows a
 * special assignment, the choice already held or a draw by rank, in that order. The choice is held
 * in the owner's m_pkTarget, apart from the target this node steers by, so it outlasts a single
 * update; FindCandidate drops it when the other team gains the ball.
 */
#include "behaviors/movement/TargetBallCarrier.h"

#include "behaviors/BehaviorUtil.h"

#include <algorithm>

using namespace BehaviorUtil;

void TargetBallCarrier::OnCoreStart()
{
    Character* pkCandidate = World().GetBallCarrier();
    if (!pkCandidate)
        pkCandidate = GetPassTarget();
    SetTarget(pkCandidate ? pkCandidate : World().GetCharacterByPosition(PlayerPosition::QB), true);
    m_pkOwner->m_pkTarget = nullptr;
    // Starts as true so that an opponent who already has the ball does not count as a change of
    // possession on the first update.
    m_bOpponentHadBall = true;
    AimInterceptTarget::OnCoreStart();
}

void TargetBallCarrier::PostChildUpdate(float fDeltaTime)
{
    if (m_spReadyStack->HasChildren())
    {
        AimInterceptTarget::PostChildUpdate(fDeltaTime);
        return;
    }
    if (SeekProps(fDeltaTime))
        return;

    const float fRoll = RollPercent();
    Character* pkCandidate = FindCandidate();
    if (!pkCandidate)
        return;

    // After a while nobody bothers with blockers any more.
    const float fForceTime =
        m_pkOwner->GetActiveCharacterTuning().kIF_OPPONENT_HAS_BALL.kTargetTimer.fWait_ForceTargetBC;
    if (pkCandidate != m_pkOwner->m_pkTarget && fForceTime < Play().GetPossessionTime())
        Pursue(pkCandidate);

    if (const SpecialAssignment* pkAssignment = m_pkOwner->GetTeam()->GetSpecialAssignment(m_pkOwner))
    {
        FollowAssignment(*pkAssignment);
        return;
    }

    // A choice already held skips the draw, so a lost roll is not drawn again at each update.
    if (m_pkOwner->m_pkTarget)
        SetTarget(m_pkOwner->m_pkTarget, true);
    else
        Pursue(ChooseByRank(pkCandidate, fRoll));
    LeaveObstacle();
    AimInterceptTarget::PostChildUpdate(fDeltaTime);
}

void TargetBallCarrier::Pursue(Character* pkTarget)
{
    m_pkOwner->m_pkTarget = pkTarget;
    pkTarget->m_pkTargetedBy2 = m_pkOwner;
    SetTarget(pkTarget, true);
}

Character* TargetBallCarrier::FindCandidate()
{
    Character* pkCarrier = World().GetBallCarrier();
    const bool bOpponentHasBall = pkCarrier && pkCarrier->GetTeam() != m_pkOwner->GetTeam();
    // The exchange stores the new state on every call, so the choice is dropped once, on the
    // update where the other team gains the ball.
    if (!std::exchange(m_bOpponentHadBall, bOpponentHasBall) && bOpponentHasBall)
        m_pkOwner->m_pkTarget = nullptr;
    if (bOpponentHasBall)
        return pkCarrier;

    if (Character* pkCandidate = FindCandidateWithoutCarrier())
        return pkCandidate;
    return m_pkOwner->m_kOpponentsNear.empty() ? nullptr : m_pkOwner->m_kOpponentsNear.front().pkCharacter;
}

Character* TargetBallCarrier::FindCandidateWithoutCarrier() const
{
    if (Character* pkReceiver = GetPassTarget())
        return pkReceiver;
    if (!m_pkOwner->OnOffense())
        return World().GetCharacterByPosition(PlayerPosition::QB);
    if (!m_pkOwner->m_kOpponentsEngaged.empty())
        return m_pkOwner->m_kOpponentsEngaged.front().pkCharacter;
    return Match().IsConversionKickPlay() ? World().GetCharacterByPosition(PlayerPosition::RB) : nullptr;
}

Character* TargetBallCarrier::ChooseByRank(Character* pkCandidate, float fRoll) const
{
    const OpponentHasBallChecks& kChecks = m_pkOwner->GetActiveCharacterTuning().kIF_OPPONENT_HAS_BALL;
    const float afChances[] = {kChecks.kClosestAllyToBC.fPercTargetBC, kChecks.kSecondClosest.fPercTargetBC,
                               kChecks.kThirdClosest.fPercTargetBC, kChecks.kNotClosestAlly.fPercTargetBC};

    const float fDistance = engine::Distance(m_pkOwner->GetPosition(), pkCandidate->GetPosition());
    const auto IsCloser = [&](const ProximityEntry& kAlly)
    { return kAlly.pkCharacter != m_pkOwner && kAlly.fDistance < fDistance; };
    // Counts the team-mates nearer to the candidate than the owner is. None gives index 0, two
    // give index 2, and five are capped at 3, the last entry of the table.
    const auto iRank = std::ranges::count_if(pkCandidate->m_kOpponentsEngaged, IsCloser);
    if (afChances[std::min(iRank, std::ssize(afChances) - 1)] >= fRoll)
        return pkCandidate;

    for (const ProximityEntry& kOpponent : m_pkOwner->m_kOpponentsEngaged)
    {
        if (kOpponent.pkCharacter != pkCandidate)
            return kOpponent.pkCharacter;
    }
    // With nobody else engaged, even a lost roll ends at the candidate.
    return pkCandidate;
}
