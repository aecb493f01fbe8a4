/*
 * Builds panel, player line and button parameters for the screens. AddTo gives a new button its
 * normal and pointer-over looks and its select handler. AddDisabledLook adds a third look from the
 * same fields, and both get their recoloured labels from GetShiftedLabel.
 */
#include "InGameUI/UIStyle.h"

#include "InGameUI/UIButton.h"
#include "InGameUI/UISounds.h"
#include "engine/base/Text.h"

namespace IGUI
{
UITextureParams GetMiniPanel(int iController)
{
    // Controllers count from 0 but the files from 1, so controller 0 gets p1.
    return {engine::Format("HUD\\JoinGame\\join_game_minipanel_p%1d.NIF", iController + 1)};
}

UITextureParams GetTallPanel(int iController)
{
    return {engine::Format("HUD\\JoinGame\\join_game_panel_p%1d.NIF", iController + 1)};
}

std::string GetPlayerName(int iController)
{
    return engine::Format("PLAYER %1d", iController + 1);
}

UITextParams GetPlayerLine()
{
    return {"PLAYER X", {FONT_TEXT, 15, WHITE, SHADOWED}, At(0.185f, 0.22f, TOP_LEFT)};
}

UIButton* PlateButton::AddTo(UIContainerObject& kParent, Ref<UIEventHandleObj> spOnSelect) const
{
    auto* pkButton = kParent.Add<UIButton>(kLayout);
    pkButton->CreateVisual(UITextureParams{PICTURE_BUTTON, kPlateLayout},
                           UITextParams{kLabel, kStyle, kLabelLayout});
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{PICTURE_BUTTON_OVER, kPlateLayout},
                             GetShiftedLabel(HOVER_GREEN), SOUND_ROLLOVER);
    pkButton->RegisterEventHandleObj(std::move(spOnSelect), EVENT_SELECT);
    // The parent owns the button, so this pointer is good only until the parent deletes it.
    return pkButton;
}

void PlateButton::AddDisabledLook(UIButton& kButton) const
{
    const ColorA kNearBlack(0.1f, 0.1f, 0.1f, 1.0f);
    kButton.SetStateVisual(UIButton::LOOK_DISABLED,
                           UITextureParams{PICTURE_BUTTON, kPlateLayout, DISABLED_TINT},
                           GetShiftedLabel(kNearBlack));
}

UITextParams PlateButton::GetShiftedLabel(const ColorA& kColor) const
{
    UITextParams kText{kLabel, kStyle, kLabelLayout};
    kText.kStyle.kColor = kColor;
    // Shifts a copy, so kLabelLayout still places the normal label.
    kText.kLayout.fX += fHoverShift;
    kText.kLayout.fY += fHoverShift;
    return kText;
}

ColorA Lighten(const Color& kColor)
{
    // Averages each channel with 1: 0.2 becomes 0.6, while 1 stays 1.
    return ColorA((kColor + Color(1.0f)) * 0.5f, 1.0f);
}
} // namespace IGUI
