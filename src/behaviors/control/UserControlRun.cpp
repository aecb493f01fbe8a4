/*
 * Turns the user's input into steering, turn rate and pace for a running character, in a frame
 * step that runs after the children's. The modifier is handled first, then steering, then pace, so
 * a steering request from the controls replaces one made toward a lock-on target. How long the
 * modifier has been held decides between a short hold, lock-on and autopilot. Locks and timers
 * live mostly in the owner's ControlState, so they carry over between frames.
 */
#include "behaviors/control/UserControlRun.h"

#include "behaviors/BehaviorUtil.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "input/InputManager.h"
#include "match/Practice.h"
#include "world/field/FieldManager.h"

#include <algorithm>

using namespace BehaviorUtil;

namespace
{

constexpr float FORWARD_LOCK_YARDS = 5.0f;
constexpr float GESTURE_YAW = ToRadians(25.0f);

const AutopilotData& Autopilot()
{
    return TuningData::GetInstance()->m_kGeneral.m_kAutopilot;
}

// The cone is the full angle in radians, half of it to either side: a cone of 90 degrees accepts
// up to 45, a dot product above about 0.71. That holds only for vectors of unit length.
bool IsInCone(const Character& kCharacter, const Vec3& kDirection, float fCone)
{
    return Dot(kDirection, kCharacter.GetForward()) > std::cos(fCone / 2.0f);
}

// The test relies on the order of the PlayerPosition values: whatever lies from LB through DB2
// counts.
bool IsDefensiveBack(int iPosition)
{
    return iPosition == PlayerPosition::S ||
           (iPosition >= PlayerPosition::LB && iPosition <= PlayerPosition::DB2);
}

} // namespace

UserControlRun::UserControlRun(const UserControlRunInfo& kInfo, Character* pkOwner)
    : ControlRun(kInfo, pkOwner)
{
    AddActivateFlags(OVERRIDE_ACTIVE);
}

void UserControlRun::Start()
{
    // The flag is cleared only after InternalStart, so that OnBehaviorStart can still tell a
    // resumed run from a new one and leave the timers alone.
    InternalStart(m_bResuming ? m_uiCurrentChild : 0);
    m_bResuming = false;
}

void UserControlRun::OnBehaviorStart()
{
    ControlRun::OnBehaviorStart();
    if (m_bResuming)
        return;
    ControlState& kControl = m_pkOwner->m_kControl;
    const bool bHeld = kControl.fEvasionTimer >= 0.0f;
    kControl.fChargeThreshold = bHeld ? Autopilot().m_fModifierLockTime : ControlState::NOT_RUNNING;
    // A modifier already held long when the run starts gets a timer of zero, which the next
    // lock-on update takes below zero, forcing a fresh search. Otherwise no timer runs until a
    // search succeeds.
    m_fRetargetTimer = bHeld && IsModifierHeldLong() ? std::optional(0.0f) : std::nullopt;
}

void UserControlRun::EndRun()
{
    m_bResuming = false;
    m_pkOwner->m_kControl.fChargeThreshold = ControlState::NOT_RUNNING;
}

void UserControlRun::OnStop()
{
    EndRun();
    ControlRun::OnStop();
}

void UserControlRun::OnComplete()
{
    EndRun();
    ControlRun::OnComplete();
}

void UserControlRun::OnFail()
{
    EndRun();
    ControlRun::OnFail();
}

void UserControlRun::OnSuspend()
{
    m_bResuming = true;
    ControlRun::OnSuspend();
}

