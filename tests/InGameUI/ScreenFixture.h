// A real match whose screens a test reads and clicks as a player would. The player has the away side.
#pragma once

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIButton.h"
#include "InGameUI/UIManager.h"
#include "drive/harness/GameView.h"
#include "support/MatchFixture.h"

#include <gmock/gmock.h>

class ScreenFixture : public MatchFixture
{
protected:
    using Texts = std::vector<std::string>;

    /// Starts a match and skips the fly-in.
    [[nodiscard]] bool StartAtCoinFlip();

    /// Goes on to the play selection of a down, with the ball so many yards from the goal.
    [[nodiscard]] bool StartAtDown(TeamSide eOffense, int iDown = 1, float fYardsToGoal = 50.0f);

    /// Lines the ball up anew and brings the play-select screen up for it.
    void SetDown(TeamSide eOffense, int iDown, float fYardsToGoal);

    /// Chooses a play and waits for the teams to line up.
    [[nodiscard]] bool CallAPass();

    /// Everything that can be read on a screen now.
    static Texts Read(IGUI::UIScreenID eScreen);
    static bool Shows(IGUI::UIScreenID eScreen, const std::string& kText);

    /// Whether a picture drawn after the text that contains the words, on its own screen or on one drawn
    /// later, covers some of it.
    static bool IsDrawnOver(IGUI::UIScreenID eScreen, const std::string& kWords);

    /// The labels of the buttons that can be clicked; a button without a label goes by its picture's file.
    static Texts Buttons(IGUI::UIScreenID eScreen);

    /// The clickable button whose label contains the text.
    static IGUI::UIButton* FindButton(IGUI::UIScreenID eScreen, const std::string& kLabel);

    /// The middle of the clickable button whose label contains the text, in pixels of the screen.
    static std::optional<Vec2> Locate(IGUI::UIScreenID eScreen, const std::string& kLabel);

    void PointAt(IGUI::UIScreenID eScreen, const std::string& kLabel);
    void Click(IGUI::UIScreenID eScreen, const std::string& kLabel);
    void ClickInPlace(engine::MouseButton eButton = engine::MouseButton::Left);
    void PressEscape();
    bool WaitFor(IGUI::UIScreenID eScreen, const std::string& kText);
    void Shoot(const std::string& kLabel);

    drive::Hand& Hand() { return m_harness->GetHand(); }
    static IGUI::UIManager& Screens() { return *IGUI::UIManager::GetInstance(); }
};
