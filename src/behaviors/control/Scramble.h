// The quarterback with the ball, between the snap and the pass.
#pragma once

#include "behaviors/control/HumanControl.h"
#include "characters/CharacterState.h"
#include "match/PlayState.h"

#include <span>

using UserHumanControlScrambleInfo = BehaviorInfo;

/// Shuffles and passes as the user says.
class UserHumanControlScramble : public HumanControl
{
public:
    UserHumanControlScramble(const UserHumanControlScrambleInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<UserHumanControlScramble>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    ShuffleDirection ReadShuffleDirection() const;
};

using AIHumanControlScrambleInfo = BehaviorInfo;

/// Decides at the snap what to do and when, and dodges one rusher meanwhile. A receiver is chosen by
/// throwing as it barks.
class AIHumanControlScramble : public HumanControl
{
public:
    AIHumanControlScramble(const AIHumanControlScrambleInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<AIHumanControlScramble>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    struct DodgeStep
    {
        ShuffleDirection eDirection;
        float fDuration;
    };
    struct Odds;

    Odds GetOdds() const;
    int Roll(const Odds& kOdds) const;
    static bool CanRedrawEnd(const Odds& kOdds, std::span<const bool> kAllowed);
    void Decide();
    size_t FindTreatHolder() const;
    size_t ChooseReceiver(const Odds& kOdds, float fRoll) const;
    size_t ChooseReceiverByProp(bool bFarthest) const;
    void Plan(PlayState eState, float fDelay);
    void WatchForRusher();
    void UpdateDodge(float fDeltaTime);
    void CheckPressure();

    PlayState m_eDecision = PlayState::PossessionToPassed;
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    bool m_bDodged = false;
    std::span<const DodgeStep> m_kDodgeSteps; ///< those still to take
    float m_fStepTimer = 0.0f;
    bool m_bPressureChecked = false;
};
