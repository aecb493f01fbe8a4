// The animation states that repeat their sequence for a time.
#pragma once

#include "characters/animation/AnimationState.h"

class TimeLoopAnimationState : public AnimationState
{
public:
    using AnimationState::AnimationState;

    void Enter() override;
    void Update(float fDeltaTime) override;
    void OnStateEnd() override;

protected:
    /// Counts from the next entry. The last repeat is played to its end.
    void SetLoopTime(float fSeconds) { m_fLoopTime = fSeconds; }

private:
    float m_fLoopTime = 0.0f;
    float m_fRemaining = 0.0f;
    bool m_bRestartPending = false;
};

/// "TimeWindowLoopAnim": the time is drawn from a window at each entry.
class TimeWindowLoopAnimationStateInfo : public AnimationStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    float m_fLower = 0.0f;
    float m_fUpper = 1.0f;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class TimeWindowLoopAnimationState : public TimeLoopAnimationState
{
public:
    explicit TimeWindowLoopAnimationState(const TimeWindowLoopAnimationStateInfo& kInfo)
        : TimeLoopAnimationState(kInfo), m_kWindow(kInfo)
    {
    }

    void Enter() override;

private:
    const TimeWindowLoopAnimationStateInfo& m_kWindow;
};
