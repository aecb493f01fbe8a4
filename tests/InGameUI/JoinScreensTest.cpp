/*
 * Plays the join, join options and rejoin screens with more than one controller. An input system
 * of the test's own wraps the mouse as controller 0 and makes up the data of the others. Plugging
 * changes its mask of connected controllers, and a press is queued; both take effect in the next
 * Update, so the fixture's helpers step the game after every change. Update also works out which
 * joined controllers are lost, and that brings up the rejoin screen. Tests begin at a down with a
 * pass called.
 */
#include "InGameUI/ScreenFixture.h"
#include "InGameUI/screens/UIJoinOptionsScreen.h"
#include "core/config/UI_OutputData.h"
#include "input/InputManager.h"
#include "input/WiiInputVocabulary.h"

using namespace IGUI;

namespace
{
/// The mouse, and further controllers that a test plugs in, points and presses.
class SeveralControllers : public InputSystem
{
public:
    // Holds a reference to the mouse's system, which must live on after InputManager is given this
    // one in its place.
    explicit SeveralControllers(InputSystem* pkMouse) : m_spMouse(pkMouse)
    {
        // The joined mask is carried over, so that whoever was playing with the mouse still counts
        // as joined after the swap.
        m_uiJoinedControllers = pkMouse->m_uiJoinedControllers;
    }

    bool Initialize() override { return true; }
    void Reset() override { m_spMouse->Reset(); }
    void Shutdown() override { m_spMouse->Shutdown(); }
    bool IsConnected(int iController) const override
    {
        return (m_uiConnected & ControllerBit(iController)) != 0;
    }

    // Slot 0 is a copy of the mouse's buffer, while the loop makes up the slots from 1. A press
    // lasts one update: that update holds button A, and the next one reports it released.
    unsigned Update(float fTime) override
    {
        m_spMouse->Update(fTime);
        m_akBuffers[0] = m_spMouse->GetDataBuffer(0);
        for (int i = 1; i < MAX_NUM_WIIMOTES; ++i)
        {
            RemoteDataBuffer& kBuffer = m_akBuffers[i];
            // Has to come before the next line, which overwrites the held buttons of the last
            // update.
            kBuffer.m_uiReleased = kBuffer.m_uiHeld;
            kBuffer.m_uiHeld = kBuffer.m_uiPressed =
                i == m_iPressing ? WII_INPUT::ButtonMask[WII_INPUT::BUTTON_A] : 0;
            kBuffer.m_bValid = true;
        }
        m_iPressing = NO_CONTROLLER;
        // A lost controller is one that has joined but is not connected. With 0 and 1 joined and
        // only 0 connected, controller 1's bit is left.
        m_uiLostControllers = m_uiJoinedControllers & ~m_uiConnected;
        return m_uiActiveControllers = m_uiConnected;
    }

    // For controllers from 1 up, as Update overwrites slot 0 with the mouse's data. Only the last
    // press before an update counts, since one controller number is kept.
    void Press(int iController, Vec2 kPointer)
    {
        m_akBuffers[iController].m_kPointer = kPointer;
        m_iPressing = iController;
    }

    unsigned m_uiConnected = ControllerBit(0);

private:
    Ref<InputSystem> m_spMouse;
    int m_iPressing = NO_CONTROLLER;
};

class Joining : public ScreenFixture
{
protected:
    void SetUp() override
    {
        // People are asked to join only while the teams are on the line.
        ASSERT_TRUE(StartAtDown(SIDE_AWAY));
        ASSERT_TRUE(CallAPass());
        // The wrapper takes the current input system, so it must be made before SetInputSystem
        // replaces that.
        const auto spControllers = MakeRef<SeveralControllers>(&GetInputSystem());
        m_pkControllers = spControllers.Get();
        InputManager::GetInstance().SetInputSystem(spControllers);
    }

    void Plug(int iController, bool bIn)
    {
        const unsigned uiBit = InputSystem::ControllerBit(iController);
        m_pkControllers->m_uiConnected =
            bIn ? m_pkControllers->m_uiConnected | uiBit : m_pkControllers->m_uiConnected & ~uiBit;
        Step(3);
    }

