/*
 * Runs one side's choice as a small state machine. Show reads the stock and returns to the menu, a
 * click in AdvanceState opens a list, and a pick or the close button raises m_bChoiceDone, on
 * which the next Update closes the list. A chosen ball is applied at once, while a chosen treat
 * waits in m_kChosenTreat until the owner takes it. The computer goes through two states of its
 * own in UpdateComputer. A person's list holds the world and shows the dimmer; ending the hold is
 * left to the owner.
 */
#include "InGameUI/screens/UITreatandBallsPanel.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIStyle.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/ItemModelTable.h"
#include "core/config/UI_OutputData.h"
#include "engine/base/Text.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Football.h"

#include <algorithm>

namespace IGUI
{
namespace
{
constexpr float COMPUTER_LIST_SECONDS = 1.0f;

/// The item that the computer's pointer rests on.
constexpr int COMPUTER_HOVER_ITEM = 1;

constexpr float ITEM_SIZE = 0.296875f;
constexpr std::array ITEM_COLUMNS = {0.12109375f, 0.578125f};
constexpr std::array ITEM_ROWS = {0.22522522f, 0.6126126f};
constexpr UILayoutParams RESTING_ICON = {0.0f, 0.0f, 0.9f, 0.9f, CENTER, CENTER};
constexpr UILayoutParams HOVERED_ICON = {0.0f, 0.0f, 1.1f, 1.1f, CENTER, CENTER};

constexpr UITextStyle INFO_STYLE = {FONT_TEXT, 12, WHITE, SHADOWED};
constexpr Color RESTING_TINT(0.9f);

/// Hidden objects still get events, so this handler has to look for itself.
class UIEHOTreatsButtonSelected : public UIEHOButtonSelected<>
{
public:
    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) override
    {
        return pkObject->IsVisible() && UIEHOButtonSelected::operator()(eID, pkObject, kData);
    }
};

// An item button sits in the body and the body in the panel, hence the two steps up. Another
// container between them would make the cast yield null, and the hover would then show nothing.
class UIEHOTreatsButtonHover : public UIEventHandleObj
{
public:
    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData&) override
    {
        auto* pkScreen = dynamic_cast<UITreatandBallsPanel*>(pkObject->GetParent()->GetParent());
        if (QM_ASSERT(pkScreen))
            pkScreen->ShowItemInfo(eID, static_cast<UIButton&>(*pkObject));
        return true;
    }
};

using UIEHOTrickandSpecialBallsAdvanceState =
    UIEHOScreenOperation<&UITreatandBallsPanel::AdvanceState,
                         "IGUI::UIEHOTrickandSpecialBallsAdvanceState::operator()">;

// Hiding alone leaves an object open to events, so visibility and the enabled flag are switched
// together.
void SetInUse(UIObject& kObject, bool bInUse)
{
    if (bInUse)
        kObject.Show();
    else
        kObject.Hide();
    kObject.SetEnabled(bInUse);
}

bool IsKickComing()
{
    return GameStateManager::GetInstance()->IsKickoffPending() ||
           GameStateManager::GetInstance()->IsKickPlay();
}
} // namespace

UITreatandBallsPanel::UITreatandBallsPanel(UIObject* pkScreen, const UILayoutParams& kLayout, TeamSide eSide,
                                           UIObject& kDimmer)
    : UIContainerObject(pkScreen, kLayout), m_eSide(eSide), m_kDimmer(kDimmer)
{
    AddBody();
    m_pkTreatsButton = AddMenuButton("TREATS", 0.0f, EVENT_ONE);
    m_pkBallsButton = AddMenuButton("BALLS", 0.09f, EVENT_TWO);
    RegisterEventHandleObj(MakeRef<UIEHOTrickandSpecialBallsAdvanceState>(), EVENT_CHOICE);
}

