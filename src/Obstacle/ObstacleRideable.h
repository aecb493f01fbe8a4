// A prop that a creature or vehicle carries. A dog who meets it going its way jumps on and rides, earning
// ARF points until he jumps off or the line ends; from any other side it is a basic obstacle.
#pragma once

#include "Obstacle/ObstacleBasic.h"

class ObstacleRideable : public ObstacleBasic
{
public:
    explicit ObstacleRideable(int iID) : ObstacleBasic(iID, ObstacleType::Rideable) {}

    bool Initialize(const ObstacleInitList& kInitList) override;
    bool Finalize() override;
    void Update(float fTime, float fStep) override;

    float GetArfScale(const Character*) const override { return m_fArfScale; }
    bool TryEnter(Character* pkCharacter) override;
    bool UpdateUser(Character* pkCharacter) override;
    void ForceEnter(Character* pkCharacter) override;
    bool GetEntryCandidate(Character*, ObstacleCandidate&) override { return false; }

private:
    Vec3 GetTravelDirection() const;
    bool Board(Character* pkCharacter, bool bForced);
    bool BuildRideBehaviors(Character* pkCharacter, bool bForced);
    /// To the left or the right, or with no choice straight ahead and with the bonus.
    void JumpOff(Character* pkCharacter, PathChoice eSide);

    float m_fArfScale = 1.0f;
    int m_iArfExitBonus = 0;
};
