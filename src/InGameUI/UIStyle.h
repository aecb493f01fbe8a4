// The fonts, colours and pictures that the screens have in common.
#pragma once

#include "InGameUI/UIVisualObject.h"

namespace IGUI
{
class UIButton;
class UIContainerObject;
class UIEventHandleObj;

constexpr const char* FONT_DISPLAY = "DariRede_48.nff";
constexpr const char* FONT_TEXT = "ZIzizura_18.nff";
constexpr const char* FONT_SMALL = "ArialBlack_12.nff";

constexpr bool SHADOWED = true;

constexpr ColorA WHITE(1.0f);
constexpr ColorA BLACK(0.0f, 0.0f, 0.0f, 1.0f);
constexpr ColorA CHARCOAL(0.2f, 0.2f, 0.2f, 1.0f);
constexpr ColorA SILVER(0.83f, 0.83f, 0.83f, 1.0f);
constexpr ColorA SLATE(0.38671875f, 0.40234375f, 0.44921875f, 1.0f);
constexpr ColorA NAVY(0.17578125f, 0.2578125f, 0.41015625f, 1.0f);
constexpr ColorA YELLOW(0.9f, 0.9f, 0.2f, 1.0f);
constexpr ColorA GOLD(0.996f, 0.796f, 0.0f, 1.0f);
constexpr ColorA RED(0.9f, 0.1f, 0.1f, 1.0f);
constexpr ColorA HOVER_GREEN(0.2f, 0.9f, 0.2f, 1.0f);
constexpr Color DISABLED_TINT(0.3f);
/// How much a menu that opens over the match darkens it.
constexpr float BACKDROP_ALPHA = 0.5f;

constexpr UITextStyle BODY_STYLE = {FONT_TEXT, 15, NAVY};
constexpr UITextStyle BUTTON_STYLE = {FONT_TEXT, 15, CHARCOAL};
constexpr UITextStyle MENU_BUTTON_STYLE = {FONT_TEXT, 15, YELLOW, SHADOWED};
constexpr UITextStyle TEAM_NAME_STYLE = {FONT_DISPLAY, 15, YELLOW, SHADOWED};

constexpr const char* PICTURE_WHITE_BLOCK = "HUD\\WhiteBlock.NIF";
constexpr const char* PICTURE_BUTTON = "HUD\\button.NIF";
constexpr const char* PICTURE_BUTTON_OVER = "HUD\\button_over.NIF";

/// The panel of a dialogue that belongs to one controller, and where it goes.
UITextureParams GetMiniPanel(int iController);
UITextureParams GetTallPanel(int iController);
constexpr UILayoutParams DIALOGUE_LAYOUT = {0.15f, 0.205f, 0.8f, 0.5f};

/// The line at the top of such a panel that names the player.
std::string GetPlayerName(int iController);
UITextParams GetPlayerLine();

/// The usual button: a plate with a label that turns green and shifts a little under the pointer.
struct PlateButton
{
    std::string kLabel;
    UILayoutParams kLayout;
    UITextStyle kStyle = BUTTON_STYLE;
    float fHoverShift = 0.02f;
    UILayoutParams kPlateLayout = FILL_PARENT;
    UILayoutParams kLabelLayout = CENTERED;

    UIButton* AddTo(UIContainerObject& kParent, Ref<UIEventHandleObj> spOnSelect) const;

    /// Gives the button a dark plate and label for when it is disabled.
    void AddDisabledLook(UIButton& kButton) const;

private:
    UITextParams GetShiftedLabel(const ColorA& kColor) const;
};

/// A colour halfway to white.
ColorA Lighten(const Color& kColor);
} // namespace IGUI
