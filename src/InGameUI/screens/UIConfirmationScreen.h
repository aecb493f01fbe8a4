// Asks one controller whether it really wants to leave the match.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

#include <source_location>

namespace IGUI
{
class UIButton;

class UIConfirmationScreen : public UIScreen
{
public:
    enum class Mode
    {
        QUIT_GAME,
        RETURN_TO_TITLE
    };

    static constexpr UIScreenID ID = SCREEN_CONFIRMATION;
    static UIConfirmationScreen* Create();

    UIConfirmationScreen();
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;

    /// Who is asked what, and which menu a "no" goes back to; set it before showing the screen.
    void SetQuestion(int iController, Mode eMode, UIScreenID eReturnScreen);

    void HandleEnd(UIButton* pkButton);

private:
    void LeaveMatch();
    void ReturnTo(UIScreenID eScreen);

    /// Reports, for the operation that asks, a mode that is neither of the two.
    bool IsModeValid(std::source_location kCaller = std::source_location::current()) const;

    UIObject* m_pkPanel = nullptr;
    UIObject* m_pkQuitLine = nullptr;
    UIObject* m_pkTitleLine = nullptr;
    UIObject* m_pkLowerLine = nullptr; ///< Empty in both modes.
    UIButton* m_pkYesButton = nullptr;
    UIButton* m_pkNoButton = nullptr;
    int m_iController = 0;
    Mode m_eMode = Mode::QUIT_GAME;
    UIScreenID m_eReturnScreen = SCREEN_PAUSE_MENU;
    int m_iReturnDelay = 0; ///< Frames until the practice menu comes back.
};
} // namespace IGUI
