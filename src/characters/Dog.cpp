// A dog's life cycle and its small reactions: barking for the ball, running with it and dropping it.
#include "characters/Dog.h"

#include "InGameUI/hud/BarkIcon.h"
#include "characters/DogBubble.h"
#include "characters/Human.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "match/PlayManager.h"
#include "match/PlayerDescription.h"
#include "match/Practice.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"

namespace
{
/// The first bark comes this long before the dog is ready for the ball.
constexpr float PRE_BARK_SECONDS = 0.45f;
constexpr int BARKS_PER_PLAY = 2;
constexpr float HAND_OFF_HOLD_DELAY = 0.05f;
constexpr float LANDING_EXIT_TIME = 0.167f;
} // namespace

Dog::Dog(TeamManager* pkTeam) : Character(pkTeam) {}
Dog::~Dog() = default;

bool Dog::Initialize(CharacterConfiguration* pkConfig)
{
    const bool bLoaded = Character::Initialize(pkConfig);
    if (bLoaded)
    {
        // Hangs under the scene root, so the base class must have loaded first. ResetToStart,
        // SetupPlay and PreUpdate count on the bubble and so need an Initialize that succeeded.
        m_pkBubble = std::make_unique<DogBubble>(*GetSceneRoot());
        QM_ASSERT(GetBallAttachNode());
    }
    SetActivateFlagsOf("ExtraPoint_RBSnapToPossessionOverride", OVERRIDE_NO_FORCED_FACING);
    for (const char* pcMove : {"GestureLunge", "GestureRollLeft", "GestureRollRight"})
        SetActivateFlagsOf(pcMove, OVERRIDE_NO_COLLISION);
    SetActivateFlagsOf("PursueAndTackle", OVERRIDE_ACTIVE);
    return bLoaded;
}

void Dog::SetInterruptableAnimations()
{
    Character::SetInterruptableAnimations();
    SetScrambleStatesInterruptable();
    SetInterruptable("DogOffenseReadyAtLine", 0.0f);
    SetInterruptable("DogDefenseReadyAtLine", 0.0f);
    SetInterruptable("LandAndRun", LANDING_EXIT_TIME);
}

void Dog::ResetToStart(bool bPlace)
{
    Character::ResetToStart(bPlace);
    ForceBaseIdle();
    m_fBarkTime = NO_BARK;
    m_iBarkCount = 0;
    m_kCatchPoint = Vec3(NO_CATCH_POINT);
    m_bPassComing = false;
    m_iJumpCatchRow = NO_JUMP_CATCH;
    m_fHandOffHoldTimer = 0.0f;
    // Only the treat at work ends here: eHeld and eOwned keep their values, though the bubble is
    // emptied.
    m_kTreat.eActive = TREAT_NONE;
    m_pkBubble->ShowBallIcon(false);
    m_pkBubble->ShowHeldTreat(TREAT_NONE);
}

void Dog::SetupPlay(const PlayerDescription& kDescription)
{
    Character::SetupPlay(kDescription);
    m_iJumpCatchRow = NO_JUMP_CATCH;
    // The bark count is not touched here; ResetToStart sets it back to 0, without which a dog that
    // has barked twice stays silent.
    m_fBarkTime = kDescription.fBarkTime;
    m_iThrowType = kDescription.iThrowType;
    m_pkBubble->ShowBallIcon(false);
    AgeTreat();
}

bool Dog::PreUpdateMsgHandling()
{
    for (const Message& kMessage : GetInbox())
    {
        if (kMessage.m_kName == "drop_ball")
        {
            // Does nothing unless this dog carries the ball.
            PitchBall(false, 0.0f);
        }
        else if (kMessage.m_kName == "CaughtTreat")
        {
            GetTeam()->ClearTreatOut();
            SoundManager::GetInstance().PostEvent("Play_Treat_Eat");
        }
    }
    return Character::PreUpdateMsgHandling();
}

void Dog::PreUpdate(float fTime, float fDeltaTime)
{
    Character::PreUpdate(fTime, fDeltaTime);
    CatchTreat();
    PickUpLooseBall();
    UpdateBubble();
    UpdateHeldTreat(fTime, fDeltaTime);
    UpdateActiveTreat(fDeltaTime);
    UpdateBark(fTime);
    UpdatePassCatch(fDeltaTime);
    UpdateHandOffHold(fDeltaTime);
}