void UserControlRun::PostChildUpdate(float fDeltaTime)
{
    // Nothing below runs while the facing is forced, so the pointer capture also stays as the last
    // full update left it.
    if (m_pkOwner->IsFacingForced())
        return;

    const bool bModifier = m_pkOwner->CheckInputEvent(SPECIAL_MODIFIER);
    if (bModifier)
        UpdateModifier(fDeltaTime);
    else
    {
        // Letting go drops the lock and asks for a new search, so the next hold does not begin
        // with an old target.
        m_pkOwner->m_kControl.bRetarget = true;
        m_pkOwner->m_kControl.bForwardLock = false;
        m_pkOwner->m_pkLockOnTarget = nullptr;
    }

    if (!m_pkOwner->m_kControl.bBelowThreshold)
        Steer(fDeltaTime);
    UpdatePace();

    // While the modifier is held the mouse makes gestures, and must not drag the pointer along.
    InputManager::GetInstance().SetCapture(bModifier);
    if (bModifier)
        m_pkOwner->CheckMoveTriggers();
}

bool UserControlRun::IsModifierHeldLong() const
{
    return m_pkOwner->m_kControl.fEvasionTimer >=
           m_pkOwner->GetActiveCharacterTuning().kLockOnTargeting.kCooldowns.fLockOnWait;
}

void UserControlRun::UpdateModifier(float fDeltaTime)
{
    // The comparisons rely on the order of the PlayState values. Before a receiver has the ball
    // there is no lock-on; a long hold can only hand over to the autopilot.
    const PlayState eState = Play().GetState();
    if (eState >= PlayState::ReceiverPossession)
        UpdateLockOn(fDeltaTime);
    else if (IsModifierHeldLong() &&
             (eState >= PlayState::LooseBall || IsDefensiveBack(m_pkOwner->GetPlayerPosition())))
        m_pkOwner->m_kControl.bAutopilot = true;
}

void UserControlRun::UpdateLockOn(float fDeltaTime)
{
    ControlState& kControl = m_pkOwner->m_kControl;
    const bool bHeldLong = IsModifierHeldLong();
    // The timer counts down only during a long hold, because the earlier conditions cut the
    // subtraction short. Once it runs out it is emptied, so it cannot fire again before a search
    // sets it anew.
    if (bHeldLong && m_fRetargetTimer && (*m_fRetargetTimer -= fDeltaTime) < 0.0f)
    {
        m_fRetargetTimer.reset();
        kControl.bRetarget = true;
    }

    const Character* pkLocked = m_pkOwner->m_pkLockOnTarget;
    // A search that fails leaves bRetarget as it was, so a pending request is tried again next
    // frame. A forward lock without a target also searches every frame, which keeps checking that
    // the owner still faces downfield.
    if ((kControl.bRetarget || !pkLocked || !pkLocked->HasOverride(OVERRIDE_ACTIVE)) && SearchLockOn())
    {
        kControl.bRetarget = false;
        m_fRetargetTimer = m_pkOwner->GetActiveCharacterTuning().kLockOnTargeting.kCooldowns.fReTargetWait;
    }

    kControl.fChargeThreshold = Autopilot().m_fModifierLockTime;
    if (!bHeldLong || !(m_pkOwner->m_pkLockOnTarget || kControl.bForwardLock))
        return;
    kControl.fChargeThreshold = ControlState::NOT_RUNNING;
    if (m_pkOwner->m_pkLockOnTarget)
        SteerToLeadPoint(*m_pkOwner->m_pkLockOnTarget);
    else
        kControl.bAutopilot = true;
}

/// A search that finds nobody, or only the way downfield, keeps the target that there was.
bool UserControlRun::SearchLockOn()
{
    m_pkOwner->m_kControl.bForwardLock = false;
    Character* pkCarrier = World().GetBallCarrier();
    if (!pkCarrier)
        return false;

    if (pkCarrier == m_pkOwner)
    {
        FieldCoord kAhead = m_pkOwner->m_kFieldPosition;
        kAhead.fLongitudinal += FORWARD_LOCK_YARDS * GetDirectionSign(m_pkOwner->GetPlayDirection());
        const Vec3 kDownfield =
            Util_DirectionXZ(m_pkOwner->GetPosition(), World().GetFieldManager()->FieldToWorld(kAhead));
        if (IsInCone(*m_pkOwner, kDownfield,
                     m_pkOwner->GetActiveCharacterTuning().kLockOnTargeting.kBC_is_Self.fTargetCone))
        {
            m_pkOwner->m_kControl.bForwardLock = true;
            return true;
        }
    }
    else if (Character* pkTarget = FindLockOnTarget(*pkCarrier))
        m_pkOwner->m_pkLockOnTarget = pkTarget;
    // A forward lock leaves any earlier target in place, and UpdateLockOn then steers to that
    // target rather than using the autopilot.
    return m_pkOwner->m_pkLockOnTarget != nullptr;
}

