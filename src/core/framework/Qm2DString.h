// A piece of text on the screen, drawn as one textured quad for each character.
#pragma once

#include "core/framework/Types.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

class Qm2DString
{
public:
    enum Flags : unsigned
    {
        COLORED = 1, ///< the string's colour applies; otherwise the font shows as it is
        CENTERED = 2 ///< centred on the position, which is otherwise the top left corner
    };

    enum class Direction
    {
        LEFT_TO_RIGHT,
        RIGHT_TO_LEFT,
        TOP_TO_BOTTOM,
        BOTTOM_TO_TOP
    };

    /// Without a font the string draws nothing.
    explicit Qm2DString(Ref<engine::Font> spFont, unsigned uiFlags = COLORED, std::string_view kText = {},
                        const ColorA& kColor = ColorA(1.0f));

    /// printf style. A line feed starts a new line.
    [[gnu::format(printf, 2, 3)]] void SetText(const char* pszFormat, ...);
    const std::string& GetText() const { return m_kText; }

    void SetColor(const ColorA& kColor) { m_kColor = kColor; }
    const ColorA& GetColor() const { return m_kColor; }

    /// In screen pixels.
    void SetPosition(int iX, int iY) { Change(m_kPosition, Vec2(iX, iY)); }
    const Vec2& GetPosition() const { return m_kPosition; }
    /// The height of a line in pixels; 0 is the font's own.
    void SetPointSize(int iPointSize) { Change(m_iPointSize, iPointSize); }
    int GetPointSize() const { return m_iPointSize; }
    void SetFlags(unsigned uiFlags) { Change(m_uiFlags, uiFlags); }
    void SetDirection(Direction eDirection) { Change(m_eDirection, eDirection); }
    /// Extra room between characters and between lines, in the font's pixels.
    void SetSpacing(int iCharacters, int iLines) { Change(m_kSpacing, Vec2(iCharacters, iLines)); }
    /// Narrows the text on a display that is wider than 4:3, which stretches it again.
    void SetAspectCorrection(bool bCorrect) { Change(m_bAspectCorrection, bCorrect); }
    /// A frozen string keeps its text and its layout.
    void SetFrozen(bool bFrozen) { m_bFrozen = bFrozen; }

    engine::Font* GetFont() const { return m_spFont; }
    /// Width and height in screen pixels.
    Vec2 GetTextExtent() const;

    void Draw(engine::Renderer* pkRenderer);

    /// Lays the quads out for a screen of that size, if anything has changed. One list for each font page.
    const std::vector<std::vector<engine::ScreenQuad>>& UpdateScreenElements(const Vec2& kScreenSize);

private:
    template <class T>
    void Change(T& member, const T& value)
    {
        m_bDirty = m_bDirty || member != value;
        member = value;
    }

    bool IsVertical() const;
    bool IsReversed() const;
    Vec2 GetScale() const;
    std::vector<std::string> SplitLines() const;
    /// Lengths in the font's pixels: along the writing direction, and across it.
    float GetAdvance(const engine::Glyph& kGlyph) const;
    float MeasureLine(const std::string& kLine) const;
    float MeasureLines(std::size_t uiNumLines) const;
    void PlaceLine(const std::string& kLine, float fAcross, const Vec2& kScreenSize);

    Ref<engine::Font> m_spFont;
    unsigned m_uiFlags;
    std::string m_kText;
    ColorA m_kColor;
    Vec2 m_kPosition{0.0f};
    Vec2 m_kSpacing{0.0f};
    int m_iPointSize = 0;
    Direction m_eDirection = Direction::LEFT_TO_RIGHT;
    bool m_bAspectCorrection = false;
    bool m_bFrozen = false;
    bool m_bDirty = true;
    std::vector<std::vector<engine::ScreenQuad>> m_kPageQuads;
    bool m_bHasElements; ///< false until a string built without text is first drawn
};
