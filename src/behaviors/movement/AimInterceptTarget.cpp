/*
 * Runs a target down and decides, update by update, whether to lunge, tail it or turn round.
 * PostChildUpdate first lets the ready stack finish; then it refreshes the target's position,
 * tests for the intercept, runs down the lunge wait and tries a lunge, and steers toward the
 * target if none was started. Two things can hold a lunge back, the target's head start and the
 * owner's own m_fLungeWait, while m_bLungeDecided rules out a further hesitation. SeekProps and
 * FollowAssignment let derived classes send the owner to obstacles instead.
 */
#include "behaviors/movement/AimInterceptTarget.h"

#include "Obstacle/ObstacleManager.h"
#include "behaviors/BehaviorMessages.h"
#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "behaviors/movement/Intercept.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

namespace
{
constexpr float LUNGE_STEERING_TIME = 0.5f;
constexpr float SHORTEST_LUNGE_WAIT = 1.0f;
// Just below zero, because IsTackleWaitOver still counts a wait of exactly 0 as running.
constexpr float LUNGE_WAIT_OVER = -0.01f;
constexpr float IN_STEP_COSINE = 0.96592583f; // 15 degrees
constexpr float SQUARELY_BESIDE = 0.7f;
constexpr float PROP_SEARCH_CONE = 80.0f;
constexpr float GUARD_POINT_RADIUS = 30.000002f;
constexpr float GUARD_POINT_RUN_UP = 50.0f;

/// Where nobody can stop or turn, waiting for a better moment is pointless.
bool HasPoorFooting(const Character& kCharacter)
{
    return kCharacter.GetTerrainKind() == TERRAIN_SLIDE || IsDeepTerrain(kCharacter.GetTerrainKind());
}

const char* GetReadyTurnName(float fToTheRight)
{
    if (fToTheRight > 0.0f)
        return fToTheRight > SQUARELY_BESIDE ? "ReadyRight90" : "ReadyRight135";
    return fToTheRight < -SQUARELY_BESIDE ? "ReadyLeft90" : "ReadyLeft135";
}
} // namespace

void AimInterceptTargetInfo::LoadIndividual(const TiXmlElement& kElement)
{
    AimToTargetInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "AimInterceptTarget"), "CompleteTime", m_fCompleteTime);
}

TiXmlElement& AimInterceptTargetInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = AimToTargetInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "AimInterceptTarget"), "CompleteTime", m_fCompleteTime);
    return kElement;
}

AimInterceptTarget::AimInterceptTarget(const AimInterceptTargetInfo& kInfo, Character* pkOwner)
    : AimToTarget(kInfo, pkOwner), m_spReadyStack(DynamicBehavior::CreateSideStack(pkOwner))
{
    AddActivateFlags(OVERRIDE_ACTIVE);
}

// A copy gets a ready stack of its own, so that it does not share a turn under way in the source,
// and its lunge wait and reached flag begin at their defaults.
AimInterceptTarget::AimInterceptTarget(const AimInterceptTarget& kSource)
    : AimToTarget(kSource), m_spReadyStack(DynamicBehavior::CreateSideStack(m_pkOwner))
{
}

void AimInterceptTarget::ReleaseChildren()
{
    m_spReadyStack->Stop();
    AimToTarget::ReleaseChildren();
}

void AimInterceptTarget::RestoreOverrideFlags()
{
    m_spReadyStack->Stop();
    AimToTarget::RestoreOverrideFlags();
}

void AimInterceptTarget::OnCoreStart()
{
    m_fLungeWait = 0.0f;
    m_bReached = false;
    AimToTarget::OnCoreStart();
    LeaveObstacle();
    m_pkAssignmentMesa = nullptr;
}

void AimInterceptTarget::LeaveObstacle()
{
    m_pkOwner->ExitObstacle(m_pkOwner->m_kSearch.kCandidate.pkObstacle, true);
}

