/*
 * Holds the place, size and style of each picture and text of the HUD, and hands out copies
 * adjusted for a wide display. The rows have no names: their order has to match HUD::Picture and
 * HUD::Text, since the two look-ups go by number alone. The tables themselves are never changed,
 * so each look-up starts from the ordinary layout.
 */
#include "InGameUI/hud/HUDLayout.h"

#include "InGameUI/UIStyle.h"
#include "InGameUI/hud/HUD.h"

using namespace IGUI;

namespace
{
constexpr HUDCorner FROM_LEFT = HUDCorner::TOP_LEFT;
constexpr HUDCorner FROM_RIGHT = HUDCorner::TOP_RIGHT;
constexpr HUDCorner FROM_BELOW = HUDCorner::BOTTOM_LEFT;

// The height of 0 asks HUD::PlacePicture for the texture's own.
constexpr Vec2 SCREEN_WIDE(640.0f, 0.0f);
// On a wide display the HUD narrows each picture. With a factor of 0.75, 640 would fill only three
// quarters of the screen, whereas 860 comes to 645 and just covers it.
constexpr float WIDESCREEN_WIDTH = 860.0f;
constexpr Vec2 PORTRAIT_SIZE(98.0f);
// A starting place only: HUD::ShowOffScreenCursor puts in a new position whenever it shows a
// marker.
constexpr HUDPlacement MARKER_PLACEMENT = {{0.05f, 0.06f}, FROM_LEFT, CENTER};

// A row without a size takes the texture's own. The two dividers share one file and one offset,
// measured from opposite sides, and the %s is filled in by HUD::CreatePicture.
constexpr std::array<HUDPictureLayout, HUD::NUM_PICTURES> PICTURES = {{
    {"HUD\\blue gradient.NIF", {{0.5f, 0.06f}, FROM_LEFT, TOP_CENTER}, SCREEN_WIDE},
    {"HUD\\vertical barrier trim.NIF", {{0.25f, 0.06f}, FROM_LEFT, TOP_CENTER}},
    {"HUD\\vertical barrier trim.NIF", {{0.25f, 0.06f}, FROM_RIGHT, TOP_CENTER}},
    {"HUD\\horizontal bar shadow.NIF", {{0.5f, 0.125f}, FROM_LEFT, TOP_CENTER}, SCREEN_WIDE},
    {"HUD\\horizontal barrier trim top.NIF", {{0.5f, 0.06f}, FROM_LEFT, TOP_CENTER}, SCREEN_WIDE},
    {"HUD\\horizontal barrier trim bottom.NIF", {{0.5f, 0.125f}, FROM_LEFT, TOP_CENTER}, SCREEN_WIDE},
    {"HUD\\football.NIF", {{0.5f, 0.05f}, FROM_LEFT, TOP_CENTER}},
    {"HUD\\football medium detail.NIF", {{0.5f, 0.113f}, FROM_LEFT, TOP_CENTER}},
    {"HUD\\football trim.NIF", {{0.5f, 0.048f}, FROM_LEFT, TOP_CENTER}},
    {"HUD\\%s_left.NIF", {{0.01f, -0.005f}, FROM_LEFT, TOP_LEFT}, PORTRAIT_SIZE},
    {"HUD\\%s_right.NIF", {{0.01f, -0.005f}, FROM_RIGHT, TOP_RIGHT}, PORTRAIT_SIZE},
    {"HUD\\offscreencursor1.NIF", MARKER_PLACEMENT},
    {"HUD\\offscreencursor2.NIF", MARKER_PLACEMENT},
    {"HUD\\offscreencursor3.NIF", MARKER_PLACEMENT},
    {"HUD\\offscreencursor4.NIF", MARKER_PLACEMENT},
}};

constexpr ColorA SCORE_GOLD(1.0f, 0.8f, 0.0f, 1.0f);
constexpr ColorA STRAW(0.95f, 0.87f, 0.54f, 1.0f);
constexpr ColorA BRIGHT_YELLOW(1.0f, 1.0f, 0.0f, 1.0f);
constexpr bool FADES = true;

// The wording matters even where it is soon replaced, because HUD::CreateText measures it to find
// the corner. Rows without the last flag, which are the clock, the ARF texts and the pop-ups, stay
// up when the scoreboard fades.
constexpr std::array<HUDTextLayout, HUD::NUM_TEXTS> TEXTS = {{
    {"00", {{0.165f, 0.07f}, FROM_LEFT, TOP_LEFT}, {FONT_DISPLAY, 18, SCORE_GOLD, SHADOWED}, FADES},
    {"00", {{0.24f, 0.07f}, FROM_RIGHT, TOP_LEFT}, {FONT_DISPLAY, 18, SCORE_GOLD, SHADOWED}, FADES},
    {"15:00", {{0.46f, 0.065f}, FROM_LEFT, TOP_LEFT}, {FONT_DISPLAY, 15, SILVER, SHADOWED}},
    {"QTR", {{0.46f, 0.125f}, FROM_LEFT, TOP_LEFT}, {FONT_DISPLAY, 10, STRAW, SHADOWED}, FADES},
    {"1", {{0.515f, 0.12f}, FROM_LEFT, TOP_LEFT}, {FONT_DISPLAY, 15, STRAW, SHADOWED}, FADES},
    {"1st and 10", {{0.26f, 0.08f}, FROM_LEFT, TOP_LEFT}, {FONT_TEXT, 12, SILVER, SHADOWED}, FADES},
    {"20", {{0.31f, 0.075f}, FROM_RIGHT, TOP_LEFT}, {FONT_TEXT, 15, SILVER, SHADOWED}, FADES},
    {"Ball on", {{0.41f, 0.08f}, FROM_RIGHT, TOP_LEFT}, {FONT_TEXT, 12, SILVER, SHADOWED}, FADES},
    {"+0", {{0.17f, 0.14f}, FROM_LEFT, TOP_LEFT}, {FONT_DISPLAY, 22, RED, SHADOWED}},
    {"+0", {{0.325f, 0.14f}, FROM_RIGHT, TOP_LEFT}, {FONT_DISPLAY, 22, RED, SHADOWED}},
    {"+0", {{0.152f, 0.21f}, FROM_LEFT, TOP_LEFT}, {FONT_DISPLAY, 40, RED, SHADOWED}},
    {"+0", {{0.245f, 0.21f}, FROM_RIGHT, TOP_LEFT}, {FONT_DISPLAY, 40, RED, SHADOWED}},
    {"+0", {{0.5f, 0.05f}, FROM_BELOW, BOTTOM_CENTER}, {FONT_DISPLAY, 40, RED, SHADOWED}},
    {"+0", {{0.5f, 0.05f}, FROM_BELOW, MIDDLE_LEFT}, {FONT_DISPLAY, 40, BRIGHT_YELLOW, SHADOWED}},
    {"+0", {{0.5f, 0.05f}, FROM_BELOW, MIDDLE_LEFT}, {FONT_DISPLAY, 40, BRIGHT_YELLOW, SHADOWED}},
}};
} // namespace

