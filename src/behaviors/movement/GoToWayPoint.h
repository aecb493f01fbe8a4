// Walks a character along a path of waypoints, one node for each waypoint.
#pragma once

#include "behaviors/NoInfoBehavior.h"

class WayPoint;

/// Goes to the waypoint of its GoToWayPointData. Close to it, queues what the waypoint asks for and the
/// node for the next waypoint.
class GoToWayPoint : public NoInfoBehavior
{
public:
    using NoInfoBehavior::NoInfoBehavior;

    /// An initialised node that holds its data.
    static Ref<GoToWayPoint> Create(Character* pkOwner, WayPoint* pkWayPoint, bool bMoveBackwards);

    void Initialize() override;
    void Stop() override;
    void Suspend() override;
    void Update(float fDeltaTime) override;
    BehaviorStatus GetStatus() override;

protected:
    void OnCoreStart() override;

private:
    void ProcessWayPoint();
    void QueueActions();
    Ref<Behavior> CreateMessages() const;
    Ref<Behavior> CreateNamedActions() const;
    void QueueNextWayPoint();

    Ref<Behavior> m_spMovement;
    Ref<Behavior> m_spAim;
    WayPoint* m_pkWayPoint = nullptr;
    bool m_bProcessed = false;
};

/// Makes the owner move backwards or forwards from now on.
class SetMovementDirection : public NoInfoBehavior
{
public:
    SetMovementDirection(Character* pkOwner, bool bBackwards)
        : NoInfoBehavior(pkOwner), m_bBackwards(bBackwards)
    {
    }

protected:
    void OnCoreStart() override;

private:
    bool m_bBackwards = false;
};
