// The real game at its title menu, worked by clicks. With VARNEL_SHOTS set to a folder, every menu that a
// test passes through leaves a picture there.
#pragma once

#include "Shell/Varnel_UI.h"
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "support/ReportCapture.h"

#include <gmock/gmock.h>

class MenuFixture : public testing::Test
{
protected:
    static constexpr int VIVIAN = 1;
    static constexpr int ROXY = 4;

    MenuFixture();
    /// The game on a media folder of the test's own.
    explicit MenuFixture(const std::string& mediaFolder);
    void SetUp() override;
    void TearDown() override;

    static Varnel_UI& Shell() { return *GetApp()->GetFrontEnd(); }
    static ShellSaveData& Save() { return Shell().GetSaveData(); }
    static TeamData& Home() { return Shell().GetTeam(SIDE_HOME); }
    static UI_OutputData& Output() { return UI_OutputData::GetInstance(); }

    /// The record in which the menus' home team plays its match.
    static TeamData& HomeInMatch() { return Output().m_akTeams[SIDE_AWAY]; }

    /// A variable of the movie that has the pointer, as text; empty when it is absent.
    static std::string Variable(const std::string& name);
    static bool IsEnabled(std::string_view button) { return drive::FindMovieButton(button).value().enabled; }

    /// Sends a command as the main movie would.
    static void Send(std::string_view text) { Shell().OnSendString("SendString", text); }
    static void SendInt(std::string_view text) { Shell().OnSendInt("SendInt", text); }

    void Click(std::initializer_list<std::string_view> buttons);
    void WaitFor(std::string_view menu);

    /// From the title to the home of a new profile's season.
    void CreateProfile(const std::string& name);

    /// Clicks the button that starts the match, and waits for its first frame.
    void KickOff();

    /// Cuts the match short with this result for the menus' home team, and waits for the results menu.
    void EndMatch(int homeScore, int awayScore);

    ReportCapture m_reports;
    drive::Harness m_harness;

private:
    void Shoot(std::string_view button);
};
