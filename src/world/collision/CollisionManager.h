// Turns the engine's swept tests into the game's collision events: "Collision" messages for characters and
// obstacles, and entries in the contact lists of characters and the ball.
#pragma once

#include "world/collision/CollisionInfo.h"
#include "world/collision/Contact.h"

#include <array>
#include <map>
#include <memory>
#include <set>

namespace engine
{
class CollisionGroup;
class SceneObject;
struct Contact;
} // namespace engine

class Ball;
class Character;
class Obstacle;

class CollisionManager
{
public:
    CollisionManager();
    ~CollisionManager();

    /// Gives the object a record built from its extra data.
    static void AddCollisionInfo(int iID, engine::SceneObject* pkObject);
    /// Null, after a report, when the object has no record.
    static CollisionInfo* GetCollisionInfo(const engine::SceneObject* pkObject);
    static void MakeIntangible(engine::SceneObject* pkObject);
    static void RemoveCollisionInfo(engine::SceneObject* pkObject);
    /// How many objects hold a record: each record goes with its object.
    static size_t GetRecordCount();

    /// Colliders move, and are tested against one another and against the obstacles.
    void AddCollider(Character* pkCharacter);
    void AddCollider(Ball* pkBall);
    void RemoveCollider(Character* pkCharacter);
    void RemoveCollider(Ball* pkBall);

    /// Puts the obstacle's volume into the least loaded character group, and into the ball's.
    void AddCollidee(Obstacle* pkObstacle);
    void RemoveCollidee(Obstacle* pkObstacle);

    /// Tests the next character group, then the ball against every obstacle.
    void Update(float fClock, float fStep);

    /// Forgets the previous match's last test.
    static void ResetStaticState();

    /// The character group of the latest test.
    static int GetCurrentGroup() { return ms_iCurrentGroup; }
    /// The group that the next test will fill the contact lists of.
    static int GetNextGroup() { return (ms_iCurrentGroup + 1) % NUM_COLLISION_GROUPS; }
    /// How many seconds ahead each test looks.
    float GetTestDuration() const { return TEST_DURATION; }

private:
    static constexpr float TEST_DURATION = 1.0f;

    struct Group
    {
        int iShapeCount = 0;
        std::unique_ptr<engine::CollisionGroup> pkGroup;
    };

    /// Exactly one of the two is set.
    struct Collider
    {
        Character* pkCharacter = nullptr;
        Ball* pkBall = nullptr;
    };

    void AddCollider(engine::SceneObject* pkNode, const Collider& kCollider);
    void RemoveCollider(engine::SceneObject* pkNode);

    static void ColliderCollisionsCallback(const Collider& kCollider, const engine::Contact& kHit);
    static void PostCharacterCollision(Character& kCharacter, const CollisionInfo& kOther,
                                       const engine::Contact& kHit);
    static void ObstacleCollisionsCallback(Obstacle& kObstacle, const engine::Contact& kHit);

    std::set<engine::SceneObject*> m_kColliders;
    std::map<engine::SceneObject*, Group*> m_kCollideeGroups;
    std::array<Group, NUM_COLLISION_GROUPS> m_akCharacterGroups;
    Group m_kBallGroup;

    static inline float ms_fClock = 0.0f;
    static inline float ms_fStep = 0.0f;
    static inline int ms_iCurrentGroup = 0;
    static inline bool ms_bDoingBallObstacleGroup = false;
};