void Dog::UpdateBubble()
{
    m_pkBubble->Place(GetBallAttachPosition());
    if (m_pkBubble->IsBallIconShown() &&
        PlayManager::GetInstance()->GetState() > PlayState::DefenderPossession)
    {
        m_pkBubble->ShowBallIcon(false);
        m_pkBubble->Hide();
    }
}

float Dog::GetPreBarkTime() const
{
    // The marker is tested first, or a dog without a bark would report -1.45 instead of NO_BARK. A
    // real bark time under 0.45 gives a negative result, which makes the first bark due at once.
    return m_fBarkTime == NO_BARK ? NO_BARK : m_fBarkTime - PRE_BARK_SECONDS;
}

void Dog::UpdateBark(float fTime)
{
    const PlayManager& kPlay = *PlayManager::GetInstance();
    // Once a new state beyond BallHandOff begins, the count jumps to its limit, so barks still due
    // are dropped.
    if (kPlay.HasStateChanged() && kPlay.GetState() > PlayState::BallHandOff &&
        kPlay.GetState() != PlayState::TreatAndSpecialBallUI)
        m_iBarkCount = BARKS_PER_PLAY;

    // With a bark time of 3.0 the first bark is due at 2.55 and the second at 3.0. A call gives at
    // most one bark, so a long frame that passes both times spreads them over two frames.
    const bool bFirst = m_iBarkCount == 0;
    const float fDue = bFirst ? GetPreBarkTime() : m_fBarkTime;
    if (m_iBarkCount == BARKS_PER_PLAY || m_fBarkTime == NO_BARK || kPlay.GetPlayDuration() <= fDue)
        return;

    ++m_iBarkCount;
    ShowBark(fTime);
    GetTeam()->SetBarkingDog(this);

    Practice& kPractice = *Practice::GetInstance();
    if (bFirst)
        kPractice.GetEvents().bBark = true;
    else if (kPractice.GetRules().bDrillA && IsUserControlled())
        GetTeam()->GetRosterQuarterback()->m_bDecideNow = true;
}

void Dog::ShowBark(float fTime)
{
    WorldManager::GetInstance()->GetBarkIcon()->ShowOnDog(this, fTime);
}

void Dog::StartRunEffect()
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    // A hand-off that comes after the play has ended, or from PossessionToPassed on, must not
    // change the carrier or the state.
    if (kPlay.GetEndOfPlayFlags() != 0 || kPlay.GetState() >= PlayState::PossessionToPassed)
        return;

    HoldBall(true);
    m_pkBubble->ShowBallIcon(true);
    m_fHandOffHoldTimer = HAND_OFF_HOLD_DELAY;
    WorldManager::GetInstance()->SetBallCarrier(this);
    kPlay.RequestState(PlayState::ReceiverPossession);
    StartEffect("QBRun", "");
}

void Dog::UpdateHandOffHold(float fDeltaTime)
{
    // At or below 0 the timer is idle and is not counted down. From 0.05 with frames of 0.03 it
    // goes to 0.02, then -0.01, and only that second frame gets past this line.
    if (m_fHandOffHoldTimer <= 0.0f || (m_fHandOffHoldTimer -= fDeltaTime) > 0.0f)
        return;
    HoldMatch();
    SetDesiredSpeed(m_fBaseSpeed, false);
}

void Dog::PitchBall(bool bSideways, float fFlightTime)
{
    if (!IsBallCarrier())
        return;

    Ball& kBall = *WorldManager::GetInstance()->GetFootball();
    // Read before the throw, it picks the drop point and also keeps a ball dropped after a pass
    // from being set tumbling.
    const bool bAfterPass = PlayManager::GetInstance()->GetState() >= PlayState::BallPassed;
    kBall.Throw(GetDropPoint(bSideways, bAfterPass), fFlightTime, false, false);
    OnAttachmentsChanged();
    GetAnimMachine()->DeactivateSequence(OVERLAY_MOUTH_OPEN);
    if (!bAfterPass && kBall.GetAnimation() != Ball::SEQ_TUMBLE)
        kBall.SetAnimation(Ball::SEQ_TUMBLE);
}
