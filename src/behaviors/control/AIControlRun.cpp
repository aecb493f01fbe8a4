/*
 * Steers a computer-run character downfield by choosing a direction on every update and turning it
 * into a steering point ahead. The base direction is a wander heading, renewed as ground is
 * covered. A ball carrier may replace it with the way to a prop, and blends in a dodge when
 * opponents block the path; a critter being followed or avoided has the last word. The prop being
 * sought lives in the owner's search state, which other code shares, while the wander, critter and
 * return-side state belongs to the behaviour and is reset when its core starts.
 */
#include "behaviors/control/AIControlRun.h"

#include "Obstacle/Obstacle.h"
#include "behaviors/BehaviorUtil.h"

#include <algorithm>

using namespace BehaviorUtil;

namespace
{
constexpr float LOOK_AHEAD = 600.0f;

constexpr float WANDER_LEG = 400.0f;
constexpr float WANDER_JITTER = ToRadians(5.0f);
constexpr float VEER = ToRadians(45.0f);
constexpr float SIDELINE_MARGIN = 7.0f;            // yards
constexpr float RETURN_LANE = 0.65f * FIELD_WIDTH; // yards from the far sideline

constexpr float PROP_ARRIVAL_ANGLE = ToRadians(60.0f);
constexpr float PROP_AT_HAND = 200.0f;
constexpr float CRITTER_CAUGHT = 200.0f;

Vec3 Average(const Vec3& kA, const Vec3& kB)
{
    return (kA + kB) / 2.0f;
}
} // namespace

void AIControlRun::OnCoreStart()
{
    ControlRun::OnCoreStart();
    m_fBackwardsTime = 0.0f;
    // Without an anchor the next UpdateWander picks a fresh heading instead of finishing an old
    // leg.
    m_kWanderAnchor.reset();
    m_bFollowing = m_bAvoiding = false;
    // Must come before InheritQuarterbackProp, since it would otherwise drop the inherited prop
    // and clear the cooldown that a refusal sets.
    AbandonProp();
    InheritQuarterbackProp();

    m_eSideHint = SideHint::None;
    if (!Match().IsKickoffPending() || !m_pkOwner->IsBallCarrier())
        return;
    if (IsPlayNamed(m_pkOwner->GetTeam(), "Right"))
        m_eSideHint = SideHint::Right;
    else if (IsPlayNamed(m_pkOwner->GetTeam(), "Left"))
        m_eSideHint = SideHint::Left;
}

/// The quarterback picks a prop for the play before the snap. The runner goes for it when it fits, and
/// only by chance when it lies in the other half of the field.
void AIControlRun::InheritQuarterbackProp()
{
    Character* pkQuarterback = m_pkOwner->GetTeam()->GetPlayerByPosition(PlayerPosition::QB);
    if (!pkQuarterback || !pkQuarterback->m_kSearch.kCandidate.pkObstacle)
        return;
    // The prop is taken from the quarterback even if the runner then refuses it, so it is not
    // offered a second time.
    const ObstacleCandidate kProp = std::exchange(pkQuarterback->m_kSearch.kCandidate, {});

    const CharacterTuning& kTuning = m_pkOwner->GetActiveCharacterTuning();
    const bool bAcross = (kProp.kFieldSpot.fLateral < FIELD_WIDTH / 2.0f) !=
                         (m_pkOwner->m_kFieldPosition.fLateral < FIELD_WIDTH / 2.0f);
    // The roll is made only for a prop across the field. With fPercTargetQBProp at 30, a roll of
    // 40 refuses it and a roll of 20 accepts. A refusal starts the search cooldown.
    if (!AdmitsSizeOf(kProp.pkObstacle->GetEligibility(), *m_pkOwner) ||
        (bAcross && RollPercent() > kTuning.kIF_SELF_HAS_BALL.kIntendedReceiver.fPercTargetQBProp))
        m_pkOwner->m_kSearch.fTimer = kTuning.kPROP_USE_Checks.kElse.fCooldown;
    else
        m_pkOwner->m_kSearch.kCandidate = kProp;
}