HUDPictureLayout GetHUDPictureLayout(int iPicture, bool bWidescreen)
{
    // An index outside the table throws here.
    HUDPictureLayout kLayout = PICTURES.at(iPicture);
    // Full-width pictures are known by their size alone. The exact comparison works because the
    // rows copy the same constant.
    if (bWidescreen && kLayout.kSize == SCREEN_WIDE)
        kLayout.kSize.x = WIDESCREEN_WIDTH;
    // The portraits are told by their size too, so another picture given that size would move with
    // them.
    if (bWidescreen && kLayout.kSize == PORTRAIT_SIZE)
        kLayout.kPlacement.kPosition.x = 0.02f;
    return kLayout;
}

HUDTextLayout GetHUDTextLayout(int iText, bool bWidescreen)
{
    HUDTextLayout kLayout = TEXTS.at(iText);
    // The clock is centred on the screen here, instead of starting at 0.46.
    if (bWidescreen && iText == HUD::TEXT_CLOCK)
        kLayout.kPlacement = {{0.5f, 0.065f}, FROM_LEFT, TOP_CENTER};
    // Anchored by its right edge at 0.507, the label ends just short of the quarter's number,
    // which starts at 0.515.
    if (bWidescreen && iText == HUD::TEXT_QUARTER_LABEL)
        kLayout.kPlacement = {{0.507f, 0.125f}, FROM_LEFT, TOP_RIGHT};
    return kLayout;
}
