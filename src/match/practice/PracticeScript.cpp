/*
 * Runs the practice lessons as a chain of steps, each a member function that Update calls once per
 * frame and tells whether it has just been entered. A step reads the events, the play state and
 * the input, moves m_iSubStep along, and changes the texts and rules through the helpers here.
 * GoOnWith moves on within a lesson, while StartLesson goes through Practice and can name the
 * sub-step and text to begin with. What a lesson has to remember across its steps lies in
 * m_kMemory, which Start clears.
 */
#include "match/practice/PracticeScript.h"

#include "InGameUI/screens/UIPracticeTextScreen.h"
#include "characters/Human.h"
#include "core/app/PCVarnelApp.h"
#include "input/InputManager.h"
#include "match/MatchContext.h"

namespace
{
constexpr float FRAME_SECONDS = 1.0f / 30.0f;
constexpr float NEXT_TRY_YARD = 30.0f;
constexpr float NEXT_TRY_YARDS_TO_GO = 10.0f;
} // namespace

TeamManager& PracticeScript::GetUserTeam()
{
    return *TheWorld().GetAwayTeam();
}

// Falls back to controller 0 when there is no away team or the computer plays it. GetUserTeam has
// no such guard and needs the team to exist.
int PracticeScript::GetUserController()
{
    const TeamManager* pkTeam = TheWorld().GetAwayTeam();
    return pkTeam && !pkTeam->IsComputerControlled() ? pkTeam->GetFirstController() : 0;
}

void PracticeScript::Pause()
{
    GetApp()->SetPaused(true, false);
}

void PracticeScript::Resume()
{
    GetApp()->SetPaused(false, false);
}

PracticeScript::PracticeScript(Practice& kPractice)
    : m_kPractice(kPractice), m_kRules(kPractice.GetRules()), m_kEvents(kPractice.GetEvents())
{
}

void PracticeScript::Start(PracticeStep eFirstStep)
{
    // Makes the next Update see a change even when eFirstStep is the step already running, so a
    // restarted lesson is entered anew.
    m_eStep = STEP_NONE;
    m_eRequestedStep = eFirstStep;
    m_kMemory = {};
}

void PracticeScript::Update(float fStep)
{
    // Indexed by PracticeStep, so the order must follow the enum; an entry missing at the end
    // would leave a null pointer. The null at the front is for STEP_NONE, which is ruled out
    // before the call.
    static constexpr StepFunction STEPS[NUM_PRACTICE_STEPS] = {nullptr,
                                                               &PracticeScript::MoveBone,
                                                               &PracticeScript::FollowBone,
                                                               &PracticeScript::TrickLock,
                                                               &PracticeScript::TrickMoves,
                                                               &PracticeScript::Explore,
                                                               &PracticeScript::Throw,
                                                               &PracticeScript::ChoosePass,
                                                               &PracticeScript::ReceiverPaths,
                                                               &PracticeScript::CatchPoints,
                                                               &PracticeScript::ChooseRun,
                                                               &PracticeScript::RunPlay,
                                                               &PracticeScript::FreeToss,
                                                               &PracticeScript::Downs,
                                                               &PracticeScript::KickForArf,
                                                               &PracticeScript::Kickoff,
                                                               &PracticeScript::KickoffMeter,
                                                               &PracticeScript::Defense,
                                                               &PracticeScript::FreePlay,
                                                               &PracticeScript::Handler,
                                                               &PracticeScript::FreeHandler,
                                                               &PracticeScript::FreePlay};

    // The exchange gives back the old step, so a change is reported in one frame only: the next
    // one compares the new step with itself.
    const bool bEntered = std::exchange(m_eStep, m_eRequestedStep) != m_eRequestedStep;
    if (bEntered)
        m_iSubStep = std::exchange(m_iFirstSubStep, 0);
    if (bEntered && m_eFirstText != SAY_NOTHING)
        Show(std::exchange(m_eFirstText, SAY_NOTHING));
    if (TheWorld().GetBallCarrier() && GetCarrierSide() == SIDE_AWAY)
        m_bUserTeamHadBall = true;
    m_kPractice.PlaceFirstDownOverlayOnce();
    // Reset before the step runs. A text that the step shows then counts as still typing for the
    // rest of the frame, so the click that dismissed one text cannot dismiss the next.
    m_bTextIsNew = false;
    m_fFrameStep = fStep;
    RunTimer(m_fDelayTimer);

    if (m_eStep != STEP_NONE)
        (this->*STEPS[m_eStep])(bEntered);
    m_kLastPointer = InputManager::GetInstance().GetPointerWorldPoint(GetUserController());
}

void PracticeScript::Show(PracticeText eText)
{
    // The |= keeps an earlier new text of the same frame in mind. Repeating the current text or
    // showing SAY_NOTHING does not count as new.
    m_bTextIsNew |= std::exchange(m_kPractice.m_iSituation, eText) != eText && eText != SAY_NOTHING;
}

