// The small records that make up a character's state. Behaviours, obstacles and teams drive a character by
// reading and writing them.
#pragma once

#include "core/framework/Types.h"
#include "world/field/TerrainInfo.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <numbers>
#include <vector>

class Character;
class Obstacle;

enum class CharacterType
{
    Human,
    Dog,
    NPC,
    CharacterTypeCount
};

constexpr int NO_USER = -1;
constexpr int NUM_USERS = 4;
constexpr int ROSTER_SIZE = 8;
constexpr int FIRST_NPC_ID = 2 * ROSTER_SIZE;

/// Bits of `Character::m_uiOverrideFlags`. Behaviours set them through their activate and deactivate masks.
enum OverrideFlag : uint32_t
{
    OVERRIDE_NO_COLLISION = 0x1,        ///< "Collision" messages are ignored.
    OVERRIDE_SKIP_TRANSITION = 0x2,     ///< The next change of play state leaves the behaviour alone.
    OVERRIDE_ACTIVE = 0x4,              ///< Engaged in the play: a target for lunges and blocks.
    OVERRIDE_NO_CATCH = 0x8,            ///< Busy with the play's assignment.
    OVERRIDE_TURN_LOCK = 0x10,          ///< `TurnLock` applies.
    OVERRIDE_NO_FORCED_FACING = 0x20,   ///< Bumps do not turn the character.
    OVERRIDE_NO_SPEED_MODEL = 0x40,     ///< Lunges and rolls keep their speed whatever the ground.
    OVERRIDE_EVADING = 0x80,            ///< In a juke or a running jump.
    OVERRIDE_MESSAGE_TRIGGERED = 0x100, ///< A triggered behaviour runs, and no other starts.
    OVERRIDE_KNOCKED_BACK = 0x200
};

/// The bands of `Character::GetSpeedClass`.
enum SpeedClass
{
    SPEED_STANDING,
    SPEED_WALKING,
    SPEED_RUNNING,
    SPEED_SPRINTING,
    NUM_SPEED_CLASSES
};

/// The speeds that data can ask for by number; any other number means a stop.
enum SpeedType
{
    SPEED_TYPE_WALK = 1,
    SPEED_TYPE_RUN,
    SPEED_TYPE_SPRINT,
    SPEED_TYPE_BOOST,
    SPEED_TYPE_POWER
};

/// A step that keeps the facing: the quarterback's scramble and a returner's last adjustments.
enum ShuffleDirection
{
    SHUFFLE_STILL,
    SHUFFLE_UP,
    SHUFFLE_UP_RIGHT,
    SHUFFLE_RIGHT,
    SHUFFLE_DOWN_RIGHT,
    SHUFFLE_DOWN,
    SHUFFLE_DOWN_LEFT,
    SHUFFLE_LEFT,
    SHUFFLE_UP_LEFT,
    SHUFFLE_NONE,
    NUM_SHUFFLE_DIRECTIONS = SHUFFLE_NONE
};

/// Values of `Character::m_iLineState`. Anything below LINE_NOT_IN_PLAY is a line mode from the playbook.
enum LineState
{
    LINE_NOT_IN_PLAY = 100,
    LINE_FREE = 101,
    LINE_DUEL_OVER = 103,
    LINE_WAITING = 104,
    LINE_ANGRY = 105,
    LINE_FIRST_MOVE = 106
};

enum class MoveKind
{
    Lunge,
    Roll
};

/// The answer of `Character::FindLockOnTarget`.
enum class LockOnResult
{
    None,
    Found,
    HeadOn
};

/// How fast a character can go; copied from its tuning whenever that changes.
struct SpeedRatings
{
    float fWalkRatio = 0.5f;
    float fSprintRatio = 1.2f;
    float fRunThreshold = 0.7f;    ///< RunWalkThreshold: the share of the base speed at which running begins.
    float fSprintThreshold = 1.0f; ///< RunSprintThreshold.
    float fBoostFactor = 1.0f;
    float fPowerFactor = 1.0f;
    float fMinSlowDownRatio = FLT_MAX;
    float fAcceleration = 5000.0f;
    float fDeceleration = 1600.0f;
    float fSprintTime = 1.0f;

