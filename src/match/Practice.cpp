#include "match/Practice.h"

#include "InGameUI/screens/UIPlaySelectScreen.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/QmDebugSystem.h"
#include "match/FullPlaybook.h"
#include "match/MatchContext.h"
#include "match/practice/PracticeScript.h"
#include "match/practice/PracticeText.h"

#include <algorithm>

namespace
{
/// The ARF points that the kick lesson gives the user to kick for.
constexpr int KICK_LESSON_ARF = 12;

enum LessonRule : unsigned
{
    LESSON_TEAM = 0x1,
    INPUT_LOCK = 0x2,
    MOVE_LOCK = 0x4,
    NO_DEFENSE = 0x8,
    COUNT_DOWNS = 0x10,
    NO_CONVERSION = 0x20,
    /// Alone on the field, with nothing at stake.
    SOLO = NO_DEFENSE | NO_CONVERSION
};

struct LessonRecord
{
    bool Has(LessonRule eRule) const { return (uiRules & eRule) != 0; }

    PracticeStep eFirstStep;
    const char* pcPlay;
    unsigned uiRules;
};

/// By Lesson.
constexpr LessonRecord LESSONS[Practice::NUM_LESSONS] = {
    {STEP_MOVE_BONE, "Crossbones", SOLO | LESSON_TEAM | INPUT_LOCK},
    {STEP_TRICK_LOCK, "Crossbones", SOLO | LESSON_TEAM | INPUT_LOCK},
    {STEP_EXPLORE, "Crossbones", SOLO | LESSON_TEAM | INPUT_LOCK},
    {STEP_THROW, "Fetch!", SOLO | MOVE_LOCK},
    {STEP_CHOOSE_PASS, "Fetch!", SOLO | LESSON_TEAM | INPUT_LOCK | MOVE_LOCK},
    {STEP_FREE_TOSS, "", SOLO | MOVE_LOCK},
    {STEP_DOWNS, "Fetch!", COUNT_DOWNS | MOVE_LOCK},
    {STEP_KICK_FOR_ARF, "", COUNT_DOWNS},
    {STEP_DEFENSE, "", COUNT_DOWNS},
    {STEP_FREE_PLAY, "Fetch!", COUNT_DOWNS | MOVE_LOCK},
    {STEP_HANDLER, "Fetch!", SOLO | LESSON_TEAM | INPUT_LOCK},
    {STEP_FREE_HANDLER, "", SOLO | COUNT_DOWNS},
    {STEP_FULL_PRACTICE, "Fetch!", COUNT_DOWNS},
};

/// A course's last lesson is free play, and is not required.
struct Course
{
    std::vector<Lesson> kRequired;
    /// Any of these, when unlocked, opens the course.
    std::vector<Lesson> kOpeners;
};

const Course COURSES[Practice::NUM_COURSES] = {
    {{LESSON_FOLLOW_BONE, LESSON_TRICKS}, {}},
    {{LESSON_THROW, LESSON_PLAYS}, {LESSON_EXPLORE, LESSON_THROW, LESSON_PLAYS}},
    {{LESSON_DOWNS, LESSON_KICKS, LESSON_DEFENSE}, {LESSON_DOWNS, LESSON_KICKS, LESSON_DEFENSE}},
    {{LESSON_HANDLER, LESSON_FREE_HANDLER}, {LESSON_HANDLER, LESSON_FREE_HANDLER}},
};

/// Yards from the south end line.
struct BallSpot
{
    float fBall;
    float fFirstDownLine;
};

/// Where a lesson starts for an offense that attacks north, or south.
BallSpot GetBallSpot(int iLesson, bool bNorth)
{
    constexpr BallSpot NORTH_FROM_AFAR{30.0f, 40.0f};
    constexpr BallSpot NORTH_FROM_NEAR{90.0f, 100.0f};
    constexpr BallSpot SOUTH_FROM_AFAR{90.0f, 80.0f};
    constexpr BallSpot SOUTH_FROM_NEAR{30.0f, 20.0f};
    switch (iLesson)
    {
    case LESSON_KICKS:
        return bNorth ? NORTH_FROM_NEAR : SOUTH_FROM_NEAR;
    case LESSON_DEFENSE:
        // The line to gain lies behind the ball, so that the drive opens with a first down.
        return bNorth ? SOUTH_FROM_NEAR : NORTH_FROM_NEAR;
    case LESSON_DOWNS:
        return bNorth ? NORTH_FROM_AFAR : SOUTH_FROM_NEAR;
    default:
        return bNorth ? NORTH_FROM_AFAR : SOUTH_FROM_AFAR;
    }
}

bool IsMenuOpen()
{
    using namespace IGUI;
    return std::ranges::any_of(std::array{SCREEN_PRACTICE_MENU, SCREEN_OPTIONS, SCREEN_CONFIRMATION,
                                          SCREEN_JOIN_GAME, SCREEN_REJOIN_GAME, SCREEN_JOIN_OPTIONS},
                               [](UIScreenID eScreen) { return TheScreens().IsScreenShown(eScreen); });
}

FootballPlay* FindUserPlay(bool bDefense, const char* pcName)
{
    FullPlaybook& kPlaybook = *FullPlaybook::GetInstance();
    return (bDefense ? kPlaybook.GetDefense(SIDE_AWAY) : kPlaybook.GetOffense(SIDE_AWAY)).FindPlay(pcName);
}

std::unique_ptr<Practice> s_spInstance;
} // namespace

