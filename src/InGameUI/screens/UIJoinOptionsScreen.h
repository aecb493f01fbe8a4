// Lets a player who has just joined choose character swapping and tackle resistance.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIButton;

class UIJoinOptionsScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_JOIN_OPTIONS;
    static UIJoinOptionsScreen* Create();

    UIJoinOptionsScreen();
    void Show(const UIObjectShowParams* pkParams) override;

    void SetController(int iController) { m_iController = iController; }
    void HandleButton(UIButton* pkButton);

private:
    /// The two radio buttons of one setting.
    struct RadioPair
    {
        UIButton* pkOn = nullptr;
        UIButton* pkOff = nullptr;

        void Select(bool bOn) const;

        /// Dresses both buttons in a player's colour and selects one.
        void Show(int iController, bool bOn) const;

        /// Selects the button when it is one of the pair, and changes the setting when there is one.
        void Press(const UIButton* pkButton, bool* pbSetting) const;
    };

    RadioPair AddSetting(const char* pcName, const char* pcOn, const char* pcOff, float fY);
    UIButton* AddChoice(const char* pcLabel, float fY);

    int m_iController = 0;
    UIContainerObject* m_pkPanel = nullptr;
    UIObject* m_pkTitle = nullptr;
    RadioPair m_kAutoSwap;
    RadioPair m_kAutoTackle;
    UIButton* m_pkDoneButton = nullptr;
};
} // namespace IGUI