void PracticeScript::Say(PracticeText eText, int iNextSubStep)
{
    Show(eText);
    m_iSubStep = iNextSubStep;
}

void PracticeScript::PauseAndSay(PracticeText eText, int iNextSubStep)
{
    Pause();
    Say(eText, iNextSubStep);
}

void PracticeScript::ResumeInto(int iNextSubStep)
{
    Resume();
    Say(SAY_NOTHING, iNextSubStep);
}

// The sub-step is kept for whatever still runs in this frame; Update sets it when the new step is
// entered. A pause is not lifted here, so a paused step must call Resume first.
void PracticeScript::GoOnWith(PracticeStep eStep)
{
    Say(SAY_NOTHING, m_iSubStep);
    SetStep(eStep);
}

void PracticeScript::StartLesson(Lesson eLesson, bool bResetScore, int iSubStep, PracticeText eFirstText)
{
    // Update takes up both when the next step is entered, and puts them back to 0 and SAY_NOTHING.
    m_iFirstSubStep = iSubStep;
    m_eFirstText = eFirstText;
    m_kPractice.ShowMessage(eLesson, bResetScore, false);
}

bool PracticeScript::IsTyping() const
{
    return m_bTextIsNew || TheScreens().GetScreen<IGUI::UIPracticeTextScreen>()->IsTyping();
}

bool PracticeScript::IsTriggered(InputTriggerID eTrigger)
{
    return InputManager::GetInstance().IsTriggered(GetUserController(), eTrigger);
}

bool PracticeScript::Clicked() const
{
    return IsTriggered(PLAYSELECT_SELECT) && !IsTyping();
}

// True whenever the timer stands at zero, even with bRunning false. While not running it counts
// down by 0, so the time gained is kept. The exact comparison relies on CountDownTimer ending on
// 0.
bool PracticeScript::RunTimer(float& fTimer, bool bRunning) const
{
    PlayManager::CountDownTimer(fTimer, bRunning ? m_fFrameStep : 0.0f);
    return fTimer == 0.0f;
}

// Counts a fixed thirtieth of a second per call, whatever step Update was given: 1.0 takes about
// 30 calls.
bool PracticeScript::RunTimerWhileHeld(float& fTimer, bool bRunning)
{
    PlayManager::CountDownTimer(fTimer, bRunning ? FRAME_SECONDS : 0.0f);
    return fTimer == 0.0f;
}

void PracticeScript::HoldWorld(bool bHold)
{
    GetApp()->SetWorldHold(bHold);
}

void PracticeScript::CutPlayShort()
{
    ThePlay().SetPlayDead();
    ThePlay().SkipCelebration();
    // At once, not after the dead-ball pause: the lesson's next steps would take that play for their own.
    ThePlay().EndNow();
}

void PracticeScript::RefreshUserControl()
{
    GetUserTeam().RefreshUserControl(GetUserController());
}

void PracticeScript::Unlock(std::initializer_list<Lesson> kLessons)
{
    for (Lesson eLesson : kLessons)
        TheSettings().m_kPractice.m_abUnlocked[eLesson] = true;
}

bool PracticeScript::IsChoosingPlay()
{
    return TheMatch().GetState() == MatchState::PlaySelect;
}

bool PracticeScript::IsQuarterbackHoldingBall()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    return pkCarrier && pkCarrier == GetUserTeam().GetQuarterback();
}

bool PracticeScript::IsUserCarrying()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    return pkCarrier && pkCarrier->IsUserControlled();
}

bool PracticeScript::IsRunOver()
{
    const PlayState ePlay = ThePlay().GetState();
    // Takes in every state from DefenderPossession to PlayDead, so it depends on the order of
    // PlayState.
    return ePlay >= PlayState::DefenderPossession && ePlay <= PlayState::PlayDead;
}

// With a play art time of 5 seconds and an fEarlierBy of 1, this turns true once the play has
// lasted more than 4.
bool PracticeScript::IsTooLateToThrow(float fEarlierBy)
{
    return ThePlay().GetPlayDuration() > GetUserTeam().GetPlayArtTime() - fEarlierBy;
}

void PracticeScript::BeginSoloDrill()
{
    m_kRules.bKeepPossession = true;
    m_kRules.bOneTeam = true;
}

void PracticeScript::ClearPlayEvents()
{
    m_kEvents.bPlayProcessed = m_kEvents.bOutOfBounds = m_kEvents.bPlayEnded = false;
}

void PracticeScript::SpotBallForNextTry()
{
    const bool bSouth = TheMatch().GetAttackDirection() == DIRECTION_SOUTH;
    TheMatch().SetLineOfScrimmage({MIDFIELD_LATERAL, NEXT_TRY_YARD});
    // Ten yards from the 30 in the direction of attack: 20 when going south, otherwise 40.
    TheMatch().SetFirstDownLine(NEXT_TRY_YARD + (bSouth ? -NEXT_TRY_YARDS_TO_GO : NEXT_TRY_YARDS_TO_GO));
}
