// Small obstacle scenes on the plain field, and a real dog with the ball to run at them.
#pragma once

#include "Obstacle/ObstacleManager.h"
#include "engine/scene/Node.h"
#include "match/ScoreManager.h"
#include "support/MatchFixture.h"

class ObstacleFixture : public MatchFixture
{
protected:
    using Attributes = std::vector<engine::ExtraDatum>;

    static Ref<engine::Node> MakeNode(const std::string& kName, const Vec3& kPosition,
                                      const Attributes& kAttributes,
                                      const std::vector<Ref<engine::Node>>& kChildren = {});
    /// Its attributes get the type and the id.
    static Ref<engine::Node> MakeObstacle(ObstacleType eType, int iID, const Vec3& kPosition,
                                          Attributes kAttributes,
                                          const std::vector<Ref<engine::Node>>& kChildren = {});
    /// A rectangle of that half size round a mesa's position.
    static std::vector<Ref<engine::Node>> MakeOutline(float fHalfWidth, float fHalfDepth);

    void SetUp() override { StartMatch(); }
    void TearDown() override;
    /// Replaces the field's obstacles; false when they do not finalize.
    bool Build(const std::vector<Ref<engine::Node>>& kObstacles);

    /// Gives a dog the ball in a running play, with everybody else out of the way.
    void StartRun(PlayerPosition::Enum ePosition = PlayerPosition::RB);
    /// Sets him running from a point through another, heedless of anything but obstacles.
    void RunAt(const Vec3& kFrom, const Vec3& kThrough);
    bool RunOntoObstacle()
    {
        return RunUntil([this] { return m_pkDog->IsOnObstacle(); }, 5.0f);
    }
    /// Until he has left it, and the score has heard of that.
    bool RunOffObstacle(float fSeconds = 15.0f);
    /// What the play has earned for good, since the last call.
    int TakeArfPoints();

    static ObstacleManager& Obstacles() { return *ObstacleManager::GetInstance(); }
    static ScoreManager& Score() { return *ScoreManager::GetInstance(); }

    Dog* m_pkDog = nullptr;

private:
    Ref<engine::Node> m_spScene;
};
