/*
 * Keeps two strings in step, the text and its optional shadow, by passing each change of wording,
 * height, place and alpha to both.
 */
#include "InGameUI/ShadowedText.h"

#include "core/framework/QmFileLoader.h"

namespace IGUI
{
namespace
{
constexpr ColorA SHADOW_COLOR(0.2f, 0.2f, 0.2f, 0.9f);
// A text at (100, 50) has its shadow at (98, 52).
constexpr UIPoint SHADOW_OFFSET = {-2, 2};
} // namespace

ShadowedText::ShadowedText(const std::string& kText, const UITextStyle& kStyle)
    : m_kMain(QmFileLoader::LoadFont(kStyle.pcFont), Qm2DString::COLORED, kText, kStyle.kColor)
{
    if (kStyle.bShadow)
        m_kShadow.emplace(m_kMain.GetFont(), Qm2DString::COLORED, kText, SHADOW_COLOR);
}

void ShadowedText::SetText(const std::string& kText)
{
    // Passed through "%s" so that a percent sign in the text is not taken for a format.
    m_kMain.SetText("%s", kText.c_str());
    if (m_kShadow)
        m_kShadow->SetText("%s", kText.c_str());
}

void ShadowedText::SetPixelHeight(int iHeight)
{
    m_kMain.SetPointSize(iHeight);
    if (m_kShadow)
        m_kShadow->SetPointSize(iHeight);
}

void ShadowedText::SetPosition(UIPoint kTopLeft)
{
    m_kMain.SetPosition(kTopLeft.iX, kTopLeft.iY);
    if (m_kShadow)
        m_kShadow->SetPosition(kTopLeft.iX + SHADOW_OFFSET.iX, kTopLeft.iY + SHADOW_OFFSET.iY);
}

void ShadowedText::SetColor(const ColorA& kColor)
{
    m_kMain.SetColor(kColor);
    // The text's alpha replaces the shadow's own 0.9, so both fade together.
    if (m_kShadow)
        m_kShadow->SetColor(ColorA(Color(SHADOW_COLOR), kColor.a));
}

void ShadowedText::Draw(engine::Renderer& kRenderer)
{
    // Drawn first, so that the text lies over it.
    if (m_kShadow)
        m_kShadow->Draw(&kRenderer);
    m_kMain.Draw(&kRenderer);
}
} // namespace IGUI
