/*
 * Starts the game on a folder of media in which some of the front end's files have been rewritten
 * or taken away, and checks that it reports what is wrong and still shows usable menus. A test
 * edits the folder first, since the harness is given it on construction and the game reads from it
 * while starting. Where reports are counted, the capture is declared before the harness, so that
 * complaints made during the start are caught too. The tests end by expecting the harness to
 * finish with 0.
 */
#include "Shell/Varnel_UI.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/TuningData.h"
#include "drive/harness/Harness.h"
#include "drive/harness/MenuView.h"
#include "engine/base/Files.h"
#include "engine/scene/Camera.h"
#include "support/MediaCopy.h"
#include "support/ReportCapture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

constexpr float LONGEST_WAIT_SECONDS = 20.0f;

/// The game's media, with the front end's own files written anew. The rest are links to the real ones.
class ShellDataFiles : public testing::Test
{
protected:
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process share the name, which works because TearDown removes the folder before the next test
    // fills it again.
    ShellDataFiles() : m_folder(testing::TempDir() + "varnel-shell-files-" + std::to_string(getpid())) {}

    void SetUp() override { CopyBuiltMedia(m_folder); }

    void TearDown() override { fs::remove_all(m_folder); }

    /// Never through the link: that would change the real file.
    void Replace(const std::string& name, std::string_view text) const
    {
        fs::remove(m_folder + "/" + name);
        engine::WriteFile(m_folder + "/" + name, text);
    }

    /// The built file as text.
    std::string Read(const std::string& name) const
    {
        // A file that cannot be read gives an empty text, not a failure at this point.
        const engine::Bytes bytes = engine::ReadFile(m_folder + "/" + name).value_or(engine::Bytes{});
        return {bytes.begin(), bytes.end()};
    }

    std::string m_folder;
};

TEST_F(ShellDataFiles, MistakesAreReportedAndTheRestIsRead)
{
    // Every row is read in its turn, whatever quarterback it names; a colour is written "0x" and hex digits.
    std::string colors = R"(<QBColors Type="QBColors" Version="1">
        <QB Name="Milo"><Pair id="0"><Primary value="0x102030"/><Secondary value="ff0000"/></Pair></QB>
        <QB Name="Bobo"><Pair id="0"><Primary value="0xff8000"/><Secondary/></Pair><Pair id="5"/></QB>
        <QB Name="Nobody"/>)";
    // Three rows are written above, so counting from 3 up to and including NUM_QBS gives NUM_QBS +
    // 1 rows, one more than there are quarterbacks. The surplus row is what the single "No row
    // left" report below is about.
    for (int row = 3; row <= NUM_QBS; ++row)
        colors += R"(<QB Name="Milo"/>)";
    Replace("UI/QB_Colors.xml", colors + "</QBColors>");
    Replace("UI/CustomizeCamera.xml", R"(<CustomizeCamera Version="1" Type="CustomizeCamera">
        <Camera Name="Normal"><Position x="0.5" y="1" z="-2.25"/></Camera>
        <Camera Name="QB"/><Camera Name="Crane"><Position x="9" y="9" z="9"/></Camera><Camera/>
        </CustomizeCamera>)");

    const ReportCapture reports;
    drive::Harness harness({.mediaFolder = m_folder});
    ASSERT_TRUE(harness.IsStarted());
    ASSERT_TRUE(harness.RunUntil([] { return drive::IsInMenu("Title"); }, LONGEST_WAIT_SECONDS));

    const TeamData& vivian = GetApp()->GetFrontEnd()->GetSaveData().m_akRosters[1].m_akVariants[0].m_kTeam;
    // Bobo stands in the second row, so his colour lands in roster 1: 0xff8000 is 255, 128 and 0,
    // each divided by 255.
    EXPECT_EQ(vivian.m_kPrimaryColor, Color(1.0f, 128.0f / 255.0f, 0.0f));
    const TeamData& first = GetApp()->GetFrontEnd()->GetSaveData().m_akRosters[0].m_akVariants[0].m_kTeam;
    EXPECT_EQ(first.m_kPrimaryColor, Color(16.0f / 255.0f, 32.0f / 255.0f, 48.0f / 255.0f));
    // "ff0000" lacks the "0x" in front, so it is not taken as red and the colour is black.
    EXPECT_EQ(first.m_kSecondaryColor, Color(0.0f, 0.0f, 0.0f));
    // A name is still checked although it does not choose the row: Bobo is known, Nobody is not.
    EXPECT_EQ(reports.Count("Invalid QB 'Bobo'"), 0);
    EXPECT_EQ(reports.Count("Invalid QB 'Nobody'"), 1);
    EXPECT_EQ(reports.Count("No 'value' attribute on 'Secondary' node in UI/QB_Colors.xml"), 1);
    EXPECT_EQ(reports.Count("Invalid colour pair id 5"), 1);
    EXPECT_EQ(reports.Count("No row left for QB 'Milo'"), 1);

    const Vec3 camera = GetApp()->GetCamera()->GetTranslate();
    // The file's position is scaled by 100 on its way to the camera: 0.5, 1 and -2.25 become 50,
    // 100 and -225.
    EXPECT_NEAR(camera.x, 50.0f, 0.01f);
    EXPECT_NEAR(camera.y, 100.0f, 0.01f);
    EXPECT_NEAR(camera.z, -225.0f, 0.01f);
    EXPECT_EQ(reports.Count("no 'Position' node on camera 'QB'"), 1);
    EXPECT_EQ(reports.Count("invalid 'Name' attribute 'Crane' on camera"), 1);
    EXPECT_EQ(reports.Count("CustomizeCamera: no 'Name' attribute on 'Camera' node"), 1);
    EXPECT_EQ(harness.Finish(), 0);
}