Practice* Practice::GetInstance()
{
    if (!s_spInstance)
    {
        s_spInstance = std::make_unique<Practice>();
        ManagerLog::NoteMade("Practice");
    }
    return s_spInstance.get();
}

bool Practice::Exists()
{
    return s_spInstance != nullptr;
}

void Practice::DestroyInstance()
{
    s_spInstance.reset();
}

Practice::Practice() : m_spScript(std::make_unique<PracticeScript>(*this)) {}

Practice::~Practice() = default;

void Practice::Update(float fStep)
{
    if (IsMenuOpen())
        return;
    if (m_kPendingStart)
        return ShowMessage(m_kPendingStart->iLesson, m_kPendingStart->bResetScore,
                           m_kPendingStart->bPlaceBall);
    m_spScript->Update(fStep);
}

void Practice::PlaceFirstDownOverlayOnce()
{
    const GameStateManager& kMatch = TheMatch();
    const bool bWasPlaced = std::exchange(m_bOverlayPlaced, kMatch.GetState() != MatchState::PlaySelect);
    if (bWasPlaced || !m_bOverlayPlaced)
        return;
    m_kEvents.fFirstDownLine = NO_OVERLAY;
    const bool bNoLineToGain = kMatch.IsConversionTry() || kMatch.IsKickoffPending();
    TheField().SetFirstDownOverlayPosition(bNoLineToGain ? NO_OVERLAY : kMatch.GetFirstDownLine());
}

void Practice::ShowMessage(int iLesson, bool bResetScore, bool bPlaceBall)
{
    const LessonStart kStart{iLesson, bResetScore, bPlaceBall};
    const bool bWasPending = std::exchange(m_kPendingStart, std::nullopt).has_value();

    // The only way out of play selection is into a play, which the lesson then cuts short.
    if (!bWasPending && TheScreens().IsScreenShown(IGUI::SCREEN_PLAY_SELECT))
    {
        TheScreens().GetScreen<IGUI::UIPlaySelectScreen>()->AutoSelectPracticePlay();
        m_kPendingStart = kStart;
    }
    if (m_kPendingStart)
        return LetMatchRun();
    if (!bWasPending)
        PauseForLesson(iLesson);
    TheScreens().HideScreen(IGUI::SCREEN_PRACTICE_MENU);

    ResetDrill(iLesson);
    m_spScript->Start(LESSONS[iLesson].eFirstStep);
    ResetMatch(bResetScore);
    const bool bPossessionFlips = ArrangePossession();
    ChooseLessonPlay();
    if (TheMatch().GetState() == MatchState::PlayInProgress)
        AbandonRunningPlay();
    PlaceBall(kStart, bPossessionFlips);

    TheMatch().RemovePlayResult(RESULT_TOUCHDOWN);
    if (iLesson == LESSON_KICKS)
        PrepareKickLesson();
    if (TheScreens().IsScreenShown(IGUI::SCREEN_ARF_BONUS))
        TheScreens().HideScreen(IGUI::SCREEN_ARF_BONUS);
}

void Practice::LetMatchRun()
{
    PracticeScript::Resume();
    GetApp()->SetWorldHold(false);
    TheScreens().HideScreen(IGUI::SCREEN_PRACTICE_MENU);
}

