/*
 * Builds the scoreboard, pop-ups and markers from the layout tables, rewrites their wording from
 * the match and draws them. The constructor makes one element for each value of Picture and Text,
 * and those values are the indexes used everywhere after. Update takes over the requested hide and
 * fade switches and refreshes the texts; Render only reads what is there and draws pictures before
 * texts. Pictures are kept in fractions of the screen and texts in pixels, and both get their
 * corner from GetElementScreenPosition.
 */
#include "InGameUI/hud/HUD.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/hud/HUDLayout.h"
#include "characters/Character.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/TuningData.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr Vec2 REFERENCE_SCREEN(640.0f, IGUI::REFERENCE_SCREEN_HEIGHT);

constexpr float NO_FIRST_DOWN_LINE = -1.0f;

bool IsWidescreen()
{
    return GetApp()->IsWideDisplay();
}

/// What keeps a picture's shape on a wide display.
float GetWidthCorrection()
{
    // With a 4:3 reference screen, a 16:9 display gives 1.333 / 1.778 = 0.75, so a picture takes
    // up three quarters of the width fraction it would have otherwise.
    return IsWidescreen() ? REFERENCE_SCREEN.x / REFERENCE_SCREEN.y / GetApp()->GetAspect() : 1.0f;
}

bool IsGoalToGo(float fFirstDownLine)
{
    // Both ends are tested, as play can run either way. A first-down line exactly on a goal line
    // does not count.
    return fFirstDownLine > NORTH_GOAL_LINE || fFirstDownLine < SOUTH_GOAL_LINE;
}

std::string FormatPoints(int iPoints)
{
    // Zero gets no sign, and a negative number brings its own minus.
    return engine::Format(iPoints > 0 ? "+%d" : "%d", iPoints);
}

/// The bonus is on show while somebody could be adding to it or has just cashed it in.
bool MayShowArfBonus()
{
    const GameStateManager* pkMatch = GameStateManager::GetInstance();
    // Between plays the bonus shows only in the None and Intro states.
    if (pkMatch->GetState() != MatchState::PlayInProgress)
        return pkMatch->GetState() == MatchState::None || pkMatch->GetState() == MatchState::Intro;

    const PlayState ePlay = PlayManager::GetInstance()->GetState();
    // On a kick-off it waits until the ball has been caught.
    if (pkMatch->IsKickoffPending() && ePlay < PlayState::ReceiverPossession)
        return false;
    // On a conversion try it shows only once the try has succeeded.
    return !pkMatch->IsConversionTry() || ePlay == PlayState::TD || ePlay == PlayState::FGSuccess;
}
} // namespace

std::unique_ptr<HUD> HUD::ms_pkInstance;

bool HUD::Create(engine::Renderer* pkRenderer)
{
    // A second call keeps the display that is there and ignores its renderer. The renderer is held
    // by plain pointer and has to outlive the display.
    if (!ms_pkInstance)
        ms_pkInstance.reset(new HUD(pkRenderer));
    return ms_pkInstance != nullptr;
}

void HUD::Destroy()
{
    ms_pkInstance.reset();
}

// The screen's size is read here once, and text heights and positions are worked out from it.
HUD::HUD(engine::Renderer* pkRenderer)
    : m_pkRenderer(pkRenderer), m_kScreenSize(pkRenderer->GetWidth(), pkRenderer->GetHeight())
{
    for (int i = 0; i < NUM_PICTURES; ++i)
        CreatePicture(i);
    for (int i = 0; i < NUM_TEXTS; ++i)
        CreateText(i);
}

HUD::~HUD() = default;

