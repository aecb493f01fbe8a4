// The fourth course: moving the quarterback.
#include "characters/Human.h"
#include "match/MatchContext.h"
#include "match/practice/PracticeScript.h"

#include <algorithm>

namespace
{
constexpr float EXERCISE_TIME = 2.0f;
constexpr float RETRY_PAUSE_DELAY = 2.0f;

// Sub-steps past HANDLER_AWAIT_SNAP, except HANDLER_RETRY, count as exercising in Handler, so a
// new one must be placed with that comparison in mind.
enum HandlerSubStep
{
    HANDLER_INTRO,
    HANDLER_AWAIT_SNAP,
    HANDLER_READ_MOVE,
    HANDLER_DO_MOVE,
    HANDLER_READ_RUN,
    HANDLER_RUN,
    HANDLER_PRAISE,
    HANDLER_DONE,
    HANDLER_RETRY
};

/// One way to move: its text, the input that dismisses the text and for how long, and what then counts.
struct HandlerMove
{
    PracticeText eText;
    std::vector<InputTriggerID> kAnswers;
    // Zero lets the first trigger dismiss the text; 1.0 asks for about a second of it in total.
    float fAnswerTime;
    std::vector<ShuffleDirection> kDirections;
};

// Taught from top to bottom, with m_uiHandlerMove as the index. A diagonal may serve two moves:
// SHUFFLE_DOWN_RIGHT counts both for moving back and for moving sideways.
const HandlerMove MOVES[] = {
    {SAY_HANDLER_STILL, {PLAYSELECT_SELECT}, 0.0f, {SHUFFLE_STILL}},
    {SAY_HANDLER_BACK, {QB_MOVE_DOWN}, 1.0f, {SHUFFLE_DOWN_RIGHT, SHUFFLE_DOWN, SHUFFLE_DOWN_LEFT}},
    {SAY_HANDLER_SIDEWAYS,
     {QB_MOVE_LEFT, QB_MOVE_RIGHT},
     0.0f,
     {SHUFFLE_UP_RIGHT, SHUFFLE_RIGHT, SHUFFLE_DOWN_RIGHT, SHUFFLE_DOWN_LEFT, SHUFFLE_LEFT, SHUFFLE_UP_LEFT}},
    {SAY_HANDLER_FORWARD, {QB_MOVE_UP}, 0.0f, {SHUFFLE_UP, SHUFFLE_UP_RIGHT, SHUFFLE_UP_LEFT}},
};

bool IsRunning()
{
    return ThePlay().GetState() == PlayState::ReceiverPossession;
}
} // namespace

void PracticeScript::Handler(bool bEntered)
{
    if (bEntered)
    {
        Show(SAY_HANDLER_INTRO);
        m_kRules.bQuarterbackPause = true;
    }

    // A throw, a fumble or a whistle spoils the exercise.
    const bool bExercising = m_iSubStep > HANDLER_AWAIT_SNAP && m_iSubStep != HANDLER_RETRY;
    // Receiver possession is let through because running is the last exercise; UpdateHandlerMove
    // turns it into a retry when it comes too early. The two seconds set here leave the spoiled
    // play in view before HANDLER_RETRY pauses it.
    if (bExercising && ThePlay().GetState() > PlayState::QBPossession && !IsRunning())
    {
        m_fDelayTimer = RETRY_PAUSE_DELAY;
        Say(SAY_TRY_AGAIN, HANDLER_RETRY);
    }

    switch (m_iSubStep)
    {
    case HANDLER_AWAIT_SNAP:
        if (!IsQuarterbackHoldingBall())
            break;
        m_kRules.bLessonTeam = false;
        RefreshUserControl();
        ExplainHandlerMove(0);
        break;
    case HANDLER_READ_MOVE:
    case HANDLER_DO_MOVE:
        UpdateHandlerMove();
        break;
    case HANDLER_RUN:
        if (!RunTimer(m_fTaskTimer, IsRunning()))
            break;
        HoldWorld(true);
        Say(SAY_HANDLER_DONE, HANDLER_PRAISE);
        break;
    case HANDLER_RETRY:
        // Update counts m_fDelayTimer down. A click is answered even before the pause, once the
        // text has been typed.
        if (m_fDelayTimer == 0.0f)
            Pause();
        [[fallthrough]];
    default:
        if (Clicked())
            AnswerHandlerText();
    }
}

