// A course of runs and jumps: a plank, a tunnel, a row of stepping stones. Dogs get on at its ends or from
// the side and earn ARF points for as long as they stay on, with a bonus for leaving at an end.
#pragma once

#include "Obstacle/Obstacle.h"
#include "Obstacle/path/ObsPathData.h"

class ObstaclePath : public Obstacle
{
public:
    explicit ObstaclePath(int iID) : Obstacle(iID, ObstacleType::Path) {}

    bool Initialize(const ObstacleInitList& kInitList) override;
    bool Finalize() override;

    /// A fast dog is off the path sooner, so he earns faster.
    float GetArfScale(const Character* pkCharacter) const override;
    void SetUser(Character* pkCharacter) override;
    void ClearUser(const Character* pkCharacter) override;
    bool TryEnter(Character* pkCharacter) override;
    bool UpdateUser(Character* pkCharacter) override;
    bool CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                  ObstacleHitInfo& kHit) override;
    void ForceEnter(Character* pkCharacter) override;
    bool GetEntryCandidate(Character* pkCharacter, ObstacleCandidate& kCandidate) override;
    bool GetEntryInfo(Character* pkCharacter, ObstacleCandidate& kCandidate) override;

    const ObsPathData& GetGraph() const { return m_kGraph; }
    int GetArfExitBonus() const { return m_iArfExitBonus; }
    int GetArfCrossingValue() const { return m_iArfCrossingValue; }
    /// Radians a second; negative for none.
    float GetMinTurnRate() const { return m_fMinTurnRate; }
    /// A dog who meets the path between these two angles joins it; at a steeper one he crosses it.
    float GetMinJoinAngle() const { return m_fMinJoinAngle; }
    float GetMaxJoinAngle() const { return m_fMaxJoinAngle; }

private:
    int m_iArfExitBonus = 0;
    int m_iArfCrossingValue = 0;
    /// For small, medium and large dogs and for quarterbacks; a negative one is as the size before it.
    std::array<float, 4> m_afArfRateScales = {-1.0f, -1.0f, -1.0f, -1.0f};
    float m_fMinTurnRate = -1.0f;
    float m_fMinJoinAngle = 0.0f;
    float m_fMaxJoinAngle = 0.0f;
    float m_fRunFraction = 1.0f;
    ObsPathData m_kGraph{*this};
};