    void PressAt(int iController, Vec2 kPixel)
    {
        const Vec2 kScreen(Screens().GetScreenRect().iWidth, Screens().GetScreenRect().iHeight);
        // Turns a pixel into pointer coordinates from -1 to 1. On a screen of 640 by 480, pixel
        // (568, 376) becomes about (0.775, 0.567).
        m_pkControllers->Press(iController, kPixel / kScreen * 2.0f - 1.0f);
        Step(3);
    }

    void Press(int iController, UIScreenID eScreen, const std::string& kLabel)
    {
        // A label that isn't found gives a press at pixel (0, 0), so the test fails at its next
        // expectation instead of reading an empty optional.
        PressAt(iController, Locate(eScreen, kLabel).value_or(Vec2(0.0f)));
    }

    SeveralControllers* m_pkControllers = nullptr;
};
} // namespace

TEST_F(Joining, OnlyTheNewControllerAnswersAndANoIsRemembered)
{
    Plug(1, true);
    EXPECT_TRUE(Shows(SCREEN_JOIN_GAME, "PLAYER 2"));
    EXPECT_TRUE(GetApp()->IsGamePaused());
    Shoot("join");

    // This is the mouse, controller 0, and the question was put to controller 1, so its YES must
    // leave the screen up.
    Click(SCREEN_JOIN_GAME, "YES");
    EXPECT_TRUE(drive::IsScreenShown(SCREEN_JOIN_GAME));
    Press(1, SCREEN_JOIN_GAME, "NO");
    // Controller 1 is still plugged in. These steps would bring the question back if its NO were
    // forgotten.
    Step(10);
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_JOIN_GAME));
    EXPECT_FALSE(GetApp()->IsGamePaused());

    // Unplugged in mid-question, a controller simply goes away.
    Plug(2, true);
    Plug(2, false);
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_JOIN_GAME));
    EXPECT_FALSE(GetApp()->IsGamePaused());
}

TEST_F(Joining, AnAnswerFromSomethingElseIsReportedAndTakenAsTheRightHandOne)
{
    Plug(1, true);
    UIScreen* pkJoin = Screens().GetScreen(SCREEN_JOIN_GAME);
    // The data names a screen as the source, where the handler expects a button.
    UIEventHandleData kData(Screens().GetScreen(SCREEN_PLAY_SELECT));
    EXPECT_TRUE((*pkJoin->GetEventHandleObj(EVENT_CHOICE))(EVENT_CHOICE, pkJoin, kData));
    EXPECT_TRUE(GetTeam(SIDE_AWAY).HasController(1)) << "taken as YES";
    EXPECT_THAT(m_reports.Lines(),
                testing::ElementsAre(testing::HasSubstr("Join game screen got an event from a non-button.")));
    m_reports.Clear();
}

TEST_F(Joining, ANewPlayerChoosesOptionsAndALostOneHoldsTheMatch)
{
    Plug(1, true);
    Press(1, SCREEN_JOIN_GAME, "YES");
    EXPECT_TRUE(GetTeam(SIDE_AWAY).HasController(1));

    // The first radio button without a ball on it is "Manual".
    UI_OutputData::Options& kOptions = UI_OutputData::GetInstance().m_kOptions;
    PressAt(1, Vec2(568.0f, 376.0f));
    Shoot("join options");
    // The options live in a singleton. Exchanging them for defaults hands the changed ones to the
    // check and keeps them from later tests. Only entry 1 is false, the one for controller 1.
    EXPECT_THAT(std::exchange(kOptions, {}).m_abAutoSwap, testing::ElementsAre(true, false, true, true));
    Press(1, SCREEN_JOIN_OPTIONS, "DONE");
    EXPECT_FALSE(GetApp()->IsGamePaused());

    Plug(1, false);
    EXPECT_TRUE(Shows(SCREEN_REJOIN_GAME, "PLAYER 2"));
    Shoot("rejoin");
    // A click of the mouse must not end the wait for controller 1, so the game is still paused
    // after it.
    ClickInPlace();
    EXPECT_TRUE(GetApp()->IsGamePaused());
    Plug(1, true);
    // Any place will do here: a press from the returned controller is enough, with no button under
    // it.
    PressAt(1, Vec2(100.0f));
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_REJOIN_GAME));
    EXPECT_FALSE(GetApp()->IsGamePaused());
}