/// A tackler prefers the carrier to its blockers; a blocker prefers the tacklers to following the carrier.
Character* UserControlRun::FindLockOnTarget(Character& kCarrier) const
{
    const bool bAlly = kCarrier.GetTeam() == m_pkOwner->GetTeam();
    const LockOnTuning& kTuning = m_pkOwner->GetActiveCharacterTuning().kLockOnTargeting;
    const LockOnTuning::Reach& kReach = bAlly ? kTuning.kBC_is_Ally : kTuning.kBC_is_Opp;
    const auto Qualifies = [&](const ProximityEntry& kEntry)
    {
        return IsInCone(*m_pkOwner, kEntry.kDirection, kReach.fTargetCone) &&
               Util_DistanceXZ(m_pkOwner->GetPosition(), kEntry.kPosition) < kReach.fTargetDist;
    };

    const bool bCarrierQualifies = Qualifies(MakeProximityEntry(&kCarrier, m_pkOwner->GetPosition()));
    if (bCarrierQualifies && !bAlly)
        return &kCarrier;
    const ProximityList& kOthers = bAlly ? kCarrier.m_kOpponentsEngaged : kCarrier.m_kTeammatesEngaged;
    // Takes the first match in the list's order, without comparing distances.
    if (const auto kFound = std::ranges::find_if(kOthers, Qualifies); kFound != kOthers.end())
        return kFound->pkCharacter;
    // Only a carrier on the owner's team can be returned here, as a qualifying opponent was
    // returned above.
    return bCarrierQualifies ? &kCarrier : nullptr;
}

/// The lead grows with the distance, and with how much the target runs across the owner's path.
void UserControlRun::SteerToLeadPoint(const Character& kTarget)
{
    const AutopilotData& kTuning = Autopilot();
    const float fDistance = std::min(Util_DistanceXZ(m_pkOwner->GetPosition(), kTarget.GetPosition()),
                                     kTuning.m_fTargetMaxScaleDist);
    // With a minimum of 5, a maximum of 25 and a largest lead of 4, a target 15 away gives a scale
    // of 0.5; if it runs at right angles to the owner, the lead is 2. Equal limits cannot divide
    // by zero, since the capped distance then never exceeds the minimum.
    const float fBeyondNearest = fDistance - kTuning.m_fTargetMinScaleDist;
    const float fScale =
        fBeyondNearest > 0.0f
            ? fBeyondNearest / (kTuning.m_fTargetMaxScaleDist - kTuning.m_fTargetMinScaleDist)
            : 0.0f;
    const float fLead = (1.0f - std::abs(Dot(m_pkOwner->GetForward(), kTarget.GetForward()))) *
                        kTuning.m_fTargetMaxLeadDist * fScale;
    m_pkOwner->m_kRequest.kSteering =
        kTarget.GetPosition() + fLead * kTarget.GetForward() - m_pkOwner->GetPosition();
}