void HUD::CreatePicture(int iPicture)
{
    const HUDPictureLayout kLayout = GetHUDPictureLayout(iPicture, IsWidescreen());
    std::string kFile = kLayout.pcFile;
    // The portraits' file names are patterns, filled in with the folder of that side's
    // quarterback.
    if (iPicture == PICTURE_AWAY_PORTRAIT || iPicture == PICTURE_HOME_PORTRAIT)
        kFile = engine::Format(
            kLayout.pcFile,
            IGUI::GetQuarterbackFolder(iPicture == PICTURE_HOME_PORTRAIT ? SIDE_HOME : SIDE_AWAY).c_str());

    PictureElement& kPicture = m_akPictures[iPicture];
    kPicture.spTexture = QmFileLoader::LoadTexture(kFile);
    PlacePicture(kPicture, kLayout.kPlacement, kLayout.kSize);

    // Each marker takes the colour of its controller: picture 13 less the first marker's 11 gives
    // colour set 2. The other pictures stay white, which leaves the texture's colours alone.
    if (iPicture >= PICTURE_FIRST_MARKER)
        kPicture.kColor = TuningData::GetInstance()
                              ->m_kGeneral.m_kCursorData.m_akColorSets[iPicture - PICTURE_FIRST_MARKER]
                              .m_kAmbient;
}

void HUD::CreateText(int iText)
{
    const HUDTextLayout kLayout = GetHUDTextLayout(iText, IsWidescreen());
    // Texts are appended, so they have to be created in order from 0 for the index to match the
    // Text value.
    TextElement& kText = m_kTexts.emplace_back(TextElement{{kLayout.pcDefault, kLayout.kStyle}});
    // Heights grow with the screen: size 18 on a screen twice the reference height becomes 36
    // pixels. This comes before PlaceText, which measures the string.
    kText.kString.SetPixelHeight(static_cast<int>(
        std::lround(static_cast<float>(kLayout.kStyle.iSize) * m_kScreenSize.y / REFERENCE_SCREEN.y)));
    PlaceText(kText, kLayout.kPlacement);
}

void HUD::PlacePicture(PictureElement& kPicture, const HUDPlacement& kPlacement, Vec2 kReferenceSize)
{
    // A picture whose file is missing would bring the display down: it has no size to take, and is never
    // drawn.
    if (!kPicture.spTexture)
        return;
    // Width and height fall back separately, so a size of 640 by 0 keeps its width and takes the
    // texture's height.
    if (kReferenceSize.x <= 0.0f)
        kReferenceSize.x = static_cast<float>(kPicture.spTexture->GetWidth());
    if (kReferenceSize.y <= 0.0f)
        kReferenceSize.y = static_cast<float>(kPicture.spTexture->GetHeight());

    const Vec2 kSize = kReferenceSize * Vec2(GetWidthCorrection(), 1.0f) / REFERENCE_SCREEN;
    // The corner comes back in whole pixels and is divided down to fractions again, so a picture
    // starts on a pixel boundary.
    const Vec2 kCorner = GetElementScreenPosition(kPlacement, kSize) / m_kScreenSize;
    kPicture.kRect = {kCorner.x, kCorner.y, kSize.x, kSize.y};
}

void HUD::PlaceText(TextElement& kText, const HUDPlacement& kPlacement)
{
    // The corner depends on the wording at the time of the call. SetText does not come back here,
    // so a scoreboard text keeps the corner found for its default wording.
    const Vec2 kCorner = GetElementScreenPosition(kPlacement, kText.kString.GetExtent() / m_kScreenSize);
    kText.kString.SetPosition({static_cast<int>(kCorner.x), static_cast<int>(kCorner.y)});
}

Vec2 HUD::GetElementScreenPosition(const HUDPlacement& kPlacement, Vec2 kSize) const
{
    // Positions are measured inwards from the named corner: 0.25 from the right becomes 0.75. Only
    // the point is mirrored; the anchor is applied as it stands.
    Vec2 kPoint = kPlacement.kPosition;
    if (kPlacement.eCorner == HUDCorner::TOP_RIGHT || kPlacement.eCorner == HUDCorner::BOTTOM_RIGHT)
        kPoint.x = 1.0f - kPoint.x;
    if (kPlacement.eCorner == HUDCorner::BOTTOM_LEFT || kPlacement.eCorner == HUDCorner::BOTTOM_RIGHT)
        kPoint.y = 1.0f - kPoint.y;

    // Anchoring a box of 2 by 2 gives the shift as a whole number of halves, which the next line
    // scales to the real size.
    const IGUI::UIPoint kHalves = IGUI::ApplyAnchor({}, kPlacement.eAnchor, 2, 2);
    // Cuts towards zero, so a corner at -2.4 pixels lands on -2.
    return glm::trunc((kPoint - kSize * Vec2(kHalves.iX, kHalves.iY) / 2.0f) * m_kScreenSize);
}

