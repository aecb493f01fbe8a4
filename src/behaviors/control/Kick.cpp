#include "behaviors/control/Kick.h"

#include "InGameUI/hud/HUD.h"
#include "behaviors/BehaviorMessages.h"
#include "behaviors/BehaviorUtil.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/config/TuningData.h"
#include "core/framework/MessageDispatcher.h"
#include "input/InputManager.h"

using namespace BehaviorUtil;

namespace
{

constexpr float HOLDER_THREAT_RANGE = 220.0f;

// The power arrow shivers as it grows, then rests for a moment before the kick.
constexpr float NEEDLE_GROW_TIME = 0.5f;
constexpr float NEEDLE_TOTAL_TIME = 1.0f;
constexpr float NEEDLE_SHIVER_TIME = 0.03f;
constexpr float NEEDLE_SHIVER = 0.28f;

struct KickResult
{
    float fAccuracy = 0.0f;
    float fPower = 0.0f;
};

void ShowMeter(bool bShow)
{
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->ShowKickMeter(bShow);
}

/// The treats and special balls are chosen on the line, before the snap, though that state comes last.
bool IsBeforeSnap(PlayState eState)
{
    return eState < PlayState::SnapMotion || eState == PlayState::TreatAndSpecialBallUI;
}

/// A kickoff has no snap to lead up to.
void RequestUnlessKickoff(PlayState eState)
{
    if (!Match().IsKickoffPending())
        Play().RequestState(eState);
}

/// The arrow's length for a swing of that size.
float RollSwingPower(const Vec3& kMovement)
{
    constexpr float HARD = 0.8f;
    constexpr float MEDIUM = 0.6f;
    constexpr float SPREAD = 0.2f;
    constexpr float FEEBLE_SWING = 1.7f;
    constexpr float FEEBLE_SPREAD = 0.1f;
    constexpr float SOFT_SPREAD = 0.4f;

    const KickMeterThresholds& kThresholds = TuningData::GetInstance()->m_kGeneral.m_kKickMeter;
    const Vec3 kSwing = glm::abs(kMovement);
    if (kSwing.y > kThresholds.m_fManlyZ || kSwing.x > kThresholds.m_fManlyY)
        return HARD + RandomUnit() * SPREAD;
    if (kSwing.y > kThresholds.m_fMediumZ || kSwing.x > kThresholds.m_fMediumY)
        return MEDIUM + RandomUnit() * SPREAD;
    return KickMeter::LOW_MARK + RandomUnit() * (kSwing.y < FEEBLE_SWING ? FEEBLE_SPREAD : SOFT_SPREAD);
}

KickResult RollGoodKick()
{
    constexpr int NEARLY_STRAIGHT_UP_TO = 34;
    constexpr int RIGHT_UP_TO = 66;
    constexpr float NEARLY_STRAIGHT = 0.1f;
    constexpr float DRIFT_STEP = 0.05f;

    const int iRoll = RollBetween(0, 100);
    if (iRoll <= NEARLY_STRAIGHT_UP_TO)
        return {NEARLY_STRAIGHT, 1.0f};
    const float fDrift = static_cast<float>(RollBetween(1, 10)) * DRIFT_STEP;
    return {iRoll <= RIGHT_UP_TO ? fDrift : -fDrift, 1.0f};
}

KickResult RollBadKick(const TeamManager* pkTeam)
{
    constexpr int SHORT_BELOW = 20;
    constexpr int LEFT_BELOW = 60;
    constexpr float SHORT_POWER = -0.5f;
    constexpr float WIDE_POWER = 0.1f;
    constexpr float AIMED_ASIDE = 0.5f;
    constexpr float DRIFT_STEP = 0.02f;

    const int iRoll = RollBetween(0, 100);
    if (iRoll < SHORT_BELOW)
        return {engine::Lerp(-1.0f, 1.0f, RandomUnit()), SHORT_POWER};

    const float fSide = iRoll < LEFT_BELOW ? -1.0f : 1.0f;
    float fAim = fSide;
    if (IsPlayNamed(pkTeam, "Left"))
        fAim = -AIMED_ASIDE;
    else if (IsPlayNamed(pkTeam, "Right"))
        fAim = AIMED_ASIDE;
    return {fAim + fSide * static_cast<float>(RollBetween(1, 5)) * DRIFT_STEP, WIDE_POWER};
}

} // namespace

KickControl::KickControl(const BehaviorInfo& kInfo, Character* pkOwner) : HumanControl(kInfo, pkOwner)
{
    AddActivateFlags(OVERRIDE_TURN_LOCK);
}