void UITreatandBallsPanel::AddBody()
{
    m_pkBody = Add<UIContainerObject>({0.0f, 0.0f, 1.0f, 0.75f, TOP_CENTER, TOP_CENTER});
    m_pkBody->CreateVisual(UITextureParams{"HUD\\TreatandSpecialBall\\treat_panel_256.NIF"},
                           UITextParams{"Choose your ball", INFO_STYLE, At(-0.01f, 0.05f, TOP_CENTER)});

    constexpr float LINE_HEIGHT = 0.41935483f;
    constexpr float FIRST_LINE = 0.06451613f;
    m_pkInfoStrip = m_pkBody->Add<UIContainerObject>({0.0f, 1.0f, 1.0f, 0.21754386f, TOP_CENTER, TOP_CENTER});
    m_pkInfoStrip->CreateVisual(UITextureParams{"HUD\\TreatandSpecialBall\\treat_panel_bottom.NIF"});
    m_pkName = m_pkInfoStrip->AddText({"", {FONT_TEXT, 14, {0.9f, 0.8f, 0.1f, 1.0f}, SHADOWED}},
                                      {0.0f, FIRST_LINE, 1.0f, LINE_HEIGHT});
    m_pkDescription = m_pkInfoStrip->AddText({" ", INFO_STYLE}, {0.0f, 0.4516129f, 1.0f, LINE_HEIGHT});
    m_pkCount = m_pkInfoStrip->AddText({"", INFO_STYLE}, {0.2734375f, FIRST_LINE, 1.0f, LINE_HEIGHT});

    for (int i = 0; i < NUM_ITEMS; ++i)
        AddItemButton(i);

    auto* pkClose = m_pkBody->Add<UIButton>({0.0f, 0.0f, 0.125f, 0.125f, TOP_RIGHT, TOP_RIGHT});
    pkClose->CreateVisual(UITextureParams{"HUD\\close_btn.NIF", FILL_PARENT, RESTING_TINT});
    pkClose->RegisterEventHandleObj(MakeRef<UIEHOTreatsButtonSelected>(), EVENT_SELECT);
    pkClose->RegisterEventHandleObj(MakeRef<UIEHOTreatsButtonSelected>(), EVENT_BACK);
}

void UITreatandBallsPanel::AddItemButton(int iItem)
{
    const char* pcIcon = ItemCatalogue::GetTreat(iItem).pcIcon;
    // Items fill the grid row by row: item 2 gives column 2 % 2 = 0 and row 2 / 2 = 1, the lower
    // left. Both tables hold two entries, so more than four items would need more rows.
    auto* pkButton =
        m_pkBody->Add<UIButton>({ITEM_COLUMNS[iItem % 2], ITEM_ROWS[iItem / 2], ITEM_SIZE, ITEM_SIZE});
    pkButton->CreateVisual(UITextureParams{pcIcon, RESTING_ICON});
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{pcIcon, HOVERED_ICON});
    pkButton->RegisterEventHandleObj(MakeRef<UIEHOTreatsButtonSelected>(), EVENT_SELECT);

    const auto spOnHover = MakeRef<UIEHOTreatsButtonHover>();
    pkButton->ChangeEvent(spOnHover, EVENT_CURSOR_OVER);
    pkButton->ChangeEvent(spOnHover, EVENT_CURSOR_RESET);
    m_apkItems[iItem] = pkButton;
}

UIButton* UITreatandBallsPanel::AddMenuButton(const char* pcLabel, float fY, UIEventID eShortcut)
{
    // Each side's buttons keep to the outer edge of the screen.
    const UIAnchor eCorner = m_eSide == SIDE_HOME ? TOP_RIGHT : TOP_LEFT;
    auto* pkButton =
        Add<UIButton>({m_eSide == SIDE_HOME ? -0.05f : 0.0f, fY, 0.45f, 0.08f, eCorner, eCorner});

    constexpr UITextStyle STYLE = {FONT_TEXT, 10, {0.3f, 0.3f, 0.3f, 1.0f}};
    pkButton->CreateVisual(UITextureParams{PICTURE_BUTTON, FILL_PARENT, RESTING_TINT},
                           UITextParams{pcLabel, STYLE});
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{PICTURE_BUTTON_OVER},
                             UITextParams{pcLabel, STYLE, At(0.01f, 0.03f, CENTER)}, SOUND_ROLLOVER);

    const auto spOnSelect = MakeRef<UIEHOTreatsButtonSelected>();
    pkButton->RegisterEventHandleObj(spOnSelect, EVENT_SELECT);
    pkButton->RegisterEventHandleObj(spOnSelect, eShortcut);
    return pkButton;
}

