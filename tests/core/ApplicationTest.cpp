// The application itself, on the built media.
#include "core/config/CharacterConfiguration.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "drive/harness/GameView.h"
#include "drive/runs/MatchRun.h"
#include "engine/base/Clock.h"
#include "input/InputManager.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdio>
#include <set>

namespace
{
// Wraps each test in one run of the application: SetUp() waits for the menus, and TearDown()
// demands 0 from Finish() and no reports at all. A test that expects a report therefore stands
// outside this fixture, as a plain TEST with a harness of its own.
class Application : public testing::Test
{
protected:
    // A fatal failure here skips the test's body, but TearDown() still runs.
    void SetUp() override { ASSERT_TRUE(drive::WaitForMenus(m_kHarness)); }

    void TearDown() override
    {
        // Finish() comes before the count, so that reports made while it runs are counted too.
        EXPECT_EQ(m_kHarness.Finish(), 0);
        EXPECT_EQ(m_kHarness.GetReportCount(), 0);
    }

    // The assertion returns from this helper alone: after a failed start the calling test is
    // marked as failed but goes on.
    void StartMatch()
    {
        ASSERT_TRUE(drive::StartMatch(m_kHarness, {.field = "GenericField", .hasPlayer = true}));
    }

    drive::Harness m_kHarness;
    // Bound from m_kHarness during construction, so it has to stay declared after it.
    PCVarnelApp& m_kApp = m_kHarness.GetApp();
};

TEST_F(Application, TakesThirtyFixedStepsASecondAndNoneWhilePaused)
{
    StartMatch();
    m_kHarness.Step();
    const float fGameStart = m_kApp.GetGameTime();
    const double dRealStart = engine::GetRealTime();
    m_kHarness.Step(60);
    // 60 steps of 1/30 s make 2 s, on the game's clock and on the real one alike.
    EXPECT_NEAR(m_kApp.GetGameTime() - fGameStart, 2.0f, 1e-4f);
    EXPECT_NEAR(engine::GetRealTime() - dRealStart, 2.0, 1e-4);

    engine::SleepUntil(engine::GetRealTime() + 5.0); // a slow machine does not take larger steps
    m_kHarness.Step();
    EXPECT_EQ(m_kApp.GetTimeStep(), 1.0f / 30.0f);

    m_kApp.SetPaused(true, true);
    m_kHarness.Step();
    // Read one step after the pause is set, so the test claims nothing about that first step.
    const float fPausedAt = m_kApp.GetGameTime();
    m_kHarness.Step(10);
    EXPECT_EQ(m_kApp.GetGameTime(), fPausedAt);

    // Two hours into a pause the real-time clock starts again, and the game time stands where it was.
    engine::SleepUntil(engine::GetRealTime() + 7200.0);
    m_kHarness.Step(2);
    // 7200 s have gone by, so a reading below 1 shows that the timer was started again.
    EXPECT_LT(m_kApp.ReadTimer(), 1.0);
    EXPECT_EQ(m_kApp.GetGameTime(), fPausedAt);
    m_kApp.SetPaused(false, false);
    m_kHarness.Step(2); // the first frame after a pause still takes the paused step
    EXPECT_NEAR(m_kApp.GetGameTime() - fPausedAt, 1.0f / 30.0f, 1e-4f);
}

TEST_F(Application, EveryFrameTakesTheShellsFrameRateBack)
{
    m_kApp.SetMaxFrameRate(1.0f);
    m_kHarness.Step(3);
    const double dRealStart = engine::GetRealTime();
    m_kHarness.Step(30);
    // 30 frames in 1 s are 30 a second. Had the limit of 1 set above lasted, they would have taken
    // 30 s.
    EXPECT_NEAR(engine::GetRealTime() - dRealStart, 1.0, 1e-3);
}

TEST_F(Application, SwitchesOnTheTwelfthFrameOfTheFade)
{
    const double dRealStart = engine::GetRealTime();
    m_kApp.StartFadeAndExit();
    for (int iFrame = 1; iFrame <= 11; ++iFrame)
    {
        m_kHarness.Step();
        EXPECT_FALSE(m_kApp.IsMatchCurrent());
        // Alpha grows by 1/11 a frame: about 0.09 on the first and 1.0 on the eleventh, while the
        // menus are still current. The switch follows one frame after the fade is full.
        EXPECT_FLOAT_EQ(m_kApp.GetFadeAlpha(), iFrame / 11.0f);
    }
    m_kHarness.Step();
    ASSERT_TRUE(m_kApp.IsMatchCurrent());
    EXPECT_FALSE(m_kApp.IsFading());
    EXPECT_GE(engine::GetRealTime() - dRealStart, 4.0); // the loading screen
    EXPECT_TRUE(drive::IsScreenShown(IGUI::SCREEN_HELP_TEXT));

    // The pause and the hold are set before the match is left, because the switch back has to
    // clear both. The one expectation below fails if any of the three states remains.
    m_kApp.SetPaused(true, true);
    m_kApp.SetWorldHold(true);
    m_kApp.StartFadeAndExit();
    m_kHarness.Step(12);
    EXPECT_FALSE(m_kApp.IsMatchCurrent() || m_kApp.IsPaused() || m_kApp.IsWorldHeld());
}

TEST_F(Application, TheMouseRaisesTriggersForTheFirstControllerOnly)
{
    StartMatch();
    InputManager& kInput = InputManager::GetInstance();
    drive::Hand& kHand = m_kHarness.GetHand();
    // The match's pointer is where the desktop's is, up to the window's edges.
    const Vec2 kWindow(m_kApp.GetWindow().GetSize());
    for (const engine::Point& kPixel : {engine::Point{0, 0}, engine::Point{256, 48}, engine::Point{768, 730}})
    {
        kHand.MoveToward(kPixel);
        m_kHarness.Step(3);
        const Vec2 kPointer = kInput.GetNormalizedPointer(0);
        EXPECT_NEAR(kPointer.x, kPixel.x / kWindow.x, 1e-6f) << kPixel.x << ", " << kPixel.y;
        EXPECT_NEAR(kPointer.y, kPixel.y / kWindow.y, 1e-6f) << kPixel.x << ", " << kPixel.y;
    }

    // Gets one character a frame, 'x' where the trigger was raised. The first -40 raises it, a
    // second one in a row does not, and after a frame at rest the next does again, hence ".x..x".
    std::string kJukes;
    for (const int iCounts : {0, -40, -40, 0, -40})
    {
        kHand.Move({iCounts, 0});
        m_kHarness.Step();
        kJukes += kInput.IsTriggered(0, PLAYER_IMPULSE_LEFT) ? 'x' : '.';
        EXPECT_EQ(std::ranges::count(kInput.GetTriggers(1), true, &InputManager::TriggerState::m_bRaised), 0);
    }
    EXPECT_EQ(kJukes, ".x..x");
    EXPECT_EQ(kInput.GetJoiningController(), NO_CONTROLLER);
}

TEST_F(Application, EveryControlSchemeAndSeasonGameHasItsFiles)
{
    ControlConfiguration kScheme;
    // No result is checked here: a problem with a file counts once it is reported, since
    // TearDown() allows no report.
    for (const char* pszFile : {"Mouse Pointer.xml", "IR Controls.xml", "Gesture Controls.xml"})
        kScheme.ReloadFile(pszFile);

    CharacterConfiguration kDog;
    kDog.LoadConfigFile("Boxer");
    UI_OutputData& kSettings = UI_OutputData::GetInstance();
    kSettings.m_eGameMode = GAME_MODE_SEASON;
    float fPreviousSpeed = 0.0f;
    // The setting itself is the loop counter, so LoadNerfs() runs with the number of the game in
    // question already in place.
    for (kSettings.m_iSeasonGameNumber = 1; kSettings.m_iSeasonGameNumber <= NUM_SEASON_GAMES;
         ++kSettings.m_iSeasonGameNumber)
    {
        TuningData::LoadNerfs();
        // A fresh copy for each game, because ApplyModifyData() changes it and the modifiers of
        // earlier games would pile up on a shared one.
        CharacterTuning kOpponent = kDog.m_kTuning;
        kOpponent.ApplyModifyData(*TuningData::GetInstance()->m_spDifficulty);
        kOpponent.ApplyModifyData(*TuningData::GetInstance()->m_spDifficultyMax);
        // Strictly greater, so two games of equal speed fail as well. Starting from 0, the first
        // game just needs a positive speed.
        EXPECT_GT(kOpponent.kSpeed.fRunningSpeed, fPreviousSpeed);
        fPreviousSpeed = kOpponent.kSpeed.fRunningSpeed;
    }
}

TEST(ApplicationFailure, AControlTypeThatNamesNoSchemeIsPlayedWithThePointer)
{
    // Declared before the harness, so it is listening when the application starts and is still
    // there when the harness is destroyed.
    ReportCapture kReports;
    drive::Harness kHarness;
    ASSERT_TRUE(drive::WaitForMenus(kHarness));
    kHarness.GetApp().SetPaused(true, false); // the menus have no input source to let the pointer go
    kHarness.GetApp().SetPaused(false, false);

    InputManager& kInput = InputManager::GetInstance();
    UI_OutputData& kSettings = UI_OutputData::GetInstance();
    // The settings are shared by the whole process, so the value is kept and put back below.
    const int iControlType = kSettings.m_iControlType;
    for (const int iType : {int{NUM_CONTROL_SCHEMES}, -1})
    {
        kSettings.m_iControlType = iType;
        kInput.Initialize();
        EXPECT_EQ(kInput.GetControlScheme(), CONTROL_SCHEME_POINTER) << iType;
        kInput.Terminate();
    }
    kSettings.m_iControlType = iControlType;
    // Two bad values but one report: -1 is told, while NUM_CONTROL_SCHEMES falls back to the
    // pointer in silence.
    EXPECT_EQ(kReports.Count("Invalid control config ID"), 1);
    EXPECT_EQ(kReports.Count("Invalid control config ID: -1"), 1);
    EXPECT_EQ(kHarness.Finish(), 0);
}

TEST(ApplicationFailure, AMatchThatCannotBeBuiltLeadsBackToTheMenus)
{
    ReportCapture kReports;
    drive::Harness kHarness;
    ASSERT_TRUE(drive::WaitForMenus(kHarness));
    UI_OutputData::GetInstance().m_iFieldID = FieldIDs::NUM_IDS;
    kHarness.GetApp().StartFadeAndExit();
    // The fade takes 12 of these steps, which leaves 18 for the failed match to give way to the
    // menus.
    EXPECT_TRUE(kHarness.Step(30));
    // Without this the next check would also pass if no switch had ever been tried.
    EXPECT_TRUE(kHarness.GetApp().HasSwitchedOnce());
    EXPECT_FALSE(kHarness.GetApp().IsMatchCurrent());
    EXPECT_FALSE(kHarness.GetApp().IsLoadingScreenUp()) << "the loading screen outlived its match";
    EXPECT_EQ(kHarness.Finish(), 0);
}

TEST(ApplicationCalendar, EverySeedOfAnUnattendedRunReadsAPlausibleDateOfItsOwn)
{
    ReportCapture kReports;
    // The start is not checked here, so an empty media folder will do; the calendar is all that
    // the test reads.
    const ScratchMedia kEmpty;
    std::set<std::int64_t> kMoments;
    for (const unsigned uiSeed : {0u, 1u, 32'343u, 3'298'083u, 4'294'967'295u})
    {
        drive::Harness kHarness({.seed = uiSeed, .mediaFolder = kEmpty.GetRoot()});
        const int iYear = engine::GetLocalTime().year;
        // 32-bit unsigned seconds counted from 1970 end in 2106, which gives these bounds.
        EXPECT_TRUE(iYear >= 1970 && iYear <= 2106) << uiSeed << " reads " << iYear;
        kMoments.insert(engine::GetCalendarSeconds());
        EXPECT_EQ(kHarness.Finish(), 0);
    }
    // The set drops duplicates, so a size of 5 means that no two seeds gave the same moment.
    EXPECT_EQ(kMoments.size(), 5u);
}

/// The pages of this process that hold nothing: resident anonymous memory that the heaps do not give out.
double GetResidentFreeMiB()
{
    constexpr double MIB = 1024.0 * 1024.0;
    long lAnonymousKiB = 0;
    if (std::FILE* pkFile = std::fopen("/proc/self/smaps_rollup", "r"))
    {
        char acLine[256];
        // A line that does not begin with "Anonymous:" fails at the literal and leaves the value
        // alone, so the whole file can go through the same call.
        while (std::fgets(acLine, sizeof(acLine), pkFile))
            std::sscanf(acLine, "Anonymous: %ld kB", &lAnonymousKiB);
        std::fclose(pkFile);
    }
    const struct mallinfo2 kHeaps = mallinfo2();
    // Anonymous memory in bytes, less what malloc has handed out from its arenas (uordblks) and by
    // mmap (hblkhd). With 204800 KiB anonymous and 190 MiB handed out, the result is 10.
    return (static_cast<double>(lAnonymousKiB) * 1024.0 -
            static_cast<double>(kHeaps.uordblks + kHeaps.hblkhd)) /
           MIB;
}

TEST(ApplicationMemory, AMatchKeepsNoPagesThatItsLoadingFreed)
{
    // In a program of its own, so that only this match's loading shapes the heaps.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, which answers by its exit code and its last line. At 3.2
    // MiB it prints "started 1, 3.2 MiB resident and free, at most 5: 1", and the pattern wants
    // that final 1. The 5 in the pattern is MOST_FREE_MIB as printed, so the two must be changed
    // together.
    EXPECT_EXIT(
        {
            constexpr double MOST_FREE_MIB = 5.0; // the heaps' tops, the threads' stacks and caches
            drive::Harness kHarness;
            const bool bStarted = drive::StartMatch(kHarness, {.field = "Hawaii"});
            const double dFree = GetResidentFreeMiB();
            std::fprintf(stderr, "started %d, %.1f MiB resident and free, at most %.0f: %d\n", bStarted,
                         dFree, MOST_FREE_MIB, dFree <= MOST_FREE_MIB);
            std::exit(bStarted && kHarness.Finish() == 0 && dFree <= MOST_FREE_MIB ? 0 : 1);
        },
        testing::ExitedWithCode(0), "at most 5: 1");
}

TEST(ApplicationFailure, StartUpFailsCleanlyWithoutItsMedia)
{
    ReportCapture kReports;
    const ScratchMedia kEmpty;
    for (const std::string& kFolder : {kEmpty.GetRoot(), kEmpty.GetRoot() + "nowhere/"})
    {
        drive::Harness kHarness({.mediaFolder = kFolder});
        EXPECT_FALSE(kHarness.IsStarted());
        EXPECT_EQ(kHarness.Finish(), 0);
    }
    // A folder that is not there fails where an empty one does: at the cursor file, which is not looked for
    // aloud.
    EXPECT_EQ(kReports.Count("Cursors.qtg"), 0);
    EXPECT_EQ(kReports.Count("Failed to create a cursor!"), 0);
    EXPECT_EQ(kReports.Count("QmGameShell::CreateShaderSystem (QmGameShell.cpp:"), 4);
    // These counts are totals over both folders: the error texture is missed once in each failed
    // start.
    EXPECT_EQ(kReports.Count("Unable to load the error texture file (QmGameShell/WhiteTexture.tga)"), 2);

    // A cursor file that is there and holds no picture is told.
    kReports.Clear();
    // Replaces the silent case of an absent cursor file with one that exists but does not decode,
    // which has to be reported.
    kEmpty.Write("QmGameShell/Cursors.qtg", "not a picture");
    drive::Harness kHarness({.mediaFolder = kEmpty.GetRoot()});
    EXPECT_FALSE(kHarness.IsStarted());
    EXPECT_EQ(kHarness.Finish(), 0);
    EXPECT_EQ(kReports.Count("QmGameShell::CreateCursor (QmGameShell.cpp:"), 1);
    EXPECT_EQ(kReports.Count("Failed to create a cursor!"), 1);
}
} // namespace
