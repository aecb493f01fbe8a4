/*
 * Reports the wear of the offense's current ball in a single box with an OK button. Show takes the
 * team, ball and icon from the match state before the base class shows the screen, so the text
 * describes the ball at that moment and is not refreshed while it is up. OK hides the screen and
 * then requests MatchState::PlayOver.
 */
#include "InGameUI/screens/UIEndOfPlayScreen.h"

#include "InGameUI/ItemCatalogue.h"
#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "core/config/ItemModelTable.h"
#include "match/GameStateManager.h"
#include "match/TeamManager.h"
#include "world/Football.h"

namespace IGUI
{
namespace
{
constexpr UILayoutParams ICON_LAYOUT = {0.06f, -0.02f, 0.16f, 0.35f, MIDDLE_LEFT, MIDDLE_LEFT};

// The phrases start with a space because FillReport appends them directly to the ball's name.
const char* DescribeWear(bool bLauncher, bool bSpent)
{
    if (bLauncher)
        return bSpent ? " is out of ammo!" : " is low on ammo!";
    return bSpent ? " was destroyed!" : " was damaged!";
}

void Dismiss()
{
    UIManager::GetInstance()->HideScreen(SCREEN_END_OF_PLAY);
    GameStateManager::GetInstance()->RequestState(MatchState::PlayOver);
}

using UIEHOEndPlayScreen = UIEHOButtonAction<Dismiss>;
} // namespace

UIEndOfPlayScreen* UIEndOfPlayScreen::Create()
{
    return UIManager::Build<UIEndOfPlayScreen>();
}

UIEndOfPlayScreen::UIEndOfPlayScreen() : UIScreen(WhilePaused::BLOCK_INPUT)
{
    m_pkBox = Add<UIContainerObject>({0.0f, 0.0f, 0.85f, 0.45f, CENTER, CENTER});
    m_pkBox->CreateVisual(
        UITextureParams{"HUD\\CoinflipPanels\\panel_height1.NIF", {0.0f, 0.0f, 1.12f, 3.0f}},
        UITextParams{"", {FONT_DISPLAY, 22, GOLD, SHADOWED}, At(0.0f, 0.05f, TOP_CENTER)});

    m_pkMessage = m_pkBox->Add(FILL_PARENT);
    // Ball 0 merely supplies a first icon; FillReport replaces it, and the empty text, at each
    // showing.
    m_pkMessage->CreateVisual(UITextureParams{ItemCatalogue::GetBall(0).pcIcon, ICON_LAYOUT},
                              UITextParams{"", {FONT_TEXT, 16, WHITE, SHADOWED}, At(0.25f, 0.4f, TOP_LEFT)});

    const PlateButton kOK{
        "OK", {-0.06f, -0.25f, 0.15f, 0.2f, BOTTOM_RIGHT, BOTTOM_RIGHT}, {FONT_TEXT, 15, SLATE}, 0.03f};
    kOK.AddTo(*m_pkBox, MakeRef<UIEHOEndPlayScreen>());
}

void UIEndOfPlayScreen::Show(const UIObjectShowParams* pkParams)
{
    FillReport();
    UIScreen::Show(pkParams);
    ShowScoreBanner();
}

void UIEndOfPlayScreen::FillReport()
{
    const TeamSide eSide = GameStateManager::GetInstance()->GetOffenseSide();
    const TeamManager& kTeam = GetTeam(eSide);
    // The item depends on the quarterback as well as on the slot. The same ID then serves for the
    // catalogue entry and for the launcher test, which keeps name, icon and wording in step.
    const int iItemID =
        ItemModelTable::GetQuarterbackBall(GetQuarterbackID(eSide), kTeam.GetCurrentBallSlot());
    const BallItem& kItem = ItemCatalogue::GetBall(iItemID);
    // Any state but STATE_SPENT gets the milder phrase: a spent launcher "is out of ammo!", any
    // other launcher "is low on ammo!". The offense must have a current ball here.
    const bool bSpent = kTeam.GetCurrentBall()->GetSpecialState() == Ball::STATE_SPENT;

    m_pkBox->SetText(GetTeamName(eSide));
    m_pkMessage->SetText(std::string(kItem.pcName) +
                         DescribeWear(ItemModelTable::IsLauncher(iItemID), bSpent));
    // Passes the layout again so that the new icon takes the place of the old one.
    m_pkMessage->SetTexture({kItem.pcDamagedIcon, ICON_LAYOUT});
}
} // namespace IGUI
