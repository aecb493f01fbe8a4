// A treat's life with a dog: caught before a play, held for some plays, used once, and gone.
#include "characters/Dog.h"

#include "characters/DogBubble.h"
#include "core/config/TuningData.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Football.h"

#include <algorithm>

namespace
{
// This is a squared distance, since it is compared with DistanceSquared; the reach itself is about
// 111.8 units.
constexpr float TREAT_REACH_SQ = 12500.0f;
constexpr float SECOND_TOSS_SECONDS = 2.0f;
/// Sets the pace of the icon's throb only: a focus treat lasts the whole play.
constexpr float FOCUS_SECONDS = 10.0f;
constexpr float FINAL_THROB_RATE = 22.1f;
} // namespace

// Takes away only the unused treat. One already active keeps running in UpdateActiveTreat, and
// eOwned is left for AgeTreat to clear.
void Dog::ClearPowerUps()
{
    m_kTreat.eHeld = TREAT_NONE;
    m_kTreat.iPlaysLeft = 0;
}

void Dog::UpdateSpeed(float fDeltaTime)
{
    // The speed type is asked for again on every call while a treat works, and before the base
    // class updates the speed. Boost wins if both treats are active, and on an obstacle neither is
    // applied.
    if (!IsOnObstacle() && (IsBoostTreatActive() || IsPowerTreatActive()))
        SetDesiredSpeedByType(IsBoostTreatActive() ? SPEED_TYPE_BOOST : SPEED_TYPE_POWER, false);
    Character::UpdateSpeed(fDeltaTime);
}

void Dog::CatchTreat()
{
    if (PlayManager::GetInstance()->GetState() != PlayState::TreatAndSpecialBallUI)
    {
        m_kTreat.bCaught = false;
        return;
    }

    const TeamManager& kTeam = *GetTeam();
    if (kTeam.GetTreatTarget() != this || kTeam.GetSelectedTreat() == TREAT_NONE)
    {
        // SwallowTreat clears the team's selection, so later calls in this state end up here and
        // repeat "catch" until the state changes and bCaught is reset.
        if (m_kTreat.bCaught && m_kTreat.eOwned != TREAT_NONE)
            PostToSelf("catch");
        return;
    }

    Ball& kTreat = *kTeam.GetTreatBall();
    if (engine::DistanceSquared(kTreat.GetWorldPosition(), GetBallAttachPosition()) < TREAT_REACH_SQ)
    {
        SwallowTreat(kTeam.GetSelectedTreat());
    }
    else if (kTreat.HasTouchedDown())
    {
        // A treat that falls short hops on to its dog.
        kTreat.SetTouchedDown(false);
        kTreat.SetCarrier(this);
        kTreat.Throw(GetPosition(), SECOND_TOSS_SECONDS, false, true);
    }
}

void Dog::SwallowTreat(TreatKind eKind)
{
    PostToSelf("catch");
    m_kTreat.bCaught = true;
    // eHeld is the treat still to be used, and ActivateTreat empties it. eOwned outlasts that, so
    // AgeTreat can tell a used treat from an unused one by comparing the two.
    m_kTreat.eHeld = m_kTreat.eOwned = eKind;
    // The tuned duration is a number of plays, cut to a whole one: 2.9 gives 2. The kind indexes
    // the table, so it must not be TREAT_NONE, which CatchTreat has ruled out.
    m_kTreat.iPlaysLeft = static_cast<int>(TuningData::GetInstance()->m_afTreatDurations[eKind]);
    GetTeam()->SelectTreat(TREAT_NONE);
    m_pkBubble->ShowHeldTreat(eKind);
}

// Each way in which a treat runs out releases the team's mark, so one that ran out unused hands on nothing.
void Dog::AgeTreat()
{
    TreatState& kTreat = m_kTreat;
    TeamManager& kTeam = *GetTeam();
    // Only an unused treat is counted down here: with 2 plays left, the first call leaves 1 and
    // the second gives the treat up.
    if (kTreat.eHeld != TREAT_NONE && --kTreat.iPlaysLeft <= 0)
    {
        kTreat.eHeld = TREAT_NONE;
        kTeam.ReleaseTreatInUse();
    }
    // A focus treat is armed anew for each play that it lasts.
    if (kTreat.eOwned == TREAT_FOCUS)
    {
        // A focus treat in use has an empty eHeld, so its plays are counted here instead. From 3
        // it drops to 2 and both slots are filled again, which lets UpdateHeldTreat start it once
        // more.
        kTreat.eHeld = kTreat.eOwned = --kTreat.iPlaysLeft > 0 ? TREAT_FOCUS : TREAT_NONE;
        if (kTreat.eOwned == TREAT_NONE)
            kTeam.ReleaseTreatInUse();
    }
    // Owned but no longer held means used, so the treat ends here whatever plays it had left.
    if (kTreat.eOwned != TREAT_NONE && kTreat.eHeld == TREAT_NONE)
    {
        kTreat.eOwned = TREAT_NONE;
        kTeam.ReleaseTreatInUse();
    }

    // Fields not named go back to their defaults, so the active treat, its timers and the boost
    // wait do not carry over into the next play.
    kTreat = {.eHeld = kTreat.eHeld, .eOwned = kTreat.eOwned, .iPlaysLeft = kTreat.iPlaysLeft};
    m_pkBubble->ShowHeldTreat(kTreat.eOwned);
}

