// The lessons of practice mode, step by step. A step is a small sequence of sub-steps; each waits for a
// click, a timer, a gesture or an event of the game, and then shows the next text, pauses or resumes, or
// moves on.
#pragma once

#include "core/framework/Types.h"
#include "input/InputTriggers.h"
#include "match/Practice.h"
#include "match/practice/PracticeText.h"

class TeamManager;

enum PracticeStep : int
{
    STEP_NONE,
    STEP_MOVE_BONE,
    STEP_FOLLOW_BONE,
    STEP_TRICK_LOCK,
    STEP_TRICK_MOVES,
    STEP_EXPLORE,
    STEP_THROW,
    STEP_CHOOSE_PASS,
    STEP_RECEIVER_PATHS,
    STEP_CATCH_POINTS,
    STEP_CHOOSE_RUN,
    STEP_RUN_PLAY,
    STEP_FREE_TOSS,
    STEP_DOWNS,
    STEP_KICK_FOR_ARF,
    STEP_KICKOFF,
    STEP_KICKOFF_METER,
    STEP_DEFENSE,
    STEP_FREE_PLAY,
    STEP_HANDLER,
    STEP_FREE_HANDLER,
    STEP_FULL_PRACTICE,
    NUM_PRACTICE_STEPS
};

class PracticeScript
{
public:
    /// The team that the user plays, and his controller.
    static TeamManager& GetUserTeam();
    static int GetUserController();
    /// Stops the match for a text, with the sound going on; and lets it run again.
    static void Pause();
    static void Resume();
    /// Declares the ball dead and hands the play over at once, with no celebration.
    static void CutPlayShort();

    explicit PracticeScript(Practice& kPractice);

    /// Forgets the lesson so far, and begins another at its first step, from the sub-step asked for last.
    void Start(PracticeStep eFirstStep);
    void SetStep(PracticeStep eStep) { m_eRequestedStep = eStep; }
    void Update(float fStep);

private:
    /// What the running lesson has said and seen. A new lesson starts with none of it.
    struct Memory
    {
        /// How many texts each watcher has shown.
        int iTouchdownTexts = 0;
        bool bMishapShown = false;
        bool bIncompleteSeen = false;
        bool bBarkShown = false;
        bool bTooLateShown = false;
        /// While set, a receiver's bark gets no text; the throwing lesson clears it as its play begins.
        bool bBarkTextHeld = false;
        bool bHoldReminderShown = false;
        bool bMissedThrowShown = false;
        bool bFirstDownShown = false;

        bool bClickResumes = false;
        bool bClickInFieldResumes = false;
        bool bRestartOnResume = false;
        bool bDogIsRunning = false;
        bool bReceiverHadBall = false;
        /// A fumbled run play was over when the run lesson asks for another.
        bool bSkipSetPlayDead = false;
        /// The downs lesson has run on into the kickoff without the kick lesson; like the rest, it is
        /// forgotten when the defense lesson starts, which then always leads on to free play.
        bool bCameFromDowns = false;
    };

    /// A step's function runs every frame; it is told the first.
    using StepFunction = void (PracticeScript::*)(bool bEntered);

    // The script's vocabulary (PracticeScript.cpp).
    void Show(PracticeText eText);
    /// Shows a text and goes on to a sub-step; the second form pauses for it, the third resumes without one.
    void Say(PracticeText eText, int iNextSubStep);
    void PauseAndSay(PracticeText eText, int iNextSubStep);
    void ResumeInto(int iNextSubStep);
    /// Takes the text down and goes on with another step; a paused match stays paused.
    void GoOnWith(PracticeStep eStep);
    /// A lesson begun at a later sub-step may bring that sub-step's text along, shown once the lesson is on.
    void StartLesson(Lesson eLesson, bool bResetScore = true, int iSubStep = 0,
                     PracticeText eFirstText = SAY_NOTHING);
    bool IsTyping() const;
    static bool IsTriggered(InputTriggerID eTrigger);
    /// A click counts only once the whole text is there.
    bool Clicked() const;
    /// Runs a timer while the condition holds; true when it has run out.
    bool RunTimer(float& fTimer, bool bRunning = true) const;
    /// The same by the frame, for when the match stands still.
    static bool RunTimerWhileHeld(float& fTimer, bool bRunning = true);
    static void HoldWorld(bool bHold);
    static void RefreshUserControl();
    static void Unlock(std::initializer_list<Lesson> kLessons);
    static bool IsChoosingPlay();
    static bool IsQuarterbackHoldingBall();
    static bool IsUserCarrying();
    /// The play has ended short of a score: the defence has the ball, a pass fell, or the carrier is down or
    /// out.
    static bool IsRunOver();
    /// The last receiver has barked, and waited in vain.
    static bool IsTooLateToThrow(float fEarlierBy = 0.0f);
    void BeginSoloDrill();
    void ClearPlayEvents();
    void SpotBallForNextTry();

