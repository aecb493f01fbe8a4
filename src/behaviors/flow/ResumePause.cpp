/*
 * Lets a suspended sequence go on from the child it had reached, and keeps the owner's route in
 * step with that child. m_bResumePending carries the suspension over to the next start;
 * completing, failing or stopping clears it, so the sequence then begins anew. RouteWrapper passes
 * over route points not worth resuming and restarts the leg clock whenever it moves on.
 */
#include "behaviors/flow/ResumePause.h"

#include "behaviors/BehaviorUtil.h"

#include <algorithm>

using namespace BehaviorUtil;

void ResumePause::Start()
{
    InternalStart(m_bResumePending ? m_uiCurrentChild : 0);
    // Cleared last, since RouteWrapper::InternalStart still has to see that this is a resume.
    m_bResumePending = false;
}

void ResumePause::OnStop()
{
    m_bResumePending = false;
    NoInfoBehavior::OnStop();
}

void ResumePause::OnComplete()
{
    m_bResumePending = false;
    NoInfoBehavior::OnComplete();
}

void ResumePause::OnFail()
{
    m_bResumePending = false;
    NoInfoBehavior::OnFail();
}

void ResumePause::OnSuspend()
{
    m_bResumePending = true;
    NoInfoBehavior::OnSuspend();
}

void RouteWrapper::InternalStart(size_t uiChildIndex)
{
    const PlayRoute& kRoute = m_pkOwner->m_kRoute;
    if (m_bResumePending && kRoute.kPoints.size() > 1)
    {
        while (kRoute.iIndex < std::ssize(kRoute.kPoints) && !ShouldResumeAt(kRoute.iIndex))
        {
            // Child and route index move together: child 2 at a timed point 2 becomes child 3 at
            // point 3.
            ++uiChildIndex;
            BeginNextLeg();
        }
    }
    ResumePause::InternalStart(uiChildIndex);
}

/// Timed moves are not taken up again, nor is a point from which the owner could not go on along the route.
/// The last point is always kept; when it is out of reach the route is told to turn at once.
bool RouteWrapper::ShouldResumeAt(size_t uiRecord)
{
    const auto IsTurnPoint = [](const RoutePoint& kRecord) { return kRecord.fDelay <= 0.0f; };
    const std::span<const RoutePoint> kRecords = m_pkOwner->m_kRoute.kPoints;
    const Vec3& kPoint = kRecords[uiRecord].kPoint;
    if (!IsTurnPoint(kRecords[uiRecord]))
        return false;

    const auto kLater = kRecords.subspan(uiRecord + 1);
    if (const auto kNext = std::ranges::find_if(kLater, IsTurnPoint); kNext != kLater.end())
        return m_pkOwner->ChooseTurnDirection(kPoint, kNext->kPoint - kPoint, ROUTE_ARRIVAL_ANGLE);

    // No turn point follows, so the direction of approach is used instead: with turn points 0 and
    // 1, a timed 2 and uiRecord 3, kPrevious ends as point 1.
    Vec3 kPrevious = uiRecord == 0 ? m_pkOwner->GetPosition() : kRecords.front().kPoint;
    for (const RoutePoint& kRecord : kRecords.first(uiRecord))
    {
        if (IsTurnPoint(kRecord))
            kPrevious = kRecord.kPoint;
    }
    if (!m_pkOwner->ChooseTurnDirection(kPoint, kPoint - kPrevious, ROUTE_ARRIVAL_ANGLE))
        m_pkOwner->m_kAvoid.bContact = true;
    return true;
}

void RouteWrapper::OnBehaviorStart()
{
    ResumePause::OnBehaviorStart();
    // On a resume the route index already stands at the leg to go on with.
    if (!m_bResumePending)
        BeginNextLeg();
}

void RouteWrapper::AdvanceChild()
{
    ResumePause::AdvanceChild();
    BeginNextLeg();
}

void RouteWrapper::BeginNextLeg()
{
    ++m_pkOwner->m_kRoute.iIndex;
    m_pkOwner->m_kRoute.fLegStart = World().GetGameClock();
}
