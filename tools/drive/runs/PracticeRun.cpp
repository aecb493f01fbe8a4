/*
 * Plays the practice lessons in the order of the table, or just the one asked for, and prints a
 * line for each that gets finished. RunPractice comes in through the title's menus and hands each
 * lesson to TakeLesson, which picks it in the practice menu unless it is already running.
 * PracticeUntil is the frame loop beneath TakeLesson and FollowOn: it lets the player act, steps
 * the game and watches for stalls. What is running or completed is read from the game's own state
 * each time, so nothing here has to be kept in step with it.
 */
#include "drive/runs/PracticeRun.h"

#include "Shell/Varnel_UI.h"
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/players/Pupil.h"
#include "drive/runs/Runs.h"
#include "match/Practice.h"

#include <cstdio>

namespace drive
{
namespace
{

constexpr float LONGEST_WAIT_SECONDS = 30.0f;
/// A lesson that is lost, such as the downs, is taken again.
constexpr int MOST_ATTEMPTS = 12;
// Fifteen minutes of game time, counted afresh for each attempt.
constexpr int LONGEST_ATTEMPT_FRAMES = 15 * 60 * FRAMES_PER_SECOND;
/// The menu takes no clicks in its first moments.
constexpr int MENU_OPENING_FRAMES = 15;

struct MenuEntry
{
    // Both labels are compared whole with the buttons' labels, so "Ball Toss" does not match "Ball
    // Toss Basics".
    const char* course;
    const char* name;
    bool freePlay = false;
};

/// By Lesson.
constexpr MenuEntry MENU[Practice::NUM_LESSONS] = {{"Doggy Handling", "Doggy Handler"},
                                                   {"Doggy Handling", "Tricky Dog"},
                                                   {"Doggy Handling", "Free Dog", true},
                                                   {"Ball Toss", "Ball Toss Basics"},
                                                   {"Ball Toss", "Ball Toss Plays"},
                                                   {"Ball Toss", "Free Play", true},
                                                   {"Play Time", "Let's Play!"},
                                                   {"Play Time", "Just For Kicks!"},
                                                   {"Play Time", "Defense"},
                                                   {"Play Time", "Practice Game", true},
                                                   {"Handler", "Movement"},
                                                   {"Handler", "Motion Play", true},
                                                   {"Handler", "Full Practice!", true}};

bool IsCompleted(int lesson)
{
    return UI_OutputData::GetInstance().m_kPractice.m_abCompleted[lesson];
}

// While the practice menu is shown the answer is no, even when the current lesson has this number.
bool IsRunning(int lesson)
{
    return !IsScreenShown(IGUI::SCREEN_PRACTICE_MENU) &&
           Practice::GetInstance()->GetCurrentLesson() == lesson;
}

bool IsOffered(std::string_view label)
{
    return std::ranges::count(FindButtons(IGUI::SCREEN_PRACTICE_MENU), label, &ScreenButton::label) > 0;
}

/// A lesson's last texts lead on to the next one of its course.
bool FollowOn(Harness& harness, Pupil& pupil, PlayLog& log, int lesson)
{
    // Each course in the table ends with free play, so beyond this line lesson + 1 is in the same
    // course and within the table.
    if (MENU[lesson].freePlay)
        return true;
    return PracticeUntil(harness, pupil, log,
                         [lesson] { return !IsRunning(lesson) || IsCompleted(lesson + 1); });
}

} // namespace

bool EnterPractice(Harness& harness, bool openAllLessons)
{
    if (!ClickThrough(harness, {"practice"}))
        return false;
    // Set before the click on play, so that the lessons are open by the time the practice menu
    // comes up.
    if (openAllLessons)
        GetApp()->GetFrontEnd()->GetSaveData().m_kPractice.m_abUnlocked.fill(true);
    return ClickThrough(harness, {"play"}) &&
           harness.RunUntil([] { return IsScreenShown(IGUI::SCREEN_PRACTICE_MENU); }, LONGEST_WAIT_SECONDS);
}

bool ChooseLesson(Harness& harness, int lesson)
{
    // The player may have left a button held down, which would get in the way of the clicks below.
    harness.GetHand().ReleaseButtons();
    const MenuEntry& entry = MENU[lesson];
    const auto click = [&](const char* label)
    { return ClickScreenButton(harness, IGUI::SCREEN_PRACTICE_MENU, label); };
    if (!PauseMatch(harness) || !harness.Step(MENU_OPENING_FRAMES))
        return false;
    // If the lesson is on show, its course is already open. Otherwise the course is clicked, after
    // BACK when another course is open: from the "Doggy Handling" lessons, "Ball Toss Plays" takes
    // BACK, "Ball Toss", then the lesson.
    if (!IsOffered(entry.name) && ((!IsOffered(entry.course) && !click("BACK")) || !click(entry.course)))
        return false;
    return click(entry.name);
}

bool PracticeUntil(Harness& harness, Player& player, PlayLog& log, const std::function<bool()>& condition)
{
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (int text = Practice::GetInstance()->GetSituation(); !condition();)
    {
        // Taken before the step, so that the end of the typing shows as a change and each text is
        // shot once, when it is complete. The shot comes before text is updated, and so bears the
        // number of the text that was being typed.
        const bool wasTyping = IsPracticeTextTyping();
        player.Act(harness.GetHand());
        if (!harness.Step() || !IsInMatch())
            return false;
        log.Observe();
        if (wasTyping && !IsPracticeTextTyping())
            harness.Shoot("Text " + std::to_string(text));

        if (const int now = Practice::GetInstance()->GetSituation(); std::exchange(text, now) != now)
            harness.NoteProgress();
        if (harness.IsStalled())
        {
            std::fprintf(stderr, "In lesson %d, at text %d\n", Practice::GetInstance()->GetCurrentLesson(),
                         text);
            PrintStall(harness);
            return false;
        }
    }
    return true;
}

bool TakeLesson(Harness& harness, Player& pupil, PlayLog& log, int lesson)
{
    for (int attempt = 1; attempt <= MOST_ATTEMPTS; ++attempt)
    {
        // FollowOn may have brought the game into this lesson already; then the menu is left
        // alone.
        if (!IsRunning(lesson) && !ChooseLesson(harness, lesson))
            return false;

        const int giveUpFrame = harness.GetFrameCount() + LONGEST_ATTEMPT_FRAMES;
        // Plays logged before this attempt do not count towards free play.
        const std::size_t playsBefore = log.GetPlays().size();
        const auto isDone = [&]
        {
            const auto isWhole = [](const PlayRecord& play) { return play.seconds > 0.0f; };
            return IsCompleted(lesson) &&
                   (!MENU[lesson].freePlay ||
                    std::any_of(log.GetPlays().begin() + playsBefore, log.GetPlays().end(), isWhole));
        };
        // Being done is tested first, since a finished lesson may also have stopped running by
        // then.
        if (!PracticeUntil(
                harness, pupil, log,
                [&] { return isDone() || !IsRunning(lesson) || harness.GetFrameCount() > giveUpFrame; }))
            return false;
        if (isDone())
            return true;
        // Still running but not done means that the time ran out, and no further attempt is made.
        // A lesson that ended by itself is chosen again.
        if (IsRunning(lesson))
            break;
    }
    std::fprintf(stderr, "\"%s\" was not finished\n", MENU[lesson].name);
    return false;
}

bool RunPractice(Harness& harness, const Arguments& arguments, PlayLog& log)
{
    // An absent lesson compares as less than any number, so it passes. Negative ones were refused
    // by ParseOption.
    if (arguments.lesson >= Practice::NUM_LESSONS)
    {
        std::fprintf(stderr, "The lessons are numbered 0 to %d\n", Practice::NUM_LESSONS - 1);
        return false;
    }
    if (!EnterPractice(harness, arguments.lesson.has_value()))
        return false;

    Pupil pupil(arguments.harness.seed);
    // With lesson 4 asked for, the loop runs from 4 to 4; with none, from 0 to the last.
    const int last = arguments.lesson.value_or(Practice::NUM_LESSONS - 1);
    for (int lesson = arguments.lesson.value_or(0); lesson <= last; ++lesson)
    {
        if (!TakeLesson(harness, pupil, log, lesson))
            return false;
        JsonObject().Add("lesson", lesson).Add("name", MENU[lesson].name).Print();
        if (!FollowOn(harness, pupil, log, lesson))
            return false;
    }
    harness.GetHand().ReleaseButtons();
    return LeaveMatch(harness) && harness.Step(FRAMES_PER_SECOND);
}

} // namespace drive
