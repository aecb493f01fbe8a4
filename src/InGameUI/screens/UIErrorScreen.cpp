/*
 * Shows one fixed panel with two texts, both built in the constructor; the class adds no state and
 * declares no Show or Update of its own, so this code leaves the panel unchanged afterwards.
 */
#include "InGameUI/screens/UIErrorScreen.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"

namespace IGUI
{
UIErrorScreen* UIErrorScreen::Create()
{
    return UIManager::Build<UIErrorScreen>();
}

UIErrorScreen::UIErrorScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    UITextureParams kBackground = GetTallPanel(0);
    kBackground.bSizeGiven = false;

    auto* pkPanel = Add<UIContainerObject>({0.15f, 0.305f, 0.8f, 0.4f});
    pkPanel->CreateVisual(kBackground);
    pkPanel->AddText({"Disc Error", {FONT_SMALL, 12, WHITE, SHADOWED}, At(0.07f, 0.05f, TOP_LEFT)});
    pkPanel->AddText({"UIS", {FONT_SMALL, 12, NAVY}, At(0.07f, 0.25f, TOP_LEFT)});
}
} // namespace IGUI
