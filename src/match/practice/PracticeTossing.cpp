// The second course: throwing to a receiver, and choosing pass and run plays.
#include "characters/Character.h"
#include "input/InputManager.h"
#include "match/MatchContext.h"
#include "match/practice/PracticeScript.h"

namespace
{
constexpr float HIKE_TEXT_TIME = 1.5f;
/// How long an incomplete pass is left to sink in.
constexpr float INCOMPLETE_TEXT_DELAY = 4.0f;
constexpr float INCOMPLETE_TEXT_DELAY_AFTER_BARK = 2.0f;
constexpr float HOLD_REMINDER_TIME = 2.0f;
/// The lesson steps in just before the quarterback would start to run.
constexpr float BEFORE_HE_RUNS = 0.05f;
/// The bark's picture needs a moment to appear before the match is paused on it.
constexpr float BARK_PAUSE_DELAY = 0.15f;
constexpr float LINE_UP_TIME = 0.1f;

// A ball that nobody carries gives a null carrier and counts as false, as does a carrier of
// another character type. The pointer has to be tested before its type is asked for.
bool IsDogCarrying()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    return pkCarrier && pkCarrier->IsCharacterType(CharacterType::Dog);
}

// The pointer is normalized, so the field spans 0 to 1 on both axes. The comparisons are strict: a
// pointer resting exactly on an edge counts as outside.
bool IsPointerInField()
{
    const Vec2& kPointer =
        InputManager::GetInstance().GetNormalizedPointer(PracticeScript::GetUserController());
    return kPointer.x > 0.0f && kPointer.x < 1.0f && kPointer.y > 0.0f && kPointer.y < 1.0f;
}
} // namespace

// Waits for the cadence, shows the hike text, and then lets the watchers follow the play. The
// watchers run before the click is answered, so a text they put up is already known to
// AnswerThrowTexts in the same frame.
void PracticeScript::Throw(bool bEntered)
{
    enum
    {
        GET_READY,
        HIKE,
        PLAYING
    };
    if (bEntered)
    {
        Show(SAY_GET_READY);
        m_kRules.bInputLock = true;
        BeginSoloDrill();
    }

    const PlayState ePlay = ThePlay().GetState();
    switch (m_iSubStep)
    {
    case GET_READY:
        if (!IsTyping())
            m_kRules.bInputLock = false;
        if (ePlay >= PlayState::Cadence)
        {
            ClearPlayEvents();
            m_kEvents.bFumble = m_kEvents.bIncompletion = false;
            m_kMemory.bBarkTextHeld = false;
            m_fTaskTimer = HIKE_TEXT_TIME;
            Say(SAY_HIKE, HIKE);
        }
        break;
    case HIKE:
        WatchThrow();
        // A play that falls back before the cadence returns the lesson to its first text.
        // Otherwise the hike text stays for 1.5 seconds, counted only while the play is past the
        // cadence.
        if (ePlay < PlayState::Cadence)
        {
            Say(SAY_GET_READY, GET_READY);
        }
        else if (RunTimerWhileHeld(m_fTaskTimer, ePlay > PlayState::Cadence))
        {
            // The timer that held the hike text now becomes the delay after an incomplete pass: 4
            // seconds, cut to 2 by WatchBark once the bark text has been shown. It starts to run
            // only when an incompletion has been seen.
            m_fTaskTimer = INCOMPLETE_TEXT_DELAY;
            Say(SAY_NOTHING, PLAYING);
        }
        break;
    case PLAYING:
        WatchBark();
        WatchThrow();
        WatchAfterThrow();
        AnswerThrowTexts();
        if (m_kMemory.bDogIsRunning)
        {
            WatchTouchdown();
            WatchPlayEnd();
        }
        break;
    }
}

void PracticeScript::WatchBark()
{
    // The exchange stands last on purpose: short-circuiting means that the flag is used up only
    // when the other conditions hold, so a bark that comes while the text is held does not spend
    // the single showing.
    if (IsQuarterbackHoldingBall() && m_kEvents.bBark && !m_kMemory.bBarkTextHeld &&
        !std::exchange(m_kMemory.bBarkShown, true))
    {
        m_fTaskTimer = INCOMPLETE_TEXT_DELAY_AFTER_BARK;
        m_kEvents.bBark = false;
        m_kMemory.bClickResumes = true;
        Show(SAY_THROW);
    }
}

