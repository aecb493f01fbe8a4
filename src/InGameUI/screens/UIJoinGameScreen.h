// Asks a controller that turned up during a match whether it wants to play, and for which team.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "match/TeamSide.h"

namespace IGUI
{
class UIButton;

class UIJoinGameScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_JOIN_GAME;
    static UIJoinGameScreen* Create();

    UIJoinGameScreen();
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;

    /// The joining controller; set it before showing the screen.
    void SetController(int iController) { m_iController = iController; }

    /// Takes the answer to the open question; null repeats the last answer.
    void AdvanceState(UIObject* pkObject);

private:
    static constexpr int LEFT_PRESSED = 0;
    static constexpr int RIGHT_PRESSED = 1;
    static constexpr int OTHER_PRESSED = 2;

    enum class Step
    {
        QUESTION,
        ACCEPTED, ///< The team buttons are built by the next Update, not under the clicked button's feet.
        TEAM_CHOICE
    };

    void AnswerQuestion();
    void OfferTeams();
    UIButton* AddTeamButton(TeamSide eSide, const UILayoutParams& kLayout);
    void Join(TeamSide eSide);
    void Close();

    Step m_eStep = Step::QUESTION;
    /// The button last pressed: 0 the left one, 1 the right one, 2 something else, taken as the right one.
    int m_iPressed = LEFT_PRESSED;
    int m_iController = 0;
    UIObject* m_pkPanel = nullptr;
    UIObject* m_pkPlayerText = nullptr;
    UIObject* m_pkPrompt = nullptr;
    std::array<UIObject*, NUM_SIDES> m_apkPortraits{};
    UIContainerObject* m_pkButtonBox = nullptr;
    UIButton* m_pkLeftButton = nullptr;
    UIButton* m_pkRightButton = nullptr;
};
} // namespace IGUI
