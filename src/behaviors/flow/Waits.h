// Nodes that wait for time to pass or for something to happen.
#pragma once

#include "behaviors/Behavior.h"
#include "input/InputTriggers.h"

#include <optional>

class BehaviorWaitInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    float m_fTime = 0.0f;
};

/// Waits a fixed time. A name that ends in a "$" key adds the owner's tuning value of that key.
class BehaviorWait : public Behavior
{
public:
    BehaviorWait(const BehaviorWaitInfo& kInfo, Character* pkOwner);
    /// A copy waits the same time, counted from its own start.
    BehaviorWait(const BehaviorWait& kSource) : Behavior(kSource), m_fDuration(kSource.m_fDuration) {}

    Ref<Behavior> Clone() const override { return MakeRef<BehaviorWait>(*this); }
    void SetDuration(float fSeconds) { m_fDuration = fSeconds; }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override { m_fTimeLeft -= fDeltaTime; }
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_fTimeLeft < 0.0f); }

private:
    float m_fTimeLeft = 0.0f;
    float m_fDuration = 0.0f;
};

class BehaviorWindowWaitInfo : public BehaviorWaitInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    float m_fLowerLimit = 0.0f;
    float m_fHigherLimit = 0.0f;
};

/// Waits a time drawn between two limits at each start.
class BehaviorWindowWait : public BehaviorWait
{
public:
    using BehaviorWait::BehaviorWait;

    Ref<Behavior> Clone() const override { return MakeRef<BehaviorWindowWait>(*this); }

protected:
    void OnCoreStart() override;
};

class WaitTillMsgInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kMessage;
};

/// Waits for a message in the owner's inbox.
class WaitTillMsg : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<WaitTillMsg>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bReceived); }

private:
    bool IsInInbox() const;

    bool m_bReceived = false;
};

class WaitOnUserInputInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    bool m_bCompleteWithoutInput = false;
    std::string m_kInputState;
};

/// Waits for the owner's user to set a trigger, or to let go of it. Without a user it is never set.
class WaitOnUserInput : public Behavior
{
public:
    WaitOnUserInput(const WaitOnUserInputInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<WaitOnUserInput>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bDone); }

private:
    bool IsSatisfied() const;

    std::optional<InputTriggerID> m_eTrigger;
    bool m_bDone = false;
};

using WaitTillOnGroundInfo = BehaviorInfo;

/// Waits for the end of the owner's jump.
class WaitTillOnGround : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<WaitTillOnGround>(*this); }

protected:
    BehaviorStatus GetMyStatusOnly() override;
};

using ProximityToBallInfo = BehaviorInfo;

/// Waits for the ball to come within reach.
class ProximityToBall : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<ProximityToBall>(*this); }

protected:
    BehaviorStatus GetMyStatusOnly() override;
};