void UITreatandBallsPanel::Show(const UIObjectShowParams* pkParams)
{
    m_bChoiceDone = false;
    m_kChosenTreat.reset();
    m_fComputerTimer = 0.0f;
    m_kDimmer.Hide();
    ReadTreats();
    ReadBalls();

    const TeamManager& kTeam = GetTeam(m_eSide);
    SetAccessMask(AccessFor(kTeam.GetFirstController()));
    UIContainerObject::Show(pkParams);
    // CloseList runs after the base Show so that it has the last word on the children, and before
    // OfferMenuButtons because it switches both menu buttons off.
    CloseList();
    if (!kTeam.IsComputerControlled())
        OfferMenuButtons(m_bTreatsAvailable, m_bBallsAvailable);
    else
        m_pkBallsButton->SetEnabled(m_bBallsAvailable);
}

void UITreatandBallsPanel::ReadTreats()
{
    m_bTreatsAvailable = false;
    if (GetTeam(m_eSide).IsTreatInUse() || IsKickComing())
        return;
    // The counts are copied for the computer too, since its list and hover text use them, although
    // its TREATS button is not made available. For a person, counts of 0, 0, 2, 0 are enough to
    // offer the button.
    m_aiTreatCounts = UI_OutputData::GetInstance().m_akTeams[m_eSide].m_aiTreats;
    m_bTreatsAvailable = !GetTeam(m_eSide).IsComputerControlled() &&
                         std::ranges::any_of(m_aiTreatCounts, [](int iCount) { return iCount > 0; });
}

void UITreatandBallsPanel::ReadBalls()
{
    const auto& akSlots = UI_OutputData::GetInstance().m_akTeams[m_eSide].m_akBallSlots;
    // Slot 0 does not count as special. With slot 0 alone available, all four usable flags become
    // false. With slots 0 and 2 available, the ball in this side's hands and no kick coming, they
    // become true, false, true, false, as long as neither ball is spent.
    const bool bOwnsSpecial =
        std::any_of(akSlots.begin() + 1, akSlots.end(), [](const auto& kSlot) { return kSlot.m_bAvailable; });
    const bool bMayChange = bOwnsSpecial && HasBall(m_eSide) && !IsKickComing();

    for (int i = 0; i < NUM_ITEMS; ++i)
    {
        // Each look takes the stock anew, so that a ball spent since the last one is no longer offered.
        m_abBallUsable[i] = bMayChange && akSlots[i].m_bAvailable && GetBallState(i) != Ball::STATE_SPENT;
        if (!bMayChange)
            continue;
        // The button starts out disabled and DressItem enables it again for a usable ball.
        // DressItem reads the flag of this slot, so the flag has to be written first.
        m_apkItems[i]->SetStateMask(UIButton::STATE_ENABLED, false);
        if (m_abBallUsable[i])
            DressItem(i, ItemKind::BALL, true);
    }
    m_bBallsAvailable = std::ranges::any_of(m_abBallUsable, std::identity());
}

std::optional<int> UITreatandBallsPanel::FindItem(const UIButton* pkButton) const
{
    const auto it = std::ranges::find(m_apkItems, pkButton);
    return it == m_apkItems.end() ? std::nullopt : std::optional<int>(it - m_apkItems.begin());
}

const BallItem& UITreatandBallsPanel::GetBallItem(int iSlot) const
{
    return ItemCatalogue::GetBall(ItemModelTable::GetQuarterbackBall(GetQuarterbackID(m_eSide), iSlot));
}

int UITreatandBallsPanel::GetBallState(int iSlot) const
{
    return GetTeam(m_eSide).GetBall(iSlot)->GetSpecialState();
}

void UITreatandBallsPanel::AdvanceState(UIButton* pkButton)
{
    const std::optional<int> kItem = FindItem(pkButton);
    if (m_eState == State::MENU)
    {
        if (pkButton == m_pkTreatsButton && m_bTreatsAvailable)
            m_eState = State::TREAT_LIST;
        else if (pkButton == m_pkBallsButton && m_bBallsAvailable)
            m_eState = State::BALL_LIST;
        // A flag left over from an earlier choice would make the next Update close the list that
        // has just been opened.
        m_bChoiceDone = false;
    }
    else if (!kItem)
    {
        m_bChoiceDone = true;
    }
    else if (m_eState == State::TREAT_LIST)
    {
        ChooseTreat(*kItem);
    }
    else if (m_eState == State::BALL_LIST)
    {
        ChooseBall(*kItem);
    }

    // Clicks inside a list come through here too. The state stays on the list even after a valid
    // pick, since Update does the closing, and a refused pick just presents the same list again.
    if (m_eState == State::TREAT_LIST || m_eState == State::BALL_LIST)
        PresentList();
}

