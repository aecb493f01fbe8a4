/*
 * Puts a yes-or-no question to one controller and carries out the answer. SetQuestion stores who
 * is asked, what is at stake and where a refusal leads; Show reads those values for the access
 * mask, the panel and the wording, so the question has to be set first. HandleEnd, registered for
 * EVENT_CHOICE, sorts the answer: yes leaves the match, no brings back a menu, either at once or
 * through a short countdown that Update runs.
 */
#include "InGameUI/screens/UIConfirmationScreen.h"

#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "core/app/PCVarnelApp.h"

namespace IGUI
{
namespace
{
/// The practice menu waits, so that the click on "NO" cannot land on one of its rows.
constexpr int PRACTICE_RETURN_FRAMES = 2;

using UIEHOConfirmationButtonSelected = UIEHOButtonSelected<>;
using UIEHOConfirmationHandleEnd =
    UIEHOScreenOperation<&UIConfirmationScreen::HandleEnd, "IGUI::UIEHOConfirmationHandleEnd::operator()">;
} // namespace

UIConfirmationScreen* UIConfirmationScreen::Create()
{
    return UIManager::Build<UIConfirmationScreen>();
}

UIConfirmationScreen::UIConfirmationScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    m_pkPanel = AddPicture(GetMiniPanel(0), DIALOGUE_LAYOUT);
    m_pkQuitLine = AddText({"", BODY_STYLE, At(0.0f, 0.3f, TOP_CENTER)});
    m_pkTitleLine = AddText({"", BODY_STYLE, At(0.0f, 0.28f, TOP_CENTER)});
    m_pkLowerLine = AddText({"", BODY_STYLE, At(0.0f, 0.325f, TOP_CENTER)});

    const auto spOnSelect = MakeRef<UIEHOConfirmationButtonSelected>();
    m_pkYesButton =
        PlateButton{"YES", {0.27f, -0.075f, 0.15f, 0.08f, MIDDLE_LEFT, MIDDLE_LEFT}}.AddTo(*this, spOnSelect);
    m_pkNoButton = PlateButton{"NO", {-0.27f, -0.075f, 0.15f, 0.08f, MIDDLE_RIGHT, MIDDLE_RIGHT}}.AddTo(
        *this, spOnSelect);
    RegisterEventHandleObj(MakeRef<UIEHOConfirmationHandleEnd>(), EVENT_CHOICE);
}

void UIConfirmationScreen::SetQuestion(int iController, Mode eMode, UIScreenID eReturnScreen)
{
    m_iController = iController;
    m_eMode = eMode;
    m_eReturnScreen = eReturnScreen;
}

void UIConfirmationScreen::Show(const UIObjectShowParams* pkParams)
{
    SetAccessMask(AccessFor(m_iController));
    // Drops a countdown left from an earlier showing, which would otherwise close the new question
    // after a frame or two.
    m_iReturnDelay = 0;
    m_pkPanel->SetTexture(GetMiniPanel(m_iController));

    if (IsModeValid())
    {
        const bool bQuit = m_eMode == Mode::QUIT_GAME;
        m_pkNoButton->SetLabel(bQuit ? "CANCEL" : "NO");
        // Each mode writes both lines and blanks the one it does not use, because the screen
        // object is kept and would still hold the previous question.
        m_pkQuitLine->SetText(bQuit ? "Quit Game and lose progress?" : "");
        m_pkTitleLine->SetText(bQuit ? "" : "Return to Title Menu and lose progress?");
        m_pkLowerLine->SetText("");
    }
    UIScreen::Show(pkParams);
}

void UIConfirmationScreen::Update(float fTime, float fDeltaTime)
{
    // HandleEnd sets 2: the first Update leaves 1, the second reaches 0 and switches menus. At 0
    // the first test fails, so the counter does not run below zero.
    if (m_iReturnDelay > 0 && --m_iReturnDelay == 0)
        ReturnTo(SCREEN_PRACTICE_MENU);
    UIScreen::Update(fTime, fDeltaTime);
}

void UIConfirmationScreen::HandleEnd(UIButton* pkButton)
{
    if (pkButton != m_pkYesButton && pkButton != m_pkNoButton)
        QM_REPORT("Confirmation screen got an event from a non-button.");
    if (!IsModeValid())
        return;

    // Only the yes button leaves the match; any other sender takes the path of a "no". Refusing to
    // quit leads to the pause menu whatever m_eReturnScreen holds, and only the other mode looks
    // at that field.
    if (pkButton == m_pkYesButton)
        LeaveMatch();
    else if (m_eMode == Mode::QUIT_GAME || m_eReturnScreen == SCREEN_PAUSE_MENU)
        ReturnTo(SCREEN_PAUSE_MENU);
    else
        m_iReturnDelay = PRACTICE_RETURN_FRAMES;
}

void UIConfirmationScreen::LeaveMatch()
{
    if (m_eMode == Mode::QUIT_GAME)
        GetApp()->QuitApplication();
    else
        GetApp()->StartFadeAndExit();
    UIManager::GetInstance()->HideScreen(ID);
}

void UIConfirmationScreen::ReturnTo(UIScreenID eScreen)
{
    UIManager::GetInstance()->ShowScreen(eScreen);
    UIManager::GetInstance()->HideScreen(ID);
}

// The default argument is evaluated where the call stands, so the report names Show or HandleEnd
// and not this method. Callers skip their mode-dependent work on false.
bool UIConfirmationScreen::IsModeValid(std::source_location kCaller) const
{
    if (m_eMode == Mode::QUIT_GAME || m_eMode == Mode::RETURN_TO_TITLE)
        return true;
    QM_REPORT_FOR(kCaller, "Confirmation screen is in a bad mode: %d.", static_cast<int>(m_eMode));
    return false;
}
} // namespace IGUI
