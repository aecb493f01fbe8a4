/*
 * Builds a paused match's menu as a backdrop, a title and three buttons, and carries out what the
 * player picks. Quit and options travel as events to handlers registered on the screen, which look
 * the pause menu up through UIManager and call the matching UIMenuScreen method on it. CANCEL
 * carries its own handler, which goes straight to Resume. Show prepares the menu before the base
 * class displays it.
 */
#include "InGameUI/screens/UIPauseMenuScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

namespace IGUI
{
namespace
{
/// Only the buttons that can be greyed out have a look for it; CANCEL is always there to press.
constexpr bool WITH_DISABLED_LOOK = true;

using UIEHOExitGameButton = UIEHOButtonSelected<UIMenuScreen::EVENT_EXIT_GAME>;
using UIEHOOptionsButton = UIEHOButtonSelected<UIMenuScreen::EVENT_OPTIONS>;
/// Opens a way on from the pause menu. On another object it says so, and opens it from the pause menu all the
/// same; the report names the handler.
template <void (UIMenuScreen::*OPERATION)()>
class UIEHOPauseMenuOperation : public UIEventHandleObj
{
public:
    // Keeps the bare pointer without copying the text, so the name must outlive the handler; the
    // string literals passed below do.
    explicit UIEHOPauseMenuOperation(const char* pszName) : m_pszName(pszName) {}

    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData&) override
    {
        // The cast serves the report alone: the operation runs on the screen that UIManager
        // returns, not on pkObject.
        QM_ASSERT_IN(m_pszName, dynamic_cast<UIPauseMenuScreen*>(pkObject), "pkScreen");
        (UIManager::GetInstance()->GetScreen<UIPauseMenuScreen>()->*OPERATION)();
        return true;
    }

private:
    const char* m_pszName;
};

using UIEHOExitGame = UIEHOPauseMenuOperation<&UIMenuScreen::OpenConfirmation>;
using UIEHOOptions = UIEHOPauseMenuOperation<&UIMenuScreen::OpenOptions>;

class UIEHOEndPause : public UIEventHandleObj
{
public:
    bool operator()(UIEventID, UIObject*, UIEventHandleData&) override
    {
        UIManager::GetInstance()->GetScreen<UIPauseMenuScreen>()->Resume();
        return true;
    }
};
} // namespace

UIPauseMenuScreen* UIPauseMenuScreen::Create()
{
    return UIManager::Build<UIPauseMenuScreen>();
}

UIPauseMenuScreen::UIPauseMenuScreen() : UIMenuScreen(ID)
{
    CreateVisual(UITextureParams{PICTURE_WHITE_BLOCK, FILL_PARENT, Color(BLACK)});
    SetAlpha(BACKDROP_ALPHA, false);
    RegisterEventHandleObj(MakeRef<UIEHOExitGame>("IGUI::UIEHOSignOutController::operator()"), EVENT_CHOICE);
    RegisterEventHandleObj(MakeRef<UIEHOExitGame>("IGUI::UIEHOExitGame::operator()"), EVENT_EXIT_GAME);
    RegisterEventHandleObj(MakeRef<UIEHOOptions>("IGUI::UIEHOOptions::operator()"), EVENT_OPTIONS);

    // The rows start 0.17 apart (0.03, 0.2, 0.37) and are 0.145 high, which leaves a gap of 0.025
    // between buttons.
    AddButton("QUIT GAME", 0.03f, MakeRef<UIEHOExitGameButton>(), WITH_DISABLED_LOOK);
    m_pkOptionsButton = AddButton("OPTIONS", 0.2f, MakeRef<UIEHOOptionsButton>(), WITH_DISABLED_LOOK);
    AddButton("CANCEL", 0.37f, MakeRef<UIEHOEndPause>(), !WITH_DISABLED_LOOK);
    AddText({"PAWS!", {FONT_DISPLAY, 50, YELLOW, SHADOWED}}, {0.0f, -0.2f, 0.2f, 0.2f, CENTER, CENTER});
}

UIButton* UIPauseMenuScreen::AddButton(const char* pcLabel, float fY, Ref<UIEventHandleObj> spOnSelect,
                                       bool bDisabledLook)
{
    const PlateButton kPlate{.kLabel = pcLabel,
                             .kLayout = {0.0f, fY, 0.3f, 0.145f, CENTER, CENTER},
                             .kStyle = MENU_BUTTON_STYLE,
                             .fHoverShift = 0.0f};
    UIButton* pkButton = kPlate.AddTo(*this, std::move(spOnSelect));
    if (bDisabledLook)
        kPlate.AddDisabledLook(*pkButton);
    return pkButton;
}

void UIPauseMenuScreen::Show(const UIObjectShowParams*)
{
    // The controller check makes sense only when a person plays; its result steers nothing, so the
    // menu opens either way.
    if (IsAnyPersonPlaying())
    {
        const bool bOnATeam = GetTeam(SIDE_HOME).HasController(m_iController) ||
                              GetTeam(SIDE_AWAY).HasController(m_iController);
        QM_ASSERT_AS(bOnATeam, "pkTeam->IsControllerOnMyTeam(m_iController)");
    }
    Open();
    // Done on each showing, so the button does not keep a disabled state from an earlier one.
    m_pkOptionsButton->SetStateMask(UIButton::STATE_ENABLED, true);
    UIScreen::Show();
}

void UIPauseMenuScreen::Resume()
{
    // While input is guarded the press is dropped whole: no sound, and the match stays paused.
    if (IsInputGuarded())
        return;
    PostSound(SOUND_SELECT);
    ResumeMatch();
    UIManager::GetInstance()->HideScreen(ID);
    WorldManager::GetInstance()->SetJustResumed();
}
} // namespace IGUI
