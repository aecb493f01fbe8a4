// A user's hold on a character, and the gestures that become its lunges, rolls, jukes and jumps.
#include "characters/Character.h"

#include "InGameUI/hud/CursorManager.h"
#include "behaviors/BehaviorMessages.h"
#include "characters/CharacterTuning.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmDebugSystem.h"
#include "input/InputManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/TeamManager.h"
#include "world/Shadow.h"

#include <algorithm>

namespace
{
constexpr float LONG_HOLD_SECONDS = 2.0f;
/// An opponent within this angle of straight to the side is rolled into.
const float ROLL_CONE_COSINE = std::cos(engine::ToRadians(40.0f));
/// An aimed lunge may steer for this long.
constexpr float LUNGE_STEERING_SECONDS = 0.3f;

/// A countdown that runs only while its condition holds, and starts afresh each time.
void UpdateSwapCountdown(float& fTimer, bool bRunning, float fLength, float fDeltaTime)
{
    // Any value below zero is read as not started. The first frame of the condition only loads the
    // full length, and counting begins with the next. An expired timer must therefore rest at
    // zero, since below it the countdown would begin anew.
    if (!bRunning)
        fTimer = ControlState::NOT_RUNNING;
    else if (fTimer < 0.0f)
        fTimer = fLength;
    else
        PlayManager::CountDownTimer(fTimer, fDeltaTime);
}
} // namespace

Character* Character::GetUserCharacter(int iUser)
{
    // An index outside the user slots answers null, so callers need not check the number first.
    return iUser >= 0 && iUser < NUM_USERS ? ms_apkUserCharacter[iUser] : nullptr;
}

void Character::SetControllingUser(int iUser, bool bDelayCursor)
{
    // Posted only when control passes from nobody to a user, not from one user to another. It has
    // to come before m_iControllingUser changes, because IsUserControlled is asked about the old
    // state.
    if (!IsUserControlled() && iUser != NO_USER)
        PostToSelf("CharacterSelected");
    // The old slot is found through the old id, so it must be emptied before the id is
    // overwritten.
    if (IsUserControlled())
        ms_apkUserCharacter[m_iControllingUser] = nullptr;

    m_iControllingUser = iUser;
    if (IsUserControlled())
    {
        const AutoSwapTuning& kAutoSwap = GetActiveCharacterTuning().kAutoSwap;
        ms_apkUserCharacter.at(iUser) = this;
        m_kControl.fNoSwapTimer = kAutoSwap.kCooldown.fNoSwapTime;
        // The delay is kept twice: fCursorDelay holds the full length while the timer beside it
        // runs down.
        m_kControl.fCursorDelay = bDelayCursor ? kAutoSwap.kDelay.fCursorDelay : 0.0f;
        m_kControl.fCursorDelayTimer = m_kControl.fCursorDelay;
    }
    else if (m_pkTeam)
    {
        m_kControl.fNoSwapTimer = m_kControl.fCursorDelayTimer = 0.0f;
    }

    if (const std::optional<int> kRow = m_pkTeam ? GetReceiverRow() : std::nullopt)
        m_pkTeam->SetOverlayColor(*kRow, iUser);
    if (m_spShadow)
        m_spShadow->SetRingColorSet(iUser);
    // Comes after the change of user, as the option is looked up for the new one.
    RefreshAutoTackle();
}

void Character::RefreshAutoTackle()
{
    // A character of quarterback size gets no automatic tackles until the play reaches
    // ReceiverPossession.
    const bool bStillPasser =
        IsQuarterbackSize() && PlayManager::GetInstance()->GetState() < PlayState::ReceiverPossession;
    // The order of the conditions matters: the options are indexed by the controlling user, so
    // control must be established before the lookup.
    m_bAutoTackle = IsUserControlled() && !bStillPasser &&
                    UI_OutputData::GetInstance().m_kOptions.m_abAutoTackle[m_iControllingUser];
}

bool Character::CheckInputEvent(InputTriggerID eTrigger) const
{
    // Only reports; the query still goes ahead with whatever index the character holds.
    if (!IsUserControlled())
        QM_REPORT("Calling CheckInputEvent on AI Controlled Character.\n");
    const InputManager& kInput = InputManager::GetInstance();
    // Pass and snap also answer to the trigger that PLAYSELECT_BACK names; other triggers have no
    // such second input.
    const bool bAlsoOnBack = eTrigger == PLAYER_PASS || eTrigger == PLAYER_SNAP;
    return kInput.IsTriggered(m_iControllingUser, eTrigger) ||
           (bAlsoOnBack && kInput.IsTriggered(m_iControllingUser, PLAYSELECT_BACK));
}

void Character::UpdateUserInput(float fDeltaTime)
{
    if (IsUserControlled() && PlayManager::GetInstance()->GetState() <= PlayState::DefenderPossession)
    {
        CheckAdvanceInput();
        // The switch hangs on the message and not on the button, so an AdvInput that somebody else
        // posts works as well. It may take the user away from this character, which is why the
        // updates that follow ask again who is in control.
        if (FindMessage("AdvInput"))
            m_pkTeam->SwitchUserCharacter(this);
    }
    UpdateSpecialModifier(fDeltaTime);
    UpdateSwapTimers(fDeltaTime);
    RefreshAutoTackle();
}

