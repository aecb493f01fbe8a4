/*
 * Gives a menu its input guard and its two ways out. Open starts the guard, Update counts it down,
 * and a request for the confirmation or the options is dropped while it runs. Both ways hide this
 * menu and tell the next screen which menu it came from before showing it.
 */
#include "InGameUI/screens/UIMenuScreen.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/UISounds.h"
#include "InGameUI/screens/UIConfirmationScreen.h"
#include "InGameUI/screens/UIOptionsScreen.h"

namespace IGUI
{
namespace
{
constexpr int INPUT_GUARD_FRAMES = 2;

/// Long enough to miss the pause of all sounds that comes with the menu.
constexpr float OPENING_SOUND_DELAY = 0.02f;
} // namespace

void UIMenuScreen::Open()
{
    m_iInputGuard = INPUT_GUARD_FRAMES;
    SetAccessMask(AccessFor(m_iController));
    PostDelayedSound(SOUND_ROLLOVER, OPENING_SOUND_DELAY);
}

void UIMenuScreen::Update(float fTime, float fDeltaTime)
{
    // Open sets 2, so the first Update leaves 1 and the menu still ignores its exits; the second
    // leaves 0 and frees them.
    if (m_iInputGuard > 0)
        --m_iInputGuard;
    UIScreen::Update(fTime, fDeltaTime);
}

void UIMenuScreen::OpenConfirmation()
{
    if (IsInputGuarded())
        return;
    UIManager* pkManager = UIManager::GetInstance();
    pkManager->HideScreen(m_eID);
    pkManager->GetScreen<UIConfirmationScreen>()->SetQuestion(
        m_iController, UIConfirmationScreen::Mode::RETURN_TO_TITLE, m_eID);
    pkManager->ShowScreen(SCREEN_CONFIRMATION);
}

void UIMenuScreen::OpenOptions()
{
    if (IsInputGuarded())
        return;
    UIManager* pkManager = UIManager::GetInstance();
    pkManager->HideScreen(m_eID);
    pkManager->GetScreen<UIOptionsScreen>()->SetReturnScreen(m_eID);
    pkManager->ShowScreen(SCREEN_OPTIONS);
}
} // namespace IGUI