void Dog::UpdateHeldTreat(float fTime, float fDeltaTime)
{
    if (m_kTreat.eHeld == TREAT_NONE)
        return;

    const PlayState eState = PlayManager::GetInstance()->GetState();
    const bool bUsable = eState >= PlayState::SnapBall && eState <= PlayState::DefenderPossession &&
                         m_kTreat.eActive == TREAT_NONE;
    const bool bComputer = GetTeam()->IsComputerControlled();
    m_pkBubble->AnimateHeldTreat(bUsable && !bComputer, fTime);

    // A focus treat needs neither input nor a usable state. ComputerWantsTreat stands last because
    // it has a side effect: the boost wait runs down only while the other conditions hold.
    if (m_kTreat.eHeld == TREAT_FOCUS || (bUsable && IsUserControlled() && CheckInputEvent(ACTIVATE_TREAT)) ||
        (bUsable && bComputer && eState > PlayState::PuntedBall && ComputerWantsTreat(fDeltaTime)))
        ActivateTreat();
}

bool Dog::ComputerWantsTreat(float fDeltaTime)
{
    if (m_kTreat.eHeld == TREAT_ARF)
        return IsOnObstacle();
    return m_kTreat.eHeld == TREAT_BOOST ? WantsBoost(fDeltaTime) : WantsPower();
}

bool Dog::WantsBoost(float fDeltaTime)
{
    const PlayManager& kPlay = *PlayManager::GetInstance();
    if (kPlay.HasStateChanged() && kPlay.GetState() == PlayState::ReceiverPossession)
        m_kTreat.fBoostWait =
            engine::RandomUnit() * GetActiveCharacterTuning().kACTIVATE_TREAT_Checks.kBoostTreat.fMaxSecWait;

    // The wait is drawn on the change to ReceiverPossession; a roll of 0.5 with a maximum of 4
    // gives 2 seconds. Testing for a positive value first keeps a wait that was not drawn, or is
    // already spent, from firing.
    const bool bWaitOver = m_kTreat.fBoostWait > 0.0f && (m_kTreat.fBoostWait -= fDeltaTime) < 0.0f;
    return bWaitOver || (IsBallCarrier() && !IsOnObstacle()) ||
           std::ranges::any_of(m_kOpponentsNear, [](const ProximityEntry& kOpponent)
                               { return kOpponent.pkCharacter->IsBoostTreatActive(); });
}

bool Dog::WantsPower() const
{
    const ActivateTreatChecks::PowerTreat& kChecks =
        GetActiveCharacterTuning().kACTIVATE_TREAT_Checks.kPowerTreat;
    const bool bBlocking = OnTeamWithBall() && HasOverride(OVERRIDE_ACTIVE);
    const auto IsWorthIt = [&](const ProximityEntry& kOpponent)
    {
        // A ball carrier reacts to a close opponent on any side, a blocker only to one inside his
        // frontal cone.
        return kOpponent.fDistance < kChecks.fDistToOpponent &&
               (IsBallCarrier() ||
                (bBlocking &&
                 IsPointInViewCone(kOpponent.kPosition, kChecks.fDistToOpponent, kChecks.fFrontalCone)));
    };
    return std::ranges::any_of(m_kOpponentsNear, IsWorthIt);
}

void Dog::ActivateTreat()
{
    const TreatPerformanceTuning& kTreats = GetActiveCharacterTuning().kTreatPerformance;
    // The entries must stand in the order of TreatKind, as eActive is the index.
    const float afDurations[NUM_TREAT_KINDS] = {FOCUS_SECONDS, kTreats.kBoost.fDuration,
                                                kTreats.kAgility.fDuration, kTreats.kPower.fDuration};
    m_kTreat.eActive = std::exchange(m_kTreat.eHeld, TREAT_NONE);
    m_kTreat.fTimeLeft = m_kTreat.fDuration = afDurations[m_kTreat.eActive];
    m_kTreat.fPulseTime = 0.0f;
    m_pkBubble->ShowActiveTreat(m_kTreat.eActive);
    SoundManager::GetInstance().PostEvent("Play_Treat_Activate");
}

void Dog::UpdateActiveTreat(float fDeltaTime)
{
    TreatState& kTreat = m_kTreat;
    if (kTreat.eActive == TREAT_NONE)
        return;

    // The icon flutters at first, then throbs ever faster as the treat runs out.
    kTreat.fTimeLeft -= fDeltaTime;
    kTreat.fPulseTime += fDeltaTime;
    const HudUIData& kMeter = TuningData::GetInstance()->m_kGeneral.m_kHudUI;
    const float fUsed = 1.0f - kTreat.fTimeLeft / kTreat.fDuration;
    const float fRate = fUsed < kMeter.m_fJarThresh
                            ? kMeter.m_fMaxThrobRate
                            : engine::Lerp(kMeter.m_fBaseThrobRate, FINAL_THROB_RATE, fUsed);
    m_pkBubble->Pulse(std::sin(kTreat.fPulseTime * fRate));

    // Refilled after the pulse and before the expiry test, so a focus treat's used share stays
    // near 0 and it does not run out here.
    if (kTreat.eActive == TREAT_FOCUS)
        kTreat.fTimeLeft = kTreat.fDuration;
    if (kTreat.fTimeLeft <= 0.0f)
    {
        kTreat.eActive = TREAT_NONE;
        m_pkBubble->ShowActiveTreat(TREAT_NONE);
    }
}
