// When the ball reaches a dog: catches, interceptions, tips and pick-ups.
#include "characters/Dog.h"

#include "behaviors/BehaviorMath.h"
#include "behaviors/BehaviorMessages.h"
#include "characters/DogBubble.h"
#include "characters/Human.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmMath.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
// Squared for DistanceSquared; the reach itself is about 67 units.
constexpr float PICKUP_REACH_SQ = 4500.0f; // about two thirds of a yard
constexpr float CATCH_RADIUS = 30.000002f; // of the ball, and of the mouth
constexpr float CATCH_LAG_FRAMES = 0.05f;

// Distances from the ball at which a dog turns its head to it, opens its mouth, and tries to catch.
constexpr float WATCH_DISTANCE = 1000.0f;
constexpr float OPEN_MOUTH_DISTANCE = 350.0f;
constexpr float CATCH_DISTANCE = 300.0f;

constexpr float MAX_HEAD_TURN = engine::PI / 4.0f;
constexpr float HEAD_TURN_RATE = 2.0f;
/// The share of its flight before which a tipped ball cannot be caught, and a thrown one is not run to.
constexpr float TIP_GRACE_SHARE = 0.25f;
constexpr float STEER_AFTER_SHARE = 0.5f;
/// On an obstacle, a ball more than 25 degrees to the side is worth jumping off for.
constexpr float JUMP_OFF_SINE = 0.4226f;
constexpr float JUMP_CATCH_STEERING_SECONDS = 0.2f;

constexpr float ANNOUNCE_DELAY = 1.0f;
constexpr float ANNOUNCE_SECONDS = 4.0f;
constexpr float INTERCEPTION_CALL_LEAD = 0.15f;

Ball& GetBall()
{
    return *WorldManager::GetInstance()->GetFootball();
}

// Takes the row by value and changes only the two chances, so the tuning data stays as it is and
// TipPass still finds the row's radius and air times.
CatchTuning WithChances(CatchTuning kRow, float fCatch, float fTip)
{
    kRow.fChanceToCatch = fCatch;
    kRow.fChanceToTip = fTip;
    return kRow;
}

/// The sine of the angle by which a direction lies to the left of the facing.
float GetSineToLeft(const Vec3& kFacing, const Vec3& kDirection)
{
    return engine::Cross(kFacing, kDirection).y;
}
} // namespace

// True only for a defender in practice without defense, after SnapMotion and before
// TreatAndSpecialBallUI, with no kickoff pending. PickUpLooseBall and CanGoForPass read it the
// other way round: a dog for which this holds leaves the ball alone.
bool Dog::CanActivateTreat() const
{
    const PlayState eState = PlayManager::GetInstance()->GetState();
    if (!Practice::GetInstance()->GetRules().bNoDefense || eState <= PlayState::SnapMotion ||
        eState >= PlayState::TreatAndSpecialBallUI || GameStateManager::GetInstance()->IsKickoffPending() ||
        OnOffense())
        return false;

    // Only the cover dogs stand off from the start; the others still put on their show until the ball is
    // away.
    const PlayerPosition::Enum ePosition = GetPlayerPosition();
    const bool bCover = ePosition == PlayerPosition::S || ePosition == PlayerPosition::LB ||
                        ePosition == PlayerPosition::DB1 || ePosition == PlayerPosition::DB2;
    return bCover || eState >= PlayState::BallPassed;
}

int Dog::ClassifyCatchDistance() const
{
    const Vec3 kToTarget = engine::Flatten(GetBall().GetTargetPoint() - GetPosition());
    // A target behind, exactly abeam or at the dog's own spot gives 0 or less and so gets no row.
    if (engine::Dot(GetForward(), kToTarget) <= 0.0f)
        return NO_JUMP_CATCH;
    // Goes from the last row down, so the highest row whose radius reaches wins. With radii of
    // 400, 300 and 200 and a target at 250, row 2 falls short and row 1 is returned.
    for (int iRow = CharacterTuning::NUM_JUMP_CATCHES - 1; iRow >= 0; --iRow)
    {
        if (engine::Length(kToTarget) <= GetActiveCharacterTuning().kJumpCatches[iRow].fMaxTriggerRadius)
            return iRow;
    }
    return NO_JUMP_CATCH;
}

