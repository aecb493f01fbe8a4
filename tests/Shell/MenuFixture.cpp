/*
 * Brings the game to its title menu before a test and checks afterwards that it finished properly
 * and left no report behind. In between, the helpers wait for a button or a menu, with a limit,
 * before they act, so a test can list its clicks without timing them.
 */
#include "Shell/MenuFixture.h"

#include <cstdlib>

namespace
{

constexpr float LONGEST_WAIT_SECONDS = 20.0f;

drive::HarnessOptions GetOptions(const std::string& mediaFolder = "")
{
    const char* shots = std::getenv("VARNEL_SHOTS");
    // There is a current test only while one runs, so the fixture must be constructed by the test
    // framework.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return {.mediaFolder = mediaFolder, .shotsFolder = shots ? shots + ("/" + test) : ""};
}

} // namespace

MenuFixture::MenuFixture() : m_harness(GetOptions()) {}

MenuFixture::MenuFixture(const std::string& mediaFolder) : m_harness(GetOptions(mediaFolder)) {}

void MenuFixture::SetUp()
{
    ASSERT_TRUE(m_harness.IsStarted());
    // Reports from the start do not count against the test.
    m_reports.Clear();
    WaitFor("Title");
}

void MenuFixture::TearDown()
{
    EXPECT_EQ(m_harness.Finish(), 0);
    // A test that provokes a report must clear it before it ends.
    EXPECT_THAT(m_reports.Lines(), testing::IsEmpty());
}

std::string MenuFixture::Variable(const std::string& name)
{
    return drive::GetInputMovie()->GetVariable("_root." + name).value_or("").ToString();
}

void MenuFixture::Click(std::initializer_list<std::string_view> buttons)
{
    for (const std::string_view button : buttons)
    {
        // The result is not needed: if the button never came, the click below fails and names it.
        m_harness.RunUntil([button] { return drive::FindMovieButton(button).has_value(); },
                           LONGEST_WAIT_SECONDS);
        Shoot(button);
        ASSERT_TRUE(drive::ClickThrough(m_harness, {button})) << button;
    }
}

void MenuFixture::WaitFor(std::string_view menu)
{
    ASSERT_TRUE(m_harness.RunUntil([menu] { return drive::IsInMenu(menu); }, LONGEST_WAIT_SECONDS)) << menu;
}

void MenuFixture::CreateProfile(const std::string& name)
{
    Click({"season", "new"});
    m_harness.GetHand().Type(name);
    Click({"logo2", "create"});
}

void MenuFixture::KickOff()
{
    Click({"play"});
    ASSERT_TRUE(m_harness.RunUntil(drive::IsInMatch, LONGEST_WAIT_SECONDS));
}

void MenuFixture::EndMatch(int homeScore, int awayScore)
{
    for (TeamData& team : Output().m_akTeams)
    {
        team.m_kResults.m_bMatchCompleted = true;
        // The record is recognised by its address. EndMatch(3, 7) puts 3 into the SIDE_AWAY
        // record, where the menus' home team plays.
        team.m_kResults.m_iScore = &team == &HomeInMatch() ? homeScore : awayScore;
    }
    GetApp()->StartFadeAndExit();
    WaitFor("PostGame");
}

/// Lets the menu settle, with or without a picture, so that a test runs the same way in both cases.
void MenuFixture::Shoot(std::string_view button)
{
    m_harness.Step(drive::FRAMES_PER_SECOND * 2 / 3);
    m_harness.Shoot("before " + std::string(button));
    m_harness.Step();
}
