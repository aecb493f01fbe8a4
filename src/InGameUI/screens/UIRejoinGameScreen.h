// Holds the match until a controller that lost its connection is back and presses select.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIRejoinGameScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_REJOIN_GAME;
    static UIRejoinGameScreen* Create();

    UIRejoinGameScreen();
    void Show(const UIObjectShowParams* pkParams) override;

    /// The lost controller; set it before showing the screen.
    void SetController(int iController) { m_iController = iController; }

    /// A match that was already paused stays paused after the rejoin.
    void SetWasPaused(bool bWasPaused) { m_bWasPaused = bWasPaused; }

    void HandleRejoin();

private:
    UIObject* m_pkPanel = nullptr;
    UIObject* m_pkPlayerLine = nullptr;
    int m_iController = 0;
    bool m_bWasPaused = false;
};
} // namespace IGUI