bool Dog::CheckJumpCatchTrigger()
{
    if (!PlayManager::GetInstance()->IsBallInTransfer() || !CheckInputEvent(PLAYER_SNAP) ||
        ClassifyCatchDistance() == NO_JUMP_CATCH)
        return false;

    auto pkData = std::make_unique<BehaviorTriggerMsgData>(true);
    pkData->m_bTurnLock = true;
    pkData->m_fTurnLockStart = JUMP_CATCH_STEERING_SECONDS;
    PostToSelf("TriggerJumpCatch", std::move(pkData));
    return true;
}

// The part that a catch and a pick-up share: hold, icon and wear. Possession and the carrier are
// left to PickUpLooseBall and CatchPass.
void Dog::TakeBall(bool bCaught)
{
    HoldBall(true);
    m_pkBubble->ShowBallIcon(true);

    const BallWearTuning& kWear = GetBallCarrierTuning().kBallsandLaunchers;
    // A breed configured with a size class beyond large bites as a large dog, not from outside the table.
    const BallWearTuning::Damage& kBite =
        (bCaught ? kWear.akCatch : kWear.akPickUp)[std::min(GetSize(), SIZE_LARGE)];
    GetBall().AddSpecialTimeDelta(-Ball::RollDamage(kBite.fMinDmg, kBite.fMaxDmg));
}

void Dog::PickUpLooseBall()
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    const bool bPunted = kPlay.GetState() == PlayState::PuntedBall;
    // Held, not just "not mine": a ball that another dog took earlier in this frame stays in its mouth.
    if ((!bPunted && kPlay.GetState() != PlayState::LooseBall) || CanActivateTreat() || GetBall().IsHeld() ||
        engine::DistanceSquared(GetBall().GetWorldPosition(), GetBallAttachPosition()) >= PICKUP_REACH_SQ)
        return;

    TakeBall(false);
    // The outcome depends on the side: a defender takes possession even of a punt, while a punt
    // reached by the offense ends the play instead.
    if (!OnOffense())
        TakeDefensePossession(false);
    else if (bPunted)
        kPlay.SetEndOfPlayFlags(EOP_PUNT_FIELDED);
    else
        TakeOffensePossession();
    WorldManager::GetInstance()->SetBallCarrier(this);
}

void Dog::TakeOffensePossession()
{
    PlayManager::GetInstance()->RequestState(PlayState::ReceiverPossession);
    if (const GameStateManager& kMatch = *GameStateManager::GetInstance(); kMatch.IsKickoffPending())
        kMatch.AnnouncePossession(ANNOUNCE_DELAY, ANNOUNCE_SECONDS, true);
}

// An interception has its own count and call. Any other ball is announced, except with a kickoff
// pending, when the dog's position is kept as the return spot and nothing is announced here.
void Dog::TakeDefensePossession(bool bIntercepted)
{
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    PlayManager::GetInstance()->RequestState(PlayState::DefenderPossession);
    if (bIntercepted)
        AnnounceInterception();
    else if (!kMatch.IsKickoffPending())
        kMatch.AnnouncePossession(ANNOUNCE_DELAY, ANNOUNCE_SECONDS, false);
    else
        PlayManager::GetInstance()->SetReturnSpot(
            WorldManager::GetInstance()->GetFieldManager()->WorldToFieldCoordCore(GetPosition()));
}

void Dog::AnnounceInterception()
{
    ++ScoreManager::GetInstance()->GetStatistics(GetTeam()->GetSide()).iInterceptions;
    StartEffect("Intercepted", "Intercepted");
    const float fEffectDelay = TuningData::GetInstance()->m_kGeneral.m_kVOTimers.m_fEffectDelay;
    // With an effect delay of 1.0 the call is posted to sound after 0.85 seconds, a little before
    // the delay ends.
    SoundManager::GetInstance().PostDelayedEvent("Play_interception", fEffectDelay - INTERCEPTION_CALL_LEAD);
    GameStateManager::GetInstance()->AnnouncePossession(ANNOUNCE_DELAY, 0.0f, false);
}

// The one gate for both catching and steering, so UpdatePassCatch and UpdateVelocity agree on who
// may go. It closes as soon as the ball is held or the state leaves BallPassed.
bool Dog::CanGoForPass() const
{
    return m_bReceiver && PlayManager::GetInstance()->GetState() == PlayState::BallPassed &&
           !GetBall().IsHeld() && !CanActivateTreat();
}