void PracticeScript::WatchThrow()
{
    // The two wordings alternate with the parity of the fumble count: 0 and 2 give SAY_TOO_LATE, 1
    // and 3 give SAY_TOO_LATE_AGAIN.
    if (IsQuarterbackHoldingBall() && IsTooLateToThrow(BEFORE_HE_RUNS) &&
        !(m_kEvents.bFumble && m_kEvents.bPlayEnded) && !std::exchange(m_kMemory.bTooLateShown, true))
        PauseToRestart(m_kEvents.iFumbles % 2 == 0 ? SAY_TOO_LATE : SAY_TOO_LATE_AGAIN);
}

void PracticeScript::WatchAfterThrow()
{
    m_kMemory.bIncompleteSeen |= m_kEvents.bIncompletion;
    if (m_kEvents.bIncompletion && m_kEvents.bPlayProcessed)
        PauseToRestart(m_kEvents.iIncompletions % 2 == 0 ? SAY_THREE_CHANCES : SAY_BARK_SIGNAL);
    if (m_kMemory.bIncompleteSeen && RunTimerWhileHeld(m_fTaskTimer))
        PauseToRestart(SAY_INCOMPLETE);

    // Refilled in every frame without the modifier, so the reminder comes only after the modifier
    // has been held for 2 seconds without a break while a dog runs with the ball.
    if (!IsTriggered(SPECIAL_MODIFIER))
        m_fReminderTimer = HOLD_REMINDER_TIME;
    if (!IsDogCarrying())
        return;
    if (!m_kMemory.bDogIsRunning)
    {
        Pause();
        m_kMemory.bClickInFieldResumes = true;
        m_kMemory.bClickResumes = false;
        Show(SAY_NICE_TOSS);
    }
    else if (RunTimer(m_fReminderTimer) && !std::exchange(m_kMemory.bHoldReminderShown, true))
    {
        Pause();
        m_kMemory.bClickResumes = true;
        Show(SAY_HOLD_REMINDER);
    }
}

void PracticeScript::PauseToRestart(PracticeText eText)
{
    Pause();
    m_kMemory.bClickResumes = m_kMemory.bRestartOnResume = true;
    Show(eText);
}

void PracticeScript::AnswerThrowTexts()
{
    if (!Clicked())
        return;
    // Resuming texts are answered before the catch text. Show's argument is worked out before the
    // text changes, so GetSituation() still names the text that was clicked away.
    if (std::exchange(m_kMemory.bClickResumes, false))
    {
        Resume();
        Show(m_kPractice.GetSituation() == SAY_HOLD_REMINDER ? SAY_EXPLORE_AFTER_CATCH : SAY_NOTHING);
        if (m_kMemory.bRestartOnResume)
            StartLesson(LESSON_THROW);
    }
    else if (IsPointerInField() && std::exchange(m_kMemory.bClickInFieldResumes, false))
    {
        Resume();
        m_fReminderTimer = HOLD_REMINDER_TIME;
        m_kMemory.bDogIsRunning = true;
        Show(SAY_RUN_AFTER_CATCH);
    }
}

void PracticeScript::OpenPlaySelection(PracticeText eText, int iNextSubStep, bool bCutPlayShort)
{
    if (bCutPlayShort)
        CutPlayShort();
    // The user is asked for a play: a lesson play still pending would be lined up at once, and the text would
    // wait for ever for the play list that it asks him to use.
    m_kRules.bForcedPlayPending = false;
    m_kRules.bTwoBlankLines = true;
    Say(eText, iNextSubStep);
}

void PracticeScript::AskForPlayCategory(PracticeText eText, int iNextSubStep, bool bCutPlayShort)
{
    // Forgets an earlier choice; otherwise IntroducePlayList would take it for the answer to this
    // text and move on at once.
    m_kEvents.bCategoryChosen = false;
    OpenPlaySelection(eText, iNextSubStep, bCutPlayShort);
}

void PracticeScript::ChoosePass(bool bEntered)
{
    enum
    {
        INTRO,
        EXPLAIN,
        CHOOSE_CATEGORY,
        READ_LIST,
        CHOOSE_PLAY
    };
    if (bEntered)
    {
        // After a fumble the introduction is skipped and the lesson goes straight to EXPLAIN. The
        // exchange also uses the fumble up, so that it does not count against the next attempt.
        if (std::exchange(m_kEvents.bFumble, false))
            Say(SAY_WATCH_FOR_BARKS, EXPLAIN);
        else
            Show(SAY_OFFENSE_INTRO);
        m_kRules.bLessonTeam = m_kRules.bForcedPlayOnce = m_kRules.bRunLock = m_kRules.bDrillB = true;
        m_kMemory.bMissedThrowShown = false;
        Unlock({LESSON_THROW, LESSON_PLAYS});
        BeginSoloDrill();
    }

    switch (m_iSubStep)
    {
    case INTRO:
        if (Clicked())
            Say(SAY_PASS_PLAY_INTRO, EXPLAIN);
        break;
    case EXPLAIN:
        if (Clicked())
        {
            AskForPlayCategory(SAY_SELECT_PASS, CHOOSE_CATEGORY);
            GetUserTeam().SetChosenPlay(nullptr);
        }
        break;
    case CHOOSE_CATEGORY:
    case READ_LIST:
        IntroducePlayList(SAY_PASS_PLAY_LIST, m_iSubStep == READ_LIST);
        break;
    case CHOOSE_PLAY:
        if (IsChoosingPlay())
            break;
        m_kRules.bInputLock = true;
        m_kRules.bTwoBlankLines = m_kRules.bRunLock = false;
        GoOnWith(STEP_RECEIVER_PATHS);
        break;
    }
}