    // What the steepest slopes add to a factor of one.
    float fUphillSpeed = 0.0f;
    float fUphillAcceleration = 0.0f;
    float fDownhillSpeed = 0.0f;
    float fDownhillAcceleration = 0.0f;
};

/// How the character moved in its last step, and which way it stands.
struct MotionState
{
    Vec3 kLocalVelocity{0.0f};
    Vec3 kVelocity{0.0f};
    Vec3 kDirection{0.0f, 0.0f, 1.0f};
    Vec3 kPlanarDirection{0.0f, 0.0f, 1.0f};
    float fSpeed = 0.0f;
    float fPlanarSpeed = 0.0f;
    Vec3 kForward{0.0f};
    Vec3 kSide{0.0f}; ///< The character's right.
};

/// The movement asked for in one frame; a zero vector asks for nothing.
struct VelocityTriple
{
    Vec3 kMove{0.0f};     ///< In the character's frame, as a multiple of its current speed.
    Vec3 kSteering{0.0f}; ///< The desired movement direction.
    Vec3 kFacing{0.0f};   ///< A direction to face, even when standing or turn-locked.
};

struct TurnState
{
    static constexpr float DEFAULT_RATE = std::numbers::pi_v<float>;

    float fRate = DEFAULT_RATE;        ///< Radians a second; behaviours change and restore it.
    float fDesiredRate = DEFAULT_RATE; ///< Used for facing goals.
    float fBaseRate = DEFAULT_RATE;    ///< The tuning's rate.
    float fWalkMultiplier = 2.0f;
    float fBoostFactor = 1.1f;
    float fPowerFactor = 1.1f;

    // The goals being turned toward; each is cleared when it is reached.
    Vec3 kSteeringDirection{0.0f};
    Vec3 kFacingDirection{0.0f};

    float fAngle = 0.0f;   ///< What is left to turn; positive to the right.
    float fYawStep = 0.0f; ///< This frame's share of it.
};

/// A turn after a bump. While its time runs, it overrules the behaviours' steering.
struct ForcedFacing
{
    float fTime = 0.0f;
    Vec3 kDirection{0.0f};
};

/// A span of a move in which the character cannot steer; counts while OVERRIDE_TURN_LOCK is set.
struct TurnLock
{
    static constexpr float UNSET = -1.0f;

    float fElapsed = UNSET;
    float fStart = 0.0f;
    float fLength = UNSET; ///< Unset: until the move ends.
};

struct JumpState
{
    static constexpr float DEFAULT_GRAVITY = 980.0f;

    bool bJumping = false;
    bool bLanded = false; ///< Set one step before the feet touch.
    float fGravity = DEFAULT_GRAVITY;
    float fVerticalSpeed = 0.0f;

    void Reset() { *this = {}; }
};

/// The ground under a character.
struct TerrainPickRecord
{
    TerrainInfo kTerrain{};
    float fHeight = 0.0f;
    Vec3 kNormal{0.0f, 1.0f, 0.0f};
    Vec3 kSmoothedNormal{0.0f, 1.0f, 0.0f};
    bool bOnRide = false;
};

/// What a user's controller is doing to the character.
struct ControlState
{
    static constexpr float NOT_RUNNING = -1.0f;

    /// The user keeps the character but the computer steers it, until SPECIAL_MODIFIER is let go.
    bool bAutopilot = false;
    bool bUltraSpeed = false; ///< The cheat's acceleration applies.

    float fEvasionTimer = NOT_RUNNING; ///< How long SPECIAL_MODIFIER has been held.
    bool bHeldTwoSeconds = false;
    float fChargeThreshold = NOT_RUNNING; ///< The modifier lock time.
    bool bBelowThreshold = false;         ///< The modifier lock: held, but not yet for that long.

    float fNoSwapTimer = 0.0f;
    float fCursorDelay = 0.0f;      ///< Length of the easing-in of a newly taken character's steering.
    float fCursorDelayTimer = 0.0f; ///< What is left of it.
    float fInactiveTimer = NOT_RUNNING;
    float fOffScreenTimer = NOT_RUNNING;