void UITreatandBallsPanel::ChooseTreat(int iTreat)
{
    // A treat with a count of 0 is refused without raising the done flag, so the list stays open.
    if (m_aiTreatCounts[iTreat] < 1)
        return;
    // With both flags cleared, AdvanceState can't open another list until Show has read the stock
    // again.
    m_bTreatsAvailable = false;
    m_bBallsAvailable = false;
    // The list index serves as the TreatKind value, so the enum, the catalogue and the counts have
    // to share one order.
    m_kChosenTreat = static_cast<TreatKind>(iTreat);
    m_bChoiceDone = true;
}

void UITreatandBallsPanel::ChooseBall(int iSlot)
{
    if (!m_abBallUsable[iSlot])
        return;
    GetTeam(m_eSide).SelectBall(iSlot);
    m_bChoiceDone = true;
}

void UITreatandBallsPanel::PresentList()
{
    const bool bBalls = m_eState == State::BALL_LIST;
    OpenBody(bBalls ? "Choose a Ball" : "Choose a Treat");
    GetApp()->SetWorldHold(true);
    m_kDimmer.Show();
    for (int i = 0; i < NUM_ITEMS; ++i)
        DressItem(i, bBalls ? ItemKind::BALL : ItemKind::TREAT, true);
}

void UITreatandBallsPanel::OpenBody(const char* pcTitle)
{
    // The strip under the list stays as the pointer left it.
    const bool bInfoShown = m_pkInfoStrip->IsVisible();
    SetInUse(*m_pkBody, true);
    // The computer's hover comes before its list opens, so the strip may already be showing. The
    // value read first is written back once the body has been shown.
    SetInUse(*m_pkInfoStrip, bInfoShown);
    OfferMenuButtons(false, false);
    PlayManager::GetInstance()->RequestState(PlayState::TreatAndSpecialBallUI);
    m_pkBody->SetText(pcTitle);
}

// Gives both looks the item's icon, then sets the enabled flag from the treat count or the ball's
// usable flag. With bClearHover false a pointer mark set beforehand survives, which the computer's
// list needs for its hovered item.
void UITreatandBallsPanel::DressItem(int iItem, ItemKind eKind, bool bClearHover)
{
    const char* pcIcon = ItemCatalogue::GetTreat(iItem).pcIcon;
    bool bUsable = m_aiTreatCounts[iItem] > 0;
    if (eKind == ItemKind::BALL)
    {
        const BallItem& kBall = GetBallItem(iItem);
        pcIcon = GetBallState(iItem) == Ball::STATE_INTACT ? kBall.pcIcon : kBall.pcDamagedIcon;
        bUsable = m_abBallUsable[iItem];
    }

    UIButton& kButton = *m_apkItems[iItem];
    kButton.SetStateTexture(UIButton::LOOK_CURSOR_OVER,
                            MakeRef<UITexture>(UITextureParams{pcIcon, HOVERED_ICON}, &kButton));
    kButton.SetStateTexture(UIButton::LOOK_NORMAL,
                            MakeRef<UITexture>(UITextureParams{pcIcon, RESTING_ICON}, &kButton));

    // A disabled button keeps the look that it has, so it has to settle on its own one first.
    if (bClearHover)
        kButton.SetStateMask(UIButton::STATE_CURSOR_OVER, false);
    // Even an unusable item is enabled here, just long enough for the zero-time Update to apply
    // its look; the real value follows.
    kButton.SetStateMask(UIButton::STATE_ENABLED, true);
    kButton.Update(0.0f, 0.0f);
    kButton.SetStateMask(UIButton::STATE_ENABLED, bUsable);
}

// Leaves m_bChoiceDone and m_kChosenTreat alone, because the owner reads them after the state is
// back at MENU. The menu buttons stay off until Show offers them again.
void UITreatandBallsPanel::CloseList()
{
    m_eState = State::MENU;
    OfferMenuButtons(false, false);
    SetInUse(*m_pkBody, false);
    HideInfo();
}