void Dog::UpdatePassCatch(float fDeltaTime)
{
    if (CanGoForPass() && !HasOverride(OVERRIDE_NO_CATCH))
    {
        const float fDistance = engine::Distance(GetBallAttachPosition(), GetBall().GetWorldPosition());
        // Tried again in each frame in which the ball is in reach: after a miss it flies on and
        // the next frame rolls anew, so the chance over a whole pass can be higher than the tuned
        // one.
        if (fDistance < CATCH_DISTANCE && IsBallInReach(fDeltaTime))
        {
            const CatchTuning kChances = GetCatchChances();
            const CatchRoll eRoll = JudgeCatchRoll(engine::RandomUnit(), kChances);
            if (eRoll == CatchRoll::Catch)
                CatchPass();
            else if (eRoll == CatchRoll::Tip)
                TipPass(kChances);
        }
        ReachForBall(fDistance, fDeltaTime);
    }
    else if (!IsBallCarrier())
    {
        // A carrier is left out, because its mouth must stay open around the ball.
        GetAnimMachine()->DeactivateSequence(OVERLAY_MOUTH_OPEN);
    }

    const PlayManager& kPlay = *PlayManager::GetInstance();
    // When BallPassed has just ended, the head goes back, so that the next pass starts from a
    // straight look.
    if (kPlay.HasStateChanged() && kPlay.GetPreviousState() == PlayState::BallPassed)
    {
        m_fCatchReach = 0.0f;
        GetAnimMachine()->DeactivateSequence(OVERLAY_FULL_HEAD_TURN);
    }
}

Dog::CatchRoll Dog::JudgeCatchRoll(float fRoll, const CatchTuning& kChances)
{
    // With chances of 0.6 to catch and 0.3 to tip, a roll of 0.5 catches, 0.75 is 0.15 past and
    // tips, 0.95 is 0.35 past and misses.
    const float fPastCatch = fRoll - kChances.fChanceToCatch;
    // A dog with no chance at all never catches, not even on the one roll in 32768 that comes out 0.
    if (kChances.fChanceToCatch > 0.0f && fPastCatch <= 0.0f)
        return CatchRoll::Catch;
    return fPastCatch > 0.0f && fPastCatch < kChances.fChanceToTip ? CatchRoll::Tip : CatchRoll::Miss;
}

bool Dog::IsBallInReach(float fDeltaTime) const
{
    const Ball& kBall = GetBall();
    // A tipped ball starts right at the mouth that tipped it. Without this wait the same dog could
    // roll again in the next frame; a tip of 1.0 seconds is out of reach for its first 0.25.
    if (kBall.IsLaunched() && kBall.GetElapsedFlightTime() < TIP_GRACE_SHARE * kBall.GetFlightTime())
        return false;
    // Lags the ball by 5 percent of one frame's travel: at 3000 units a second and 60 frames, 2.5
    // units behind its previous position. Two radii of 30 then make a catch possible within 60
    // units.
    const Vec3 kCenter = kBall.GetPreviousPosition() - kBall.GetVelocity() * fDeltaTime * CATCH_LAG_FRAMES;
    return QmMath::SpheresIntersect(kCenter, CATCH_RADIUS, GetBallAttachPosition(), CATCH_RADIUS);
}

CatchTuning Dog::GetCatchChances() const
{
    const CharacterTuning& kTuning = GetBallCarrierTuning();
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    const bool bOffense = OnOffense();

    CatchTuning kRow = kTuning.kCatch;
    // Later steps overrule earlier ones. The situation picks a row, practice replaces its chances,
    // and an active focus treat comes last. The catch chances are judged only after all of them.
    if (kMatch.IsConversionKickPlay())
        kRow = WithChances(kRow, 0.0f, 0.0f);
    else if (!bOffense)
        kRow = GetDefenseCatchChances();
    else if (kMatch.IsConversionTry())
        kRow = kTuning.kOffense_Catch;
    else if (m_iJumpCatchRow != NO_JUMP_CATCH)
        kRow = kTuning.kJumpCatches[m_iJumpCatchRow].kCatch;

    // In practice a catch is certain for both sides, unless the rules forbid interceptions, which
    // puts the defense at 0; the tip chance is 0 either way.
    if (UI_OutputData::GetInstance().IsPractice())
    {
        const bool bForbidden = !bOffense && Practice::GetInstance()->GetRules().bForbidInterception;
        kRow = WithChances(kRow, bForbidden ? 0.0f : 1.0f, 0.0f);
    }
    // Lifts even a forbidden interception to 1. On a conversion kick it helps only the offense.
    if (IsFocusTreatActive() && (bOffense || !kMatch.IsConversionKickPlay()))
        kRow = WithChances(kRow, 1.0f, 0.0f);
    return kRow;
}

