// However a match ends, its teardown ends the managers that exist and makes none.
#include "Shell/Varnel_UI.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/ManagerLog.h"
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/players/Bot.h"
#include "drive/runs/MatchRun.h"
#include "drive/runs/PracticeRun.h"
#include "support/ReportCapture.h"
#include "world/effects/EffectManager.h"

#include <gmock/gmock.h>

namespace
{
constexpr float SHORT_QUARTER_MINUTES = 0.25f;
constexpr float LONGEST_WAIT_SECONDS = 30.0f;

// A null player means that nobody acts for the user's side, as in the quick match below.
bool PlayToTheEnd(drive::Harness& harness, drive::Player* player)
{
    drive::PlayLog log;
    return drive::PlayMatch(harness, player, log);
}

bool PlayQuickMatch(drive::Harness& harness)
{
    return drive::StartMatch(harness, {.quarterMinutes = SHORT_QUARTER_MINUTES}) &&
           PlayToTheEnd(harness, nullptr);
}

// Goes through the menus because a season takes no match setup. The quarter's length is therefore
// written into the save data, after the season is created and before play is clicked.
bool PlaySeasonMatch(drive::Harness& harness)
{
    if (!drive::WaitForMenus(harness) || !drive::ClickThrough(harness, {"season", "new"}))
        return false;
    harness.GetHand().Type("Rover");
    if (!drive::ClickThrough(harness, {"logo3", "create", "nextGame"}))
        return false;
    GetApp()->GetFrontEnd()->GetSaveData().m_fQuarterMinutes = SHORT_QUARTER_MINUTES;
    drive::Bot bot(1);
    return drive::ClickThrough(harness, {"play"}) &&
           harness.RunUntil(drive::IsInMatch, LONGEST_WAIT_SECONDS) && PlayToTheEnd(harness, &bot);
}

// The steps are chained, so the first that fails ends the way and the test reports it as not
// completed.
bool LeavePractice(drive::Harness& harness)
{
    return drive::WaitForMenus(harness) && drive::EnterPractice(harness, false) &&
           drive::ChooseLesson(harness, 0) && harness.Step(10 * drive::FRAMES_PER_SECOND) &&
           drive::LeaveMatch(harness);
}

bool LeaveDuringAPlay(drive::Harness& harness)
{
    return drive::StartMatch(harness, {}) && harness.RunUntil(drive::IsPlayLive, 120.0f) &&
           drive::LeaveMatch(harness);
}

bool CloseDuringAPlay(drive::Harness& harness)
{
    if (!drive::StartMatch(harness, {}) || !harness.RunUntil(drive::IsPlayLive, 120.0f))
        return false;
    harness.GetApp().PostQuit();
    return !harness.Step();
}

// Exists is asked first because the poll begins before the match has an EffectManager, and
// GetInstance is not to be called without one.
bool IsCoinInTheAir()
{
    return EffectManager::Exists() && EffectManager::GetInstance()->FindActiveEffect("CoinFlip");
}

bool CloseWhileTheCoinFlies(drive::Harness& harness)
{
    if (!drive::StartMatch(harness, {}) || !harness.RunUntil(IsCoinInTheAir, 120.0f))
        return false;
    harness.GetApp().PostQuit();
    return !harness.Step();
}

/// On a harness that quits at the first frame of the loading screen.
bool CloseWhileLoading(drive::Harness& harness)
{
    return drive::ClickThrough(harness, {"quickMatch", "play"}) &&
           !harness.Step(10 * drive::FRAMES_PER_SECOND);
}

// NUM_IDS is the count of the fields and names none of them, so no match can be built from it.
// Success means that the game still runs after 30 frames and is not in a match.
bool FailToBuild(drive::Harness& harness)
{
    if (!drive::WaitForMenus(harness))
        return false;
    UI_OutputData::GetInstance().m_iFieldID = FieldIDs::NUM_IDS;
    harness.GetApp().StartFadeAndExit();
    return harness.Step(30) && !drive::IsInMatch();
}

// Ends a match in eight ways and compares the manager log before and after each. The log's
// counters run on through the process, so differences are checked, not totals.
TEST(Ending, AMatchMakesNoManagerInItsTeardown)
{
    // bReports marks a way that is expected to report something, which skips the check for
    // silence. bQuitWhileLoading makes the loading callback post the quit.
    const struct
    {
        const char* pcWay;
        bool (*pfnEnd)(drive::Harness&);
        bool bReports = false;
        bool bQuitWhileLoading = false;
    } akWays[] = {{"a quick match played out", PlayQuickMatch},
                  {"a match of the season played out", PlaySeasonMatch},
                  {"practice left through its menu", LeavePractice},
                  {"a match left through the pause menu", LeaveDuringAPlay},
                  {"the window closed during a play", CloseDuringAPlay},
                  {"the window closed while the coin flies", CloseWhileTheCoinFlies},
                  {"the window closed during the loading screen", CloseWhileLoading, false, true},
                  {"a match that cannot be built", FailToBuild, true}};
    for (const auto& kWay : akWays)
    {
        SCOPED_TRACE(kWay.pcWay);
        const ReportCapture kReports;
        const ManagerLog::Counts kMadeBefore = ManagerLog::GetMadeWhileEnding();
        const int iEndingsBefore = ManagerLog::GetEndings();
        {
            // The callback is set for each way, and the void branch leaves the loading screen
            // alone unless the way wants to quit there.
            drive::Harness kHarness(
                {.onLoadingFrame = [&kWay] { kWay.bQuitWhileLoading ? GetApp()->PostQuit() : void(); }});
            ASSERT_TRUE(kWay.pfnEnd(kHarness));
            if (!kWay.bReports)
            {
                EXPECT_EQ(kHarness.GetReportCount(), 0);
            }
            // Required of the failed build as well: its reports are allowed, leaked objects are
            // not.
            EXPECT_EQ(kHarness.Finish(), 0) << "objects were leaked";
        }
        // Checked after the inner block, when the harness is destroyed. Exactly one ending is due,
        // even for the match that could not be built.
        EXPECT_EQ(ManagerLog::GetEndings(), iEndingsBefore + 1);
        // Equal counts mean that no manager was made while others were being ended.
        EXPECT_EQ(ManagerLog::GetMadeWhileEnding(), kMadeBefore);
    }
}
} // namespace
