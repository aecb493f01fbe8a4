// What an interface object shows: a textured rectangle, a line of text with a drop shadow, or both.
#pragma once

#include "InGameUI/ShadowedText.h"

#include <optional>
#include <string>

namespace engine
{
class Texture;
} // namespace engine

namespace IGUI
{
class UIObject;

struct UITextureParams
{
    std::string kFile; ///< Relative to the media root.
    UILayoutParams kLayout = FILL_PARENT;
    Color kEmissive = Color(1.0f);
    bool bSizeGiven = true; ///< False takes the texture's own size in pixels.
};

struct UITextParams
{
    std::string kText;
    UITextStyle kStyle;
    UILayoutParams kLayout = CENTERED;
};

/// The two halves of a visual; either may be left out.
using OptionalTexture = std::optional<UITextureParams>;
using OptionalText = std::optional<UITextParams>;

/// A rectangle of pixels laid out against its owner's.
class UIGraphic : public RefCounted
{
public:
    virtual void SetAlpha(float fAlpha) = 0;

    /// Passes the rectangle on to whatever draws the graphic.
    virtual void UpdatePosition() = 0;

    void Move(UIPoint kOffset);
    const UIRect& GetRect() const { return m_kRect; }

protected:
    UIGraphic(const UILayoutParams& kLayout, const UIObject* pkParent);

    /// Lays the graphic out against its owner.
    void Place();

    /// The same for a graphic that has its own size in pixels.
    void PlaceWithSize(Vec2 kSize);

    UIRect m_kRect;

private:
    const UIObject* m_pkOwner;
    UILayoutParams m_kLayout;
};

class UITexture : public UIGraphic
{
public:
    UITexture(const UITextureParams& kParams, const UIObject* pkParent);
    ~UITexture() override;

    void SetAlpha(float fAlpha) override { m_fAlpha = fAlpha; }
    void UpdatePosition() override;
    void Render(engine::Renderer& kRenderer) const;

    /// Lets go of the picture while its screen is put away, so that the loader may let go of it too.
    void PutAway();
    /// Loads a picture that was put away again.
    void TakeBack();

    void SetEmissive(const Color& kColor) { m_kEmissive = kColor; }
    const Color& GetEmissive() const { return m_kEmissive; }
    float GetAlpha() const { return m_fAlpha; }
    const std::string& GetFile() const { return m_kFile; }

private:
    std::string m_kFile;
    Ref<engine::Texture> m_spTexture;
    Color m_kEmissive;
    float m_fAlpha = 1.0f;
    bool m_bPutAway = false;

    engine::Rect m_kScreenRect; ///< In fractions of the screen.
};

class UIText : public UIGraphic
{
public:
    /// A longer text is cut off after this many characters.
    static constexpr std::size_t MAX_LENGTH = 80;

    UIText(const UITextParams& kParams, const UIObject* pkParent);

    void SetAlpha(float fAlpha) override;
    void UpdatePosition() override;
    void Render(engine::Renderer& kRenderer);

    /// `iSize` is in pixels of the reference screen.
    void SetSize(int iSize);
    void SetText(const std::string& kText);
    void SetColor(const ColorA& kColor) { m_kString.SetColor(kColor); }

    const std::string& GetText() const { return m_kString.GetText(); }
    const ColorA& GetColor() const { return m_kString.GetColor(); }

private:
    /// Measures the text, so that the anchors place what is really drawn.
    void UpdateLayout();

    ShadowedText m_kString;
};

class UIVisualObject : public RefCounted
{
public:
    /// A button posts the sound event when it takes this look.
    UIVisualObject(const OptionalTexture& kTexture, const UIObject* pkOwner, const OptionalText& kText,
                   const char* pcSound = nullptr);

    void Render(engine::Renderer& kRenderer) const;
    void Move(UIPoint kOffset);
    void SetAlpha(float fAlpha);
    void PutAwayPicture();
    void TakeBackPicture();

    void SetTexture(Ref<UITexture> spTexture) { m_spTexture = std::move(spTexture); }
    UITexture* GetTexture() const { return m_spTexture.Get(); }
    UIText* GetText() const { return m_spText.Get(); }
    const char* GetSound() const { return m_pcSound; }

private:
    Ref<UITexture> m_spTexture;
    Ref<UIText> m_spText;
    const char* m_pcSound;
};
} // namespace IGUI