void AimInterceptTarget::PostChildUpdate(float fDeltaTime)
{
    if (m_spReadyStack->HasChildren())
    {
        m_spReadyStack->Update(fDeltaTime);
        return;
    }
    if (!m_pkTarget)
    {
        SteerFor(*m_pkOwner, m_kPoint);
        return;
    }

    m_kPoint = m_pkTarget->GetPosition();
    m_bReached =
        IsInterceptImminent(*m_pkTarget, *m_pkOwner, GetInfo<AimInterceptTargetInfo>().m_fCompleteTime);
    Run(*m_pkOwner);
    if (m_fLungeWait >= 0.0f)
        m_fLungeWait -= fDeltaTime;

    const float fDistance = Util_DistanceXZ(m_kPoint, m_pkOwner->GetPosition());
    // The lunge is tried before the speed is matched, because a hesitation drawn in it has to make
    // the owner tail the target in this same update.
    const bool bLunged = TryToLunge(fDistance);
    if (m_pkOwner->m_fMoveCooldown == 0.0f && !IsTackleWaitOver())
        MatchSpeed(fDistance);
    // The target must not count as something to avoid, and TurnRoundIfPassed gives up while a
    // character is set here, so this comes first.
    if (m_pkOwner->m_kAvoid.pkCharacter == m_pkTarget)
        m_pkOwner->m_kAvoid.pkCharacter = nullptr;
    TurnRoundIfPassed();
    if (!bLunged)
        SteerFor(*m_pkOwner, m_kPoint);
}

/// A runner gets a head start after the catch, and each pursuer may add a hesitation of its own.
bool AimInterceptTarget::IsTackleWaitOver() const
{
    return m_pkTarget->GetActiveCharacterTuning().kDSDD_Checks.kTackle.fTackleWait <
               Play().GetPossessionTime() &&
           m_fLungeWait < 0.0f;
}

bool AimInterceptTarget::TryToLunge(float fDistance)
{
    const bool bQuarterback = m_pkTarget == World().GetCharacterByPosition(PlayerPosition::QB);
    // With a walking target, an active boost or poor footing there is no point in holding back:
    // this branch skips the tackle wait, and its flag the hesitation further down. Otherwise the
    // wait applies from ReceiverPossession on, except against the quarterback.
    if (m_pkTarget->GetSpeedClass(m_pkTarget->m_fCurrentSpeed) == SPEED_WALKING ||
        m_pkOwner->IsBoostTreatActive() || HasPoorFooting(*m_pkOwner))
        m_pkOwner->m_bLungeDecided = true;
    else if (Play().GetState() >= PlayState::ReceiverPossession && !IsTackleWaitOver() && !bQuarterback)
        return false;

    const CharacterTuning& kTuning = m_pkOwner->GetActiveCharacterTuning();
    if (m_pkOwner->IsAirborne() || fDistance > kTuning.kLungeTargeting.fMaxRadius)
        return false;
    Vec3 kDirection{0.0f};
    float fTurnRate = 0.0f;
    const LockOnResult eLockOn = m_pkOwner->FindLockOnTarget(kDirection, fTurnRate, false);
    if (eLockOn == LockOnResult::None)
        return false;

    const bool bHesitant = RollPercent() < kTuning.kDSDD_Checks.kTackle.fPercTackleWait;
    // The flag set here keeps later rolls from counting, so the owner does not hesitate again
    // while it stands. With a fTackleWait of 2 and a draw of 0.5 the wait is 2 * 0.5 + 1 = 2.
    if (bHesitant && eLockOn != LockOnResult::HeadOn && !bQuarterback && !m_pkOwner->m_bLungeDecided)
    {
        m_pkOwner->m_bLungeDecided = true;
        m_fLungeWait = RandomUnit() * kTuning.kDSDD_Checks.kTackle.fTackleWait + SHORTEST_LUNGE_WAIT;
        return false;
    }

    auto spTrigger = std::make_unique<BehaviorTriggerMsgData>(true);
    spTrigger->m_bTurnLock = true;
    spTrigger->m_fTurnLockStart = LUNGE_STEERING_TIME;
    spTrigger->m_uiActivateFlags = OVERRIDE_NO_SPEED_MODEL;
    StartLunge(*m_pkOwner, kDirection, fTurnRate, std::move(spTrigger));
    return true;
}

/// Tails the target while waiting to lunge, and loses patience with one that dawdles.
void AimInterceptTarget::MatchSpeed(float fDistance)
{
    const SpeedRatings& kRatings = m_pkOwner->m_kRatings;
    if (!m_pkOwner->MatchTargetSpeed(*m_pkTarget, fDistance, false) ||
        m_pkOwner->m_fCurrentSpeed / m_pkOwner->m_fBaseSpeed >= kRatings.fMinSlowDownRatio)
        return;
    m_pkOwner->SetDesiredSpeedMultiplier(kRatings.fRunThreshold, false);
    // A target that faces the same way within 15 degrees is being tailed, so the rest of the wait
    // is dropped and no new hesitation can start. The head start in IsTackleWaitOver still
    // applies.
    if (Dot(m_pkOwner->GetForward(), m_pkTarget->GetForward()) > IN_STEP_COSINE)
    {
        m_fLungeWait = LUNGE_WAIT_OVER;
        m_pkOwner->m_bLungeDecided = true;
    }
}