void PracticeScript::AnswerHandlerText()
{
    switch (m_iSubStep)
    {
    case HANDLER_INTRO:
        m_kRules.bInputLock = false;
        m_kRules.bCatchTime = true;
        return Say(SAY_NOTHING, HANDLER_AWAIT_SNAP);
    case HANDLER_READ_RUN:
        m_kRules.bCatchTime = false;
        return BeginHandlerExercise(HANDLER_RUN);
    case HANDLER_PRAISE:
        Practice::MarkProgress(LESSON_HANDLER);
        Unlock({LESSON_FREE_HANDLER, LESSON_FULL_PRACTICE});
        return Say(SAY_PRACTICE_ALONE, HANDLER_DONE);
    case HANDLER_DONE:
        HoldWorld(false);
        return StartLesson(LESSON_FREE_HANDLER);
    case HANDLER_RETRY:
        // A retry can come from a held world as well as from a paused game, so both are released
        // before the lesson starts over. Clearing the timers keeps leftover seconds out of the new
        // attempt.
        ThePlay().SetPlayDead();
        TheMatch().SetDown(0);
        HoldWorld(false);
        Resume();
        m_fTaskTimer = m_fDelayTimer = 0.0f;
        return StartLesson(LESSON_HANDLER);
    }
}

// The world stands still while the text is read. After the fourth move uiMove is 4, the size of
// MOVES, so the run is explained and the table is not read past its end.
void PracticeScript::ExplainHandlerMove(size_t uiMove)
{
    HoldWorld(true);
    m_uiHandlerMove = uiMove;
    if (uiMove == std::size(MOVES))
        return Say(SAY_HANDLER_RUN, HANDLER_READ_RUN);
    m_fTaskTimer = MOVES[uiMove].fAnswerTime;
    Say(MOVES[uiMove].eText, HANDLER_READ_MOVE);
}

void PracticeScript::BeginHandlerExercise(int iSubStep)
{
    HoldWorld(false);
    m_fTaskTimer = EXERCISE_TIME;
    Say(SAY_NOTHING, iSubStep);
}

// Leaving the asked direction stops the exercise timer without resetting it: 1.2 seconds of moving
// back, a stray step and another 0.8 seconds complete the 2 seconds.
void PracticeScript::UpdateHandlerMove()
{
    const HandlerMove& kMove = MOVES[m_uiHandlerMove];
    if (m_iSubStep == HANDLER_READ_MOVE)
    {
        if (!IsTyping() && std::ranges::any_of(kMove.kAnswers, IsTriggered) &&
            RunTimerWhileHeld(m_fTaskTimer))
            BeginHandlerExercise(HANDLER_DO_MOVE);
    }
    else if (IsRunning())
    {
        PauseAndSay(SAY_PRACTICE_MOVEMENT, HANDLER_RETRY);
    }
    else if (RunTimer(m_fTaskTimer,
                      std::ranges::count(kMove.kDirections,
                                         GetUserTeam().GetRosterQuarterback()->m_eShuffleDirection) > 0))
    {
        ExplainHandlerMove(m_uiHandlerMove + 1);
    }
}

void PracticeScript::FreeHandler(bool bEntered)
{
    enum
    {
        INTRO,
        LINING_UP,
        PLAYING
    };
    // A restart after a play enters at LINING_UP, which skips the text.
    if (bEntered && m_iSubStep == INTRO)
        PauseAndSay(SAY_READY_TO_PLAY, INTRO);

    // Every play starts from the same spot again.
    if (m_iSubStep == INTRO && Clicked())
    {
        Practice::MarkProgress(LESSON_FREE_HANDLER);
        ResumeInto(PLAYING);
    }
    else if (m_iSubStep == LINING_UP && std::exchange(m_kEvents.bPlayProcessed, false))
    {
        // The exchange has used up the flag, so PLAYING waits for the next processed play and not
        // for the one seen here.
        m_iSubStep = PLAYING;
    }
    else if (m_iSubStep == PLAYING && m_kEvents.bPlayProcessed)
    {
        StartLesson(LESSON_FREE_HANDLER, true, LINING_UP);
    }
}
