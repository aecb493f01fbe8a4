/*
 * Takes the play from the line through the cadence to the snap, with one pair of nodes for the
 * user and one for the computer. Each node sets a timer or the meter's marker in OnCoreStart, then
 * watches time or input in PostChildUpdate and asks the play for its next state. The helpers at
 * the top guard access to the HUD and the input system, either of which may be absent.
 */
#include "behaviors/control/HumanControl.h"

#include "InGameUI/hud/HUD.h"
#include "behaviors/BehaviorUtil.h"
#include "input/InputManager.h"
#include "match/Practice.h"

using namespace BehaviorUtil;

namespace
{
constexpr float SWEEP_SECONDS = 0.7f; // one way
/// The click that chose the play must not also start the cadence.
constexpr float USER_SETTLE_TIME = 0.15f;
constexpr float SHORTEST_LINE_WAIT = 1.0f;
constexpr float LONGEST_CADENCE = 2.0f;

bool IsHeldByPractice()
{
    return Practice::GetInstance()->GetRules().bInputLock;
}
} // namespace

bool HumanControl::IsMeterShown()
{
    HUD* pkHUD = HUD::GetInstance();
    return pkHUD && pkHUD->GetKickMeter().IsShown();
}

void HumanControl::ShowOnMeter(int iPhase, float fValue)
{
    // The check also covers a missing HUD, so the calls below may use the instance directly.
    if (!IsMeterShown())
        return;
    HUD::GetInstance()->GetKickMeter().SetPhase(iPhase);
    HUD::GetInstance()->GetKickMeter().SetLiveValue(fValue);
}

void HumanControl::ClearPointerMotion()
{
    if (InputSystem* pkInput = InputManager::GetInstance().GetInputSystem())
        pkInput->ClearAccumulatedMotion();
}

void MeterSweep::Advance(float fDeltaTime)
{
    m_fPosition += m_fRate * fDeltaTime;
    // An overshoot is reflected back into the range: at 0.75 the position becomes 1.4 - 0.75 =
    // 0.65 and the marker turns round. This holds while a frame is shorter than one sweep.
    if (m_fPosition < 0.0f || m_fPosition > SWEEP_SECONDS)
    {
        m_fPosition = m_fPosition < 0.0f ? -m_fPosition : 2.0f * SWEEP_SECONDS - m_fPosition;
        m_fRate = -m_fRate;
    }
}

float MeterSweep::GetValue() const
{
    return m_fPosition / SWEEP_SECONDS;
}

void UserHumanControlOntheLine::OnCoreStart()
{
    HumanControl::OnCoreStart();
    m_fDelay = USER_SETTLE_TIME;
    ShowOnMeter(KickMeter::PHASE_ACCURACY, 0.0f);
}

void UserHumanControlOntheLine::PostChildUpdate(float fDeltaTime)
{
    // Input is not read in the frame that uses up the delay, only from the next one.
    if (m_fDelay > 0.0f)
        m_fDelay -= fDeltaTime;
    else if (m_pkOwner->CheckInputEvent(BALL_HELD) && !IsHeldByPractice())
        Play().RequestState(PlayState::Cadence);
}

void AIHumanControlOntheLine::OnCoreStart()
{
    HumanControl::OnCoreStart();
    m_fDelay = SHORTEST_LINE_WAIT + RandomUnit();
}

void AIHumanControlOntheLine::PostChildUpdate(float fDeltaTime)
{
    // The practice lock stops the countdown itself, so the rest of the wait is still to come once
    // it lifts.
    if (IsHeldByPractice())
        return;
    m_fDelay -= fDeltaTime;
    if (m_fDelay <= 0.0f)
        Play().RequestState(PlayState::Cadence);
}

void UserHumanControlCadence::OnCoreStart()
{
    HumanControl::OnCoreStart();
    m_kSweep = {};
}

void UserHumanControlCadence::PostChildUpdate(float fDeltaTime)
{
    // The meter is up only to make a fake kick look real.
    if (IsMeterShown())
    {
        ShowOnMeter(KickMeter::PHASE_ACCURACY, m_kSweep.GetValue());
        m_kSweep.Advance(fDeltaTime);
    }

    if (!m_pkOwner->CheckInputEvent(PLAYER_SNAP))
        return;
    ClearPointerMotion();
    // The snap input is needed for both ways out; back only chooses between them.
    Play().RequestState(m_pkOwner->CheckInputEvent(PLAYSELECT_BACK) ? PlayState::OnTheLine
                                                                    : PlayState::SnapMotion);
}

void AIHumanControlCadence::OnCoreStart()
{
    HumanControl::OnCoreStart();
    m_fDelay = LONGEST_CADENCE * RandomUnit();
}

void AIHumanControlCadence::PostChildUpdate(float fDeltaTime)
{
    m_fDelay -= fDeltaTime;
    if (m_fDelay <= 0.0f)
        Play().RequestState(PlayState::SnapMotion);
}
