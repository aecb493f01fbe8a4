// The first course: steering a dog with the bone, and his tricky moves.
#include "input/InputManager.h"
#include "match/MatchContext.h"
#include "match/practice/PracticeScript.h"

namespace
{
/// How long each exercise must be kept up, and the breather between two texts.
constexpr float EXERCISE_TIME = 2.0f;
constexpr float HOLD_EXERCISE_TIME = 3.0f;
constexpr float TEXT_GAP = 2.0f;
constexpr float BONE_REMINDER_TIME = 4.0f;
constexpr float HOLD_REMINDER_TIME = 2.0f;
/// World units in a frame.
constexpr float BRISK_MOVE = 10.0f;
constexpr float GENTLE_MOVE = 1.0f;

enum MoveBoneSubStep
{
    BONE_WELCOME,
    BONE_PRAISE,
    BONE_REMINDER,
    BONE_DOG_READY
};

bool HasEarnedArf()
{
    return TheScore().GetArfBonus() > 0;
}
} // namespace

// Two timers compete in BONE_WELCOME: two seconds of brisk movement bring the praise, while four
// seconds after the text is typed bring the reminder. The reminder clock also runs during brisk
// frames.
void PracticeScript::MoveBone(bool bEntered)
{
    // WatchOutOfBounds restarts the lesson at BONE_DOG_READY with a text of its own, which the
    // welcome must not replace.
    if (bEntered && m_iSubStep == BONE_WELCOME)
    {
        m_fTaskTimer = EXERCISE_TIME;
        Show(SAY_WELCOME);
        m_fReminderTimer = BONE_REMINDER_TIME;
    }
    if (bEntered)
    {
        m_kRules.bCarrierImmune = true;
        BeginSoloDrill();
    }

    // Update stores m_kLastPointer after the step has run, so this is the distance covered since
    // the previous frame.
    const float fMoved = engine::Distance(
        InputManager::GetInstance().GetPointerWorldPoint(GetUserController()), m_kLastPointer);
    switch (m_iSubStep)
    {
    case BONE_WELCOME:
        if (RunTimer(m_fTaskTimer, !IsTyping() && fMoved > BRISK_MOVE))
        {
            Say(SAY_BONE_PRAISE, BONE_PRAISE);
        }
        else if (RunTimer(m_fReminderTimer, !IsTyping()))
        {
            // Movement so far is dropped: the full two seconds are asked for again, but at the
            // gentler speed.
            m_fTaskTimer = EXERCISE_TIME;
            Say(SAY_BONE_REMINDER, BONE_REMINDER);
        }
        break;
    case BONE_REMINDER:
        if (RunTimer(m_fTaskTimer, !IsTyping() && fMoved > GENTLE_MOVE))
            Say(SAY_BONE_PRAISE, BONE_PRAISE);
        break;
    case BONE_PRAISE:
        if (Clicked())
            Say(SAY_DOG_READY, BONE_DOG_READY);
        break;
    case BONE_DOG_READY:
        if (Clicked())
            GoOnWith(STEP_FOLLOW_BONE);
        break;
    }
}

void PracticeScript::FollowBone(bool bEntered)
{
    // The order is used by the code: m_iSubStep + 1 leads from a text to its run and from RUN or
    // RUN_ON to the next text, for example from KEEP_UP to RUN_ON to HOLD_HINT.
    enum
    {
        AWAIT_CATCH,
        HAS_BALL,
        RUN,
        KEEP_UP,
        RUN_ON,
        HOLD_HINT,
        RUN_HOME
    };
    if (bEntered)
    {
        // Starts counting only once the ball is out of bounds or the pass is incomplete, and the
        // mishap text waits for it.
        m_fTaskTimer = TEXT_GAP;
        m_kRules.bInputLock = false;
        m_kRules.bDrillA = true;
    }

    // While the dog is out, the user gets a moment to see what went wrong.
    const bool bAwaitingCatch = m_iSubStep == AWAIT_CATCH;
    RunTimer(m_fTaskTimer, m_kEvents.bOutOfBounds || (bAwaitingCatch && m_kMemory.bIncompleteSeen));
    switch (m_iSubStep)
    {
    case AWAIT_CATCH:
        if (IsUserCarrying())
            PauseAndSay(SAY_DOG_HAS_BALL, HAS_BALL);
        break;
    case HAS_BALL:
    case KEEP_UP:
    case HOLD_HINT:
        if (!Clicked())
            break;
        // Events from before the catch would otherwise count as the end of this run.
        if (m_iSubStep == HAS_BALL)
            ClearPlayEvents();
        m_fDelayTimer = TEXT_GAP;
        ResumeInto(m_iSubStep + 1);
        break;
    case RUN:
    case RUN_ON:
        // Update runs this timer, so each text comes about two seconds after the previous one was
        // dismissed.
        if (m_fDelayTimer == 0.0f)
            PauseAndSay(m_iSubStep == RUN ? SAY_KEEP_BONE_UP : SAY_HOLD_FOR_HELP, m_iSubStep + 1);
        WatchOutOfBounds();
        break;
    case RUN_HOME:
        WatchTouchdown();
        WatchOutOfBounds();
        break;
    }
    if (bAwaitingCatch)
        WatchIncompletePass();
}