TEST_F(Joining, WithPeopleOnBothSidesTheNewPlayerPicksATeamAndEachSideItsPlay)
{
    // Controller 1 becomes a home player without being asked. No step runs before it is plugged
    // in, so no Update sees it as joined but missing.
    m_pkControllers->m_uiJoinedControllers |= InputSystem::ControllerBit(1);
    GetTeam(SIDE_HOME).AddController(1);
    Plug(1, true);

    Plug(2, true);
    Press(2, SCREEN_JOIN_GAME, "YES");
    EXPECT_TRUE(Shows(SCREEN_JOIN_GAME, "Please select a team"));
    Shoot("join team");
    Press(2, SCREEN_JOIN_GAME, "Kai");
    EXPECT_TRUE(GetTeam(SIDE_HOME).HasController(2));
    Press(2, SCREEN_JOIN_OPTIONS, "DONE");

    // The home side's bar was the computer's until now.
    Screens().HideScreen(SCREEN_TREATS_AND_BALLS);
    // SetUp has already called a play, so both sides' choices are cleared before play selection
    // starts again.
    for (TeamSide eSide : BOTH_SIDES)
        GetTeam(eSide).SetChosenPlay(nullptr);
    Match().RequestState(MatchState::PlaySelect);
    Step(3);
    Shoot("two bars");
    for (const char* pcTitle : {"OFFENSE", "DEFENSE"})
        EXPECT_FALSE(IsDrawnOver(SCREEN_PLAY_SELECT, pcTitle)) << pcTitle;
    Press(1, SCREEN_PLAY_SELECT, "STOP THE RUN!");
    Press(1, SCREEN_PLAY_SELECT, "Dog Wall");
    EXPECT_NE(GetTeam(SIDE_HOME).GetChosenPlay(), nullptr);
    EXPECT_TRUE(Shows(SCREEN_PLAY_SELECT, "READY!"));
    // The home side is ready, but the away side has no play yet, so the match must stay in play
    // selection.
    EXPECT_EQ(Match().GetState(), MatchState::PlaySelect);
    Shoot("ready");
}

TEST_F(Joining, OptionsForAControllerWithoutSettingsChangeNoneAndStillClose)
{
    // Only controllers 0 to 3 have settings; the screen must not reach past them for anybody else.
    UI_OutputData::Options& kOptions = UI_OutputData::GetInstance().m_kOptions;
    // A copy, not a reference, so that it keeps the old values for the comparison.
    const UI_OutputData::Options kBefore = kOptions;
    auto* pkScreen = Screens().GetScreen<UIJoinOptionsScreen>();
    for (int iController : {NO_CONTROLLER, MAX_NUM_WIIMOTES})
    {
        pkScreen->SetController(iController);
        // The screen is shown here without the join question, so the test sets the pause that DONE
        // is expected to lift.
        GetApp()->SetPaused(true, true);
        Screens().ShowScreen(SCREEN_JOIN_OPTIONS);
        Step(3);
        // Neither number belongs to a controller that could press, so the button is handed
        // straight to the screen.
        pkScreen->HandleButton(FindButton(SCREEN_JOIN_OPTIONS, "DONE"));
        Step(3);
        EXPECT_FALSE(drive::IsScreenShown(SCREEN_JOIN_OPTIONS)) << iController;
        EXPECT_FALSE(GetApp()->IsGamePaused()) << iController;
        EXPECT_EQ(kOptions.m_abAutoSwap, kBefore.m_abAutoSwap) << iController;
        EXPECT_EQ(kOptions.m_abAutoTackle, kBefore.m_abAutoTackle) << iController;
    }
    // Nobody has drawn a panel or a ball for such a player.
    EXPECT_GE(m_reports.Count("does not exist"), 2);
    m_reports.Clear();
}
