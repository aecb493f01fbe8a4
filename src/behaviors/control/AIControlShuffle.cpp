#include "behaviors/control/AIControlShuffle.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/movement/GoToPoint.h"
#include "world/Ball.h"

#include <algorithm>

using namespace BehaviorUtil;

namespace
{
/// The ball is caught this far along the way from the body to the mouth.
constexpr float CATCH_REACH = 0.4f;

constexpr float RUN_BEYOND = 500.0f;
constexpr float SPRINT_DISTANCE = 1000.0f;
constexpr float SLOWEST_RUN = 1.1f; // of the walk ratio
constexpr float FASTEST_RUN = 1.2f; // of the sprint ratio
constexpr float RUN_ARRIVAL = 100.0f;
constexpr float WALK_ARRIVAL = 10.0f;
constexpr float WALK_END = 0.53333336f; // of the way from the target to the approach point

constexpr float SLOW_WITHIN = 100.0f;
constexpr float SLOWEST_SHUFFLE = 0.1f;
constexpr float STAND_WITHIN = 6.0f;
constexpr float ON_AXIS = 0.05f;

constexpr float APPROACH_DISTANCE = 150.0f;

ShuffleDirection GetShuffleToward(float fAhead, float fLeft)
{
    if (std::abs(fAhead) < ON_AXIS)
        return fLeft > 0.0f ? SHUFFLE_LEFT : SHUFFLE_RIGHT;
    if (std::abs(fLeft) < ON_AXIS)
        return fAhead > 0.0f ? SHUFFLE_UP : SHUFFLE_DOWN;
    if (fLeft > 0.0f)
        return fAhead > 0.0f ? SHUFFLE_UP_LEFT : SHUFFLE_DOWN_LEFT;
    return fAhead > 0.0f ? SHUFFLE_UP_RIGHT : SHUFFLE_DOWN_RIGHT;
}
} // namespace

void AIControlShuffleToPoint::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_bFirstFrame = true;
}

void AIControlShuffleToPoint::PostChildUpdate(float)
{
    const Vec3 kCatchPoint =
        engine::Lerp(m_pkOwner->GetPosition(), m_pkOwner->GetBallAttachPosition(), CATCH_REACH);
    const Vec3 kOffset = Flatten(m_kTarget - kCatchPoint);
    const float fDistance = engine::Length(kOffset);
    if (fDistance > RUN_BEYOND)
        QueueRun(fDistance);
    else
        Shuffle(kOffset, fDistance);
}

void AIControlShuffleToPoint::QueueRun(float fDistance)
{
    const auto* pkGoTo =
        dynamic_cast<const GoToPoint*>(m_pkOwner->GetNamedBehavior("KickReceptionGoToPoint"));
    // A kind whose data has no such run, or one of another type, has no way to run to the ball.
    if (!pkGoTo)
        return;
    const auto AddLeg = [&](const PointData& kGoal, float fArrival, bool bStartNow)
    {
        const Ref<Behavior> spLeg = pkGoTo->Clone();
        static_cast<GoToPoint&>(*spLeg).SetGoal(kGoal, fArrival);
        AddChild(spLeg);
        if (bStartNow)
            spLeg->Start();
    };

    const SpeedRatings& kRatings = m_pkOwner->m_kRatings;
    const float fSpeed = std::min(
        std::max(fDistance / SPRINT_DISTANCE * kRatings.fSprintRatio, SLOWEST_RUN * kRatings.fWalkRatio),
        FASTEST_RUN * kRatings.fSprintRatio);
    // The run legs start as they are queued, so the owner is steering for the approach point from the outset.
    if (m_kDetour)
        AddLeg({*m_kDetour, fSpeed}, RUN_ARRIVAL, true);
    AddLeg({m_kApproach, fSpeed}, RUN_ARRIVAL, true);
    AddLeg({engine::Lerp(m_kTarget, m_kApproach, WALK_END), kRatings.fWalkRatio}, WALK_ARRIVAL, false);
}

void AIControlShuffleToPoint::Shuffle(const Vec3& kOffset, float fDistance)
{
    if (fDistance <= STAND_WITHIN)
    {
        m_pkOwner->m_eShuffleDirection = SHUFFLE_STILL;
        return;
    }

    const float fWalkRatio = m_pkOwner->m_kRatings.fWalkRatio;
    if (std::exchange(m_bFirstFrame, false))
    {
        m_pkOwner->m_kRequest.kFacing = m_kTarget - m_kApproach;
        m_pkOwner->SetDesiredSpeedMultiplier(fWalkRatio, true);
    }
    else if (fDistance < SLOW_WITHIN)
        m_pkOwner->SetDesiredSpeedMultiplier(std::max(fDistance / SLOW_WITHIN, SLOWEST_SHUFFLE) * fWalkRatio,
                                             false);
    m_pkOwner->m_eShuffleDirection =
        GetShuffleToward(Dot(kOffset, m_pkOwner->GetForward()), -Dot(kOffset, m_pkOwner->GetSide()));
}

void AIControlShuffleToBallReception::OnCoreStart()
{
    // How far beyond and beside the approach point the detour swings, in approach distances.
    constexpr float CLOSE_BY = 700.0f;
    constexpr Vec2 CLOSE_SWING{1.15f, 0.5f};
    constexpr Vec2 FAR_SWING{0.5f, 2.0f};

    AIControlShuffleToPoint::OnCoreStart();
    const Ball& kBall = *World().GetFootball();
    m_kTarget = kBall.GetTargetPoint();
    const Vec3 kBeyond = APPROACH_DISTANCE * Util_DirectionXZ(kBall.GetReleasePoint(), m_kTarget);
    m_kApproach = m_kTarget + kBeyond;

    // From the near side the owner must swing round to face the ball.
    m_kDetour.reset();
    const Vec3 kToApproach = Flatten(m_kApproach - m_pkOwner->GetPosition());
    if (Dot(kBeyond, kToApproach) <= 0.0f)
        return;
    const Vec2 kSwing = engine::Length(kToApproach) <= CLOSE_BY ? CLOSE_SWING : FAR_SWING;
    const Vec3 kAside = Vec3(kBeyond.z, 0.0f, kBeyond.x) * kSwing.y;
    m_kDetour =
        m_kApproach + kBeyond * kSwing.x + (Dot(kToApproach, m_pkOwner->GetSide()) > 0.0f ? -kAside : kAside);
}