void AIControlRun::PostChildUpdate(float fDeltaTime)
{
    // Set first, because the backwards test, the wander heading and ShouldAbandonProp all measure
    // against it.
    m_kDownfield = m_pkOwner->m_kSearch.kFacing = GetDownfield(*m_pkOwner);
    // Counts only an unbroken spell of facing upfield: one update facing downfield sets it back to
    // zero.
    m_fBackwardsTime =
        Dot(m_pkOwner->GetForward(), m_kDownfield) < 0.0f ? m_fBackwardsTime + fDeltaTime : 0.0f;

    const bool bCarrier = m_pkOwner->IsBallCarrier();
    const bool bBlocked = bCarrier && IsBlockedAhead();
    std::optional<Vec3> kPropDirection;
    if (bCarrier)
    {
        kPropDirection = UpdateProp(bBlocked, fDeltaTime);
        if (!m_bFollowing || !m_bAvoiding)
            NoticeCritter();
        if (m_bAvoiding && !IsCritterAhead())
            m_bAvoiding = false;
    }
    // Runs for carriers and others alike, and before the direction is chosen, since the wander
    // heading is the fallback in every case.
    UpdateWander();

    const Vec3 kDirection =
        SteerByCritter(bCarrier ? ChooseCarrierDirection(bBlocked, kPropDirection) : m_kWanderDirection);
    const Vec3 kPosition = m_pkOwner->GetPosition();
    // The point is set afresh from the current position on each update, so it stays ahead and is
    // never reached.
    m_pkOwner->SteerToPoint(kPosition + kDirection * LOOK_AHEAD);
    // The way to the goal keeps the goal's height; turning reads it on the ground.
    if (!m_pkOwner->IsFacingForced())
        m_pkOwner->m_kRequest.kSteering =
            m_pkOwner->m_kAvoid.kSteeringPoint - Vec3(kPosition.x, 0.0f, kPosition.z);
    if (m_pkOwner->IsUserControlled())
        m_pkOwner->CheckMoveTriggers();
}

Vec3 AIControlRun::ChooseCarrierDirection(bool bBlocked, const std::optional<Vec3>& kPropDirection)
{
    Vec3 kDirection = kPropDirection.value_or(m_kWanderDirection);
    if (bBlocked)
    {
        if (m_pkOwner->m_kSearch.kCandidate.pkObstacle)
            AbandonProp();
        // Halfway between the wish and the dodge. The prop's direction, worked out before the prop
        // was given up, still counts for this update; with no dodge to make, the wander heading
        // takes its place.
        kDirection = Average(kDirection, GetDodgeDirection().value_or(m_kWanderDirection));
    }
    return kDirection;
}

bool AIControlRun::IsAvoiding() const
{
    return m_pkOwner->m_kAvoid.pkObstacle || m_pkOwner->m_kAvoid.pkCharacter;
}

bool AIControlRun::IsBlockedAhead() const
{
    const auto& kSearch = m_pkOwner->GetActiveCharacterTuning().kDOWNFIELD_Checks.kOpponentSearch;
    const auto IsInTheWay = [&](const ProximityEntry& kOpponent) {
        return m_pkOwner->IsPointInViewCone(kOpponent.kPosition, kSearch.fSearchDistance,
                                            kSearch.fFrontalCone);
    };
    return !IsAvoiding() && std::ranges::any_of(m_pkOwner->m_kOpponentsEngaged, IsInTheWay);
}

std::optional<Vec3> AIControlRun::GetDodgeDirection() const
{
    const float fRadius =
        m_pkOwner->GetActiveCharacterTuning().kAVOIDANCE_Checks.kActiveOpponents.fRadiusSearch;
    const ProximityList& kOpponents = m_pkOwner->m_kOpponentsEngaged;
    // FindNearest serves only as a test that somebody is within the radius. The entries are then
    // read by index, which relies on the list holding the nearest opponents first.
    if (!FindNearest(kOpponents, fRadius) || m_pkOwner->IsUserControlled() || m_pkOwner->IsPowerTreatActive())
        return std::nullopt;
    // With two opponents close, the runner heads away from the middle of them, so that dodging one
    // does not lead into the other.
    if (kOpponents.size() > 1 && kOpponents[1].fDistance < fRadius)
        return -Average(kOpponents[0].kDirection, kOpponents[1].kDirection);
    return -kOpponents[0].kDirection;
}