TEST_F(ShellDataFiles, AButtonThatLeadsToNoUsableMenuIsRefused)
{
    // A menu that is not registered, one whose movies would lie outside the media, and a way back that was
    // never saved.
    std::string config = Read("UI/UI_Config.xml");
    // Replacing no characters at the closing tag inserts the new entry in front of it, as the last
    // of its list. If the tag were absent, find would return npos and replace would throw.
    config.replace(config.find("</MenuReg>"), 0, R"(<Menu Name="../../Outside" Function="Title"/>)");
    config.replace(config.find("</ButtonMap>"), 0,
                   R"(<Button Menu="Title" Name="Lost" Next="Nowhere"/>
                      <Button Menu="Title" Name="Out" Next="../../Outside"/>
                      <Button Menu="Title" Name="Back" Next="Previous"/>)");
    Replace("UI/UI_Config.xml", config);

    const ReportCapture reports;
    drive::Harness harness({.mediaFolder = m_folder});
    ASSERT_TRUE(harness.IsStarted());
    ASSERT_TRUE(harness.RunUntil([] { return drive::IsInMenu("Title"); }, LONGEST_WAIT_SECONDS));
    EXPECT_EQ(reports.Count("is not registered"), 1);

    for (const char* button : {"Title_Lost_Btn", "Title_Out_Btn", "Title_Back_Btn"})
    {
        // The handler gets the name that the shell builds from the menu and the button: "Title"
        // and "Lost" make Title_Lost_Btn.
        GetApp()->GetFrontEnd()->OnButtonRelease("ButtonRelease", button);
        // A second of frames gives a wrongly accepted change of menu the time to show itself.
        harness.Step(drive::FRAMES_PER_SECOND);
        EXPECT_TRUE(drive::IsInMenu("Title")) << button;
        // The title must also keep the input, or the player would be stuck in front of a menu that
        // takes no clicks.
        EXPECT_NE(drive::GetInputMovie(), nullptr) << button;
    }
    EXPECT_EQ(reports.Count("Cannot open the menu '"), 3);
    // The one report from the start and the three refusals make four, so any further report of
    // this form fails the test.
    EXPECT_EQ(reports.Count(".cpp:"), 4) << testing::PrintToString(reports.Lines());
    // An ordinary button must still work after the three refusals.
    EXPECT_TRUE(drive::ClickThrough(harness, {"quickMatch"}));
    EXPECT_TRUE(harness.RunUntil([] { return drive::IsInMenu("SelectTeam"); }, LONGEST_WAIT_SECONDS));
    EXPECT_EQ(harness.Finish(), 0);
}

