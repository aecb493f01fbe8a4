// A line of screen text with an optional drop shadow. Without its font it has no size and draws nothing.
#pragma once

#include "InGameUI/UILayout.h"
#include "core/framework/Qm2DString.h"

#include <optional>
#include <string>

namespace IGUI
{
/// Font sizes are given for a screen of this many lines.
constexpr int REFERENCE_SCREEN_HEIGHT = 480;

/// How a text is written.
struct UITextStyle
{
    const char* pcFont;
    int iSize;
    ColorA kColor;
    bool bShadow = false;
};

class ShadowedText
{
public:
    /// The style's size is left to the caller, who knows the screen.
    ShadowedText(const std::string& kText, const UITextStyle& kStyle);

    void SetText(const std::string& kText);
    void SetPixelHeight(int iHeight);
    void SetPosition(UIPoint kTopLeft);

    /// The shadow keeps its grey and takes only the alpha.
    void SetColor(const ColorA& kColor);

    const std::string& GetText() const { return m_kMain.GetText(); }
    const ColorA& GetColor() const { return m_kMain.GetColor(); }

    /// Width and height in pixels.
    Vec2 GetExtent() const { return m_kMain.GetTextExtent(); }

    void Draw(engine::Renderer& kRenderer);

private:
    Qm2DString m_kMain;
    std::optional<Qm2DString> m_kShadow;
};
} // namespace IGUI