std::optional<Vec3> AIControlRun::UpdateProp(bool bBlocked, float fDeltaTime)
{
    // Chasing a critter or running a called return rules out props until it is over.
    if (m_bFollowing || m_eSideHint != SideHint::None)
        return std::nullopt;
    if (!m_pkOwner->CheckObstacleApproach(nullptr))
    {
        if (!IsAvoiding() && !bBlocked && !m_pkOwner->TickObstacleSearchTimer(fDeltaTime))
            SearchForProp();
        return std::nullopt;
    }

    const Vec3 kFrom = Flatten(m_pkOwner->GetPosition());
    // Read without a check, so a target point must be set whenever CheckObstacleApproach returns
    // true. It must also be read before AbandonProp, which resets it.
    const Vec3 kDirection = engine::Normalize(*m_pkOwner->m_kSearch.kTargetPoint - kFrom);
    if (ShouldAbandonProp())
        AbandonProp();
    return kDirection;
}

void AIControlRun::SearchForProp()
{
    const PropUseChecks& kChecks = m_pkOwner->GetActiveCharacterTuning().kPROP_USE_Checks;
    const std::pair<float, ObstacleSearchMode> akChoices[] = {
        {kChecks.kFoundProps.fPercHighestProp, ObstacleSearchMode::MostArf},
        {kChecks.kFoundProps.fPercLowestProp, ObstacleSearchMode::FewestArf},
        {kChecks.kFoundProps.fPercRandomProp, ObstacleSearchMode::Random}};
    float fRoll = RollPercent();
    for (const auto& [fChance, eMode] : akChoices)
    {
        // The chances are taken off the roll in turn. With 50, 30 and 20, a roll of 60 falls to 10
        // and then to -20, which picks FewestArf. If the chances add up to less than the roll, no
        // search is made.
        fRoll -= fChance;
        if (fRoll < 0.0f)
        {
            m_pkOwner->SetMoveOrientation(eMode, kChecks.kPropSearch.fDownfieldSearch,
                                          kChecks.kPropSearch.fDownfieldCone);
            return;
        }
    }
}

bool AIControlRun::ShouldAbandonProp() const
{
    const CharacterTuning& kTuning = m_pkOwner->GetActiveCharacterTuning();
    if (m_fBackwardsTime > kTuning.kIF_SELF_HAS_BALL.kFacingWrongWay.fTimeBeforeCorrect)
        return true;

    const ObstacleCandidate& kProp = m_pkOwner->m_kSearch.kCandidate;
    const float fYardsBehind = GameStateManager::GetYardsBetween(
        m_pkOwner->m_kFieldPosition, kProp.kFieldSpot, m_pkOwner->GetPlayDirection());
    // While a boost treat is active, a prop any distance behind is given up; otherwise the tuning
    // allows some way back.
    if (fYardsBehind * UNITS_PER_YARD >
        (m_pkOwner->IsBoostTreatActive() ? 0.0f : kTuning.kPROP_USE_Checks.kBehindSelf.fDistUpfield))
        return true;
    // The checks below concern only the way to the approach point. Once the owner is heading for
    // another point, the prop is kept.
    if (m_pkOwner->m_kSearch.kTargetPoint != kProp.kApproachPoint)
        return false;

    const Vec3 kThrough = kProp.kTargetPoint - kProp.kApproachPoint;
    const Vec3 kToEntry = Flatten(kProp.kApproachPoint - m_pkOwner->GetPosition());
    // Awkward means that the prop leads back upfield, or that its entry lies behind the runner and
    // more than PROP_AT_HAND away. Even then it is kept if ChooseTurnDirection finds a way to
    // turn.
    const bool bAwkward =
        Dot(kThrough, m_kDownfield) < 0.0f ||
        (engine::Length(kToEntry) > PROP_AT_HAND && Dot(kToEntry, m_pkOwner->GetForward()) < 0.0f);
    return bAwkward && !m_pkOwner->ChooseTurnDirection(kProp.kApproachPoint, kThrough, PROP_ARRIVAL_ANGLE);
}

void AIControlRun::AbandonProp()
{
    ObstacleSearchState& kSearch = m_pkOwner->m_kSearch;
    m_pkOwner->ExitObstacle(kSearch.kCandidate.pkObstacle, true);
    kSearch.kTargetPoint.reset();
    kSearch.fTimer = 0.0f;
}