void HUD::SetVisible(bool bVisible)
{
    // The loop stops before the markers, which ShowOffScreenCursor alone looks after. Switching
    // the texts on includes the pop-ups and ARF texts; the next UpdateArfTexts sets the ARF texts
    // afresh and hides pop-ups whose pool is 0.
    for (int i = 0; i < PICTURE_FIRST_MARKER; ++i)
        m_akPictures[i].bVisible = bVisible;
    for (TextElement& kText : m_kTexts)
        kText.bVisible = bVisible;
}

void HUD::ShowScoreBanner()
{
    for (Picture ePicture :
         {PICTURE_BANNER, PICTURE_LEFT_DIVIDER, PICTURE_RIGHT_DIVIDER, PICTURE_BANNER_SHADOW,
          PICTURE_TOP_TRIM, PICTURE_BOTTOM_TRIM, PICTURE_AWAY_PORTRAIT, PICTURE_HOME_PORTRAIT})
        SetPictureVisible(ePicture, true);
    SetTextVisible(TEXT_AWAY_SCORE, true);
    SetTextVisible(TEXT_HOME_SCORE, true);
}

void HUD::SetScorePopup(float fX, float fY, int iPoints, int iSlot)
{
    const int iText = TEXT_FIRST_POPUP + iSlot;
    TextElement& kPopup = m_kTexts.at(iText);
    kPopup.bVisible = iPoints != 0;
    if (!kPopup.bVisible)
        return;

    // Only the corner and the anchor are kept from the layout. That corner is at the bottom for
    // the pop-ups, which is why fY counts upwards.
    HUDPlacement kPlacement = GetHUDTextLayout(iText, IsWidescreen()).kPlacement;
    kPlacement.kPosition = {fX, fY};
    // The wording has to be set before placing, because the anchor is worked out from its extent.
    SetText(iText, FormatPoints(iPoints));
    PlaceText(kPopup, kPlacement);
}

void HUD::ShowOffScreenCursor(float fX, float fY, bool bShow, int iController)
{
    const int iPicture = PICTURE_FIRST_MARKER + iController;
    PictureElement& kMarker = m_akPictures.at(iPicture);
    kMarker.bVisible = bShow;
    if (!bShow)
        return;

    // The marker's layout gives its anchor and size, while its position is replaced at each call.
    // Markers have no special wide layout, so false serves for both displays.
    HUDPictureLayout kLayout = GetHUDPictureLayout(iPicture, false);
    kLayout.kPlacement.kPosition = {(fX - 0.5f) * GetWidthCorrection() + 0.5f, fY};
    PlacePicture(kMarker, kLayout.kPlacement, kLayout.kSize);
}

std::string HUD::FormatClock(int iQuarter, float fSecondsLeft)
{
    if (iQuarter >= ScoreManager::OVERTIME)
        return " OT";

    // Rounded up, so that 0:00 really is the end.
    const int iSeconds = static_cast<int>(fSecondsLeft + 0.999f);
    // With 59.2 seconds left the sum is 60.199, which is cut to 60 and reads " 1:00".
    return engine::Format("%2d:%02d", iSeconds / 60, iSeconds % 60);
}