void AimInterceptTarget::TurnRoundIfPassed()
{
    const Vec3 kDirection = Util_DirectionXZ(m_pkOwner->GetPosition(), m_kPoint);
    if (m_pkOwner->IsQuarterbackSize() || m_pkOwner->m_kAvoid.pkCharacter || !m_pkOwner->m_pkTarget ||
        m_pkOwner->GetTerrainKind() == TERRAIN_SLIDE || Dot(kDirection, m_pkOwner->GetForward()) >= 0.0f)
        return;
    // The clone on the ready stack holds up the pursuit from the next update on, until the turn
    // has ended.
    if (const Ref<Behavior> spTurn =
            RequireNamedBehavior(GetReadyTurnName(Dot(kDirection, m_pkOwner->GetSide()))))
        m_spReadyStack->PushBehavior(spTurn->Clone());
}

void AimInterceptTarget::SteerToObstacle()
{
    if (const std::optional<Vec3> kPoint = m_pkOwner->m_kSearch.kTargetPoint)
        SteerUnlessBumped(*m_pkOwner, *kPoint);
}

bool AimInterceptTarget::SeekProps(float fDeltaTime)
{
    if (!m_pkOwner->IsHoldingArfTreat())
        return false;
    if (m_pkOwner->CheckObstacleApproach(nullptr))
    {
        SteerToObstacle();
        return true;
    }
    if (m_pkOwner->TickObstacleSearchTimer(fDeltaTime))
        return false;

    const CharacterTuning& kTuning = m_pkOwner->GetActiveCharacterTuning();
    const auto& kChecks = kTuning.kIF_OPPONENT_HAS_BALL.kUnactivatedAgility;
    const float fRoll = RollPercent();
    ObstacleSearchMode eMode = ObstacleSearchMode::Nearest;
    // One roll serves for two chances laid end to end: with 30 for the highest prop and 20 for the
    // lowest, 10 picks MostArf, 40 FewestArf and 70 Nearest. While a treat is active it is Nearest
    // whatever the roll.
    if (!m_pkOwner->IsArfTreatActive() &&
        fRoll < kChecks.fPercHighestProp + kTuning.kPROP_USE_Checks.kFoundProps.fPercLowestProp)
        eMode =
            fRoll < kChecks.fPercHighestProp ? ObstacleSearchMode::MostArf : ObstacleSearchMode::FewestArf;
    m_pkOwner->SetMoveOrientation(eMode, kChecks.fPropCheckRadius, PROP_SEARCH_CONE);
    if (!m_pkOwner->IsArfTreatActive())
        m_pkOwner->m_kSearch.bConsiderBasic = false;
    return false;
}

void AimInterceptTarget::FollowAssignment(const SpecialAssignment& kAssignment)
{
    const Vec3* pkGuardPoint = kAssignment.pkObstacle ? nullptr : kAssignment.pkGuardPoint;
    if (m_pkOwner->CheckObstacleApproach(m_pkAssignmentMesa))
    {
        SteerToObstacle();
        // A point inside the owner's turning circle cannot be reached by turning toward it, so it
        // counts as reached too.
        if (pkGuardPoint && (m_pkOwner->IsPointInsideTurnCircle(*pkGuardPoint, GUARD_POINT_RADIUS) ||
                             engine::Distance(*pkGuardPoint, m_pkOwner->GetPosition()) < GUARD_POINT_RADIUS))
            m_pkOwner->PushBehavior(RequireNamedBehavior("WaitParallel"));
        return;
    }

    m_pkAssignmentMesa = kAssignment.pkHelper;
    if (const Obstacle* pkObstacle = kAssignment.pkObstacle ? kAssignment.pkObstacle : kAssignment.pkHelper)
        ObstacleManager::GetInstance()->FindEntryInfo(m_pkOwner, pkObstacle->GetID());
    if (pkGuardPoint)
    {
        ObstacleSearchState& kSearch = m_pkOwner->m_kSearch;
        kSearch.bApproachLatch = true;
        // The run-up starts 50 units short of the guard point on the line from the owner: for an
        // owner at x = 0 and a point at x = 200, the approach point is x = 150.
        kSearch.kCandidate.kApproachPoint =
            *pkGuardPoint - GUARD_POINT_RUN_UP * Normalize(*pkGuardPoint - m_pkOwner->GetPosition());
        kSearch.kCandidate.kTargetPoint = *pkGuardPoint;
    }
    m_pkOwner->TickObstacleSearchTimer(0.0f);
}