// Moves on by adding one to the sub-step, so the caller's category, reading and play sub-steps
// must be consecutive: 2, 3, 4 in ChoosePass and 1, 2, 3 in ChooseRun.
void PracticeScript::IntroducePlayList(PracticeText eText, bool bReading)
{
    if (IsTyping())
        return;
    if (bReading)
    {
        Resume();
        ++m_iSubStep;
    }
    else if (m_kEvents.bCategoryChosen)
    {
        PauseAndSay(eText, m_iSubStep + 1);
    }
}

void PracticeScript::ReceiverPaths(bool bEntered)
{
    enum
    {
        EXPLAIN,
        AWAIT_BARK
    };
    if (bEntered)
    {
        Show(SAY_RECEIVER_PATHS);
        m_kRules.bPlayOverlaysShown = true;
    }

    if (m_iSubStep == EXPLAIN && Clicked())
    {
        m_fTaskTimer = BARK_PAUSE_DELAY;
        m_kRules.bInputLock = m_kEvents.bBark = false;
        Say(SAY_NOTHING, AWAIT_BARK);
    }
    else if (m_iSubStep == AWAIT_BARK && RunTimerWhileHeld(m_fTaskTimer, m_kEvents.bBark))
    {
        m_kRules.bInputLock = true;
        Pause();
        SetStep(STEP_CATCH_POINTS);
    }
}

namespace
{
enum CatchPointsSubStep
{
    FIRST_POINT,
    LATER_POINTS,
    PASSING,
    PASS_MISSED,
    PASS_INCOMPLETE,
    PASS_DONE
};
} // namespace

void PracticeScript::CatchPoints(bool bEntered)
{
    if (bEntered)
        Show(SAY_FIRST_CATCH_POINT);
    // Judged before the click test below, because a running play has to be watched in every frame,
    // not just in those with a click.
    if (m_iSubStep == PASSING)
        return JudgePassPlay();
    if (!Clicked())
        return;

    switch (m_iSubStep)
    {
    case FIRST_POINT:
        return Say(SAY_LATER_CATCH_POINTS, LATER_POINTS);
    case LATER_POINTS:
        // The user takes the quarterback over in the middle of the play. The lesson's play comes back with
        // the next play: handed to his team now, it would stand in for the play that his dogs are running.
        m_kEvents.bPlayProcessed = m_kEvents.bTouchdown = m_kMemory.bReceiverHadBall = false;
        m_kRules.bLessonTeam = false;
        m_kRules.bForcedPlayPending = true;
        RefreshUserControl();
        return ResumeInto(PASSING);
    case PASS_MISSED:
        return ResumeInto(PASSING);
    case PASS_INCOMPLETE:
        Resume();
        return GoOnWith(STEP_CHOOSE_PASS);
    case PASS_DONE:
        return GoOnWith(STEP_CHOOSE_RUN);
    }
}

void PracticeScript::JudgePassPlay()
{
    // Remembered during the play, because the ball may have no carrier any more when the play has
    // been processed; the catch still counts as a success then.
    if (IsDogCarrying() && GetCarrierSide() == SIDE_AWAY)
        m_kMemory.bReceiverHadBall = true;

    if (!m_kEvents.bPlayProcessed)
    {
        if (ThePlay().GetState() <= PlayState::PossessionToPassed)
            WatchMissedThrow(PASS_MISSED);
    }
    else if (m_kEvents.bFumble || m_kMemory.bMissedThrowShown)
        SetStep(STEP_CHOOSE_PASS);
    else if (TheWorld().GetBallCarrier() || m_kEvents.bTouchdown || m_kMemory.bReceiverHadBall)
        Say(SAY_ON_TO_RUN_PLAYS, PASS_DONE);
    else
        PauseAndSay(SAY_INCOMPLETE, PASS_INCOMPLETE);
}

