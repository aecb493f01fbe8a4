#include "InGameUI/UIVisualObject.h"

#include "InGameUI/UIManager.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <source_location>
#include <utility>

namespace IGUI
{
namespace
{
/// A graphic is laid out in shares of its owner's size and of the screen's.
Vec2 GetSize(const UIRect& kRect)
{
    // An owner of no size would give shares without a number, and the graphic a place far off the screen.
    return Vec2(std::max(kRect.iWidth, 1), std::max(kRect.iHeight, 1));
}

/// The owner that a graphic lays itself out against; a graphic built without one is reported for the
/// constructor that was given none.
const UIObject* RequireOwner(const UIObject* pkParent,
                             const std::source_location& kCaller = std::source_location::current())
{
    QM_ASSERT_FOR(kCaller, pkParent);
    return pkParent;
}
} // namespace

UIGraphic::UIGraphic(const UILayoutParams& kLayout, const UIObject* pkParent)
    : m_pkOwner(pkParent), m_kLayout(kLayout)
{
}

void UIGraphic::Move(UIPoint kOffset)
{
    m_kRect.iX += kOffset.iX;
    m_kRect.iY += kOffset.iY;
    UpdatePosition();
}

void UIGraphic::Place()
{
    // Without an owner there is nothing to lay out against: the graphic stays where it is.
    if (m_pkOwner)
        m_kRect = ComputeLayout(m_kLayout, m_pkOwner->GetRect());
    UpdatePosition();
}

void UIGraphic::PlaceWithSize(Vec2 kSize)
{
    // Without an owner there is no size to take a share of.
    if (m_pkOwner)
    {
        const Vec2 kShare = kSize / GetSize(m_pkOwner->GetRect());
        m_kLayout.fWidth = kShare.x;
        m_kLayout.fHeight = kShare.y;
    }
    Place();
}

UITexture::UITexture(const UITextureParams& kParams, const UIObject* pkParent)
    : UIGraphic(kParams.kLayout, RequireOwner(pkParent)), m_kFile(kParams.kFile),
      m_spTexture(QmFileLoader::LoadTexture(kParams.kFile)), m_kEmissive(kParams.kEmissive)
{
    // A picture that cannot be loaded has no size of its own, but keeps a size that it was given.
    if (!kParams.bSizeGiven)
        PlaceWithSize(m_spTexture ? Vec2(m_spTexture->GetWidth(), m_spTexture->GetHeight()) : Vec2(0.0f));
    else
        Place();
}

UITexture::~UITexture() = default;

void UITexture::PutAway()
{
    // A picture that never loaded is not asked for again, nor reported twice.
    if (!m_spTexture)
        return;
    m_spTexture = nullptr;
    m_bPutAway = true;
}

void UITexture::TakeBack()
{
    if (std::exchange(m_bPutAway, false))
        m_spTexture = QmFileLoader::LoadTexture(m_kFile);
}

void UITexture::UpdatePosition()
{
    const Vec2 kScreen = GetSize(UIManager::GetInstance()->GetScreenRect());
    const Vec2 kPosition = Vec2(m_kRect.iX, m_kRect.iY) / kScreen;
    const Vec2 kSize = Vec2(m_kRect.iWidth, m_kRect.iHeight) / kScreen;
    m_kScreenRect = {kPosition.x, kPosition.y, kSize.x, kSize.y};
}

void UITexture::Render(engine::Renderer& kRenderer) const
{
    if (m_spTexture && m_fAlpha > 0.0f)
        kRenderer.DrawScreenQuad({m_kScreenRect, {}}, {m_spTexture.Get(), ColorA(m_kEmissive, m_fAlpha)});
}

UIText::UIText(const UITextParams& kParams, const UIObject* pkParent)
    : UIGraphic(kParams.kLayout, RequireOwner(pkParent)),
      m_kString(kParams.kText.substr(0, MAX_LENGTH), kParams.kStyle)
{
    SetSize(kParams.kStyle.iSize);
}

void UIText::SetAlpha(float fAlpha)
{
    SetColor(ColorA(Color(GetColor()), fAlpha));
}

void UIText::UpdatePosition()
{
    m_kString.SetPosition({m_kRect.iX, m_kRect.iY});
}

void UIText::Render(engine::Renderer& kRenderer)
{
    m_kString.Draw(kRenderer);
}

void UIText::SetSize(int iSize)
{
    m_kString.SetPixelHeight(iSize * UIManager::GetInstance()->GetScreenRect().iHeight /
                             REFERENCE_SCREEN_HEIGHT);
    UpdateLayout();
}

void UIText::SetText(const std::string& kText)
{
    m_kString.SetText(kText.substr(0, MAX_LENGTH));
    UpdateLayout();
}

void UIText::UpdateLayout()
{
    PlaceWithSize(m_kString.GetExtent());
}

UIVisualObject::UIVisualObject(const OptionalTexture& kTexture, const UIObject* pkOwner,
                               const OptionalText& kText, const char* pcSound)
    : m_pcSound(pcSound)
{
    if (kTexture)
        m_spTexture = MakeRef<UITexture>(*kTexture, pkOwner);
    if (kText)
        m_spText = MakeRef<UIText>(*kText, pkOwner);
}

void UIVisualObject::Render(engine::Renderer& kRenderer) const
{
    if (m_spTexture)
        m_spTexture->Render(kRenderer);
    if (m_spText)
        m_spText->Render(kRenderer);
}

void UIVisualObject::Move(UIPoint kOffset)
{
    if (m_spTexture)
        m_spTexture->Move(kOffset);
    if (m_spText)
        m_spText->Move(kOffset);
}

void UIVisualObject::PutAwayPicture()
{
    if (m_spTexture)
        m_spTexture->PutAway();
}

void UIVisualObject::TakeBackPicture()
{
    if (m_spTexture)
        m_spTexture->TakeBack();
}

void UIVisualObject::SetAlpha(float fAlpha)
{
    if (m_spTexture)
        m_spTexture->SetAlpha(fAlpha);
    if (m_spText)
        m_spText->SetAlpha(fAlpha);
}
} // namespace IGUI