void Character::CheckAdvanceInput()
{
    if (CheckInputEvent(CHARACTER_SELECT_ADVANCE))
        PostToSelf("AdvInput");
}

void Character::UpdateSpecialModifier(float fDeltaTime)
{
    ControlState& kControl = m_kControl;
    CursorMode eMode = CursorMode::IDLE;
    if (IsUserControlled() && CheckInputEvent(SPECIAL_MODIFIER))
    {
        // The first frame of a press sets the timer to zero and later frames add to it: with
        // frames of 0.1 it reads 0, 0.1, 0.2.
        kControl.fEvasionTimer = kControl.fEvasionTimer < 0.0f ? 0.0f : kControl.fEvasionTimer + fDeltaTime;
        kControl.bHeldTwoSeconds = kControl.fEvasionTimer >= LONG_HOLD_SECONDS;
        // A negative threshold means that there is none, and the cursor then stays on HELD. With a
        // threshold of 0.5 a hold of 0.4 is HELD and one of 0.5 is CHARGED.
        kControl.bBelowThreshold =
            kControl.fChargeThreshold < 0.0f || kControl.fChargeThreshold > kControl.fEvasionTimer;
        eMode = kControl.bBelowThreshold ? CursorMode::HELD : CursorMode::CHARGED;
    }
    else
    {
        kControl.fEvasionTimer = ControlState::NOT_RUNNING;
        // Letting go of the modifier, or losing the user, also ends the autopilot.
        kControl.bHeldTwoSeconds = kControl.bBelowThreshold = kControl.bAutopilot = false;
    }
    if (IsUserControlled())
        CursorManager::GetInstance()->SetCursorMode(m_iControllingUser, eMode);
}

void Character::UpdateSwapTimers(float fDeltaTime)
{
    const bool bUser = IsUserControlled();
    const AutoSwapTuning::Swap& kSwap = GetActiveCharacterTuning().kAutoSwap.kSwap;
    // Without a user both timers are held at zero, so no remainder is carried over to the next
    // user.
    if (!bUser)
        m_kControl.fNoSwapTimer = m_kControl.fCursorDelayTimer = 0.0f;
    PlayManager::CountDownTimer(m_kControl.fNoSwapTimer, fDeltaTime);
    PlayManager::CountDownTimer(m_kControl.fCursorDelayTimer, fDeltaTime);
    // Runs while a user holds a character that lacks OVERRIDE_ACTIVE. A single frame with the
    // override resets it to the full length.
    UpdateSwapCountdown(m_kControl.fInactiveTimer, bUser && !HasOverride(OVERRIDE_ACTIVE),
                        kSwap.fInactiveTime, fDeltaTime);
    UpdateSwapCountdown(m_kControl.fOffScreenTimer, bUser && !m_bOnScreen, kSwap.fOffscreenTime, fDeltaTime);
}

bool Character::CheckMoveTriggers()
{
    if (IsAirborne())
        return false;

    const PlayManager& kPlay = *PlayManager::GetInstance();
    // Tried before the impulse test, so a jump for a ball in transfer does not depend on an
    // impulse input.
    if (kPlay.IsBallInTransfer() && CheckJumpCatchTrigger())
        return true;
    if (!HasImpulse())
        return false;

    // Depends on the order of PlayState: QBPossession counts, and so does everything from
    // LooseBall on, but no other state before that.
    const bool bBallIsLive =
        kPlay.GetState() == PlayState::QBPossession || kPlay.GetState() >= PlayState::LooseBall;
    // When no opponent can be lunged at or rolled into, the same impulse falls through to a juke
    // or a running jump.
    if (bBallIsLive && !IsBallCarrier() && TriggerLungeOrRoll())
        return true;
    const float fEvasionWait = GetActiveCharacterTuning().kLockOnTargeting.kCooldowns.fEvasionWait;
    // A short hold goes straight to the plain move. From fEvasionWait on, the side is chosen by an
    // opponent in reach, and the plain move remains the fallback when there is none.
    if (m_kControl.fEvasionTimer < fEvasionWait || !TriggerJukeNearOpponent())
        TriggerJukeOrRunningJump();
    return true;
}

bool Character::HasImpulse() const
{
    return CheckInputEvent(PLAYER_IMPULSE_UP) || CheckInputEvent(PLAYER_IMPULSE_LEFT) ||
           CheckInputEvent(PLAYER_IMPULSE_RIGHT);
}

bool Character::TriggerLungeOrRoll()
{
    // The locked target goes first and is not subject to the quarterback rule below. Its distance
    // and direction are computed afresh here.
    if (m_pkLockOnTarget && m_pkLockOnTarget->HasOverride(OVERRIDE_ACTIVE) &&
        TriggerMoveAgainst(MakeProximityEntry(m_pkLockOnTarget, GetPosition())))
        return true;

    // Until the throw, only the quarterback is fair game.
    const bool bQuarterbackOnly = PlayManager::GetInstance()->GetState() == PlayState::QBPossession;
    for (const ProximityEntry& kOpponent : m_kOpponentsEngaged)
    {
        const bool bFairGame =
            !bQuarterbackOnly || kOpponent.pkCharacter->GetPlayerPosition() == PlayerPosition::QB;
        // The first opponent in list order that allows a move wins; the rest are not tried.
        if (bFairGame && TriggerMoveAgainst(kOpponent))
            return true;
    }
    return false;
}