CatchTuning Dog::GetDefenseCatchChances() const
{
    const CharacterTuning& kTuning = GetBallCarrierTuning();
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    if (kMatch.IsKickoffPending() || kMatch.IsSpecialScrimmagePlay())
        return WithChances(kTuning.kDefense_Catch, 1.0f, 0.0f);
    // This is asked while the ball is not held, so the carrier here is the dog that the ball in
    // flight is assigned to.
    if (GetBall().GetCarrier() == this)
        return kTuning.kIF_OPPONENT_HAS_BALL.kIntendedInterception;

    const Dog* pkTarget =
        WorldManager::GetInstance()->GetOffenseTeam()->GetRosterQuarterback()->GetTargetReceiver();
    // A focused target takes both the catch and the tip from any defender that got past the tests
    // above.
    if (pkTarget && pkTarget->IsFocusTreatActive())
        return WithChances(kTuning.kDefense_Catch, 0.0f, 0.0f);
    const BlitzLimitTuning::Defense& kBlitz = kTuning.kTooMuchBlitz.kBlitz_DefChecks;
    return kMatch.IsTooMuchBlitz()
               ? WithChances(kTuning.kDefense_Catch, kBlitz.fChanceToCatch, kBlitz.fChanceToTip)
               : kTuning.kDefense_Catch;
}

void Dog::CatchPass()
{
    TakeBall(true);
    PlayManager& kPlay = *PlayManager::GetInstance();
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    if (kMatch.IsConversionKickPlay())
    {
        kPlay.SetBallEvents(PLAY_EVENT_KICK_SHORT);
        return;
    }

    WorldManager& kWorld = *WorldManager::GetInstance();
    kWorld.SetBallCarrier(this);
    if (GameStateManager::IsOutOfBounds(m_kFieldPosition))
    {
        kPlay.SetEndOfPlayFlags(EOP_CAUGHT_OUT_OF_BOUNDS);
    }
    else if (OnOffense())
    {
        TakeOffensePossession();
    }
    else
    {
        kWorld.GetFieldManager()->SetFirstDownOverlayPosition(-1.0f);
        // A ball caught from a kick or with a kickoff pending changes hands without counting as an
        // interception.
        TakeDefensePossession(!kMatch.IsKickPlay() && !kMatch.IsKickoffPending());
    }
}

// A tipped ball pops toward the nearest defender, unless a focused receiver is about. Only the rare roll of
// exactly one sends it elsewhere: away from both nearest players, or anywhere, by the tip-target values.
void Dog::TipPass(const CatchTuning& kChances) const
{
    const WorldManager& kWorld = *WorldManager::GetInstance();
    const Vec3 kFrom = GetBall().GetWorldPosition();
    const auto FindNearest = [&](const TeamManager* pkTeam)
    {
        float fDistance = 0.0f;
        return pkTeam->FindNearestPlayer(fDistance, kFrom.x, kFrom.z, true);
    };
    const auto DirectionTo = [&](const Character* pkPlayer)
    { return Util_DirectionXZ(kFrom, pkPlayer->GetPosition()); };

    const float fDirectionRoll = engine::RandomUnit();
    const float fDistance = engine::RandomUnit() * kChances.fMaxTipRadius;
    const Character* pkOffense = FindNearest(kWorld.GetOffenseTeam());
    const Character* pkDefense = FindNearest(kWorld.GetDefenseTeam());

    Vec3 kDirection = DirectionTo(pkOffense && pkOffense->IsFocusTreatActive() ? pkOffense : pkDefense);
    if (fDirectionRoll >= 1.0f)
    {
        const auto& kTarget = GetBallCarrierTuning().kIF_OPPONENT_HAS_BALL.kTipTarget;
        if (fDirectionRoll < kTarget.fTipToOff + kTarget.fTipToDef + kTarget.fTipToNone)
            kDirection = engine::Normalize(-(DirectionTo(pkOffense) + DirectionTo(pkDefense)));
        else
            kDirection = engine::RotationY(engine::RandomUnit() * engine::TWO_PI) * engine::UNIT_Z;
    }

    const float fAirTime =
        engine::Lerp(kChances.fMinTipAirtime, kChances.fMaxTipAirtime, engine::RandomUnit());
    GetBall().Launch(kFrom + kDirection * fDistance, fAirTime, false);
    SoundManager::GetInstance().PostEvent("Play_Drop_Ball");
}