void PracticeScript::TrickLock(bool bEntered)
{
    enum
    {
        INTRO,
        AWAIT_CATCH,
        ASK_FOR_HOLD,
        HOLDING,
        PRAISE,
        BROUGHT_DOWN
    };
    if (bEntered)
    {
        Show(SAY_TRICKS_INTRO);
        BeginSoloDrill();
    }

    // Covers the text that asks for the hold as well as the hold itself. It stands before the
    // switch so that BROUGHT_DOWN takes over in the same frame and neither hold timer runs.
    if ((m_iSubStep == ASK_FOR_HOLD || m_iSubStep == HOLDING) && IsRunOver())
        Say(SAY_BE_CAREFUL, BROUGHT_DOWN);
    switch (m_iSubStep)
    {
    case INTRO:
        if (Clicked())
            StartComputerPass(AWAIT_CATCH);
        break;
    case AWAIT_CATCH:
        if (IsUserCarrying())
            PauseAndSay(SAY_TRICKS_HOLD, ASK_FOR_HOLD);
        break;
    case ASK_FOR_HOLD:
        // Set afresh in every frame of this text, so each try starts with three full seconds of
        // holding: 2.5 seconds held before a reminder are lost.
        m_fTaskTimer = HOLD_EXERCISE_TIME;
        m_fReminderTimer = HOLD_REMINDER_TIME;
        if (Clicked())
            ResumeInto(HOLDING);
        break;
    case HOLDING:
        // With a touchdown flagged neither timer moves, so no text about holding can come up any
        // more.
        if (m_kEvents.bTouchdown)
            break;
        if (RunTimer(m_fTaskTimer, IsTriggered(SPECIAL_MODIFIER)))
            PauseAndSay(SAY_TRICKS_READY, PRAISE);
        else if (RunTimer(m_fReminderTimer, !IsTriggered(SPECIAL_MODIFIER)))
            PauseAndSay(SAY_TRICKS_HOLD, ASK_FOR_HOLD);
        break;
    case PRAISE:
        if (!Clicked())
            break;
        Resume();
        GoOnWith(STEP_TRICK_MOVES);
        break;
    case BROUGHT_DOWN:
        if (Clicked())
            StartLesson(LESSON_TRICKS);
        break;
    }
    WatchTouchdown();
    WatchPlayEnd();
}

void PracticeScript::TrickMoves(bool bEntered)
{
    enum
    {
        DODGE,
        JUMP,
        WALK,
        DONE
    };
    if (bEntered)
    {
        Show(SAY_DODGE);
        ClearPlayEvents();
    }

    // All three flags are used up in each frame, so a jump during DODGE is not saved for JUMP. The
    // jukes are read separately because an || over the two exchanges would leave the right one set
    // whenever the left one was.
    const bool bJukedLeft = std::exchange(m_kEvents.bJukeLeft, false);
    const bool bJukedRight = std::exchange(m_kEvents.bJukeRight, false);
    const bool bDodged = bJukedLeft || bJukedRight;
    const bool bJumped = std::exchange(m_kEvents.bRunningJump, false);
    switch (m_iSubStep)
    {
    case DODGE:
        if (bDodged)
            Say(SAY_JUMP, JUMP);
        break;
    case JUMP:
        m_fTaskTimer = EXERCISE_TIME;
        if (bJumped)
            Say(SAY_WALK, WALK);
        break;
    case WALK:
        if (RunTimer(m_fTaskTimer, IsTriggered(PLAYER_SLOW) && !IsTriggered(SPECIAL_MODIFIER)))
        {
            Unlock({LESSON_EXPLORE, LESSON_THROW});
            Practice::MarkProgress(LESSON_TRICKS);
            PauseAndSay(SAY_TRICKS_DONE, DONE);
        }
        break;
    case DONE:
        if (Clicked())
            StartLesson(LESSON_EXPLORE);
        break;
    }
    WatchTouchdown();
    WatchPlayEnd();
}

