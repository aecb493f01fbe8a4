// The paths that a non-player character walks, as laid out in a scene: regions of waypoints, and connectors
// that lead from one region to another.
#pragma once

#include "core/framework/Types.h"

#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <vector>

namespace engine
{
class Node;
class SceneObject;
} // namespace engine
class Dominion;
class Region;

using SceneObjectSpan = std::span<engine::SceneObject* const>;

/// Cuts a text at its bars. A bar at the very end adds no empty piece.
std::vector<std::string> ParseBarSeperatedString(const char* pcText);

class WayPoint
{
public:
    static constexpr int NONE = -1;

    explicit WayPoint(engine::Node& kNode);
    /// Links the waypoint to its neighbours in the region, and a connector's ends to the regions it joins.
    void Initialize(Region& kOwner);
    const Vec3& GetPosition() const;

    int iID = NONE;
    int iNextID = NONE;
    int iPrevID = NONE;
    bool bReverse = false; ///< The walker turns back here.
    std::vector<std::string> kMessages;
    std::vector<std::string> kBehaviors;

    engine::Node* pkNode = nullptr;
    WayPoint* pkNext = nullptr;
    WayPoint* pkPrev = nullptr;
    Region* pkRegion = nullptr;
};

class Region
{
public:
    /// The first object carries the region's data; the children of all of them are its waypoints.
    explicit Region(SceneObjectSpan kObjects);
    virtual ~Region() = default;

    virtual void Initialize(const Dominion& kDominion);
    /// A region has nothing to do when its dominion calls on it.
    virtual void Visit() {}
    /// Null for WayPoint::NONE, and with a report for an id that the region lacks.
    WayPoint* GetWayPoint(int iID) const;

    int m_iID = -1;
    bool m_bInitForward = true;
    bool m_bPingPong = false;     ///< The way back is walked backwards.
    std::string m_kMonitor;       ///< A behaviour that runs alongside while in the region.
    std::string m_kEntryBehavior; ///< A behaviour that runs on entering it.
    std::map<int, std::unique_ptr<WayPoint>> m_kWayPoints;
};

class Connector : public Region
{
public:
    /// Where the connector meets a region.
    struct End
    {
        int iRegionID = -1;
        int iRegionWayPointID = WayPoint::NONE;
        int iOwnWayPointID = WayPoint::NONE;
        /// The region's waypoint, once the dominion has resolved it; null when it is missing.
        WayPoint* pkRegionWayPoint = nullptr;
    };

    explicit Connector(SceneObjectSpan kObjects);
    void Initialize(const Dominion& kDominion) override;
    /// Nor has a connector.
    void Visit() override {}

    End m_kEndA;
    End m_kEndB;
};

class Dominion
{
public:
    /// The first object carries the dominion's data; the children of all of them are its regions.
    explicit Dominion(SceneObjectSpan kObjects);

    /// Lets every region and connector go, and forgets the spawn behaviour.
    void Clear();
    /// Calls on every region and connector, in the order of their ids.
    void VisitRegions() const;
    /// A region or connector by id, or null.
    Region* GetRegion(int iID) const;
    /// The connector between two regions, or null; bForward tells whether it runs from the first one.
    Connector* FindConnector(int iFromRegion, int iToRegion, bool& bForward) const;

    int m_iUniqueID = -1;
    int m_iSpawnRegionID = -1;
    int m_iSpawnWayPointID = WayPoint::NONE;
    WayPoint* m_pkSpawnWayPoint = nullptr;
    std::string m_kSpawnBehavior;
    float m_fTurnRateOverride = -1.0f; ///< Radians a second; negative when there is none.
    std::optional<float> m_kMinimumHeight;

private:
    void ReadRegions(SceneObjectSpan kObjects);
    void ReadSettings(const engine::Node& kNode,
                      const std::source_location& kCaller = std::source_location::current());

    std::map<int, std::unique_ptr<Region>> m_kRegions;
    std::vector<Connector*> m_kConnectors;
};
