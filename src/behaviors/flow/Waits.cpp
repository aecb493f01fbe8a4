/*
 * Holds a sequence back until time has run out or a condition on the owner, his input or the ball
 * is met. The timed waits load a countdown at start, run it down in PostChildUpdate and complete
 * once it is below zero. The message and input waits sample their condition at start and again in
 * PostChildUpdate, and their status merely reports the stored result. The ground and ball waits
 * store nothing and test the world whenever their status is asked.
 */
#include "behaviors/flow/Waits.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "world/Ball.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

void BehaviorWaitInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "Wait"), "Time", m_fTime);
}

TiXmlElement& BehaviorWaitInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "Wait"), "Time", m_fTime);
    return kElement;
}

BehaviorWait::BehaviorWait(const BehaviorWaitInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_fDuration(kInfo.m_fTime)
{
    // The key runs from the "$" to the end of the name, and its tuning value is added to the time
    // from the definition: 2.0 with a tuning value of 0.5 gives 2.5.
    if (const size_t uiKey = GetName().find('$'); uiKey != std::string::npos)
        m_fDuration +=
            pkOwner->GetActiveCharacterTuning().LookupTuningDataByKeyString(GetName().substr(uiKey));
}

void BehaviorWait::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_fTimeLeft = m_fDuration;
}

void BehaviorWindowWaitInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorWaitInfo::LoadIndividual(kElement);
    const TiXmlElement* pkWindow = Child(&kElement, "WindowWait");
    if (pkWindow && !ReadAttribute(pkWindow, "LowerLimit", m_fLowerLimit))
        QM_REPORT("No LowerLimit data defined.\n");
    if (pkWindow && !ReadAttribute(pkWindow, "HigherLimit", m_fHigherLimit))
        QM_REPORT("No HigherLimit data defined.\n");
}

TiXmlElement& BehaviorWindowWaitInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorWaitInfo::SaveIndividual(kParent);
    TiXmlElement& kWindow = AddElement(kElement, "WindowWait");
    WriteAttribute(kWindow, "LowerLimit", m_fLowerLimit);
    WriteAttribute(kWindow, "HigherLimit", m_fHigherLimit);
    return kElement;
}

void BehaviorWindowWait::OnCoreStart()
{
    const auto& kInfo = GetInfo<BehaviorWindowWaitInfo>();
    // The draw replaces whatever duration was set before, and it has to come ahead of the base
    // start, which copies the duration into the countdown. Limits of 1 and 3 with a draw of 0.25
    // give 1.5.
    SetDuration(engine::Lerp(kInfo.m_fLowerLimit, kInfo.m_fHigherLimit, RandomUnit()));
    BehaviorWait::OnCoreStart();
}

void WaitTillMsgInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "WaitTillMsg"), "Msg", m_kMessage);
}

TiXmlElement& WaitTillMsgInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "WaitTillMsg"), "Msg", m_kMessage);
    return kElement;
}

bool WaitTillMsg::IsInInbox() const
{
    return m_pkOwner->FindMessage(GetInfo<WaitTillMsgInfo>().m_kMessage) != nullptr;
}

void WaitTillMsg::OnCoreStart()
{
    Behavior::OnCoreStart();
    // A message that is already in the inbox counts at once, without waiting for the first update.
    m_bReceived = IsInInbox();
}

void WaitTillMsg::PostChildUpdate(float)
{
    m_bReceived = IsInInbox();
}

void WaitOnUserInputInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkWait = Child(&kElement, "WaitOnUserInput");
    m_bCompleteWithoutInput = ReadInt(pkWait, "CompWithoutInput", 0) == 1;
    ReadAttribute(pkWait, "InputState", m_kInputState);
}

TiXmlElement& WaitOnUserInputInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kWait = AddElement(kElement, "WaitOnUserInput");
    WriteAttribute(kWait, "CompWithoutInput", m_bCompleteWithoutInput);
    WriteAttribute(kWait, "InputState", m_kInputState);
    return kElement;
}

WaitOnUserInput::WaitOnUserInput(const WaitOnUserInputInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner)
{
    const InputTriggerID eTrigger = InputTriggers::GetStateFromString(kInfo.m_kInputState);
    if (eTrigger == NUM_INPUT_TRIGGERS)
        QM_REPORT("%s is an invalid input state.\n", kInfo.m_kInputState.c_str());
    else
        m_eTrigger = eTrigger;
}

bool WaitOnUserInput::IsSatisfied() const
{
    // A computer player has no controller to ask, so he gives no input.
    const bool bSet = m_eTrigger && m_pkOwner->IsUserControlled() && m_pkOwner->CheckInputEvent(*m_eTrigger);
    // With the flag off this holds while the trigger is set, with it on while the trigger is not
    // set. An owner without a user, or an unknown trigger name, therefore completes at once with
    // the flag on and never with it off.
    return bSet != GetInfo<WaitOnUserInputInfo>().m_bCompleteWithoutInput;
}

void WaitOnUserInput::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_bDone = IsSatisfied();
}

void WaitOnUserInput::PostChildUpdate(float)
{
    m_bDone = IsSatisfied();
}

BehaviorStatus WaitTillOnGround::GetMyStatusOnly()
{
    return CompleteIf(!m_pkOwner->IsAirborne());
}

BehaviorStatus ProximityToBall::GetMyStatusOnly()
{
    constexpr float REACH_SQ = 3500.0f;
    const Ball& kBall = *World().GetFootball();
    // Squares are compared, which saves a root: 3500 is a reach of about 59 units.
    if (engine::DistanceSquared(kBall.GetWorldPosition(), m_pkOwner->GetPosition()) >= REACH_SQ)
        return BehaviorStatus::Running;
    Stop();
    return BehaviorStatus::Complete;
}