void UserControlRun::Steer(float fDeltaTime)
{
    const InputManager& kInput = InputManager::GetInstance();
    if (kInput.GetControlScheme() == CONTROL_SCHEME_POINTER)
    {
        SteerToPointer();
        return;
    }

    const bool bGestures = kInput.GetControlScheme() == CONTROL_SCHEME_GESTURE;
    const bool bLeft = m_pkOwner->CheckInputEvent(bGestures ? PLAYER_IMPULSE_LEFT : PLAYER_MOVE_LEFT);
    if (!bLeft && !m_pkOwner->CheckInputEvent(bGestures ? PLAYER_IMPULSE_RIGHT : PLAYER_MOVE_RIGHT))
        return;

    float fScale = m_pkOwner->GetActiveCharacterTuning().kTurn.fIrTurnRateMult;
    if (!bGestures)
        fScale *= kInput.GetTriggerValue(m_pkOwner->GetControllingUser(),
                                         bLeft ? PLAYER_MOVE_LEFT : PLAYER_MOVE_RIGHT);
    // A gesture turns by a fixed angle, whatever the frame time. Other input turns in proportion
    // to time and trigger: a base rate of 3, a multiplier of 1, a half-pressed trigger and 0.02
    // seconds give 0.03 radians.
    const float fYaw = bGestures ? GESTURE_YAW : m_pkOwner->m_kTurn.fBaseRate * fScale * fDeltaTime;
    if (fYaw != 0.0f)
        SteerByYaw(bLeft ? -fYaw : fYaw, fScale);
}

/// A character that the user has only just been given turns toward the pointer gradually.
void UserControlRun::SteerToPointer()
{
    // A negative user index falls back to the first pointer.
    const Vec3& kPointer =
        InputManager::GetInstance().GetPointerWorldPoint(std::max(m_pkOwner->GetControllingUser(), 0));
    Vec3 kDirection = Flatten(kPointer - m_pkOwner->GetPosition());

    const ControlState& kControl = m_pkOwner->m_kControl;
    if (kControl.fCursorDelayTimer > 0.0f && kControl.fCursorDelay > 0.0f)
    {
        // With 0.3 left of a delay of 0.4 the share is 0.25, so a pointer 80 degrees off turns the
        // request by 20. A timer above the delay is clamped to no turn.
        const float fShare = std::max(1.0f - kControl.fCursorDelayTimer / kControl.fCursorDelay, 0.0f);
        kDirection = engine::RotationY(-fShare * Util_SignedAngleXZ(m_pkOwner->GetForward(), kDirection)) *
                     m_pkOwner->GetForward();
    }
    m_pkOwner->m_kRequest.kSteering = kDirection;
}

void UserControlRun::SteerByYaw(float fYaw, float fTurnRateScale)
{
    TurnState& kTurn = m_pkOwner->m_kTurn;
    if (m_pkOwner->GetSpeedClass(m_pkOwner->m_fCurrentSpeed) == SPEED_WALKING)
        fYaw *= kTurn.fWalkMultiplier;
    m_pkOwner->m_kRequest.kSteering = engine::RotationY(fYaw) * m_pkOwner->GetForward();
    kTurn.fRate = kTurn.fBaseRate * fTurnRateScale;
}

/// The slow button walks or, with the cheat on, runs very fast.
void UserControlRun::UpdatePace()
{
    const bool bHeld = m_pkOwner->CheckInputEvent(PLAYER_SLOW);
    const SpeedClass eClass = m_pkOwner->GetSpeedClass(m_pkOwner->m_fDesiredSpeed);
    if (UI_OutputData::GetInstance().m_bUltra)
    {
        // Without the button there is work only while the desired speed is still a sprint, which
        // is then set back to the normal multiplier.
        if (!bHeld && eClass != SPEED_SPRINTING)
            return;
        m_pkOwner->SetDesiredSpeedMultiplier(
            bHeld ? m_pkOwner->GetActiveCharacterTuning().kSpeed.fCheatRatio : 1.0f, !bHeld);
        m_pkOwner->m_kControl.bUltraSpeed = bHeld;
    }
    else if (bHeld)
    {
        // A desired speed already below running is left alone, so the walk is not requested again
        // every frame.
        if (eClass >= SPEED_RUNNING)
            m_pkOwner->SetDesiredSpeedByType(SPEED_TYPE_WALK, false);
        m_pkOwner->PickRandomOpponent();
        Practice::GetInstance()->GetEvents().bWalked = true;
    }
    else if (eClass == SPEED_WALKING)
        Run(*m_pkOwner);
}
