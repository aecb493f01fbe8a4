// The head-up display: the scoreboard across the top of the screen, the ARF counters and pop-ups, the
// markers of players who are off the screen, and the kick meter. It reads the match afresh every frame.
#pragma once

#include "InGameUI/ShadowedText.h"
#include "InGameUI/hud/KickMeter.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Renderer;
class Texture;
} // namespace engine

struct HUDPlacement;

class HUD
{
public:
    enum Picture
    {
        PICTURE_BANNER,
        PICTURE_LEFT_DIVIDER,
        PICTURE_RIGHT_DIVIDER,
        PICTURE_BANNER_SHADOW,
        PICTURE_TOP_TRIM,
        PICTURE_BOTTOM_TRIM,
        PICTURE_BALL,
        PICTURE_BALL_DETAIL,
        PICTURE_BALL_TRIM,
        PICTURE_AWAY_PORTRAIT,
        PICTURE_HOME_PORTRAIT,
        PICTURE_FIRST_MARKER, ///< One for each controller; the pictures before it are the scoreboard.
        NUM_PICTURES = PICTURE_FIRST_MARKER + 4
    };

    enum Text
    {
        TEXT_AWAY_SCORE,
        TEXT_HOME_SCORE,
        TEXT_CLOCK,
        TEXT_QUARTER_LABEL,
        TEXT_QUARTER,
        TEXT_DOWN,
        TEXT_BALL_SPOT,
        TEXT_BALL_SPOT_LABEL,
        TEXT_AWAY_ARF_BONUS,
        TEXT_HOME_ARF_BONUS,
        TEXT_AWAY_PLAY_ARF,
        TEXT_HOME_PLAY_ARF,
        TEXT_FIRST_POPUP, ///< One for each slot.
        NUM_TEXTS = TEXT_FIRST_POPUP + 3
    };

    /// Builds the display unless there is one already.
    static bool Create(engine::Renderer* pkRenderer);
    static void Destroy();

    /// Null until the match flow first needs the display.
    static HUD* GetInstance() { return ms_pkInstance.get(); }

    /// The scoreboard's wording; lines are in yards from the south end line.
    static std::string FormatClock(int iQuarter, float fSecondsLeft);
    static std::string FormatDown(int iDown, float fLineOfScrimmage, float fFirstDownLine);
    static std::string FormatBallSpot(float fLineOfScrimmage);

    ~HUD();

    void Update(float fGameStep);
    void Render();

    /// Switches the whole scoreboard and every text.
    void SetVisible(bool bVisible);
    void SetPictureVisible(Picture ePicture, bool bVisible) { m_akPictures[ePicture].bVisible = bVisible; }
    void SetTextVisible(Text eText, bool bVisible) { m_kTexts[eText].bVisible = bVisible; }
    bool IsPictureVisible(Picture ePicture) const { return m_akPictures[ePicture].bVisible; }
    bool IsTextVisible(Text eText) const { return m_kTexts[eText].bVisible; }
    const std::string& GetText(Text eText) const { return m_kTexts[eText].kString.GetText(); }

    /// Switches on the bar with both portraits and both scores.
    void ShowScoreBanner();

    /// Hides everything but the off-screen markers, from the next Update.
    void SetScoreboardHidden(bool bHidden) { m_kHidden.bRequested = bHidden; }
    bool IsScoreboardHidden() const { return m_kHidden.bCurrent; }
    bool IsScoreboardHideRequested() const { return m_kHidden.bRequested; }

    /// Leaves only the clock and the ARF texts, from the next Update.
    void SetScoreboardFaded(bool bFaded) { m_kFaded.bRequested = bFaded; }

    /// Shows points at a place given in fractions of the screen, y from the bottom; 0 points hide the slot.
    void SetScorePopup(float fX, float fY, int iPoints, int iSlot);

    /// The place is in fractions of the screen, y from the top.
    void ShowOffScreenCursor(float fX, float fY, bool bShow, int iController);

    void ShowKickMeter(bool bShow) { m_kKickMeter.Show(bShow); }
    void UpdateKickMeter(float fDeltaTime) { m_kKickMeter.Update(fDeltaTime); }
    KickMeter& GetKickMeter() { return m_kKickMeter; }

private:
    struct PictureElement
    {
        bool bVisible = false;
        Ref<engine::Texture> spTexture;
        Color kColor{1.0f};
        engine::Rect kRect; ///< In fractions of the screen.
    };

    struct TextElement
    {
        IGUI::ShadowedText kString;
        bool bVisible = false;
    };

    /// A switch that takes effect at the next Update.
    struct DeferredFlag
    {
        bool bCurrent = false;
        bool bRequested = false;

        void Apply() { bCurrent = bRequested; }
    };

    explicit HUD(engine::Renderer* pkRenderer);

    void CreatePicture(int iPicture);
    void CreateText(int iText);

    /// A size of 0 is the texture's own.
    void PlacePicture(PictureElement& kPicture, const HUDPlacement& kPlacement, Vec2 kReferenceSize);
    void PlaceText(TextElement& kText, const HUDPlacement& kPlacement);

    /// The top-left corner, in pixels, of an element whose size is given in fractions of the screen.
    Vec2 GetElementScreenPosition(const HUDPlacement& kPlacement, Vec2 kSize) const;

    void SetText(int iText, const std::string& kText) { m_kTexts[iText].kString.SetText(kText); }
    void UpdateScoreboard();
    void UpdateDownAndDistance();
    void UpdateArfTexts();
    bool IsTextBlanked(int iText) const;

    static std::unique_ptr<HUD> ms_pkInstance;

    engine::Renderer* m_pkRenderer;
    Vec2 m_kScreenSize;
    std::array<PictureElement, NUM_PICTURES> m_akPictures;
    std::vector<TextElement> m_kTexts;
    KickMeter m_kKickMeter;
    DeferredFlag m_kHidden;
    DeferredFlag m_kFaded;
    bool m_bHomeCarries = true; ///< The ARF texts show on the side of the last ball carrier seen.
};
