// The menu of a paused match: quit, options or back to the game.
#pragma once

#include "InGameUI/screens/UIMenuScreen.h"

namespace IGUI
{
class UIButton;

class UIPauseMenuScreen : public UIMenuScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_PAUSE_MENU;
    static UIPauseMenuScreen* Create();

    UIPauseMenuScreen();
    void Show(const UIObjectShowParams* pkParams) override;

    void Resume();

private:
    UIButton* AddButton(const char* pcLabel, float fY, Ref<UIEventHandleObj> spOnSelect, bool bDisabledLook);

    UIButton* m_pkOptionsButton = nullptr;
};
} // namespace IGUI
