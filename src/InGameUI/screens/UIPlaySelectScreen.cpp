#include "InGameUI/screens/UIPlaySelectScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "InGameUI/screens/UIPlayPanel.h"
#include "match/GameStateManager.h"
#include "match/Practice.h"
#include "match/TeamManager.h"

namespace IGUI
{
namespace
{
constexpr float SIDE_BAR_ALPHA = 0.8f;
constexpr float SIDE_BAR_HEIGHT = 0.6f;

/// A lone player's bar sits below the middle; two players share the screen, the away side on top.
UILayoutParams GetSideBarLayout(TeamSide eSide, bool bAlone)
{
    if (bAlone)
        return {0.0f, 0.25f, 1.0f, SIDE_BAR_HEIGHT, CENTER, CENTER};
    if (eSide == SIDE_HOME)
        return {0.0f, -0.07f, 1.0f, SIDE_BAR_HEIGHT, BOTTOM_CENTER, CENTER};
    return {0.0f, 0.55f, 1.0f, SIDE_BAR_HEIGHT, TOP_CENTER, CENTER};
}

bool AreBothSidesPeople()
{
    return !GetTeam(SIDE_HOME).IsComputerControlled() && !GetTeam(SIDE_AWAY).IsComputerControlled();
}

using UIEHOCompleteCheck =
    UIEHOScreenOperation<&UIPlaySelectScreen::CheckComplete, "IGUI::UIEHOCompleteCheck::operator()">;
} // namespace

UIPlaySelectScreen* UIPlaySelectScreen::Create()
{
    return UIManager::Build<UIPlaySelectScreen>();
}

UIPlaySelectScreen::UIPlaySelectScreen() : UIScreen(WhilePaused::BLOCK_INPUT)
{
    BuildSideBars();
    RegisterEventHandleObj(MakeRef<UIEHOCompleteCheck>(), EVENT_CHOICE);
}

void UIPlaySelectScreen::BuildSideBars()
{
    DeleteChildren();
    m_bBuiltForTwo = AreBothSidesPeople();
    // With two players the away bar reaches down behind the home bar's title: the home bar is drawn over it.
    for (TeamSide eSide : {SIDE_AWAY, SIDE_HOME})
        m_apkSideBars[eSide] = AddSideBar(eSide);
}

UIContainerObject* UIPlaySelectScreen::AddSideBar(TeamSide eSide)
{
    const bool bAlone = !m_bBuiltForTwo;
    const UITextureParams kBlock{PICTURE_WHITE_BLOCK, {0.0f, 0.0f, 1.0f, bAlone ? 0.54f : 0.65f}};
    const UITextParams kTitle{
        "", {FONT_DISPLAY, 48, {0.2f, 0.2f, 0.7f, 1.0f}, SHADOWED}, At(0.0f, -0.2f, CENTER)};

    auto* pkBar = Add<UIContainerObject>(GetSideBarLayout(eSide, bAlone));
    pkBar->CreateVisual(kBlock, kTitle);
    pkBar->SetAlpha(SIDE_BAR_ALPHA, false);
    pkBar->Add<UIPlayInteractionPanel>({0.0f, 0.0f, 0.99f, 0.96f, CENTER, CENTER}, eSide);
    return pkBar;
}

void UIPlaySelectScreen::Show(const UIObjectShowParams* pkParams)
{
    // Somebody may have joined a side that was the computer's.
    if (m_bBuiltForTwo != AreBothSidesPeople())
        BuildSideBars();
    for (UIContainerObject* pkBar : m_apkSideBars)
        pkBar->SetEnabled(true);
    SendDown(EVENT_ENABLE);
    UIScreen::Show(pkParams);

    for (TeamSide eSide : BOTH_SIDES)
    {
        if (GetTeam(eSide).IsComputerControlled())
        {
            m_apkSideBars[eSide]->Hide();
            m_apkSideBars[eSide]->SetEnabled(false);
        }
    }
}

void UIPlaySelectScreen::AutoSelectPracticePlay()
{
    Practice::GetInstance()->SelectOpponentPlay();
    SendDown(EVENT_CHOICE);
}

void UIPlaySelectScreen::CheckComplete()
{
    if (!GetTeam(SIDE_HOME).GetChosenPlay() || !GetTeam(SIDE_AWAY).GetChosenPlay())
        return;
    AI_PlaySelect();
    GameStateManager::GetInstance()->RequestState(MatchState::PlayInProgress);
    Hide();
    // Otherwise every diagram that a player paged through would stay with the match until the quarter ends.
    UIPlayPanel::ReleaseHiddenDiagrams();
}
} // namespace IGUI