void Practice::PauseForLesson(int iLesson)
{
    // The free lessons open on a text over a still match. A hold that the last lesson left on would keep
    // the match still after the text is gone, so it never outlives its lesson.
    const bool bOpensOnText = iLesson == LESSON_FREE_TOSS || iLesson == LESSON_FREE_HANDLER;
    GetApp()->SetWorldHold(false);
    if (bOpensOnText)
        PracticeScript::Pause();
    else
        PracticeScript::Resume();
}

void Practice::ResetDrill(int iLesson)
{
    m_iLesson = iLesson;
    m_iSituation = SAY_NOTHING;
    m_kEvents = {.iFumbles = m_kEvents.iFumbles, .iIncompletions = m_kEvents.iIncompletions};

    // Before the lock is set for this lesson, so the last lesson's lock still holds.
    TheHUD().ShowKickMeter(iLesson == LESSON_KICKS);

    const LessonRecord& kLesson = LESSONS[iLesson];
    const bool bDrill = iLesson != LESSON_FREE_PLAY && iLesson != LESSON_FULL_PRACTICE;
    // All of them, so that no drill of an earlier lesson carries its quarterback's clock into free play.
    const bool bKeepBallSpot = m_kRules.bKeepBallSpot;
    m_kRules = {};
    // Unless the lesson places it, the ball stays where it lies.
    m_kRules.bKeepBallSpot = bKeepBallSpot;
    TheWorld().SetPracticeStarted();
    m_kRules.bNoDefense = kLesson.Has(NO_DEFENSE);
    m_kRules.bInputLock = kLesson.Has(INPUT_LOCK);
    m_kRules.bLessonTeam = kLesson.Has(LESSON_TEAM);
    m_kRules.bMoveLock = kLesson.Has(MOVE_LOCK);
    m_kRules.bCountDowns = kLesson.Has(COUNT_DOWNS);
    m_kRules.bForbidConversion = kLesson.Has(NO_CONVERSION);
    m_kRules.bNoUserSwitch = iLesson < LESSON_FREE_TOSS;
    m_kRules.bHideClock = iLesson < LESSON_DOWNS;
    m_kRules.bKickLock = iLesson == LESSON_DOWNS;
    // Set, it hides the meter: held the other way, it would vanish as the kick lesson asks for a click on it.
    m_kRules.bSkipKickoffOnce = m_kRules.bNoKickoffAfterSafety = m_kRules.bKickMeterLock = bDrill;
    m_kRules.bPerfectThrows = m_kRules.bForbidInterception = m_kRules.bNoFriendlyHits = true;
    m_kRules.bClockHold = m_kRules.bKeepPossession = m_kRules.bDrillEndsAtPlayEnd = true;
}

void Practice::ResetMatch(bool bResetScore)
{
    TheMatch().SetDown(0);
    TheMatch().SetConversionTry(false);
    TheWorld().GetHomeTeam()->SetOverlaysVisible(false);
    TheWorld().GetAwayTeam()->SetOverlaysVisible(false);
    if (!bResetScore)
        return;
    TheScore().SetScore(SIDE_HOME, 0);
    TheScore().SetScore(SIDE_AWAY, 0);
    TheScore().SetArfBonus(ScoreManager::BASE_ARF_BONUS);
    TheScore().ResetQuarterClock();
}

bool Practice::ArrangePossession()
{
    GameStateManager& kMatch = TheMatch();
    kMatch.RemovePlayResult(RESULT_POSSESSION_CHANGE);
    if (PracticeScript::GetUserTeam().IsOnDefense() == IsUserOnDefenseInLesson())
        return false;

    kMatch.AddPlayResult(RESULT_POSSESSION_CHANGE);
    if (kMatch.GetState() == MatchState::CoinFlip)
        kMatch.RequestState(MatchState::PlayOver);
    return true;
}

bool Practice::IsUserOnDefenseInLesson() const
{
    return m_iLesson == LESSON_DEFENSE;
}

void Practice::ChooseLessonPlay()
{
    m_pkLessonPlay = FindUserPlay(IsUserOnDefenseInLesson(), LESSONS[m_iLesson].pcPlay);
    PracticeScript::GetUserTeam().SetChosenPlay(m_pkLessonPlay);
}

void Practice::AbandonRunningPlay()
{
    PracticeScript::CutPlayShort();
    // A play handed over earlier in this frame has had its end, which the new lesson has just forgotten;
    // skipping one more end would swallow the end of the next play, which the lesson waits for.
    m_kRules.bSkipNextPlayEnd = TheMatch().GetRequestedState() != MatchState::PlayOver;
    m_kRules.bCountDowns = false;

    // The kick and defense lessons ask the user to choose; a forced play would replace his kick, and the kick
    // lesson would wait for it for ever.
    m_kRules.bForcedPlayPending = m_iLesson != LESSON_KICKS && m_iLesson != LESSON_DEFENSE;
    if (m_kRules.bForcedPlayPending && !m_pkLessonPlay)
        m_pkLessonPlay =
            IsUserOnDefenseInLesson() ? FindUserPlay(true, "Short Pass") : FindUserPlay(false, "Fetch!");
}