void UITreatandBallsPanel::HideInfo()
{
    SetInUse(*m_pkInfoStrip, false);
}

void UITreatandBallsPanel::OfferMenuButtons(bool bTreats, bool bBalls)
{
    SetInUse(*m_pkTreatsButton, bTreats);
    SetInUse(*m_pkBallsButton, bBalls);
}

void UITreatandBallsPanel::ShowItemInfo(UIEventID eEvent, UIButton& kButton)
{
    const std::optional<int> kItem = FindItem(&kButton);
    // A cursor reset, or a button that is not in the list, counts as not hovered: it clears the
    // mark and hides the strip.
    const bool bHovered = eEvent == EVENT_CURSOR_OVER && kItem;
    kButton.SetStateMask(UIButton::STATE_CURSOR_OVER, bHovered);
    SetInUse(*m_pkInfoStrip, bHovered);
    if (!bHovered)
        return;

    // The computer points at its treat list, so any list but the balls' describes a treat.
    if (m_eState == State::BALL_LIST)
    {
        m_pkName->SetText(GetBallItem(*kItem).pcName);
        m_pkDescription->SetText(GetBallItem(*kItem).pcDescription);
        m_pkCount->Hide();
    }
    else
    {
        const TreatItem& kTreat = ItemCatalogue::GetTreat(*kItem);
        m_pkName->SetText(engine::Format("%s ", kTreat.pcName));
        m_pkDescription->SetText(kTreat.pcDescription);
        m_pkCount->SetText(engine::Format(" x%d", m_aiTreatCounts[*kItem]));
    }
}

void UITreatandBallsPanel::Update(float fTime, float fDeltaTime)
{
    // Only one treat is thrown at a time.
    if (GetTeam(OtherSide(m_eSide)).GetSelectedTreat() != TREAT_NONE)
        OfferMenuButtons(false, false);
    if (m_eState != State::MENU && m_bChoiceDone)
        CloseList();
    if (GetTeam(m_eSide).IsComputerControlled())
        UpdateComputer(fDeltaTime);
    UIContainerObject::Update(fTime, fDeltaTime);
}

void UITreatandBallsPanel::UpdateComputer(float fDeltaTime)
{
    const TeamManager& kTeam = GetTeam(m_eSide);
    if (PlayManager::GetInstance()->GetState() != PlayState::TreatAndSpecialBallUI ||
        kTeam.GetCpuTreatChoice() == TREAT_NONE)
        return;

    // Show leaves the timer at 0. With steps of 0.25 s, the first pass here gives -0.25 and goes
    // from MENU through deciding to the open list in one call, which sets the timer to 1.0. Four
    // more steps bring it to 0, which still waits; the fifth gives -0.25 and takes the treat.
    m_fComputerTimer -= fDeltaTime;
    // A treat still waiting for the owner blocks a second round. This matters because Update calls
    // CloseList, which returns the state to MENU, just before it calls this method.
    if (m_eState == State::MENU && !kTeam.IsTreatInUse() && !m_kChosenTreat)
    {
        m_bChoiceDone = false;
        m_eState = State::COMPUTER_DECIDING;
    }
    // The hover leads to ShowItemInfo, which marks the item and fills the strip. It has to precede
    // OpenBody and DressItem below, which both keep what it set.
    if (m_eState == State::COMPUTER_DECIDING)
        m_apkItems[COMPUTER_HOVER_ITEM]->SendDown(EVENT_CURSOR_OVER);
    if (m_fComputerTimer >= 0.0f)
        return;

    if (m_eState == State::COMPUTER_DECIDING)
    {
        OpenBody("Select a treat!");
        for (int i = 0; i < NUM_ITEMS; ++i)
            DressItem(i, ItemKind::TREAT, false);
        m_eState = State::COMPUTER_LIST;
        m_fComputerTimer = COMPUTER_LIST_SECONDS;
    }
    else if (m_eState == State::COMPUTER_LIST)
    {
        // The body disappears at once, but the state reaches MENU only in the next Update, when
        // the done flag triggers CloseList.
        SetInUse(*m_pkBody, false);
        m_bChoiceDone = true;
        // The treat comes from the team's own choice, whichever item the pointer was set on.
        m_kChosenTreat = kTeam.GetCpuTreatChoice();
    }
}
} // namespace IGUI
