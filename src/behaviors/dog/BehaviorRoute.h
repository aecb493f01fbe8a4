// A receiver's pass route, and the watchers that run beside it.
#pragma once

#include "behaviors/NoInfoBehavior.h"

class BehaviorRouteInfo : public BehaviorInfo
{
public:
    BehaviorRouteInfo();

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    /// A GoToPointList definition; an empty one stands in for an unusable one.
    Ref<BehaviorInfo> m_spPointList;
    /// What to run after the route; may be empty.
    std::string m_kNextBehaviorName;

protected:
    std::vector<std::string*> GetBehaviorReferences() override;
};

class GoToPointList;

/// Runs through the points of its BehaviorRouteData.
class BehaviorRoute : public Behavior
{
public:
    using Behavior::Behavior;
    /// A copy whose point list is its own child in the place of the source's.
    BehaviorRoute(const BehaviorRoute& kSource);

    Ref<Behavior> Clone() const override;
    void Initialize() override;
    void Start() override;

private:
    GoToPointList* m_pkPointList = nullptr; ///< one of the children
};

/// Runs beside a route until its parent stops it. The owner counts as active meanwhile.
class RouteInputDetect : public NoInfoBehavior
{
public:
    explicit RouteInputDetect(Character* pkOwner);

protected:
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
};

/// Lets a user juke and jump while the dog runs its route.
class UserRouteInputDetect : public RouteInputDetect
{
public:
    using RouteInputDetect::RouteInputDetect;

protected:
    void PostChildUpdate(float fDeltaTime) override;
};

class AIRouteInputDetect : public RouteInputDetect
{
public:
    using RouteInputDetect::RouteInputDetect;
};
