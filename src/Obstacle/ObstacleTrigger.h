// A place that reacts to being touched: with a message, a puff of particles, a sound or ARF points. It never
// takes a character over.
#pragma once

#include "Obstacle/Obstacle.h"

#include <optional>

class ObstacleTrigger : public Obstacle
{
public:
    explicit ObstacleTrigger(int iID) : Obstacle(iID, ObstacleType::Trigger) {}

    bool Initialize(const ObstacleInitList& kInitList) override;
    void Update(float fTime, float fStep) override;
    void Terminate() override;

    /// A trigger without a collision volume is touched by coming within its radius. Always false.
    bool TryEnter(Character* pkCharacter) override;
    bool CanEnter(Character*, const Vec3&, const Vec3&, ObstacleHitInfo&) override { return false; }
    void ForceEnter(Character*) override {}
    bool GetEntryCandidate(Character* pkCharacter, ObstacleCandidate& kCandidate) override;
    bool IsDogActionTrigger() const override;

private:
    Character* FindVisitor() const;
    void Fire(Character* pkVisitor);
    void AwardArfPoints(Character* pkVisitor);

    std::string m_kTriggerMessage;
    int m_iTriggersRequired = 1;
    bool m_bTriggerCharOnly = false;
    bool m_bOneShot = false;
    std::string m_kEffectToTrigger;
    std::string m_kSoundToTrigger;
    int m_iArfPoints = 0;
    float m_fArfCooldown = 0.0f;

    int m_iVisitCount = 0;
    /// A visit is going on; further contacts are part of it.
    bool m_bLatched = false;
    int m_iHoldFrames = 0;
    /// What is left of the cooldown, while one runs.
    std::optional<float> m_kArfTimer;
};
