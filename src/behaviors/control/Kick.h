// The kicker's part in kickoffs, punts and conversion kicks. The kick itself comes from the animation.
#pragma once

#include "behaviors/control/HumanControl.h"

/// What the two kickers share: the run-up to a conversion kick.
class KickControl : public HumanControl
{
public:
    KickControl(const BehaviorInfo& kInfo, Character* pkOwner);

protected:
    /// The node's status once a conversion kick is decided.
    BehaviorStatus FinishConversion();
};

using UserHumanControlKickInfo = BehaviorInfo;

/// Runs the kick meter, and turns the user's swing into the kick's power.
class UserHumanControlKick : public KickControl
{
public:
    using KickControl::KickControl;

    Ref<Behavior> Clone() const override { return MakeRef<UserHumanControlKick>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;
    void RestoreOverrideFlags() override;

private:
    enum class Phase
    {
        Waiting,
        Sweep,
        Swing,
        Needle,
        Done,
        BallAway ///< started after the kick: waits for the play to move on
    };

    void UpdateWaiting();
    void UpdateSweep(float fDeltaTime);
    void UpdateSwing();
    void UpdateNeedle(float fDeltaTime);
    void SendKick();

    Phase m_ePhase = Phase::Waiting;
    MeterSweep m_kSweep;
    float m_fMeterValue = 0.0f;
    float m_fPower = 0.0f;
    float m_fPhaseTimer = 0.0f;
    float m_fNeedleSign = 1.0f;
    float m_fNeedleBase = 0.0f;
    float m_fNeedleTimer = 0.0f;
};

using AIHumanControlKickInfo = BehaviorInfo;

/// Waits a moment, then rolls for a good or a bad kick.
class AIHumanControlKick : public KickControl
{
public:
    using KickControl::KickControl;

    Ref<Behavior> Clone() const override { return MakeRef<AIHumanControlKick>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;

private:
    bool m_bKicked = false;
    float m_fDelay = 0.0f;
};
