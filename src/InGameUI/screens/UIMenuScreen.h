// What the pause menu and the practice menu share: one controller works them, the click that opened them
// cannot act on them, and both lead to the options and to the way out of the match.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIMenuScreen : public UIScreen
{
public:
    static constexpr UIEventID EVENT_EXIT_GAME = EVENT_SCREEN_1;
    static constexpr UIEventID EVENT_OPTIONS = EVENT_SCREEN_2;

    void Update(float fTime, float fDeltaTime) override;

    /// The only controller that may use the menu; set it before showing the screen.
    void SetController(int iController) { m_iController = iController; }
    int GetController() const { return m_iController; }

    void OpenConfirmation();
    void OpenOptions();

protected:
    explicit UIMenuScreen(UIScreenID eID) : UIScreen(WhilePaused::TAKE_INPUT), m_eID(eID) {}

    /// Hands the menu to its controller, starts the input guard and announces the menu with a sound.
    void Open();
    bool IsInputGuarded() const { return m_iInputGuard > 0; }

    int m_iController = 0;

private:
    UIScreenID m_eID;
    int m_iInputGuard = 0; ///< Frames.
};
} // namespace IGUI