TEST_F(ShellDataFiles, AWayBackThatKeepsTheBackgroundReturnsToTheMenuItLeft)
{
    std::string config = Read("UI/UI_Config.xml");
    const std::string keep = R"(Next="Customize" Extra="Custom SavePrev" Prev="Custom)";
    // The searched text stops inside the value of Prev, before its closing quote, so the word
    // added here becomes one more flag of that same attribute.
    config.replace(config.find(keep) + keep.size(), 0, " NoBGLoad");
    Replace("UI/UI_Config.xml", config);

    drive::Harness harness({.mediaFolder = m_folder});
    ASSERT_TRUE(harness.IsStarted());
    ASSERT_TRUE(harness.RunUntil([] { return drive::IsInMenu("Title"); }, LONGEST_WAIT_SECONDS));
    Varnel_UI& shell = *GetApp()->GetFrontEnd();
    // Customize is entered, left and entered again, because the way back has to leave the shell
    // fit for the same step forward. The first pair fixes the element type that the bare braces
    // after it take on.
    for (const auto& [button, menu] : {std::pair{"Title_Custom_Btn", "SelectTeamCustom"},
                                       {"SelectTeamCustom_Customize_Btn", "Customize"},
                                       {"Customize_Back_Btn", "SelectTeamCustom"},
                                       {"SelectTeamCustom_Customize_Btn", "Customize"}})
    {
        shell.OnButtonRelease("ButtonRelease", button);
        harness.Step(drive::FRAMES_PER_SECOND);
        EXPECT_TRUE(drive::IsInMenu(menu)) << button;
    }
    EXPECT_EQ(harness.Finish(), 0);
}

TEST_F(ShellDataFiles, WithoutTheTuningFileTheTeamsAndTheShopStillShow)
{
    fs::remove(m_folder + "/TuningData.xml");
    TuningData::Terminate(); // one left by an earlier run in this process would stay current
    const ReportCapture reports;
    drive::Harness harness({.mediaFolder = m_folder});
    ASSERT_TRUE(harness.IsStarted());
    ASSERT_TRUE(harness.RunUntil([] { return drive::IsInMenu("Title"); }, LONGEST_WAIT_SECONDS));
    // The movie is looked up on each call, since the one that has the input changes from menu to
    // menu. An absent variable reads as empty text.
    const auto variable = [](const std::string& name)
    { return drive::GetInputMovie()->GetVariable("_root." + name).value_or("").ToString(); };

    ASSERT_TRUE(drive::ClickThrough(harness, {"quickMatch"}));
    ASSERT_TRUE(harness.RunUntil([] { return drive::IsInMenu("SelectTeam"); }, LONGEST_WAIT_SECONDS));
    EXPECT_NE(variable("HomeQB"), "");
    // The bars are filled from the tuning data, so they stay empty while the names beside them are
    // still there.
    EXPECT_EQ(variable("StatBarRedPercent"), "");

    ASSERT_TRUE(drive::ClickThrough(harness, {"back", "season", "new"}));
    harness.GetHand().Type("Rex");
    ASSERT_TRUE(drive::ClickThrough(harness, {"logo2", "create", "shop"}));
    ASSERT_TRUE(harness.RunUntil([] { return drive::IsInMenu("Shop"); }, LONGEST_WAIT_SECONDS));
    EXPECT_NE(variable("sBall1Item"), "");
    EXPECT_EQ(variable("iAvailBall"), "0");
    EXPECT_EQ(variable("StatBarRedPercent"), "");
    // Only the presence of the report matters here, since how often the data is asked for is not
    // fixed.
    EXPECT_NE(reports.Count("Tuning Data not initialized!"), 0);
    EXPECT_EQ(harness.Finish(), 0);
}

} // namespace