    bool bRetarget = false;    ///< The lock-on search is due again.
    bool bForwardLock = false; ///< The ball carrier is locked on to the way downfield.
};

/// Where the character is ultimately going, as its behaviour sees it.
struct SteeringGoal
{
    enum class Mode
    {
        None,
        Point,
        PointList,
        Target
    };

    Mode eMode = Mode::None;
    Vec3 kPoint{0.0f};
    std::vector<Vec3> kPoints;
    size_t uiIndex = 0;
    Character* pkTarget = nullptr;
};

/// What is in the character's way, and the point that it steers for because of that.
struct AvoidanceState
{
    Vec3 kSteeringPoint{0.0f}; ///< The result of `Character::SteerToPoint`.

    Obstacle* pkObstacle = nullptr; ///< The obstacle that would be hit soonest.
    Vec3 kObstacleContact{0.0f};
    Character* pkCharacter = nullptr; ///< The character that would be hit soonest.
    bool bEscaping = false;

    /// The goal is a relative route leg, which may be cut short by something standing on it.
    bool bAllowContact = false;
    /// That happened: the route turns to its next leg.
    bool bContact = false;
};

enum class FlockSlot
{
    Free,
    Taken,
    Blocked
};

/// Team-mates that run together form a ring and keep to slots around one another.
struct FlockState
{
    enum Slot
    {
        SLOT_RIGHT,
        SLOT_LEFT,
        SLOT_BEHIND,
        NUM_SLOTS
    };

    Character* pkNext = nullptr;    ///< The ring; null outside a flock.
    Character* pkRequest = nullptr; ///< The ring of those who met this frame and want to flock.
    bool bLeader = false;
    bool bVisited = false; ///< For the team's flock pass.
    std::array<FlockSlot, NUM_SLOTS> aeSlots{};

    Character* pkChosenMember = nullptr;
    int iChosenSlot = 0;
    float fChosenTime = 0.0f;
};

/// One leg of a receiver's route: a point to run to, or a timed move when the delay is above zero.
struct RoutePoint
{
    float fDelay = 0.0f;
    float fTurn = 0.0f;
    float fMoveTime = 0.0f;
    float fMoveForward = 0.0f;
    float fMoveLeft = 0.0f;
    Vec3 kPoint{0.0f};
    float fSpeedMult = 1.0f;
    bool bPastLine = false;
};

struct PlayRoute
{
    std::vector<RoutePoint> kPoints;
    int iIndex = -1;        ///< The leg being run; -1 before the snap.
    float fLegStart = 0.0f; ///< The game clock when that leg began.
    bool bFinished = false;
    int iFirstStepPastLine = -1;
};

/// A character as seen from some point.
struct ProximityEntry
{
    Character* pkCharacter = nullptr;
    Vec3 kPosition{0.0f};
    Vec3 kDirection{0.0f}; ///< Unit length, in the ground plane.
    float fDistance = 0.0f;
};

/// Nearest first.
using ProximityList = std::vector<ProximityEntry>;

/// The entry for a character as seen from a point.
ProximityEntry MakeProximityEntry(Character* pkCharacter, const Vec3& kFrom);
void SortByDistance(ProximityList& kList);

/// The character's last collisions.
struct HitState
{
    bool bBlocked = false; ///< The last step met something head-on, a power treat, or the end of the ground.
    bool bStopped = false; ///< It was something head-on.
    Character* pkLastHitter = nullptr; ///< Cannot knock the character down again for a while.
    float fSinceKnockback = FLT_MAX;   ///< FLT_MAX once the last hitter is forgotten.
    int iTurnAways = 0;                ///< Hits turned aside since then.

    /// The memory of the last knockdown runs out: the hitter and the hits turned aside go with it.
    void ForgetHitter()
    {
        pkLastHitter = nullptr;
        fSinceKnockback = FLT_MAX;
        iTurnAways = 0;
    }
};
