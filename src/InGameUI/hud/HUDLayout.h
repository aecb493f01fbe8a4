// Where the head-up display's pictures and texts go, and what they look like.
#pragma once

#include "InGameUI/ShadowedText.h"

/// The corner of the screen that a position is measured from, inward.
enum class HUDCorner
{
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT
};

struct HUDPlacement
{
    Vec2 kPosition; ///< In fractions of the screen.
    HUDCorner eCorner;
    IGUI::UIAnchor eAnchor; ///< The point of the element that lies at the position.
};

struct HUDPictureLayout
{
    const char* pcFile; ///< A portrait's has a field for the quarterback's folder.
    HUDPlacement kPlacement;
    Vec2 kSize{0.0f}; ///< In pixels of a 640 by 480 screen; 0 is the picture's own.
};

struct HUDTextLayout
{
    const char* pcDefault; ///< The text by whose size the element is placed.
    HUDPlacement kPlacement;
    IGUI::UITextStyle kStyle;
    bool bBlankWhenFaded = false;
};

/// By HUD::Picture and HUD::Text.
HUDPictureLayout GetHUDPictureLayout(int iPicture, bool bWidescreen);
HUDTextLayout GetHUDTextLayout(int iText, bool bWidescreen);
