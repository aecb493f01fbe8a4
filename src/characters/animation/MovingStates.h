// The animation states that move their character. No other state does: a character stands still, whatever
// its speed, unless one of these plays.
#pragma once

#include "characters/animation/AnimationState.h"

#include <map>
#include <optional>

/// What a text key does to the motion.
struct MoveTrigger
{
    struct Turn
    {
        float fRate = 0.0f;
        float fAngle = 0.0f; ///< Radians, positive to the right.
    };

    void Load(const TiXmlElement& kElement);

    std::optional<Vec3> kTranslation;
    std::optional<Turn> kTurn;
};

/// "TriggerMoveAnim".
class TriggerMoveAnimStateInfo : public AnimationStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    Vec3 m_kStartingVelocity{0.0f}; ///< In the character's frame, as a multiple of its speed.
    std::map<std::string, MoveTrigger, std::less<>> m_kTriggers;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class TriggerMoveAnimState : public AnimationState
{
public:
    explicit TriggerMoveAnimState(const TriggerMoveAnimStateInfo& kInfo)
        : AnimationState(kInfo), m_kMoves(kInfo)
    {
    }

    void Enter() override;
    void Update(float fDeltaTime) override;

private:
    void Apply(const MoveTrigger& kTrigger);

    const TriggerMoveAnimStateInfo& m_kMoves;
    Vec3 m_kVelocity{0.0f};
};

/// "TurnActivatedAnim": also leans into turns, with a second sequence for left and a third for right.
class TurnActivatedAnimStateInfo : public TriggerMoveAnimStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    float m_fAngleTrigger = engine::PI / 36.0f;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class TurnActivatedAnimState : public TriggerMoveAnimState
{
public:
    explicit TurnActivatedAnimState(const TurnActivatedAnimStateInfo& kInfo)
        : TriggerMoveAnimState(kInfo), m_fThreshold(kInfo.m_fAngleTrigger)
    {
    }

    void Update(float fDeltaTime) override;

private:
    enum Lean
    {
        STRAIGHT,
        LEFT,
        RIGHT
    };

    float m_fThreshold;
    Lean m_eLean = STRAIGHT;
};