/// A conversion kick is run up to once the holder has the ball, and given up when a rusher gets to him first.
BehaviorStatus KickControl::FinishConversion()
{
    ShowMeter(false);
    if (Play().GetState() == PlayState::SnapToPossesion)
    {
        Run(*m_pkOwner);
        m_pkOwner->GetAnimMachine()->ForceState(FindAnimation(*m_pkOwner, "KickExtraPoint"));
        Play().RequestState(PlayState::QBPossession);
    }
    // Once the kick has begun the holder no longer carries the ball: giving up then would leave it
    // lying with nobody to carry it and nothing to end the play, so a begun kick goes through.
    const Character& kHolder = *World().GetCharacterByPosition(PlayerPosition::RB);
    if (m_pkOwner->IsThrowStarted() || !FindNearest(kHolder.m_kOpponentsNear, HOLDER_THREAT_RANGE))
        return BehaviorStatus::Running;
    AddChild(LinkNamedBehavior("StandingIdle"));
    return BehaviorStatus::Complete;
}

void UserHumanControlKick::OnCoreStart()
{
    HumanControl::OnCoreStart();
    const PlayState eState = Play().GetState();
    if (IsBeforeSnap(eState))
    {
        m_ePhase = Phase::Waiting;
        m_kSweep = {};
    }
    // Started again once the ball is away (the kicker knocked down and up again), he has nothing left to
    // do: a swing, or the kick already sent, would play the punt a second time and kick the loose ball.
    else if (eState >= PlayState::BallPassed)
        m_ePhase = Phase::BallAway;
    // A user who takes the kicker over after the snap, or gets up again before kicking, must still see the
    // meter and aim, for the kick reads nothing else: he starts at the sliding ball, past the click that
    // calls for the cadence, and stopping it calls for no second snap.
    else if (m_ePhase != Phase::Done)
    {
        ShowMeter(true);
        m_ePhase = Phase::Sweep;
        m_kSweep = {};
    }
    if (m_ePhase == Phase::BallAway)
        ShowMeter(false);
    else
        ShowOnMeter(KickMeter::PHASE_ACCURACY, 0.0f);
}

void UserHumanControlKick::PostChildUpdate(float fDeltaTime)
{
    if (m_ePhase != Phase::Done && Play().HasStateChanged() && Play().GetState() == PlayState::SnapBall)
        MessageDispatcher::PostMessage("catch", m_pkOwner);

    switch (m_ePhase)
    {
    case Phase::Waiting:
        UpdateWaiting();
        break;
    case Phase::Sweep:
        UpdateSweep(fDeltaTime);
        break;
    case Phase::Swing:
        UpdateSwing();
        break;
    case Phase::Needle:
        UpdateNeedle(fDeltaTime);
        break;
    case Phase::Done:
    case Phase::BallAway:
        break;
    }
}

void UserHumanControlKick::UpdateWaiting()
{
    ShowMeter(true);
    ShowOnMeter(KickMeter::PHASE_UP, 0.0f);
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->UpdateKickMeter(0.0f);
    if (!m_pkOwner->CheckInputEvent(KICKMETER_SELECT))
        return;
    RequestUnlessKickoff(PlayState::Cadence);
    m_ePhase = Phase::Sweep;
}

void UserHumanControlKick::UpdateSweep(float fDeltaTime)
{
    Play().SetKickMeterNotStarted(false);
    ShowOnMeter(KickMeter::PHASE_ACCURACY, m_kSweep.GetValue());
    m_kSweep.Advance(fDeltaTime);
    if (!m_pkOwner->CheckInputEvent(KICKMETER_SELECT))
        return;
    ShowOnMeter(KickMeter::PHASE_POWER, 0.0f);
    // Aimed after the snap, the ball is already on its way.
    if (IsBeforeSnap(Play().GetState()))
        RequestUnlessKickoff(PlayState::SnapMotion);
    m_ePhase = Phase::Swing;
}

void UserHumanControlKick::UpdateSwing()
{
    ShowOnMeter(KickMeter::PHASE_POWER, 0.0f);
    if (!m_pkOwner->CheckInputEvent(PLAYER_PUNT))
        return;
    ShowOnMeter(KickMeter::PHASE_POWER_SET, 0.0f);
    const InputSystem& kInput = *InputManager::GetInstance().GetInputSystem();
    const Vec3& kMovement = kInput.GetDataBuffer(m_pkOwner->GetControllingUser()).m_kMovement;
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->GetKickMeter().SetSwing(std::abs(kMovement.x), std::abs(kMovement.y));
    m_fPower = RollSwingPower(kMovement);
    m_fMeterValue = m_fPhaseTimer = 0.0f;
    m_fNeedleSign = 1.0f;
    m_ePhase = Phase::Needle;
}