std::string HUD::FormatDown(int iDown, float fLineOfScrimmage, float fFirstDownLine)
{
    constexpr std::array ORDINALS = {"1st", "2nd", "3rd", "4th"};
    // A half that ends on a failed fourth down leaves the count past it until the kick-off: it reads as the
    // fourth rather than past the ordinals.
    const char* pcDown = ORDINALS[std::clamp(iDown, 1, GameStateManager::LAST_DOWN) - 1];
    const float fDistance = std::abs(fFirstDownLine - fLineOfScrimmage);
    // This goes before the distance, so a goal-to-go down never reads as inches.
    if (IsGoalToGo(fFirstDownLine))
        return engine::Format("%s and goal", pcDown);
    // On second down 0.6 yards reads "2nd & inches", and 7.4 reads "2nd and  7", padded to two
    // places.
    return fDistance < 1.0f ? engine::Format("%s & inches", pcDown)
                            : engine::Format("%s and %2.0f", pcDown, fDistance);
}

std::string HUD::FormatBallSpot(float fLineOfScrimmage)
{
    // A ball 80 yards from the south goal line and 20 from the north one reads 20. On or behind a
    // goal line it still reads 1.
    const float fToNearerGoal =
        std::min(fLineOfScrimmage - SOUTH_GOAL_LINE, NORTH_GOAL_LINE - fLineOfScrimmage);
    return engine::Format("%2.0f", std::max(fToNearerGoal, 1.0f));
}

void HUD::Update(float fGameStep)
{
    const ScoreManager* pkScore = ScoreManager::GetInstance();
    SetText(TEXT_CLOCK, FormatClock(pkScore->GetQuarterIndex(), pkScore->GetQuarterClock()));

    // Taken over before the test, so that a scoreboard coming back has fresh texts in the same
    // frame.
    m_kHidden.Apply();
    if (!m_kHidden.bCurrent)
    {
        UpdateScoreboard();
        UpdateDownAndDistance();
        UpdateArfTexts();
    }
    // Repeated each frame, as ShowScoreBanner switches both portraits on.
    if (Practice::GetInstance()->GetRules().bOneTeam)
        SetPictureVisible(PICTURE_HOME_PORTRAIT, false);
    m_kFaded.Apply();
    // The kick meter runs on even while the scoreboard is hidden.
    UpdateKickMeter(fGameStep);
}

void HUD::UpdateScoreboard()
{
    const ScoreManager* pkScore = ScoreManager::GetInstance();
    SetText(TEXT_AWAY_SCORE, engine::Format("%2d", pkScore->GetScore(SIDE_AWAY)));
    SetText(TEXT_HOME_SCORE, engine::Format("%2d", pkScore->GetScore(SIDE_HOME)));

    const bool bOvertime = pkScore->GetQuarterIndex() >= ScoreManager::OVERTIME;
    SetText(TEXT_QUARTER_LABEL, bOvertime ? "" : "QTR");
    // The index counts from 0, so the first quarter is shown as 1.
    SetText(TEXT_QUARTER, bOvertime ? "" : std::to_string(pkScore->GetQuarterIndex() + 1));
}

void HUD::UpdateDownAndDistance()
{
    const GameStateManager* pkMatch = GameStateManager::GetInstance();
    const float fLine = pkMatch->GetLineOfScrimmage().fLongitudinal;
    // This only takes the line off the field; nothing here puts it back.
    if (IsGoalToGo(pkMatch->GetFirstDownLine()))
        WorldManager::GetInstance()->GetFieldManager()->SetFirstDownOverlayPosition(NO_FIRST_DOWN_LINE);

    // Kick-offs and conversion tries are settled first, since the down and distance are for
    // ordinary plays.
    if (pkMatch->IsKickoffPending())
        SetText(TEXT_DOWN, "    Kickoff");
    else if (pkMatch->IsConversionTry())
        SetText(TEXT_DOWN, "ARF Attempt");
    else
        SetText(TEXT_DOWN, FormatDown(pkMatch->GetDown(), fLine, pkMatch->GetFirstDownLine()));
    SetText(TEXT_BALL_SPOT, FormatBallSpot(fLine));
}

