/*
 * Runs one small state machine per side. Each frame Update asks the play manager for both wanted
 * situations, moves the shared panel if needed and then lets each Block follow its own. A Block
 * fades a message in, holds it and cycles through the messages of that situation. When the wanted
 * situation changes, it fades out and waits through the gap before it takes up the new one.
 */
#include "InGameUI/screens/UIHelpTextScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"

#include <algorithm>

namespace IGUI
{
namespace
{
constexpr UILayoutParams PANEL_LAYOUT = {0.005f, -0.05f, 0.9f, 0.2f, BOTTOM_CENTER, BOTTOM_CENTER};
constexpr float KICK_METER_CLEARANCE = 0.2f;
constexpr float LINE_PITCH = 0.15f;

/// Seconds, by HelpState.
constexpr std::array STATE_DURATIONS = {1.5f, 1.5f, 1.0f, 0.5f, 0.5f, 0.5f, 3.0f, 0.0f};

// The home side has the right half of the panel and the away side the left.

UILayoutParams GetLineLayout(TeamSide eSide, int iLine)
{
    // The last line sits at -0.02 and each line before it one pitch higher, so the last but one is
    // at -0.02 - 0.15 = -0.17.
    const float fY = -0.02f - static_cast<float>(HelpMessage::NUM_LINES - 1 - iLine) * LINE_PITCH;
    const bool bHome = eSide == SIDE_HOME;
    return {bHome ? 0.025f : 0.0f, fY, 0.4f, 0.05f, bHome ? BOTTOM_CENTER : BOTTOM_LEFT, BOTTOM_LEFT};
}

UILayoutParams GetIconLayout(TeamSide eSide)
{
    const bool bHome = eSide == SIDE_HOME;
    return {0.0f, 0.0f, 0.125f, 0.75f, bHome ? TOP_RIGHT : TOP_LEFT, bHome ? BOTTOM_RIGHT : BOTTOM_LEFT};
}

bool ShowsKickMeter(HelpSituation eSituation)
{
    return eSituation == HELP_START_KICK_METER || eSituation == HELP_FINISH_KICK;
}
} // namespace

void UIHelpTextScreen::Block::CreateLine(UIContainerObject& kPanel, TeamSide eSide, int iLine)
{
    // CreateIcon takes the side from here, so the lines must be created before the icon.
    m_eSide = eSide;
    const ColorA kColor = iLine == 0 ? ColorA(0.9f, 0.2f, 0.2f, 1.0f) : YELLOW;
    m_apkLines[iLine] = kPanel.AddText({"", {FONT_SMALL, 12, kColor, SHADOWED}, At(0.0f, 0.0f, BOTTOM_LEFT)},
                                       GetLineLayout(eSide, iLine));
}

void UIHelpTextScreen::Block::CreateIcon(UIContainerObject& kPanel)
{
    m_kIcon.Create(kPanel, GetIconLayout(m_eSide));
}

void UIHelpTextScreen::Block::FollowPanel(const UIContainerObject& kPanel)
{
    for (int i = 0; i < HelpMessage::NUM_LINES; ++i)
        m_apkLines[i]->Layout(GetLineLayout(m_eSide, i), kPanel);
    m_kIcon.GetObject().Layout(GetIconLayout(m_eSide), kPanel);
    m_kIcon.Refresh(m_fAlpha);
}

void UIHelpTextScreen::Block::Update(HelpSituation eWanted, float fDeltaTime)
{
    FollowSituation(eWanted);
    m_fPhaseTimer = std::max(m_fPhaseTimer - fDeltaTime, 0.0f);
    if (m_eSituation != HELP_NONE)
    {
        // Fading comes before the state change: with the timer at 0 the alpha lands on exactly 1
        // or 0, and the hold and the pauses, which do not set it, keep that value.
        Fade();
        if (m_fPhaseTimer == 0.0f)
            FinishState();
    }
    m_kIcon.Animate(fDeltaTime, m_fAlpha, m_fAlpha > 0.0f || eWanted != HELP_NONE);
}

void UIHelpTextScreen::Block::FollowSituation(HelpSituation eWanted)
{
    if (eWanted == m_eSituation)
        return;

    if (m_eSituation == HELP_NONE)
    {
        // Must be set before LoadMessage, which looks the message up by m_eSituation. The first
        // index is the play manager's progress and need not be 0.
        m_eSituation = eWanted;
        LoadMessage(PlayManager::GetInstance()->GetHelpProgress(m_eSide, eWanted));
        m_kIcon.GetObject().SetVisible(true);
        Enter(HELPSTATE_FADEIN);
    }
    else if (m_eState != HELPSTATE_FADEOUT && m_eState != HELPSTATE_GAP)
    {
        // A block already on its way out is not restarted. The old advice takes 1.5 seconds to
        // fade and 1 second of gap before its situation is cleared.
        Enter(HELPSTATE_FADEOUT);
    }
}

void UIHelpTextScreen::Block::Enter(HelpState eState)
{
    m_eState = eState;
    m_fPhaseTimer = STATE_DURATIONS[eState];
}

void UIHelpTextScreen::Block::Fade()
{
    // With 0.375 of 1.5 seconds left, a fade-in gives 1 - 0.25 = 0.75 and a fade-out gives 0.25.
    if (m_eState == HELPSTATE_FADEIN || m_eState == HELPSTATE_NEXT_FADEIN)
        m_fAlpha = 1.0f - m_fPhaseTimer / STATE_DURATIONS[m_eState];
    else if (m_eState == HELPSTATE_FADEOUT || m_eState == HELPSTATE_NEXT_FADEOUT)
        m_fAlpha = m_fPhaseTimer / STATE_DURATIONS[m_eState];

    for (UIObject* pkLine : m_apkLines)
        pkLine->SetAlpha(m_fAlpha, false);
    m_kIcon.GetObject().SetAlpha(m_fAlpha, false);
}

void UIHelpTextScreen::Block::FinishState()
{
    const int iMessageCount = PlayManager::GetHelpMessageCount(m_eSituation);
    switch (m_eState)
    {
    case HELPSTATE_FADEIN:
    case HELPSTATE_NEXT_FADEIN:
        Enter(HELPSTATE_HOLD);
        break;
    case HELPSTATE_HOLD:
        // A single message renews its hold without blinking. With several, each gets 3 seconds of
        // hold and three steps of 0.5, so a new one follows every 4.5 seconds.
        Enter(iMessageCount > 1 ? HELPSTATE_NEXT_FADEOUT : HELPSTATE_HOLD);
        break;
    case HELPSTATE_NEXT_FADEOUT:
        Enter(HELPSTATE_SWAP);
        break;
    case HELPSTATE_SWAP:
        // The index wraps: with three messages, index 2 is followed by (2 + 1) % 3 = 0.
        LoadMessage((m_iMessage + 1) % iMessageCount);
        Enter(HELPSTATE_NEXT_FADEIN);
        break;
    case HELPSTATE_FADEOUT:
        Enter(HELPSTATE_GAP);
        break;
    case HELPSTATE_GAP:
    case HELPSTATE_IDLE:
        // Clearing the situation lets the next Update take up whatever is wanted by then, even the
        // same situation again.
        m_eSituation = HELP_NONE;
        Enter(HELPSTATE_IDLE);
        break;
    }
}

void UIHelpTextScreen::Block::LoadMessage(int iIndex)
{
    m_iMessage = iIndex;
    const HelpMessage kMessage = PlayManager::GetInstance()->GetHelpMessage(m_eSide, m_eSituation, iIndex);
    for (int i = 0; i < HelpMessage::NUM_LINES; ++i)
        m_apkLines[i]->SetText(kMessage.akLines[i]);
    m_kIcon.Start(kMessage.kIcons);
}

UIHelpTextScreen* UIHelpTextScreen::Create()
{
    // The advice that the screen shows is the play manager's.
    PlayManager::GetInstance();
    return UIManager::Build<UIHelpTextScreen>();
}

UIHelpTextScreen::UIHelpTextScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    SetAccessMask(ACCESS_NONE);
    m_pkPanel = Add<UIContainerObject>(PANEL_LAYOUT);
    // The two sides' lines alternate, row by row; the icons come last.
    for (int i = 0; i < HelpMessage::NUM_LINES; ++i)
    {
        for (TeamSide eSide : BOTH_SIDES)
            m_akBlocks[eSide].CreateLine(*m_pkPanel, eSide, i);
    }
    for (Block& kBlock : m_akBlocks)
        kBlock.CreateIcon(*m_pkPanel);
}

