/*
 * Turns a string into quads grouped by font page and hands each non-empty group to the renderer.
 * Layout runs in the font's own pixels on two axes, along the writing direction and across it, so
 * the same code serves all four directions; scale, position and screen size come in when a quad is
 * stored. Draw goes through UpdateScreenElements, which rebuilds the quads only while the string
 * is dirty and not frozen. Changes to text or layout mark it dirty through Change.
 */
#include "core/framework/Qm2DString.h"

#include "core/framework/QmGameShell.h"
#include "engine/base/Text.h"

namespace
{
// In characters. SetText cuts here, while the constructor keeps its text whole.
constexpr std::size_t LONGEST_TEXT = 2047;
}

Qm2DString::Qm2DString(Ref<engine::Font> spFont, unsigned uiFlags, std::string_view kText,
                       const ColorA& kColor)
    : m_spFont(std::move(spFont)), m_uiFlags(uiFlags), m_kText(kText), m_kColor(kColor),
      m_bHasElements(!kText.empty())
{
}

void Qm2DString::SetText(const char* pszFormat, ...)
{
    if (m_bFrozen)
        return;
    va_list kArguments;
    va_start(kArguments, pszFormat);
    // The new text is complete before m_kText is replaced, so an argument may point into the
    // current text.
    Change(m_kText, engine::FormatList(pszFormat, kArguments).substr(0, LONGEST_TEXT));
    va_end(kArguments);
}

bool Qm2DString::IsVertical() const
{
    return m_eDirection == Direction::TOP_TO_BOTTOM || m_eDirection == Direction::BOTTOM_TO_TOP;
}

bool Qm2DString::IsReversed() const
{
    return m_eDirection == Direction::RIGHT_TO_LEFT || m_eDirection == Direction::BOTTOM_TO_TOP;
}

Vec2 Qm2DString::GetScale() const
{
    // Point size 24 with a font 32 pixels high gives 0.75 on both axes. This reads the font, so
    // callers check for one first.
    Vec2 kScale(m_iPointSize > 0 ? static_cast<float>(m_iPointSize) / m_spFont->GetHeight() : 1.0f);
    // On a 16:9 screen the divisor is (16/9) / (4/3) = 4/3, so the width shrinks to three quarters
    // and the height stays.
    if (m_bAspectCorrection && QmGameShell::GetInstance())
        kScale.x /= QmGameShell::GetInstance()->GetAspect() / QmGameShell::STANDARD_ASPECT;
    return kScale;
}

// Gives at least one line, even for empty text. A closing line feed adds an empty line, which
// counts towards the height.
std::vector<std::string> Qm2DString::SplitLines() const
{
    std::vector<std::string> kLines(1);
    for (const char cCharacter : m_kText)
    {
        if (cCharacter == '\n')
            kLines.emplace_back();
        else if (cCharacter != '\r')
            kLines.back() += cCharacter;
    }
    return kLines;
}

float Qm2DString::GetAdvance(const engine::Glyph& kGlyph) const
{
    if (IsVertical())
        return m_spFont->GetHeight() + m_kSpacing.x;
    return (IsReversed() ? kGlyph.width : kGlyph.GetAdvance()) + m_kSpacing.x;
}

float Qm2DString::MeasureLine(const std::string& kLine) const
{
    // Starting at minus one gap cancels the gap after the last character: three characters of 10
    // with spacing 2 give -2 + 3 * 12 = 34.
    float fLength = kLine.empty() ? 0.0f : -m_kSpacing.x;
    for (const char cCharacter : kLine)
        fLength += GetAdvance(m_spFont->GetGlyph(cCharacter));
    return fLength;
}

float Qm2DString::MeasureLines(std::size_t uiNumLines) const
{
    return uiNumLines * (m_spFont->GetHeight() + m_kSpacing.y) - m_kSpacing.y;
}

