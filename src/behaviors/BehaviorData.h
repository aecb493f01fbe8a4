// The parameters of one run of a behaviour: read from the playbook, or built by obstacles and paths.
#pragma once

#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

class Character;
class MessageData;
class TiXmlElement;
class WayPoint;

/// The Type attribute of a <Data> element.
enum class BehaviorDataType
{
    Route,
    Line,
    ManCoverage,
    ManCoverageUserSwitch,
    DropBackCoverage,
    DropBackCoverageUserSwitch,
    AimToPoint,
    AimToRelativePoint,
    Count
};

/// What a record does to its character each time a node that holds it starts.
enum BehaviorStartFlag : uint32_t
{
    START_ENTER_OBSTACLE = 1,   ///< no jumping off is looked for from here on
    START_LEAVE_OBSTACLE = 2,   ///< it is looked for again
    START_TURNING = 4,          ///< no jump off until the next jump
    START_OBSTACLE_TERRAIN = 8, ///< the obstacle's own surface counts as ground
    START_RELEASE_OBSTACLE = 16 ///< frees the obstacle in use for others
};

/// A world point and the multiple of its base speed at which a character goes there.
struct PointData
{
    Vec3 kPoint{0.0f};
    float fSpeedMult = 1.0f;
};

class BehaviorData : public RefCounted
{
public:
    static BehaviorDataType GetTypeFromString(std::string_view kName);
    /// The record that a <Data> element describes; null for an unknown or missing type.
    static Ref<BehaviorData> CreateFromXML(const TiXmlElement& kElement);

    /// Turns relative values into world values for this character, as it stands now.
    virtual void ApplyToCharacter(Character* pkCharacter);

    /// BehaviorStartFlag bits.
    uint32_t m_uiStartFlags = 0;
};

class BehaviorRouteData : public BehaviorData
{
public:
    /// In yards from the character: x to its left, y ahead.
    struct RelativePoint
    {
        Vec2 kYards{0.0f};
        float fSpeedMult = 1.0f;
    };

    explicit BehaviorRouteData(const TiXmlElement& kElement);
    void ApplyToCharacter(Character* pkCharacter) override;

    std::vector<RelativePoint> m_kRoutePoints;
    std::vector<PointData> m_kWorldPoints;
};

class BehaviorLineData : public BehaviorData
{
public:
    /// Each lineman opens with the move that suits its position.
    static constexpr int MODE_BY_POSITION = -1;

    explicit BehaviorLineData(const TiXmlElement& kElement);
    void ApplyToCharacter(Character* pkCharacter) override;

    int m_iMode = MODE_BY_POSITION;
};

class BehaviorManCoverageData : public BehaviorData
{
public:
    explicit BehaviorManCoverageData(const TiXmlElement& kElement);

    PlayerPosition::Enum m_ePosition = PlayerPosition::INVALID; ///< whom to cover
    float m_fWaitTime = 0.0f;
    float m_fFollowDistance = 0.0f; ///< world units
};

class BehaviorDropBackCoverageData : public BehaviorData
{
public:
    explicit BehaviorDropBackCoverageData(const TiXmlElement& kElement);

    bool m_bSide = false;
    float m_fCushionDistance = 0.0f; ///< yards
};

class AimToPointData : public BehaviorData, public PointData
{
public:
    AimToPointData() = default;
    explicit AimToPointData(const TiXmlElement& kElement);

    float m_fArrivalRadius = 100.0f;
};

/// One leg of a route.
class AimToRelativePointData : public AimToPointData
{
public:
    explicit AimToRelativePointData(const TiXmlElement& kElement);
    void ApplyToCharacter(Character* pkCharacter) override;

    BehaviorRouteData::RelativePoint m_kRelative;
};

class GoToWayPointData : public BehaviorData
{
public:
    GoToWayPointData(WayPoint* pkWayPoint, bool bMoveBackwards)
        : m_pkWayPoint(pkWayPoint), m_bMoveBackwards(bMoveBackwards)
    {
    }

    WayPoint* m_pkWayPoint = nullptr;
    bool m_bMoveBackwards = false;
};

class GoToPointData : public BehaviorData, public PointData
{
public:
    float m_fCompletionDistance = 0.0f; ///< world units
    /// Whether the node picks a turn rate that has the character facing the point well before it arrives.
    bool m_bShapeTurn = false;
    float m_fMinTurnRate = 5.0f * std::numbers::pi_v<float> / 180.0f;
    /// The share of the way within which the turn should be made.
    float m_fTurnTimeFactor = 0.5f;
};

class TurnToPointData : public BehaviorData
{
public:
    Vec3 m_kPoint{0.0f};
    float m_fTurnTime = 0.0f; ///< 0 or less: turn at the node's own rate
    bool m_bResetSpeed = false;
};

class TriggerJumpTrajectoryData : public BehaviorData
{
public:
    int m_iJumpType = 2; ///< the block of the character's jump tuning
    bool m_bHasLandingPoint = false;
    Vec3 m_kLandingPoint{0.0f};
};

class WaitTillNearPointData : public BehaviorData
{
public:
    Vec3 m_kPoint{0.0f};
    float m_fDistance = -1.0f; ///< negative: use the time
    float m_fTime = -1.0f;     ///< near is this many seconds away at the current speed
};

enum class MsgDestination
{
    Everyone,
    Owner,
    Target,
    Camera,
    Count
};

class PostMsgBehaviorData : public BehaviorData
{
public:
    PostMsgBehaviorData();
    ~PostMsgBehaviorData() override;

    MsgDestination m_eDestination = MsgDestination::Everyone;
    std::string m_kMessage;
    /// The first node that posts it takes it.
    std::unique_ptr<MessageData> m_spPayload;
};
