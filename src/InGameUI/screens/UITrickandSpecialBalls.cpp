/*
 * Owns the dimmer and one panel per side, and puts the panels' results into effect. Update
 * refreshes who may click and, while both panels are in their menus, passes picked treats to the
 * teams. A finished choice then sends the play back to the line and shows both panels afresh.
 */
#include "InGameUI/screens/UITrickandSpecialBalls.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/screens/UITreatandBallsPanel.h"
#include "core/app/PCVarnelApp.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"

#include <algorithm>

namespace IGUI
{
namespace
{
constexpr float DIMMER_ALPHA = 0.3f;
} // namespace

UITrickandSpecialBalls* UITrickandSpecialBalls::Create()
{
    return UIManager::Build<UITrickandSpecialBalls>();
}

UITrickandSpecialBalls::UITrickandSpecialBalls() : UIScreen(WhilePaused::BLOCK_INPUT)
{
    // The dimmer has to exist before the panels, which take a reference to it.
    m_pkDimmer = AddPicture({"HUD\\TreatandSpecialBall\\trans.nif"});
    m_pkDimmer->SetAlpha(DIMMER_ALPHA, false);
    m_pkDimmer->Hide();
    m_apkPanels[SIDE_HOME] = Add<UITreatandBallsPanel>({0.5f, 0.25f, 0.45f, 0.75f}, SIDE_HOME, *m_pkDimmer);
    m_apkPanels[SIDE_AWAY] = Add<UITreatandBallsPanel>({0.05f, 0.25f, 0.45f, 0.75f}, SIDE_AWAY, *m_pkDimmer);
}

void UITrickandSpecialBalls::Update(float fTime, float fDeltaTime)
{
    for (TeamSide eSide : BOTH_SIDES)
        m_apkPanels[eSide]->SetAccessMask(AccessFor(GetTeam(eSide).GetFirstController()));
    SetAccessMask(m_apkPanels[SIDE_HOME]->GetAccessMask() | m_apkPanels[SIDE_AWAY]->GetAccessMask());

    if (std::ranges::all_of(m_apkPanels, &UITreatandBallsPanel::IsInMenu))
        ApplyChoices();
    UIScreen::Update(fTime, fDeltaTime);
}

void UITrickandSpecialBalls::ApplyChoices()
{
    for (TeamSide eSide : BOTH_SIDES)
    {
        // Taking the treat empties the panel's slot, so one pick is not selected twice.
        if (const std::optional<TreatKind> kTreat = m_apkPanels[eSide]->TakeChosenTreat())
        {
            GetTeam(eSide).SelectTreat(*kTreat);
            ClearBackdrop();
        }
    }

    const bool bTreatOut = GetTeam(SIDE_HOME).IsTreatOut() || GetTeam(SIDE_AWAY).IsTreatOut();
    // While a treat is out the done flags stay raised, so the return to the line is only put off.
    if (bTreatOut || std::ranges::none_of(m_apkPanels, &UITreatandBallsPanel::IsChoiceDone))
        return;

    PlayManager::GetInstance()->RequestState(PlayState::OnTheLine);
    // Show clears the done flags; otherwise this block would run again in the next Update.
    for (UITreatandBallsPanel* pkPanel : m_apkPanels)
        pkPanel->Show(nullptr);
    ClearBackdrop();
}

void UITrickandSpecialBalls::ClearBackdrop()
{
    m_pkDimmer->Hide();
    GetApp()->SetWorldHold(false);
}
} // namespace IGUI