void UIHelpTextScreen::Show(const UIObjectShowParams*)
{
    for (Block& kBlock : m_akBlocks)
        kBlock.HideIcon();
}

void UIHelpTextScreen::Update(float fTime, float fDeltaTime)
{
    PlayManager* pkPlayManager = PlayManager::GetInstance();
    // The entries must stand in the order of the TeamSide values, because the loop below indexes
    // them by side.
    const std::array aeWanted = {pkPlayManager->GetHelpSituation(SIDE_HOME),
                                 pkPlayManager->GetHelpSituation(SIDE_AWAY)};

    SetRaised(std::ranges::any_of(aeWanted, ShowsKickMeter));
    for (TeamSide eSide : BOTH_SIDES)
        m_akBlocks[eSide].Update(aeWanted[eSide], fDeltaTime);
    UIScreen::Update(fTime, fDeltaTime);
}

void UIHelpTextScreen::SetRaised(bool bRaised)
{
    if (bRaised == m_bRaised)
        return;
    m_bRaised = bRaised;

    UILayoutParams kLayout = PANEL_LAYOUT;
    if (bRaised)
        kLayout.fY -= KICK_METER_CLEARANCE;
    // The panel moves first, as the blocks are laid out against it. Raised, its offset is -0.05 -
    // 0.2 = -0.25.
    m_pkPanel->Layout(kLayout, *this);
    for (Block& kBlock : m_akBlocks)
        kBlock.FollowPanel(*m_pkPanel);
}
} // namespace IGUI