void UserHumanControlKick::UpdateNeedle(float fDeltaTime)
{
    m_fPhaseTimer += fDeltaTime;
    if (m_fPhaseTimer > NEEDLE_TOTAL_TIME)
    {
        SendKick();
        return;
    }

    // Once grown, the arrow settles on the power from the next frame on.
    const float fGrown = m_fPhaseTimer / NEEDLE_GROW_TIME;
    if (fGrown >= 1.0f)
    {
        ShowOnMeter(KickMeter::PHASE_POWER_SET, m_fMeterValue);
        m_fMeterValue = m_fPower;
        return;
    }
    m_fNeedleTimer += fDeltaTime;
    if (m_fNeedleTimer > NEEDLE_SHIVER_TIME)
    {
        m_fNeedleTimer = 0.0f;
        m_fNeedleBase = fGrown;
        m_fNeedleSign = -m_fNeedleSign;
    }
    const float fShiver = (1.0f - m_fNeedleBase) * m_fNeedleSign * NEEDLE_SHIVER;
    m_fMeterValue = std::min(m_fPower, fShiver + fGrown * m_fPower);
    ShowOnMeter(KickMeter::PHASE_POWER_SET, m_fMeterValue);
}

void UserHumanControlKick::SendKick()
{
    ShowMeter(false);
    auto spKick = std::make_unique<KickMessageData>();
    spKick->m_pkSender = m_pkOwner;
    spKick->m_fAccuracy = 2.0f * m_fMeterValue - 1.0f;
    spKick->m_fPower = m_fPower;
    MessageDispatcher::PostMessage("kickaccuracy", m_pkOwner, std::move(spKick));
    m_ePhase = Phase::Done;
}

BehaviorStatus UserHumanControlKick::GetMyStatusOnly()
{
    if (m_ePhase != Phase::Done)
        return BehaviorStatus::Running;
    if (Match().IsConversionTry())
        return FinishConversion();
    ShowMeter(false);
    return BehaviorStatus::Complete;
}

void UserHumanControlKick::RestoreOverrideFlags()
{
    ShowMeter(false);
    KickControl::RestoreOverrideFlags();
}

void AIHumanControlKick::OnCoreStart()
{
    HumanControl::OnCoreStart();
    const auto& kChecks = m_pkOwner->GetActiveCharacterTuning().kPLAY_SELECT_Checks.kCPUKick;
    m_bKicked = false;
    m_fDelay = engine::Lerp(kChecks.fMinDelay, kChecks.fMaxDelay, RandomUnit());
    // Started again once the ball is snapped (after a knock, or on taking over from the user), the kicker
    // must not call for a second snap, just as the user's meter calls for none then.
    if (IsBeforeSnap(Play().GetState()))
        RequestUnlessKickoff(PlayState::SnapMotion);
    if (Match().IsSpecialScrimmagePlay())
        m_pkOwner->GetAnimMachine()->ForceState(FindAnimation(*m_pkOwner, "PuntLoop"));
    ShowOnMeter(KickMeter::PHASE_ACCURACY, 0.0f);
}

void AIHumanControlKick::PostChildUpdate(float fDeltaTime)
{
    m_fDelay -= fDeltaTime;
    if (m_bKicked || m_fDelay > 0.0f ||
        !(Match().IsKickoffPending() || Play().GetState() == PlayState::SnapToPossesion))
        return;

    const bool bGood =
        RollPercent() < m_pkOwner->GetActiveCharacterTuning().kPLAY_SELECT_Checks.kCPUKick.fPercScore;
    const KickResult kKick = bGood ? RollGoodKick() : RollBadKick(m_pkOwner->GetTeam());
    if (HUD* pkHUD = HUD::GetInstance())
    {
        pkHUD->GetKickMeter().SetKickAccuracy(kKick.fAccuracy);
        pkHUD->GetKickMeter().SetKickPower(kKick.fPower);
    }
    m_bKicked = true;
}

BehaviorStatus AIHumanControlKick::GetMyStatusOnly()
{
    if (!m_bKicked)
        return BehaviorStatus::Running;
    return Match().IsConversionTry() ? FinishConversion() : BehaviorStatus::Complete;
}