void HUD::UpdateArfTexts()
{
    const Character* pkCarrier = WorldManager::GetInstance()->GetBallCarrier();
    // With no carrier the last side is kept, so the texts do not change sides while the ball is in
    // the air.
    if (pkCarrier && pkCarrier->GetTeam())
        m_bHomeCarries = pkCarrier->GetTeam()->GetSide() == SIDE_HOME;

    const ScoreManager* pkScore = ScoreManager::GetInstance();
    const int iBonus = pkScore->GetArfBonus();
    const bool bShowBonus = iBonus != 0 && MayShowArfBonus();
    // Both wordings are written every time, and visibility picks one: a bonus of 5 reads "+5 :ARF"
    // for the away team and "ARF: +5" for the home team.
    SetText(TEXT_AWAY_ARF_BONUS, engine::Format(iBonus > 0 ? "+%d :ARF" : "%d :ARF", iBonus));
    SetText(TEXT_HOME_ARF_BONUS, engine::Format(iBonus > 0 ? "ARF: +%d" : "ARF: %d", iBonus));
    SetTextVisible(TEXT_AWAY_ARF_BONUS, bShowBonus && !m_bHomeCarries);
    SetTextVisible(TEXT_HOME_ARF_BONUS, bShowBonus && m_bHomeCarries);

    const int iPlayTotal = pkScore->GetPlayTotal();
    SetText(TEXT_AWAY_PLAY_ARF, FormatPoints(iPlayTotal));
    SetText(TEXT_HOME_PLAY_ARF, FormatPoints(iPlayTotal));
    SetTextVisible(TEXT_AWAY_PLAY_ARF, iPlayTotal != 0 && !m_bHomeCarries);
    SetTextVisible(TEXT_HOME_PLAY_ARF, iPlayTotal != 0 && m_bHomeCarries);

    for (int iSlot = 0; iSlot < ScoreManager::NUM_ARF_POOLS; ++iSlot)
    {
        // The slot number is also the pool number. An empty pool hides its pop-up; showing one is
        // left to SetScorePopup.
        if (pkScore->GetPool(static_cast<ScoreManager::ArfPool>(iSlot)) == 0)
            m_kTexts[TEXT_FIRST_POPUP + iSlot].bVisible = false;
    }
}

bool HUD::IsTextBlanked(int iText) const
{
    const PracticeRules& kRules = Practice::GetInstance()->GetRules();
    if (iText == TEXT_HOME_SCORE && kRules.bOneTeam)
        return true;
    // Blanking leaves bVisible alone, so the texts return by themselves when the fade ends. The
    // fade mark does not depend on the display's width, hence the false.
    return m_kFaded.bCurrent &&
           (GetHUDTextLayout(iText, false).bBlankWhenFaded || (iText == TEXT_CLOCK && kRules.bHideClock));
}

void HUD::Render()
{
    const bool bScoreboardDrawn = !m_kHidden.bCurrent && !m_kFaded.bCurrent;
    // Hidden or faded, the loop starts at the first marker and passes over the scoreboard's
    // pictures.
    for (int i = bScoreboardDrawn ? 0 : PICTURE_FIRST_MARKER; i < NUM_PICTURES; ++i)
    {
        const PictureElement& kPicture = m_akPictures[i];
        if (kPicture.bVisible && kPicture.spTexture) // a picture whose file is missing is left out
            m_pkRenderer->DrawScreenQuad({kPicture.kRect, {}},
                                         {kPicture.spTexture.Get(), ColorA(kPicture.kColor, 1.0f)});
    }

    // A hidden display draws no texts at all, while a faded one goes on and lets IsTextBlanked
    // choose.
    if (m_kHidden.bCurrent)
        return;
    for (int i = 0; i < NUM_TEXTS; ++i)
    {
        if (m_kTexts[i].bVisible && !IsTextBlanked(i))
            m_kTexts[i].kString.Draw(*m_pkRenderer);
    }
}
