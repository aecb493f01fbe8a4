/*
 * Plays the part of the menu movies: sends the shell the command strings, numbers and button names
 * that they would, then checks the teams, the saved rules and the menu that is open. The fixture's
 * harness moves time on, and a command may need some frames before its effect can be seen. Good
 * commands must work in every number format a movie may use, and bad ones must leave the state as
 * it was. The last test stands apart from the fixture and loads a menu configuration with mistakes
 * from a folder of its own.
 */
#include "Shell/MenuFixture.h"

#include "drive/runs/Runs.h"
#include "engine/base/Files.h"

#include <filesystem>

#include <unistd.h>

namespace
{

class Commands : public MenuFixture
{
protected:
    /// Sends the main movie's four controller masks, however it writes them, and starts the match: masks of
    /// 100 and 2 give the match controllers 2 and 1, and 1 and 16 hand controller 3 to the menus.
    void PlayWithMasks(std::initializer_list<const char*> kMasks)
    {
        Click({"quickMatch"});
        for (const char* pcText : kMasks)
            SendInt(pcText);
        Shell().OnButtonRelease("buttonrelease", "PlayGame");
        // The match and the menus keep separate lists, and a slot without a controller holds -1.
        // Both are checked, since a controller must turn up in the right one.
        EXPECT_THAT(HomeInMatch().m_aiControllers, testing::ElementsAre(2, 1, -1, -1));
        EXPECT_THAT(Output().m_akTeams[SIDE_HOME].m_aiControllers, testing::ElementsAre(3, -1, -1, -1));
    }
};

TEST_F(Commands, MalformedOnesAreIgnored)
{
    Click({"quickMatch"});
    // A copy, taken before anything is sent, to compare the home team with at the end.
    const TeamData before = Home();
    // Among these are names without an argument, arguments that are no name or number, and numbers
    // out of range. "SND_%s%n" must be handled as plain text: used as a printf format, it would
    // read and write through arguments that do not exist. Each goes in by three routes, as a
    // string, from an overlay and as a button.
    for (const char* text : {"",
                             "_",
                             "HQB",
                             "HQB_",
                             "HQB_Boxer",
                             "AQB_Nobody",
                             "HDA_Roxy",
                             "ADB_",
                             "UPD_5",
                             "AUPD_-1",
                             "UPD_x",
                             "SHOWBOX_1",
                             "OPENBOX_0",
                             "CLOSEBOX_99",
                             "FILLBOX_8",
                             "FILLBOX_-3",
                             "TROPHY_IN",
                             "PurchaseDog",
                             "PostBootInitialize",
                             "ASSERT_x",
                             "SND_%s%n",
                             "UNLK_",
                             "ENDCREDITS"})
    {
        Send(text);
        Shell().OnOverlaySendString("SendString", text);
        Shell().OnButtonRelease("ButtonRelease", text);
    }
    for (const char* text :
         {"WM_7", "SVDID_7", "LOAD_6", "LOAD_-1", "DELETE_9", "ADOGCHD_7", "DOGCCL_-1", "WM4_1", "DBM"})
    {
        SendInt(text);
        Shell().OnOverlaySendInt("SendInt", text);
    }
    // A quarterback's command under the tag of a number command; the home quarterback is compared
    // below and must be the same.
    Shell().OnSendString("SendInt", "HQB_Vivian");
    // These variables have to be set before the purchase is sent. Neither 99 nor -4 is a dog's id,
    // yet the 1234 dollars are still copied to the profile.
    drive::GetInputMovie()->SetVariable("_root.m_nPurchaseID", 99);
    drive::GetInputMovie()->SetVariable("_root.m_nPurchaseQBID", -4);
    drive::GetInputMovie()->SetVariable("_root.iDoggieDollars", 1234);
    Send("PurchaseDog");
    EXPECT_EQ(Shell().GetProfile().m_iDoggyDollars, 1234) << "the money is taken even for a dog of no id";
    Shell().OnOverlaySendString("SendString", "SVDOG_Spot");
    m_harness.Step(5);
    // Each name that is no quarterback's or breed's is told where its id would be used: four quarterbacks
    // and two dogs of the main movie, and two quarterbacks of the overlays.
    EXPECT_EQ(m_reports.Count("Invalid Character ID."), 8) << testing::PrintToString(m_reports.Lines());
    m_reports.Clear();

    EXPECT_TRUE(drive::IsInMenu("SelectTeam"));
    EXPECT_EQ(Home().m_iQBID, before.m_iQBID);
    EXPECT_EQ(Home().m_aiDogIDs, before.m_aiDogIDs);
    EXPECT_EQ(Home().m_aaiDogItems, before.m_aaiDogItems);
    EXPECT_EQ(Home().m_ucBreedMask, before.m_ucBreedMask);
}

TEST_F(Commands, ControllersAreHandedOverByTheirMasks)
{
    PlayWithMasks({"WM0_100", "WM1_2", "WM2_1", "WM3_16"});

    // The countdown starts at 60: the fade begins on the 61st frame.
    m_harness.Step(60);
    EXPECT_FALSE(GetApp()->IsFading());
    m_harness.Step();
    EXPECT_TRUE(GetApp()->IsFading());
}

TEST_F(Commands, AClickAsTheMatchFadesInIsForgottenByTheMenusThatFollowIt)
{
    Click({"quickMatch"});
    Shell().OnButtonRelease("ButtonRelease", "PlayGame");
    // Waits for the fade to be complete but not for the match to begin, so the click on the back
    // button falls in the gap between them. Were it kept, it could act once the menus return, and
    // PostGame would not be the menu found there.
    ASSERT_TRUE(m_harness.RunUntil([] { return GetApp()->GetFadeAlpha() == 1.0f; }, 5.0f));
    Shell().OnButtonRelease("ButtonRelease", "SelectTeam_Back_Btn");
    m_harness.Step();
    ASSERT_TRUE(drive::IsInMatch());

    EndMatch(7, 0);
    EXPECT_TRUE(drive::IsInMenu("PostGame"));
}

TEST_F(Commands, TheMainMovieMayWriteItsNumbersInOctalOrHexadecimal)
{
    // The same four values as in the decimal test: 0x64 is 100, 01 is 1 and 020 is 16. Read as
    // decimal, 020 would be 20 and make a different mask.
    PlayWithMasks({"WM0_0x64", "WM1_0x2", "WM2_01", "WM3_020"});
}

TEST_F(Commands, NoButtonWorksWhileTheSettingsAreOpen)
{
    Click({"quickMatch", "settings"});
    // Sent straight to the shell, since the settings cover these buttons. If one got through, the
    // menu would no longer be SelectTeam after the settings close, and the colour command would
    // move the index from 0.
    Shell().OnButtonRelease("ButtonRelease", "PlayGame");
    Shell().OnButtonRelease("ButtonRelease", "Menu_Back_Btn");
    Send("HQBC_Next");
    Click({"back"});
    EXPECT_TRUE(drive::IsInMenu("SelectTeam"));
    EXPECT_EQ(Home().m_iColorIndex, 0);
}

TEST_F(Commands, RulesThatNoMatchCanUseAreNotKept)
{
    Click({"quickMatch", "settings"});
    // Set while the settings are open, because going back is what takes the values over. Both are
    // refused, and the saved rules hold the defaults instead of the nearest usable value.
    drive::GetInputMovie()->SetVariable("_root.fQuarterLength", -1);
    drive::GetInputMovie()->SetVariable("_root.iTreatFrequency", 3);
    Click({"back"});
    EXPECT_EQ(Save().m_fQuarterMinutes, ShellSaveData::DEFAULT_QUARTER_MINUTES);
    EXPECT_EQ(Save().m_iTreatFrequency, ShellSaveData::DEFAULT_TREAT_FREQUENCY);
}

TEST_F(Commands, AnErrorMessageTakesTheInputUntilItIsAnswered)
{
    int answer = 0;
    // Buttons are counted from 1 in the answer, so "answer2" is "Ignore", and 0 means that nobody
    // has answered. The callback writes to a local variable, so it must run before the test ends.
    // The clicks after it show that the menus have their input back.
    Shell().ShowErrorMessage("The dog ate it.", {"Retry", "Ignore"},
                             [&answer](int button) { answer = button; });
    Click({"answer2", "credits", "back", "quit"});
    EXPECT_EQ(answer, 2);
    // That click posts the quit, so clicking through is expected to fail; the quit itself is
    // checked separately.
    EXPECT_FALSE(drive::ClickThrough(m_harness, {"confirmQuit"}));
    EXPECT_TRUE(GetApp()->IsQuitPosted());
}

TEST_F(Commands, TheRightButtonGoesBackAsTheEscapeKeyDoes)
{
    const auto rightClick = [this]
    {
        m_harness.GetHand().Click(engine::MouseButton::Right);
        m_harness.Step(drive::FRAMES_PER_SECOND);
    };
    Click({"quickMatch", "settings"});
    // Each click undoes one level: it closes the settings, then leaves the team menu for the
    // title. There it opens the question about quitting, and one more takes it away again without
    // quitting.
    rightClick();
    EXPECT_TRUE(drive::FindMovieButton("play").has_value());
    rightClick();
    WaitFor("Title");
    rightClick();
    EXPECT_TRUE(drive::FindMovieButton("confirmQuit").has_value());
    rightClick();
    EXPECT_FALSE(drive::FindMovieButton("confirmQuit").has_value());
    EXPECT_FALSE(GetApp()->IsQuitPosted());
}

TEST_F(Commands, RandomClicksAndKeysFindNoDeadEnd)
{
    drive::PlayLog log;
    EXPECT_TRUE(drive::RunMenus(m_harness, {.frames = 6000}, log));
}

TEST(MenuConfigFile, MistakesAreReportedAndTheRestIsRead)
{
    // A folder of this run's own, so that runs side by side never read each other's file.
    const std::string folder = testing::TempDir() + "varnel-menu-config-" + std::to_string(getpid());
    engine::WriteFile(folder + "/Menus.xml", std::string_view(R"(<UI_Config Version="1" Type="UI_Config">
        <MenuReg><Menu/><Menu Name="Title" Function="Title"/><Menu Name="Odd" Function="Juggling"/></MenuReg>
        <StartMenu Name="Missing"/>
        <ButtonMap><Button Menu="Title" Name="Go" Next="Nowhere"/><Button Menu="Title" Name="Stay" Next="Odd" File="Odd.swf"/></ButtonMap>
        </UI_Config>)"));
    ASSERT_TRUE(engine::SetMediaRoot(folder));

    // Must exist before the load, or the reports would not be caught.
    const ReportCapture reports;
    MenuConfig config;
    config.Load("Menus.xml");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(reports.Count("MenuReg: no 'Name' attribute on 'Menu' node in Menus.xml"), 1);
    EXPECT_EQ(reports.Count("invalid 'Function' attribute 'Juggling' on menu 'Odd'"), 1);
    // One for the start menu "Missing" and one for the button that leads to "Nowhere".
    EXPECT_EQ(reports.Count("is not registered"), 2);
    EXPECT_EQ(config.GetStartMenu(), NO_MENU);
    EXPECT_EQ(config.GetMenu(NO_MENU).eFunction, MenuFunction::None);
    // The nameless menu takes no number, so Title is 1 and Odd is 2. A button with an unknown
    // target is kept and leads to NO_MENU, and Odd stays registered despite its unknown function.
    EXPECT_EQ(config.FindButton(1, "Go")->iNextMenu, NO_MENU);
    EXPECT_EQ(config.FindButton(1, "Stay")->iNextMenu, 2);
    EXPECT_EQ(config.FindButton(1, "Stay")->kFile, "Odd.swf");
    EXPECT_EQ(config.FindButton(2, "Stay"), nullptr);
}

} // namespace
