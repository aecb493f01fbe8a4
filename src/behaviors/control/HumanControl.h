// The base of the quarterback's control nodes, and those that take a play from the line to the snap.
#pragma once

#include "behaviors/Behavior.h"

/// Asks for play states; it is the change of state that ends the node.
class HumanControl : public Behavior
{
public:
    using Behavior::Behavior;

protected:
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }

    static bool IsMeterShown();
    /// Sets the kick meter's phase and marker, when the meter is up.
    static void ShowOnMeter(int iPhase, float fValue);
    static void ClearPointerMotion();
};

/// The kick meter's marker, which sweeps from 0 to 1 and back.
class MeterSweep
{
public:
    void Advance(float fDeltaTime);
    float GetValue() const;

private:
    float m_fPosition = 0.0f;
    float m_fRate = 1.0f;
};

using UserHumanControlOntheLineInfo = BehaviorInfo;

/// Starts the cadence when the user holds the ball.
class UserHumanControlOntheLine : public HumanControl
{
public:
    using HumanControl::HumanControl;

    Ref<Behavior> Clone() const override { return MakeRef<UserHumanControlOntheLine>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    float m_fDelay = 0.0f;
};

using AIHumanControlOntheLineInfo = BehaviorInfo;

/// Starts the cadence after a second or two.
class AIHumanControlOntheLine : public HumanControl
{
public:
    using HumanControl::HumanControl;

    Ref<Behavior> Clone() const override { return MakeRef<AIHumanControlOntheLine>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    float m_fDelay = 0.0f;
};

using UserHumanControlCadenceInfo = BehaviorInfo;

/// Snaps, or goes back to the line, on the user's word.
class UserHumanControlCadence : public HumanControl
{
public:
    using HumanControl::HumanControl;

    Ref<Behavior> Clone() const override { return MakeRef<UserHumanControlCadence>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    MeterSweep m_kSweep;
};

using AIHumanControlCadenceInfo = BehaviorInfo;

/// Snaps within two seconds.
class AIHumanControlCadence : public HumanControl
{
public:
    using HumanControl::HumanControl;

    Ref<Behavior> Clone() const override { return MakeRef<AIHumanControlCadence>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    float m_fDelay = 0.0f;
};