Vec2 Qm2DString::GetTextExtent() const
{
    if (!m_spFont || m_kText.empty())
        return Vec2(0.0f);

    const std::vector<std::string> kLines = SplitLines();
    float fLongest = 0.0f;
    for (const std::string& kLine : kLines)
        fLongest = std::max(fLongest, MeasureLine(kLine));
    const float fAcross = MeasureLines(kLines.size());
    return GetScale() * (IsVertical() ? Vec2(fAcross, fLongest) : Vec2(fLongest, fAcross));
}

void Qm2DString::PlaceLine(const std::string& kLine, float fAcross, const Vec2& kScreenSize)
{
    const Vec2 kScale = GetScale();
    const float fSign = IsReversed() ? -1.0f : 1.0f;
    float fPen = m_uiFlags & CENTERED ? -fSign * MeasureLine(kLine) / 2.0f : 0.0f;

    for (const char cCharacter : kLine)
    {
        const engine::Glyph& kGlyph = m_spFont->GetGlyph(cCharacter);
        float fAlong = fPen;
        // The pen is at the glyph's far edge here, but a quad is stored by its top left corner.
        // Centred right to left, widths 10 and 8 with spacing 2 measure 20: the pen starts at 10,
        // and the corners fall at 0 and -10.
        if (IsReversed())
            fAlong -= GetAdvance(kGlyph) - m_kSpacing.x;
        else if (!IsVertical())
            fAlong += kGlyph.leading;
        fPen += fSign * GetAdvance(kGlyph);

        const Vec2 kOffset = IsVertical() ? Vec2(fAcross, fAlong) : Vec2(fAlong, fAcross);
        // Quads are stored as fractions of the screen. The position is already in screen pixels,
        // so only the offset is scaled.
        const Vec2 kCorner = (m_kPosition + kOffset * kScale) / kScreenSize;
        const Vec2 kSize = Vec2(kGlyph.width, m_spFont->GetHeight()) * kScale / kScreenSize;
        m_kPageQuads.at(kGlyph.page)
            .push_back({{kCorner.x, kCorner.y, kSize.x, kSize.y}, m_spFont->GetTextureRect(kGlyph)});
    }
}

const std::vector<std::vector<engine::ScreenQuad>>& Qm2DString::UpdateScreenElements(const Vec2& kScreenSize)
{
    if (m_bFrozen || !m_bDirty || !m_spFont)
        return m_kPageQuads;

    // PlaceLine indexes these lists by glyph page, so there must be one for each page before the
    // first line is placed.
    m_kPageQuads.assign(m_spFont->GetPageCount(), {});
    const std::vector<std::string> kLines = SplitLines();
    float fAcross = m_uiFlags & CENTERED ? -MeasureLines(kLines.size()) / 2.0f : 0.0f;
    for (const std::string& kLine : kLines)
    {
        PlaceLine(kLine, fAcross, kScreenSize);
        fAcross += m_spFont->GetHeight() + m_kSpacing.y;
    }
    m_bDirty = false;
    return m_kPageQuads;
}

void Qm2DString::Draw(engine::Renderer* pkRenderer)
{
    if (m_kText.empty() || !pkRenderer)
        return;
    // A string built without text makes its elements at its first draw, which has nothing to show yet.
    if (!std::exchange(m_bHasElements, true))
        return;

    UpdateScreenElements(Vec2(pkRenderer->GetWidth(), pkRenderer->GetHeight()));
    // The colour is applied at drawing time, so changing it needs no new layout.
    const ColorA kColor = m_uiFlags & COLORED ? m_kColor : ColorA(1.0f);
    for (std::size_t uiPage = 0; uiPage < m_kPageQuads.size(); ++uiPage)
    {
        if (!m_kPageQuads[uiPage].empty())
            pkRenderer->DrawScreenQuads(m_kPageQuads[uiPage], {m_spFont->GetPage(uiPage), kColor});
    }
}
