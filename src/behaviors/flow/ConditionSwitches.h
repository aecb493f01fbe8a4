// Switches that choose their entry from a condition of the match or of the owner.
#pragma once

#include "behaviors/SwitchBehavior.h"

class PossessionSwitchBehaviorInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override { return {"Offense:", "Defense:"}; }
};

/// Does the owner's team have the ball?
class PossessionSwitchBehavior : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<PossessionSwitchBehavior>(*this); }

protected:
    size_t GetSwitchIndex() const override;
};

class UserSwitchInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override { return {"User:", "NonUser:"}; }
};

/// Is a user steering the owner? Ending the switch takes the owner off autopilot.
class UserSwitch : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;
    explicit UserSwitch(Character* pkOwner) : SwitchBehavior(pkOwner, 2) {}

    static constexpr size_t USER_ENTRY = 0;
    static constexpr size_t COMPUTER_ENTRY = 1;

    Ref<Behavior> Clone() const override { return MakeRef<UserSwitch>(*this); }
    void OnComplete() override;
    void OnFail() override;

protected:
    size_t GetSwitchIndex() const override;
    void OnStop() override;
};

class ScoreSwitchInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override { return {"Scored:", "Scored On:"}; }
};

/// Did the owner's team score?
class ScoreSwitch : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<ScoreSwitch>(*this); }

protected:
    size_t GetSwitchIndex() const override;
};

class BallCarrierSwitchInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override
    {
        return {"Ball Carrier:", "Not Ball Carrier:"};
    }
};

/// Does the owner carry the ball?
class BallCarrierSwitch : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<BallCarrierSwitch>(*this); }

protected:
    size_t GetSwitchIndex() const override;
};

class TreatSwitchBehaviorInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override
    {
        return {"No Treat:",     "Active Boost:", "Active Agility:", "Active Power:",
                "Active Focus:", "Have Boost:",   "Have Agility:",   "Have Power:"};
    }
};

/// Which treat is the owner using, or else holding?
class TreatSwitchBehavior : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<TreatSwitchBehavior>(*this); }

protected:
    size_t GetSwitchIndex() const override;
};

class IsKickSwitchBehaviorInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override { return {"Kick:", "NonKick:"}; }
};

/// Is the play a kick?
class IsKickSwitchBehavior : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<IsKickSwitchBehavior>(*this); }

protected:
    size_t GetSwitchIndex() const override;
};

class PlayOverSwitchBehaviorInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override { return {"PlayOver:", "NotPlayOver:"}; }
};

/// Is the play over?
class PlayOverSwitchBehavior : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<PlayOverSwitchBehavior>(*this); }

protected:
    size_t GetSwitchIndex() const override;
};

class RunRouteSwitchInfo : public SwitchBehaviorInfo
{
public:
    std::vector<const char*> GetEntryLabels() const override { return {"Run Route:", "ReceiverPossesion:"}; }
};

/// Keeps a receiver on its route until somebody has the ball, and a computer runner a little longer.
class RunRouteSwitch : public SwitchBehavior
{
public:
    using SwitchBehavior::SwitchBehavior;
    RunRouteSwitch(Character* pkOwner, Ref<Behavior> spRoute, Ref<Behavior> spPossession);

    Ref<Behavior> Clone() const override { return MakeRef<RunRouteSwitch>(*this); }

protected:
    size_t GetSwitchIndex() const override;
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    void WatchForRouteEnd();
};
