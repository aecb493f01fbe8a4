// Owns the obstacles of the match's field, and each frame brings them and the characters together: it
// picks the one that a searching character heads for and hands him over to one that he has reached.
#pragma once

#include "Obstacle/Obstacle.h"
#include "core/framework/SceneUtil.h"

#include <map>
#include <source_location>

class ObstacleManager
{
public:
    /// The manager, created on first use.
    static ObstacleManager* GetInstance();
    /// Tears the obstacles down and deletes the manager, if there is one.
    static void Terminate();

    /// Builds the obstacles under the scene's "QmObstacleGroup" node; always true.
    bool Initialize(engine::Node* pkSceneRoot);
    /// Finalizes every obstacle once all characters exist; false when any of them failed.
    bool PostCharacterFinalize();
    void Update(float fTime, float fStep);
    /// Frees every obstacle and forgets who has visited it.
    void ResetForPlay();

    Obstacle* FindObstacle(int iID) const;
    const std::vector<Ref<Obstacle>>& GetObstacles() const { return m_kObstacles; }
    /// Sends a character to the obstacle with that id.
    void FindEntryInfo(Character* pkCharacter, int iID) const;
    /// The character's obstacle step. It may leave behaviour entries pending on him.
    void UpdateCharacter(Character* pkCharacter);

    /// The ground distance to the nearest obstacle's edge, negative inside it; 1,000,000 without any.
    float GetDistanceToNearestObstacle(const Vec3& kPoint) const;
    /// Every obstacle but the triggers, nearest first, with its ground distance as the user value.
    TargetList GetObstaclesByDistance(const Vec3& kPoint) const;

private:
    /// A second obstacle with an ID is reported in the name of the caller, who builds the obstacles.
    void AddObstacle(const ObstacleInitList& kInitList,
                     const std::source_location& kCaller = std::source_location::current());

    Ref<engine::Node> m_pkObstacleGroup;
    std::vector<Ref<Obstacle>> m_kObstacles;
    std::map<int, Obstacle*> m_kObstacleMap;
};