void Dog::ReachForBall(float fBallDistance, float fDeltaTime)
{
    if (fBallDistance >= WATCH_DISTANCE)
        return;

    const Vec3 kToBall = Util_DirectionXZ(GetPosition(), GetBall().GetWorldPosition());
    float fToRight = -GetSineToLeft(GetForward(), kToBall);
    // Behind the dog the sine shrinks again and would be 0 straight behind, so the head is sent to
    // its limit instead, to the right when the ball is dead astern.
    if (engine::Dot(GetForward(), kToBall) < 0.0f)
        fToRight = fToRight < 0.0f ? -engine::HALF_PI : engine::HALF_PI;
    // Closes a share of the gap in each frame, one thirtieth at 60 frames a second. The cap of 1
    // keeps a frame longer than half a second from overshooting.
    m_fCatchReach = engine::Lerp(m_fCatchReach, std::clamp(fToRight, -MAX_HEAD_TURN, MAX_HEAD_TURN),
                                 std::min(HEAD_TURN_RATE * fDeltaTime, 1.0f));

    AnimationStateMachine& kMachine = *GetAnimMachine();
    // Maps a turn from full left to full right onto 0 to 1, so looking straight ahead is 0.5.
    kMachine.ActivateFrameSequence(OVERLAY_FULL_HEAD_TURN,
                                   (MAX_HEAD_TURN + m_fCatchReach) / (2.0f * MAX_HEAD_TURN));
    if (fBallDistance < OPEN_MOUTH_DISTANCE && !kMachine.IsSequenceActive(OVERLAY_MOUTH_OPEN))
        kMachine.ActivateSequence(OVERLAY_MOUTH_OPEN, 1.0f);
}

void Dog::UpdateVelocity(float fDeltaTime)
{
    if (CanGoForPass() && !IsFacingForced())
        SteerToPass();
    Character::UpdateVelocity(fDeltaTime);
}

void Dog::SteerToPass()
{
    const Ball& kBall = GetBall();
    // A thrown ball is run to from the middle of its flight, after 1.0 of 2.0 seconds; a launched
    // one at once.
    const bool bTooEarly =
        !kBall.IsLaunched() && kBall.GetElapsedFlightTime() < STEER_AFTER_SHARE * kBall.GetFlightTime();
    // Keeps the rest of the offense from crowding the intended receiver; ExpectPass lifts this for
    // the dog that waits for the ball.
    const bool bTeammatesBall = OnOffense() && !m_bPassComing && kBall.GetCarrier();
    if (bTooEarly || bTeammatesBall ||
        Util_DistanceXZ(GetPosition(), kBall.GetWorldPosition()) >= WATCH_DISTANCE)
        return;

    if (!IsOnObstacle())
    {
        m_kRequest.kSteering = kBall.GetTargetPoint() - GetPosition();
        return;
    }
    const Vec3 kToTarget = Util_DirectionXZ(GetPosition(), kBall.GetTargetPoint());
    const float fToLeft = GetSineToLeft(GetForward(), kToTarget);
    // On an obstacle the steering stays as it was and only a side is chosen. A target 20 degrees
    // off (0.34) changes nothing, one at 30 (0.5) does, and one dead astern goes left.
    if (std::abs(fToLeft) >= JUMP_OFF_SINE || engine::Dot(GetForward(), kToTarget) < 0.0f)
        m_kTraversal.eDeviation = fToLeft >= 0.0f ? PathChoice::Left : PathChoice::Right;
}