/// A dog makes up its mind about each critter once.
void AIControlRun::NoticeCritter()
{
    const ThreatChecks& kChecks = m_pkOwner->GetActiveCharacterTuning().kDSDD_Checks;
    const ProximityEntry* pkNearest = FindNearest(m_pkOwner->m_kNPCsNear, kChecks.kVsCritters.fThreatRadius);
    // One bit for each dog in the critter's 32-bit mask, so the owner's ID must lie between 0 and
    // 31.
    const uint32_t uiOwnBit = 1u << m_pkOwner->GetUniqueID();
    if (!pkNearest || (pkNearest->pkCharacter->m_uiRolledAgainstMask & uiOwnBit))
        return;
    // Marked before the roll, so that deciding to ignore the critter is also final.
    pkNearest->pkCharacter->m_uiRolledAgainstMask |= uiOwnBit;

    const float fRoll = RollPercent();
    // With 30 to avoid and 20 to pursue, a roll of 10 avoids, 40 follows and 60 ignores.
    if (fRoll >= kChecks.kVsCrittersAsBC.fPercAvoid + kChecks.kVsCrittersAsBC.fPercPursue)
        return;
    // The critter is set together with a flag. IsCritterAhead and SteerByCritter use the pointer
    // unchecked, and rely on a flag being set.
    m_pkCritter = pkNearest->pkCharacter;
    (fRoll < kChecks.kVsCrittersAsBC.fPercAvoid ? m_bAvoiding : m_bFollowing) = true;
}

bool AIControlRun::IsCritterAhead() const
{
    return Dot(Util_DirectionXZ(m_pkOwner->GetPosition(), m_pkCritter->GetPosition()),
               m_pkOwner->GetForward()) > 0.0f;
}

/// A dog that has taken to a critter goes on minding it after it has lost the ball.
Vec3 AIControlRun::SteerByCritter(Vec3 kDirection)
{
    if (!m_bFollowing && !m_bAvoiding)
        return kDirection;

    const ProximityEntry kCritter = MakeProximityEntry(m_pkCritter, m_pkOwner->GetPosition());
    if (m_bFollowing)
    {
        kDirection = kCritter.kDirection;
        // Following ends within CRITTER_CAUGHT, but this update still heads for the critter.
        m_bFollowing = kCritter.fDistance >= CRITTER_CAUGHT;
    }
    if (!m_bAvoiding)
        return kDirection;
    // A level direction square to the line to the critter. Of its two senses, the one nearer the
    // runner's heading is taken, so that passing does not turn it round.
    const Vec3 kPast = engine::Cross(kCritter.kDirection, engine::UNIT_Y);
    return Average(Dot(kPast, m_pkOwner->GetForward()) < 0.0f ? -kPast : kPast, kDirection);
}

void AIControlRun::UpdateWander()
{
    // A heading is kept until the runner is more than WANDER_LEG from where it was chosen, in a
    // straight line, so the jitter does not change on every update.
    if (m_kWanderAnchor && engine::Distance(*m_kWanderAnchor, m_pkOwner->GetPosition()) <= WANDER_LEG)
        return;
    const float fAngle = ChooseWanderAngle() + engine::Lerp(-WANDER_JITTER, WANDER_JITTER, RandomUnit());
    m_kWanderDirection = engine::RotationY(fAngle) * m_kDownfield;
    m_kWanderAnchor = m_pkOwner->GetPosition();
}

/// Positive to the runner's right: toward the lane of a called return, or else away from a near sideline.
float AIControlRun::ChooseWanderAngle()
{
    const float fLateral = m_pkOwner->m_kFieldPosition.fLateral;
    // Mirrored by play direction, so that left and right are the runner's own whichever way it is
    // going.
    const float fFromLeft =
        m_pkOwner->GetPlayDirection() == DIRECTION_NORTH ? fLateral : FIELD_WIDTH - fLateral;
    const float fFromRight = FIELD_WIDTH - fFromLeft;

    // A return called to the right veers until it is 65% of the field's width from the left
    // sideline: at 60% it still veers, at 70% it does not.
    if (m_eSideHint == SideHint::Right && fFromLeft < RETURN_LANE)
        return VEER;
    if (m_eSideHint == SideHint::Left && fFromRight < RETURN_LANE)
        return -VEER;
    // Reaching the lane ends the call for good, which also lets UpdateProp consider props again.
    m_eSideHint = SideHint::None;

    if (fFromLeft < SIDELINE_MARGIN)
        return VEER;
    return fFromRight < SIDELINE_MARGIN ? -VEER : 0.0f;
}
