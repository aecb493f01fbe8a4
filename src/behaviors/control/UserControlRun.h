// A user steers a running character.
#pragma once

#include "behaviors/control/ControlRun.h"

using UserControlRunInfo = BehaviorInfo;

/// Steers by the control scheme in use. Holding the modifier locks on to an opponent, or hands the
/// character to the computer, and enables the gestures. The owner counts as active meanwhile.
class UserControlRun : public ControlRun
{
public:
    UserControlRun(const UserControlRunInfo& kInfo, Character* pkOwner);
    UserControlRun(const UserControlRun& kSource) : ControlRun(kSource) {}

    Ref<Behavior> Clone() const override { return MakeRef<UserControlRun>(*this); }
    void Start() override;
    void OnComplete() override;
    void OnFail() override;

protected:
    void OnBehaviorStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    void OnStop() override;
    void OnSuspend() override;

private:
    void EndRun();
    bool IsModifierHeldLong() const;
    void UpdateModifier(float fDeltaTime);
    void UpdateLockOn(float fDeltaTime);
    bool SearchLockOn();
    Character* FindLockOnTarget(Character& kCarrier) const;
    void SteerToLeadPoint(const Character& kTarget);
    void Steer(float fDeltaTime);
    void SteerToPointer();
    void SteerByYaw(float fYaw, float fTurnRateScale);
    void UpdatePace();

    std::optional<float> m_fRetargetTimer;
    bool m_bResuming = false;
};
