// The player may close the window at any moment.
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/runs/MatchRun.h"

#include <gtest/gtest.h>

namespace
{
using drive::Harness;

// PostQuit only asks for the end; the next Step notices it and returns false. The reports are
// counted after Finish, so those of the teardown count too.
void ExpectACleanExit(Harness& harness)
{
    harness.GetApp().PostQuit();
    EXPECT_FALSE(harness.Step());
    EXPECT_EQ(harness.Finish(), 0) << "objects were leaked";
    EXPECT_EQ(harness.GetReportCount(), 0);
}

TEST(Closing, WhileTheMenusLoadTheirScenes)
{
    Harness harness;
    ASSERT_TRUE(drive::WaitForMenus(harness));
    ExpectACleanExit(harness);
}

TEST(Closing, DuringTheLoadingScreen)
{
    // Declared before the harness, whose callback refers to it.
    int loadingFrames = 0;
    Harness harness({.onLoadingFrame = [&loadingFrames]
                     {
                         ++loadingFrames;
                         GetApp()->PostQuit();
                     }});
    ASSERT_TRUE(drive::ClickThrough(harness, {"quickMatch", "play"}));
    // Ten seconds outlast the loading screen, so a false here comes from the quit that the
    // callback posted.
    EXPECT_FALSE(harness.Step(10 * drive::FRAMES_PER_SECOND));
    EXPECT_GE(loadingFrames, 4 * drive::FRAMES_PER_SECOND) << "the loading screen sits out its four seconds";
    ExpectACleanExit(harness);
}

TEST(Closing, DuringAPlayOrAFade)
{
    for (const bool fading : {false, true})
    {
        Harness harness;
        ASSERT_TRUE(drive::StartMatch(harness, {.field = "Coast"}));
        ASSERT_TRUE(harness.RunUntil(drive::IsPlayLive, 120.0f));
        ASSERT_TRUE(harness.Step(4 * drive::FRAMES_PER_SECOND));
        if (fading)
            harness.GetApp().StartFadeAndExit();
        // Six frames put the close into the middle of the fade; the check that the game still runs
        // shows that the fade has not ended it.
        ASSERT_TRUE(harness.Step(6));
        ExpectACleanExit(harness);
    }
}
} // namespace
