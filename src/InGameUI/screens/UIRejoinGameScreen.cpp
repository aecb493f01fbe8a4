/*
 * Shows a message under one full-size button until HandleRejoin hides the screen and, where
 * needed, resumes the match. Show reads the controller and HandleRejoin reads the paused flag, so
 * both have to be set beforehand; the defaults are controller 0 and a match to resume.
 */
#include "InGameUI/screens/UIRejoinGameScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"

namespace IGUI
{
namespace
{
constexpr std::array MESSAGE_LINES = {"Communications with the Wii Remote", " have been interrupted.",
                                      "Please press the A Button."};
constexpr float LINE_PITCH = 0.05f;

using UIEHORejoinGameButtonSelected = UIEHOButtonSelected<>;
using UIEHORejoinGameAdvanceState =
    UIEHOScreenOperation<&UIRejoinGameScreen::HandleRejoin, "IGUI::UIEHORejoinGameAdvanceState::operator()">;
} // namespace

UIRejoinGameScreen* UIRejoinGameScreen::Create()
{
    return UIManager::Build<UIRejoinGameScreen>();
}

UIRejoinGameScreen::UIRejoinGameScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    m_pkPanel = AddPicture(GetMiniPanel(0), DIALOGUE_LAYOUT);
    m_pkPlayerLine = AddText(GetPlayerLine());

    float fY = 0.0f;
    for (const char* pcLine : MESSAGE_LINES)
    {
        AddText({pcLine, BODY_STYLE, At(0.0f, 0.3f, TOP_CENTER)}, {0.0f, fY});
        fY += LINE_PITCH;
    }

    Add<UIButton>(FILL_PARENT)
        ->RegisterEventHandleObj(MakeRef<UIEHORejoinGameButtonSelected>(), EVENT_SELECT);
    RegisterEventHandleObj(MakeRef<UIEHORejoinGameAdvanceState>(), EVENT_CHOICE);
}

void UIRejoinGameScreen::Show(const UIObjectShowParams* pkParams)
{
    // The constructor's panel picture is only a starting value: mask, picture and name are set on
    // each showing, because the same screen can serve another controller next time.
    SetAccessMask(AccessFor(m_iController));
    m_pkPanel->SetTexture(GetMiniPanel(m_iController));
    m_pkPlayerLine->SetText(GetPlayerName(m_iController));
    UIScreen::Show(pkParams);
}

void UIRejoinGameScreen::HandleRejoin()
{
    // The flag decides only whether play goes on; the screen is hidden either way.
    if (!m_bWasPaused)
        ResumeMatch();
    UIManager::GetInstance()->HideScreen(ID);
}
} // namespace IGUI