void PracticeScript::WatchMissedThrow(int iNextSubStep)
{
    if (IsTooLateToThrow() && !std::exchange(m_kMemory.bMissedThrowShown, true))
        PauseAndSay(SAY_MISSED_THROWS, iNextSubStep);
}

void PracticeScript::ChooseRun(bool bEntered)
{
    enum
    {
        EXPLAIN,
        CHOOSE_CATEGORY,
        READ_LIST,
        CHOOSE_PLAY,
        LINE_UP
    };
    if (bEntered)
    {
        Show(std::exchange(m_kEvents.bFumble, false) ? SAY_WATCH_FOR_BARKS : SAY_RUN_PLAY_INTRO);
        m_kRules.bPassLock = m_kRules.bLessonTeam = m_kRules.bDrillB = true;
        m_kMemory.bMissedThrowShown = false;
    }

    switch (m_iSubStep)
    {
    case EXPLAIN:
        if (!Clicked())
            break;
        Resume();
        m_kRules.bLessonTeam = m_kRules.bInputLock = false;
        // After a fumbled run play the play is already over, so it is not cut short a second time.
        AskForPlayCategory(SAY_SELECT_RUN, CHOOSE_CATEGORY, !m_kMemory.bSkipSetPlayDead);
        break;
    case CHOOSE_CATEGORY:
    case READ_LIST:
        IntroducePlayList(SAY_RUN_PLAY_LIST, m_iSubStep == READ_LIST);
        break;
    case CHOOSE_PLAY:
        if (IsChoosingPlay())
            break;
        m_kRules.bInputLock = true;
        m_kRules.bTwoBlankLines = false;
        m_fDelayTimer = LINE_UP_TIME;
        ResumeInto(LINE_UP);
        break;
    case LINE_UP:
        // The exact comparison relies on the timer stopping at zero instead of running below it.
        if (m_fDelayTimer == 0.0f)
            SetStep(STEP_RUN_PLAY);
        break;
    }
}

void PracticeScript::RunPlay(bool bEntered)
{
    enum
    {
        READING,
        PLAYING
    };
    if (bEntered)
    {
        PauseAndSay(SAY_THROW_RUN_PLAY, READING);
        m_kEvents.bPlayProcessed = m_kRules.bInputLock = m_kRules.bRunLock = m_kRules.bPassLock = false;
        RefreshUserControl();
    }
    if (m_iSubStep == READING)
    {
        if (Clicked())
            ResumeInto(PLAYING);
        return;
    }

    // An incomplete pass is repeated like a fumble.
    m_kEvents.bFumble |= ThePlay().GetState() == PlayState::Incomplete;
    // The lock doubles as the verdict: if it is set when the play has been processed, the lesson
    // asks for another run play; if not, it is passed.
    m_kRules.bPassLock = m_kEvents.bFumble || m_kMemory.bMissedThrowShown;
    if (!m_kEvents.bPlayProcessed)
    {
        if (IsQuarterbackHoldingBall())
            WatchMissedThrow(READING);
    }
    else if (m_kRules.bPassLock)
    {
        m_kMemory.bSkipSetPlayDead |= m_kEvents.bFumble;
        m_kRules.bTwoBlankLines = true;
        Pause();
        SetStep(STEP_CHOOSE_RUN);
    }
    else
    {
        Practice::MarkProgress(LESSON_PLAYS);
        Unlock({LESSON_THROW, LESSON_PLAYS, LESSON_FREE_TOSS, LESSON_DOWNS});
        SetStep(STEP_FREE_TOSS);
    }
}

void PracticeScript::FreeToss(bool bEntered)
{
    enum
    {
        INTRO,
        PLAYING
    };
    if (bEntered)
    {
        Practice::MarkProgress(LESSON_FREE_TOSS);
        m_kRules.bLessonTeam = m_kRules.bRunLock = m_kRules.bPassLock = false;
        m_kRules.bPlayOverlaysShown = m_kRules.bKeepBallSpot = false;
        m_kRules.bForcedPlayOnce = m_kRules.bTwoBlankLines = m_kRules.bOneTeam = true;
        PauseAndSay(SAY_PLAYS_DONE, INTRO);
    }

    // Consuming the event spots the ball once for each ended try. One that ends during the
    // introduction stays noted until PLAYING begins.
    if (m_iSubStep == INTRO && Clicked())
        ResumeInto(PLAYING);
    else if (m_iSubStep == PLAYING && std::exchange(m_kEvents.bStepEnded, false))
        SpotBallForNextTry();
}
