// Practice mode: thirteen scripted lessons played on an ordinary match, with the user on the away team.
// It exists in every match, because the rest of the game reads its rules and reports events to it; outside
// practice the rules keep their defaults, which are those of a real match.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FootballPlay;
class PracticeScript;

/// The lessons, course by course.
enum Lesson : int
{
    LESSON_FOLLOW_BONE,
    LESSON_TRICKS,
    LESSON_EXPLORE,

    LESSON_THROW,
    LESSON_PLAYS,
    LESSON_FREE_TOSS,

    LESSON_DOWNS,
    LESSON_KICKS,
    LESSON_DEFENSE,
    LESSON_FREE_PLAY,

    LESSON_HANDLER,
    LESSON_FREE_HANDLER,
    LESSON_FULL_PRACTICE
};

/// What the running lesson changes about the game.
struct PracticeRules
{
    /// The defense stands aside and lets the user be; the camera leaves it out of its framing.
    bool bNoDefense = false;

    // What the players may do.
    bool bInputLock = false;    ///< No quarterback starts the cadence.
    bool bLessonTeam = false;   ///< The computer plays the user's quarterback.
    bool bMoveLock = false;     ///< The user's quarterback stands still.
    bool bNoUserSwitch = false; ///< The user keeps his dog.
    /// Throwing drills: the computer quarterback waits, and in drill A throws at the user's second bark.
    bool bDrillA = false;
    bool bDrillB = false;
    bool bPerfectThrows = false;
    bool bForbidInterception = false;
    bool bQuarterbackPause = false; ///< He does not start running when he is late.
    bool bCatchTime = false;        ///< No pause and effect when he does.
    bool bCarrierImmune = false;
    bool bNoFriendlyHits = false;

    // Play selection.
    bool bRunLock = false;
    bool bPassLock = false;
    bool bKickLock = false;  ///< Also keeps the computer from punting.
    bool bFixedPlay = false; ///< Only the middle play can be chosen.
    /// The user's team runs the lesson's play again without being asked.
    bool bForcedPlayPending = false;
    bool bForcedPlayOnce = false;

    // Downs and scoring.
    bool bCountDowns = true;
    bool bClockHold = false;
    bool bKeepBallSpot = false;
    bool bKeepPossession = false;
    bool bPossessionChangeHold = false;
    bool bForbidConversion = false;
    bool bAskForConversion = false;
    bool bSkipKickoffOnce = false;
    bool bNoKickoffAfterSafety = false;
    bool bDrillEndsAtPlayEnd = false; ///< A touchdown ends the step instead of leading to a try.
    bool bSkipNextPlayEnd = false;    ///< The play that a new lesson cut short does not count.

    // What is shown.
    bool bPlayOverlaysShown = false;
    bool bCameraHold = false;    ///< The camera draws back to show the first-down line.
    bool bKickMeterLock = false; ///< The kick meter stays hidden.
    bool bOneTeam = false;       ///< The home team's portrait and score are hidden.
    bool bHideClock = false;
    bool bTwoBlankLines = false; ///< The text starts lower, clear of the play-select screen.
};

/// What the game reports to the lessons. Each latch stays set until a lesson clears it.
struct PracticeEvents
{
    bool bMenuShown = false; ///< the match opened with the practice menu
    bool bTouchdown = false;
    bool bStepEnded = false;
    bool bOutOfBounds = false;
    bool bPlayEnded = false;
    bool bPlayProcessed = false;
    bool bFirstDownReached = false;
    bool bCategoryChosen = false;
    bool bBark = false;
    bool bJukeLeft = false;
    bool bJukeRight = false;
    bool bRunningJump = false;
    bool bWalked = false;
    bool bFumble = false;
    bool bIncompletion = false;
    int iFumbles = 0;
    int iIncompletions = 0;
    /// The first-down line as it stood before the last play; negative when not given.
    float fFirstDownLine = -1.0f;
};

/// How a practice text asks to be answered.
enum class PracticePrompt
{
    Note,        ///< Shown while playing.
    Instruction, ///< A gesture is awaited.
    Popup,       ///< Ends with a click.
    CompactPopup ///< The same, with the click prompt right under the text.
};

/// One practice text, ready for the screen.
struct PracticeMessage
{
    static constexpr int NUM_LINES = 7;

    std::array<std::string, NUM_LINES> akLines;
    PracticePrompt ePrompt = PracticePrompt::Note;
    /// The help icons to show beside it.
    std::vector<int> kIcons;
};

class Practice
{
public:
    static constexpr int NUM_LESSONS = 13;
    static constexpr int NUM_COURSES = 4;
    static constexpr int NUM_SITUATIONS = 95;
    /// The lines a situation could hold; only the first is written.
    static constexpr int TEXT_SLOTS = 4;

    /// The practice driver, created on first use.
    static Practice* GetInstance();
    static bool Exists();
    /// Deletes it when the match ends.
    static void DestroyInstance();

    Practice();
    ~Practice();

    /// One frame of a practice match.
    void Update(float fStep);
    /// Starts a lesson.
    void ShowMessage(int iLesson, bool bResetScore, bool bPlaceBall);

    PracticeRules& GetRules() { return m_kRules; }
    PracticeEvents& GetEvents() { return m_kEvents; }
    /// Latches the end of a play, unless a new lesson cut it short.
    void OnPlayEnded();
    /// A play that a new lesson cut short uses no down; after it the lesson's own rule holds again.
    void RestoreDownCounting();

    int GetCurrentLesson() const { return m_iLesson; }
    /// The play that the lesson forces on the user's team, or none.
    FootballPlay* GetLessonPlay() const { return m_pkLessonPlay; }
    /// Gives the user's team a play when a lesson starts during play selection, and returns it.
    FootballPlay* SelectOpponentPlay();

    /// The text to show now; 0 for none.
    int GetSituation() const { return m_iSituation; }
    static int GetPracticeMessageCount(int eSit);
    static PracticeMessage GetPracticeMessage(int eSit, int iMessageIndex);

    static bool IsCourseCompleted(int iCourse);
    static bool IsCourseAvailable(int iCourse);
    /// Marks a lesson as done, with a fanfare for the last one of a course.
    static void MarkProgress(int iLesson);

private:
    friend class PracticeScript;

    struct LessonStart
    {
        int iLesson = 0;
        bool bResetScore = false;
        bool bPlaceBall = false;
    };

    /// Takes the menu away and lets the match run.
    void LetMatchRun();
    /// The free lessons open paused; every other lesson lets the match run.
    void PauseForLesson(int iLesson);
    void ResetDrill(int iLesson);
    static void ResetMatch(bool bResetScore);
    /// True when the ball has to change sides for the lesson.
    bool ArrangePossession();
    /// The defense lesson is the one that the user plays without the ball.
    bool IsUserOnDefenseInLesson() const;
    void AbandonRunningPlay();
    void ChooseLessonPlay();
    void PrepareKickLesson();
    void PlaceBall(const LessonStart& kStart, bool bPossessionFlips);
    void PlaceFirstDownOverlayOnce();

    PracticeRules m_kRules;
    PracticeEvents m_kEvents;
    std::unique_ptr<PracticeScript> m_spScript;
    int m_iLesson = 0;
    int m_iSituation = 0;
    FootballPlay* m_pkLessonPlay = nullptr;
    std::optional<LessonStart> m_kPendingStart;
    bool m_bOverlayPlaced = false;
};