void PracticeScript::Explore(bool bEntered)
{
    enum
    {
        INTRO,
        EXPLORING
    };
    if (bEntered)
    {
        Practice::MarkProgress(LESSON_EXPLORE);
        Show(SAY_EXPLORE);
        ClearPlayEvents();
        BeginSoloDrill();
    }

    if (m_iSubStep == INTRO && Clicked())
    {
        // An ending left over from before would respot the ball in the first frame of EXPLORING.
        m_kEvents.bStepEnded = false;
        StartComputerPass(EXPLORING);
    }
    else if (m_iSubStep == EXPLORING && std::exchange(m_kEvents.bStepEnded, false))
    {
        // The exchange takes the flag before WatchTouchdown can see it, so an ended step here
        // respots the ball and does not restart the lesson.
        SpotBallForNextTry();
        m_kRules.bKeepBallSpot = true;
    }
    WatchTouchdown();
    WatchPlayEnd();
}

void PracticeScript::StartComputerPass(int iNextSubStep)
{
    m_kRules.bInputLock = false;
    m_kRules.bDrillA = true;
    Say(SAY_NOTHING, iNextSubStep);
}

// Called in each frame, and idle until bStepEnded. For the steps without a branch of their own,
// iTouchdownTexts counts the texts: at 0 the first is shown at once, a click brings the second,
// and another click marks the lesson and starts the tricks.
void PracticeScript::WatchTouchdown()
{
    if (!m_kEvents.bStepEnded)
        return;
    if (m_eStep == STEP_EXPLORE)
        return StartLesson(LESSON_EXPLORE);
    if (m_eStep == STEP_THROW)
    {
        Practice::MarkProgress(LESSON_THROW);
        return StartLesson(LESSON_PLAYS);
    }

    int& iShown = m_kMemory.iTouchdownTexts;
    if (iShown > 0 && !Clicked())
        return;
    switch (iShown++)
    {
    case 0:
        Pause();
        return Show(HasEarnedArf() ? SAY_TOUCHDOWN_WITH_ARF : SAY_TOUCHDOWN_NO_ARF);
    case 1:
        return Show(HasEarnedArf() ? SAY_ON_TO_TOSSING : SAY_ON_TO_TRICKS);
    default:
        Practice::MarkProgress(LESSON_FOLLOW_BONE);
        Unlock({LESSON_TRICKS});
        StartLesson(LESSON_TRICKS);
    }
}

void PracticeScript::WatchPlayEnd()
{
    if (!m_kEvents.bPlayEnded)
        return;
    if (m_eStep == STEP_EXPLORE)
        return StartLesson(LESSON_EXPLORE);
    if (ShowMishap(m_kEvents.bOutOfBounds ? SAY_OUT_OF_BOUNDS : SAY_BE_CAREFUL))
        StartLesson(m_eStep == STEP_THROW ? LESSON_THROW : LESSON_TRICKS);
}

void PracticeScript::WatchOutOfBounds()
{
    // The flag outlasts the play state, which may move on while the two seconds run.
    if (ThePlay().GetState() == PlayState::Safety)
        m_kEvents.bOutOfBounds = true;
    if (m_kEvents.bOutOfBounds && m_fTaskTimer == 0.0f && ShowMishap(SAY_OUT_OF_BOUNDS))
        StartLesson(LESSON_FOLLOW_BONE, true, BONE_DOG_READY, SAY_DOG_READY);
}

void PracticeScript::WatchIncompletePass()
{
    if (ThePlay().GetState() == PlayState::Incomplete)
        m_kMemory.bIncompleteSeen = true;
    if (m_kMemory.bIncompleteSeen && m_fTaskTimer == 0.0f && ShowMishap(SAY_INCOMPLETE))
        StartLesson(LESSON_FOLLOW_BONE);
}

// Called again in each frame: the first call pauses and shows eText, and later ones report whether
// the user has clicked. The first mishap wins, as a later eText is ignored until Start clears the
// memory.
bool PracticeScript::ShowMishap(PracticeText eText)
{
    if (std::exchange(m_kMemory.bMishapShown, true))
        return Clicked();
    Pause();
    Show(eText);
    return false;
}
