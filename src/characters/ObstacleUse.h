// The records that a character shares with the obstacles: which one it is heading for, and what it is doing
// on the one that it uses.
#pragma once

#include "behaviors/BehaviorData.h"
#include "core/framework/Types.h"
#include "world/field/FieldCoord.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

namespace engine
{
class Node;
}
class Character;
class Obstacle;
class ObstacleMesa;

/// What a `NamedBehaviorData` entry is turned into by `Character::CreateAnObstacleBehavior`.
enum ObstacleBehaviorCode
{
    OBC_SEQUENCE = 0,
    OBC_PARALLEL = 1,
    OBC_DECISION_WATCHER = 2,
    OBC_DEVIATION_WATCHER = 3,
    OBC_POST_MESSAGE = 4,
    OBC_TRAVERSAL = 5,
    OBC_WAIT_TILL_NEAR = 6,
    OBC_GO_FOR_A_RIDE = 7,
    OBC_SPEED_SPRINT = 8,
    OBC_SPEED_RUN = 9,
    OBC_SPEED_WALK = 10,
    OBC_SPEED_STOP = 11,

    // A copy of the behaviour that the character registers under the tag (code - OBC_REGISTERED).
    OBC_REGISTERED = 1000,
    OBC_GO_TO_POINT = 1001,
    OBC_JUMP_OVER_SMALL = 1002,
    OBC_JUMP_OVER_MEDIUM = 1003,
    OBC_JUMP_OVER_LARGE = 1004,
    OBC_JUMP_ONTO_SMALL = 1005,
    OBC_JUMP_ONTO_MEDIUM = 1006,
    OBC_JUMP_ONTO_LARGE = 1007,
    OBC_TURN_TO_POINT = 1008,
    OBC_TURN_WHILE_MOVING = 1009,
    OBC_TURN_IN_AIR = 1010,
    OBC_PREPARE = 1011,
    OBC_REGISTERED_TRAVERSAL = 1012
};

constexpr int NUM_OBSTACLE_BEHAVIOR_TAGS = 11;

/// One step of an obstacle's instructions to a character. A copy shares the data record.
struct NamedBehaviorData
{
    ObstacleBehaviorCode eCode = OBC_PREPARE;
    Ref<BehaviorData> spData;
    std::vector<NamedBehaviorData> kChildren;
    bool bCompletionNeeded = false; ///< Under a parallel entry: the parent waits for this child.
};

/// An obstacle's offer to a character: run to the approach point, then through to the target point.
struct ObstacleCandidate
{
    Obstacle* pkObstacle = nullptr;
    float fDistance = FLT_MAX; ///< From the character to the approach point.
    int iArfPoints = 0;
    Vec3 kApproachPoint{0.0f}; ///< The entry point.
    FieldCoord kFieldSpot{};
    Vec3 kTargetPoint{0.0f}; ///< The exit point.
    Vec3 kDirection{0.0f, 0.0f, 1.0f};
    Vec3 kDetourPoint{0.0f};
};

constexpr int NO_JUMP_BLOCK = 4;

/// Where a jump from one obstacle lands on another.
struct ObstacleHitInfo
{
    enum SegmentEnd : uint8_t
    {
        END_START = 1,
        END_END = 2,
        END_NONE = 255
    };

    Obstacle* pkObstacle = nullptr;
    Vec3 kLandingPoint{0.0f};
    float fDistance = 0.0f;
    int iJumpBlock = NO_JUMP_BLOCK;

    // Filled by a mesa.
    float fClearLength = 0.0f;

    // Filled by a path.
    int iChainID = -1;
    int iSegmentIndex = -1;
    SegmentEnd eNearerEnd = END_NONE;
    bool bJoin = false;
    bool bForward = false;
    bool bAtEnd = false;
    bool bJumpTerrain = false;
};

/// Bits of `ObstacleTraversalState::uiPathFlags`.
enum PathFlag : uint32_t
{
    PF_ON_PATH = 0x1,
    PF_FORWARD = 0x2,  ///< Following the chain from its start to its end.
    PF_AIRBORNE = 0x4, ///< The last queued behaviour was a jump.
    PF_NO_DEVIATION_CHECK = 0x8,
    PF_NO_DEVIATION_JUMP = 0x10,
    PF_DEVIATED = 0x20,
    PF_ON_ARTIFICIAL_TERRAIN = 0x40,
    PF_RIDING = 0x80,
    PF_RIDING_REVERSED = 0x100,
    PF_SIDEWAYS_JUMP_OFF = 0x200,
    PF_SWITCHABLE_TERRAIN = 0x400, ///< Ground picks accept flagged terrain.
    PF_CROSSED = 0x800
};

/// How the root entry is handed to the character's obstacle behaviour.
enum class ObstacleRequest
{
    None = 0,
    Append = 1,
    Push = 3
};

/// A wish to branch off (a decision) or to jump off (a deviation).
enum class PathChoice
{
    None,
    Left,
    Right,
    Up
};

/// The obstacle that a character is on, and its progress over it.
struct ObstacleTraversalState
{
    static constexpr int NUM_COLLISION_EXCLUDES = 10;
    using CollisionExcludes = std::array<int, NUM_COLLISION_EXCLUDES>;
    static constexpr CollisionExcludes NO_EXCLUDES{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    ObstacleRequest eRequest = ObstacleRequest::None;
    NamedBehaviorData kRootEntry;

    Obstacle* pkObstacle = nullptr; ///< The obstacle in use.
    ObstacleMesa* pkMesa = nullptr; ///< The mesa that the character stands on.
    ObstacleHitInfo kForcedEntry;
    uint32_t uiPathFlags = 0;

    int iEnteredPointID = -1;
    int iChainID = -1;
    int iLastSegmentIndex = -1;
    PathChoice eDecision = PathChoice::None;
    PathChoice eDeviation = PathChoice::None;
    Vec3 kAnchorPoint{0.0f}; ///< The point last run to on the obstacle; deviation jumps start from it.

    engine::Node* pkArtificialTerrainObject = nullptr; ///< A moving platform to stand on.
    float fArtificialTerrainRadius = 1.0f;
    Character* pkRideDriver = nullptr;
    Vec3 kRideOffset{0.0f};

    CollisionExcludes aiPendingExcludes = NO_EXCLUDES;
    CollisionExcludes aiActiveExcludes = NO_EXCLUDES;

    Vec3 kLooseBallPoint{0.0f};
    float fLooseBallDistSq = 0.0f; ///< Above zero only while the ball is loose or punted.
    bool bLooseBallInRange = false;
};

/// Which of the obstacles found a search takes.
enum class ObstacleSearchMode
{
    Nearest,
    MostArf,
    FewestArf,
    Random
};

/// A character's search for an obstacle worth running to, and its approach to the one chosen.
struct ObstacleSearchState
{
    bool bSearching = false;
    ObstacleSearchMode eMode = ObstacleSearchMode::Nearest;
    float fRange = 2000.0f;
    float fViewAngle = std::numbers::pi_v<float> / 6.0f;
    bool bIgnoreHeading = false;
    bool bIgnoreEligibility = false;
    bool bForwardOnly = false;
    bool bConsiderBasic = true;
    float fTimer = 0.0f; ///< Seconds until the next search.

    ObstacleCandidate kCandidate;     ///< The obstacle being headed for.
    std::optional<Vec3> kTargetPoint; ///< The point of it being run to now.
    /// The guiding obstacle is to be asked for the next point; also set when a candidate was given.
    bool bApproachLatch = false;
};
