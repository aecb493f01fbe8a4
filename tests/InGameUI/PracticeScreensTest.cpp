/*
 * Goes through practice mode by its screens: the menu of courses and lessons, the lesson text that
 * is typed out letter by letter, and the detours to quitting and the options. The fixture starts
 * the game and clicks its way to the course menu, where every test begins. What the menu offers
 * depends on progress kept in a singleton, and typing speed is measured by counting the letters on
 * the screen before and after some frames.
 */
#include "InGameUI/ScreenFixture.h"

#include "InGameUI/hud/HUD.h"
#include "InGameUI/screens/UIMenuScreen.h"
#include "InGameUI/screens/UIPracticeTextScreen.h"
#include "core/config/UI_OutputData.h"
#include "drive/harness/MenuView.h"
#include "match/Practice.h"

using namespace IGUI;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class PracticeScreens : public ScreenFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside StartGame only leaves that function, so the macro is needed to
        // stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(drive::WaitForMenus(*m_harness));
        ASSERT_TRUE(drive::ClickThrough(*m_harness, {"practice", "play"}));
        ASSERT_TRUE(WaitFor(SCREEN_PRACTICE_MENU, "PICK A COURSE:"));
    }

    static std::size_t CountTypedLetters()
    {
        std::size_t uiLetters = 0;
        for (const std::string& kLine : Read(SCREEN_PRACTICE_TEXT))
            uiLetters += kLine.size();
        return uiLetters;
    }

    // The text must not get shorter during these frames, as the difference is unsigned and would
    // wrap round.
    std::size_t CountLettersTypedIn(int iFrames)
    {
        const std::size_t uiBefore = CountTypedLetters();
        Step(iFrames);
        return CountTypedLetters() - uiBefore;
    }
};
} // namespace

TEST_F(PracticeScreens, TheMenuOffersWhatIsUnlockedAndSurvivesANoToQuitting)
{
    EXPECT_THAT(Buttons(SCREEN_PRACTICE_MENU), ElementsAre("Doggy Handling", "QUIT GAME", "OPTIONS"));
    PointAt(SCREEN_PRACTICE_MENU, "Doggy Handling");
    Shoot("practice courses");

    auto& kProgress = UI_OutputData::GetInstance().m_kPractice;
    // With lesson 0 completed and lesson 1 unlocked, the course lists two lessons.
    kProgress.m_abCompleted[0] = kProgress.m_abUnlocked[1] = true;
    // The pointer still rests on the course from PointAt, so this click opens it.
    ClickInPlace();
    EXPECT_THAT(Buttons(SCREEN_PRACTICE_MENU),
                ElementsAre("Doggy Handler", "Tricky Dog", "QUIT GAME", "OPTIONS"));
    Shoot("practice lessons");
    // Put back to the defaults, so that the progress doesn't reach other tests.
    kProgress = {};

    // BACK waits for a first lesson; the back trigger leads from the lessons to the courses.
    ClickInPlace(engine::MouseButton::Right);
    EXPECT_TRUE(Shows(SCREEN_PRACTICE_MENU, "PICK A COURSE:"));
    EXPECT_THAT(Buttons(SCREEN_PRACTICE_MENU), ElementsAre("Doggy Handling", "QUIT GAME", "OPTIONS"));
    Click(SCREEN_PRACTICE_MENU, "Doggy Handling");
    // The first right click leads from the lessons to the courses. The second finds the courses
    // already shown and must change nothing.
    for (int i = 0; i < 2; ++i)
    {
        ClickInPlace(engine::MouseButton::Right);
        EXPECT_TRUE(Shows(SCREEN_PRACTICE_MENU, "PICK A COURSE:"));
    }
    Click(SCREEN_PRACTICE_MENU, "QUIT GAME");
    Click(SCREEN_CONFIRMATION, "NO");
    EXPECT_TRUE(Shows(SCREEN_PRACTICE_MENU, "PICK A COURSE:"));
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_CONFIRMATION));
}

TEST_F(PracticeScreens, TheMenusWaysOutAreItsOwnAndNotThePauseMenus)
{
    UIScreen* pkMenu = Screens().GetScreen(SCREEN_PRACTICE_MENU);
    UIScreen* pkPauseMenu = Screens().GetScreen(SCREEN_PAUSE_MENU);
    for (const UIEventID eWayOut : {UIMenuScreen::EVENT_EXIT_GAME, UIMenuScreen::EVENT_OPTIONS})
    {
        // The data names the pause menu as the source. The practice menu's handlers still consume
        // the event, but report it and open nothing.
        UIEventHandleData kData(pkPauseMenu);
        EXPECT_TRUE((*pkMenu->GetEventHandleObj(eWayOut))(eWayOut, pkPauseMenu, kData));
    }
    // Gives a screen that was wrongly asked for the time to appear.
    Step(3);
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_CONFIRMATION));
    EXPECT_THAT(
        m_reports.Lines(),
        ElementsAre(AllOf(HasSubstr("\"pkScreen\""), HasSubstr("IGUI::UIEHOPracExitGame::operator()")),
                    AllOf(HasSubstr("\"pkScreen\""), HasSubstr("IGUI::UIEHOPracOptions::operator()"))));
    m_reports.Clear();
}

TEST_F(PracticeScreens, ALessonIsTypedFasterOnRequestAndNotAtAllUnderTheMenu)
{
    Click(SCREEN_PRACTICE_MENU, "Doggy Handling");
    Click(SCREEN_PRACTICE_MENU, "Doggy Handler");
    ASSERT_TRUE(WaitFor(SCREEN_PRACTICE_TEXT, "G"));
    // The normal speed is one letter a frame.
    EXPECT_EQ(CountLettersTypedIn(5), 5u);

    Hand().Hold(engine::MouseButton::Left, true);
    // Lets the held button take effect before the count begins.
    Step(2);
    // Four letters a frame while the button is held, with one letter of tolerance.
    EXPECT_NEAR(CountLettersTypedIn(5), 20.0, 1.0);
    Hand().ReleaseButtons();

    PressEscape();
    // Typing stands still while the menu covers the text, and goes on after BACK.
    EXPECT_EQ(CountLettersTypedIn(10), 0u);
    Click(SCREEN_PRACTICE_MENU, "BACK");
    EXPECT_TRUE(RunUntil([] { return !Screens().GetScreen<UIPracticeTextScreen>()->IsTyping(); }, 10.0f));
    EXPECT_TRUE(Shows(SCREEN_PRACTICE_TEXT, "screen!"));
    Shoot("practice text");
}

TEST_F(PracticeScreens, TheScoreboardComesBackAfterADetourThroughTheOptions)
{
    Click(SCREEN_PRACTICE_MENU, "Doggy Handling");
    Click(SCREEN_PRACTICE_MENU, "Doggy Handler");
    ASSERT_TRUE(WaitFor(SCREEN_PRACTICE_TEXT, "G"));
    PressEscape();
    Click(SCREEN_PRACTICE_MENU, "OPTIONS");
    ASSERT_TRUE(drive::ClickThrough(*m_harness, {"back"}));
    ASSERT_TRUE(WaitFor(SCREEN_PRACTICE_MENU, "PICK A COURSE:"));
    // The request to hide the scoreboard must outlast the trip to the options and end only when
    // BACK returns to the lesson.
    EXPECT_TRUE(HUD::GetInstance()->IsScoreboardHideRequested());

    Click(SCREEN_PRACTICE_MENU, "BACK");
    EXPECT_FALSE(HUD::GetInstance()->IsScoreboardHideRequested());
}