void Practice::PlaceBall(const LessonStart& kStart, bool bPossessionFlips)
{
    GameStateManager& kMatch = TheMatch();
    if (kStart.iLesson != LESSON_EXPLORE || kStart.bPlaceBall)
    {
        const bool bNorth = (kMatch.GetAttackDirection() == DIRECTION_SOUTH) == bPossessionFlips;
        const BallSpot kSpot = GetBallSpot(kStart.iLesson, bNorth);
        kMatch.SetLineOfScrimmage({MIDFIELD_LATERAL, kSpot.fBall});
        kMatch.SetFirstDownLine(kSpot.fFirstDownLine);
        m_kRules.bKeepBallSpot = kStart.iLesson != LESSON_DEFENSE;
    }
    TheField().SetFirstDownOverlayPosition(kMatch.GetFirstDownLine());
}

void Practice::PrepareKickLesson()
{
    // As if the user had just scored, with a fine run behind him.
    TheMatch().AddPlayResult(RESULT_TOUCHDOWN);
    TheScore().SetArfBonus(TheScore().GetArfBonus() + KICK_LESSON_ARF);
    TheField().SetFirstDownOverlayPosition(NO_OVERLAY);
    m_kRules.bAskForConversion = true;
    m_kRules.bFixedPlay = m_kRules.bRunLock = m_kRules.bPassLock = m_kRules.bTwoBlankLines = true;
}

void Practice::OnPlayEnded()
{
    if (!std::exchange(m_kRules.bSkipNextPlayEnd, false))
        m_kEvents.bPlayEnded = true;
}

void Practice::RestoreDownCounting()
{
    m_kRules.bCountDowns = LESSONS[m_iLesson].Has(COUNT_DOWNS);
}

FootballPlay* Practice::SelectOpponentPlay()
{
    TeamManager& kTeam = PracticeScript::GetUserTeam();
    kTeam.SetChosenPlay(kTeam.IsOnDefense() ? FindUserPlay(true, "Dog Wall") : FindUserPlay(false, "Fetch!"));
    return kTeam.GetChosenPlay();
}

bool Practice::IsCourseCompleted(int iCourse)
{
    return std::ranges::all_of(COURSES[iCourse].kRequired, [](Lesson eLesson)
                               { return TheSettings().m_kPractice.m_abCompleted[eLesson]; });
}

bool Practice::IsCourseAvailable(int iCourse)
{
    const std::vector<Lesson>& kOpeners = COURSES[iCourse].kOpeners;
    return kOpeners.empty() ||
           std::ranges::any_of(kOpeners, [](Lesson eLesson)
                               { return TheSettings().m_kPractice.m_abUnlocked[eLesson]; });
}

void Practice::MarkProgress(int iLesson)
{
    TheSettings().m_kPractice.m_abCompleted.at(iLesson) = true;
    if (std::ranges::any_of(COURSES,
                            [iLesson](const Course& kCourse) { return kCourse.kRequired.back() == iLesson; }))
        TheSound().PostEvent("Play_RandomEnd");
}

int Practice::GetPracticeMessageCount(int eSit)
{
    // A situation beyond the table would read past its end: it has no lines to show.
    return eSit >= 0 && eSit < NUM_PRACTICE_TEXTS ? 1 : 0;
}

PracticeMessage Practice::GetPracticeMessage(int eSit, int iMessageIndex)
{
    QM_ASSERT(iMessageIndex < GetPracticeMessageCount(eSit));
    // A line outside a situation's four slots, or of a situation beyond the table, would read past its end.
    if (GetPracticeMessageCount(eSit) == 0 || iMessageIndex < 0 || iMessageIndex >= TEXT_SLOTS)
        return {};
    PracticeMessage kMessage =
        ComposePracticeText(static_cast<PracticeText>(eSit), PracticeScript::GetUserController());
    // Each situation's text sits in its first slot; the slots after it are empty.
    if (iMessageIndex >= GetPracticeMessageCount(eSit))
        kMessage.akLines = {};
    return kMessage;
}