    // Doggie handling (PracticeHandling.cpp).
    void MoveBone(bool bEntered);
    void FollowBone(bool bEntered);
    void TrickLock(bool bEntered);
    void TrickMoves(bool bEntered);
    void Explore(bool bEntered);
    void StartComputerPass(int iNextSubStep);
    void WatchTouchdown();
    void WatchPlayEnd();
    /// The first lesson's watchers: the dog out of bounds, and a pass that falls before he has the ball.
    void WatchOutOfBounds();
    void WatchIncompletePass();
    /// Pauses for the text the first time; after that, true when it is clicked away.
    bool ShowMishap(PracticeText eText);

    // Ball toss (PracticeTossing.cpp).
    void Throw(bool bEntered);
    void WatchBark();
    /// The quarterback has waited for his receivers until he would run.
    void WatchThrow();
    void WatchAfterThrow();
    void AnswerThrowTexts();
    void PauseToRestart(PracticeText eText);
    void OpenPlaySelection(PracticeText eText, int iNextSubStep, bool bCutPlayShort = true);
    /// Opens the play selection and waits for a category to be chosen in it from now on.
    void AskForPlayCategory(PracticeText eText, int iNextSubStep, bool bCutPlayShort = true);
    /// Two sub-steps in a row: waits for a category, then holds its list still while the text is typed.
    void IntroducePlayList(PracticeText eText, bool bReading);
    void ChoosePass(bool bEntered);
    void ReceiverPaths(bool bEntered);
    void CatchPoints(bool bEntered);
    void JudgePassPlay();
    void WatchMissedThrow(int iNextSubStep);
    void ChooseRun(bool bEntered);
    void RunPlay(bool bEntered);
    void FreeToss(bool bEntered);

    // Playtime (PracticePlaytime.cpp).
    void Downs(bool bEntered);
    void AnswerDownsText();
    void BeginDown();
    void JudgeDown();
    void KickForArf(bool bEntered);
    void Kickoff(bool bEntered);
    void KickoffMeter(bool bEntered);
    void Defense(bool bEntered);
    void AnswerDefenseText();
    void JudgeDefense();
    void FreePlay(bool bEntered);

    // The handler (PracticeHandler.cpp).
    void Handler(bool bEntered);
    void AnswerHandlerText();
    void ExplainHandlerMove(size_t uiMove);
    void BeginHandlerExercise(int iSubStep);
    void UpdateHandlerMove();
    void FreeHandler(bool bEntered);

    Practice& m_kPractice;
    PracticeRules& m_kRules;
    PracticeEvents& m_kEvents;

    PracticeStep m_eStep = STEP_NONE;
    PracticeStep m_eRequestedStep = STEP_NONE;
    int m_iSubStep = 0;
    /// Where the next step that is picked up begins.
    int m_iFirstSubStep = 0;
    /// What the lesson that begins there shows first.
    PracticeText m_eFirstText = SAY_NOTHING;
    Memory m_kMemory;
    /// The text has changed in this frame, so the screen has not begun to type it.
    bool m_bTextIsNew = false;
    bool m_bUserTeamHadBall = false;
    /// Which of the handler's moves is being taught.
    size_t m_uiHandlerMove = 0;

    float m_fFrameStep = 0.0f;
    /// Seconds of doing the exercise that are still asked for.
    float m_fTaskTimer = 0.0f;
    /// Seconds until the next text; it runs by itself.
    float m_fDelayTimer = 0.0f;
    /// Seconds until a reminder.
    float m_fReminderTimer = 0.0f;
    Vec3 m_kLastPointer{0.0f};
};