bool Character::TriggerMoveAgainst(const ProximityEntry& kOpponent)
{
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const LockOnTuning::Reach& kReach = kTuning.kLockOnTargeting.kBC_is_Opp;

    // Positive is to the right and negative to the left, with a size near 1 when the opponent is
    // straight to the side.
    const float fToSide = engine::Dot(kOpponent.kDirection, GetSide());
    // The cosine of 40 degrees is about 0.77. An opponent 30 degrees off the side gives 0.87 and
    // is rolled into; one 50 degrees off gives 0.64 and is left to the lunge test.
    if (kOpponent.fDistance <= kReach.fMaxRoll && std::abs(fToSide) > ROLL_CONE_COSINE)
    {
        m_eMoveKind = MoveKind::Roll;
        m_fMoveCooldown = ROLL_SECONDS;
        SetSpeed(kTuning.kSpeed.fRollingSpeed);
        PostMoveTrigger(fToSide > 0.0f ? "TriggerRollRight" : "TriggerRollLeft", false, 0.0f,
                        OVERRIDE_NO_SPEED_MODEL);
        return true;
    }

    // The window angle goes straight into std::cos, so it must be in radians, unlike the cone for
    // rolls, which is converted from degrees.
    if (kOpponent.fDistance >= kReach.fMaxLunge ||
        engine::Dot(kOpponent.kDirection, GetForward()) <= std::cos(kTuning.kLungeTargeting.fWindowAngle))
        return false;

    // With a target found, the turn lock sets in only after LUNGE_STEERING_SECONDS, leaving time
    // to steer towards it. Otherwise it sets in at once.
    const bool bAimed = FindLockOnTarget(m_kRequest.kSteering, m_kTurn.fRate, true) != LockOnResult::None;
    BeginLunge();
    PostMoveTrigger("TriggerLunge", true, bAimed ? LUNGE_STEERING_SECONDS : 0.0f, OVERRIDE_NO_SPEED_MODEL);
    return true;
}

bool Character::TriggerJukeNearOpponent()
{
    // Practice hears of every opponent in reach; the farthest of them decides the side.
    const float fReach = GetActiveCharacterTuning().kLockOnTargeting.kBC_is_Opp.fMaxRoll;
    PracticeEvents& kEvents = Practice::GetInstance()->GetEvents();
    std::optional<bool> kLeft;
    for (const ProximityEntry& kEntry : m_kOpponentsEngaged)
    {
        if (kEntry.fDistance > fReach)
            continue;
        kLeft = engine::Dot(kEntry.kDirection, GetSide()) < 0.0f;
        (*kLeft ? kEvents.bJukeLeft : kEvents.bJukeRight) = true;
    }
    // An empty optional means that nobody was in reach, which a plain bool could not tell apart
    // from an opponent on the right.
    if (!kLeft)
        return false;
    TriggerEvasion(*kLeft ? "TriggerJukeLeft" : "TriggerJukeRight");
    return true;
}

void Character::TriggerJukeOrRunningJump()
{
    // Up wins over a side pressed at the same time.
    if (CheckInputEvent(PLAYER_IMPULSE_UP))
    {
        Practice::GetInstance()->GetEvents().bRunningJump = true;
        TriggerEvasion("TriggerRunningJump");
    }
    else
    {
        // CheckMoveTriggers has made sure of an impulse, so neither up nor left leaves only right.
        TriggerJuke(CheckInputEvent(PLAYER_IMPULSE_LEFT));
    }
}

void Character::TriggerJuke(bool bLeft)
{
    PracticeEvents& kEvents = Practice::GetInstance()->GetEvents();
    (bLeft ? kEvents.bJukeLeft : kEvents.bJukeRight) = true;
    TriggerEvasion(bLeft ? "TriggerJukeLeft" : "TriggerJukeRight");
}

// Jukes and the running jump share this path, and with it one cooldown.
void Character::TriggerEvasion(const char* pcMessage)
{
    m_fJukeCooldown = JUKE_SECONDS;
    PostMoveTrigger(pcMessage, false, 0.0f, OVERRIDE_EVADING);
}

void Character::PostMoveTrigger(const char* pcMessage, bool bInterrupt, float fTurnLockStart,
                                uint32_t uiFlags)
{
    // StartTriggeredBehavior reads these fields when the message is matched to a behaviour. The
    // lock is requested for every move and only its start varies; the length stays at the default
    // of the message data.
    auto pkData = std::make_unique<BehaviorTriggerMsgData>(bInterrupt);
    pkData->m_bTurnLock = true;
    pkData->m_fTurnLockStart = fTurnLockStart;
    pkData->m_uiActivateFlags = uiFlags;
    PostToSelf(pcMessage, std::move(pkData));
}
