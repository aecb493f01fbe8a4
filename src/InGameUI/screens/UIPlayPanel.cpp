/*
 * Lets one side pick its next play: slots first offer run, pass and special, then the plays of the
 * picked type. A click on a slot sends an event up to UIPlayPanel, which changes its list or
 * stores the play with the team; a stored choice travels on, so that the interaction panel can
 * hide and the screen can check whether both sides are done. The arrows are siblings of the play
 * panel, so their scroll events go up to the interaction panel and are redirected down from there.
 * m_kCurrPlays and m_uiMiddlePlay decide what the slots show, and SetMode must fill them before
 * ShowPlays reads them.
 */
#include "InGameUI/screens/UIPlayPanel.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "InGameUI/screens/UIPlaySelectScreen.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "match/FullPlaybook.h"
#include "match/GameStateManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"

#include <algorithm>

namespace IGUI
{
namespace
{
constexpr const char* ERROR_ICON = "HUD\\Plays\\ErrorIcon.NIF";
constexpr const char* DIAGRAM_FOLDER = "HUD\\Plays\\Diagrams\\";
constexpr UILayoutParams SLOT_PICTURE_LAYOUT = {0.0f, 0.0f, 1.0f, 0.75f};
constexpr Color RESTING_TINT(0.6f);
// Indexed by UIPlayPanel::Slot, left to right, in even steps of 0.31; a further slot needs an
// entry here too.
constexpr std::array SLOT_OFFSETS = {-0.435f, -0.125f, 0.185f};

/// Nearer to the goal than this, nobody punts.
constexpr int MIN_PUNT_YARDS = 30;
// The two sides' distances to their goals add up to this, which lets IsPuntAllowed turn one into
// the other.
constexpr float GOAL_TO_GOAL_YARDS = 100.0f;

/// A click on a slot: reports the play or the category that the slot stands for.
class UIEHOPlayButtonSelect : public UIEventHandleObj
{
public:
    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData&) override
    {
        PostSound(SOUND_SELECT);
        // A set play wins over the category, so m_eCategory counts only while m_pkPlay is null.
        if (m_pkPlay)
        {
            // The event data is a local that dies with this block, so a handler may read it but
            // must not keep its address.
            UIEHDPlaySelected kChoice(pkObject, m_pkPlay);
            pkObject->ApplyUIEventUp(EVENT_CHOICE, kChoice);
        }
        else
        {
            UIEHDCategorySelected kChoice(pkObject, m_eCategory);
            pkObject->ApplyUIEventUp(EVENT_CATEGORY_SELECTED, kChoice);
        }
        return true;
    }

    FootballPlay* m_pkPlay = nullptr;
    PlayType m_eCategory = PlayType::Run;
};

// Sits on an arrow and turns its click into a scroll event with a fixed direction. The event goes
// up because the play panel is not below the arrow.
class UIEHOSlideObj : public UIEventHandleObj
{
public:
    explicit UIEHOSlideObj(bool bForward) : m_bForward(bForward) {}

    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData&) override
    {
        UIEHDPlayScroll kScroll(pkObject, m_bForward);
        pkObject->ApplyUIEventUp(EVENT_SCROLL_PLAYS, kScroll);
        return true;
    }

private:
    bool m_bForward;
};

/// The base of the handlers that sit on a play panel.
class UIEHOPlayPanel : public UIEventHandleObj
{
public:
    using UIEventHandleObj::UIEventHandleObj;

    // Final, so that derived handlers supply only Handle and share the type check. The consume
    // flag is returned even when the check fails, so a misplaced handler still stops or passes the
    // event as it was set up to.
    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData& kData) final
    {
        auto* pkPP = dynamic_cast<UIPlayPanel*>(pkObject);
        // On anything but a play panel there is no panel to act on.
        if (QM_ASSERT(pkPP))
            Handle(*pkPP, kData);
        return m_bConsume;
    }

private:
    virtual void Handle(UIPlayPanel& kPanel, const UIEventHandleData& kData) = 0;
};

class UIEHOSlidePlays : public UIEHOPlayPanel
{
    void Handle(UIPlayPanel& kPanel, const UIEventHandleData& kData) override
    {
        const auto* pkScrollData = dynamic_cast<const UIEHDPlayScroll*>(&kData);
        // A message without its direction changes nothing.
        if (QM_ASSERT(pkScrollData))
            kPanel.Page(pkScrollData->m_bForward);
    }
};

class UIEHOCategorySet : public UIEHOPlayPanel
{
    void Handle(UIPlayPanel& kPanel, const UIEventHandleData& kData) override
    {
        const auto* pkCatData = dynamic_cast<const UIEHDCategorySelected*>(&kData);
        // A message without its category changes nothing.
        if (!QM_ASSERT(pkCatData))
            return;
        kPanel.SetMode(pkCatData->m_eCategory);
        // Set even when the category turns out to have no plays and SetMode falls back to the
        // categories.
        Practice::GetInstance()->GetEvents().bCategoryChosen = true;
    }
};

class UIEHOBackHandle : public UIEHOPlayPanel
{
    void Handle(UIPlayPanel& kPanel, const UIEventHandleData&) override { kPanel.GoBack(); }
};

/// Stores the choice, and lets the event go on to the interaction panel and the screen.
class UIEHOPlaySet : public UIEHOPlayPanel
{
public:
    UIEHOPlaySet() : UIEHOPlayPanel(false) {}

private:
    void Handle(UIPlayPanel& kPanel, const UIEventHandleData& kData) override
    {
        const auto* pkPlayData = dynamic_cast<const UIEHDPlaySelected*>(&kData);
        // A message without a play must not leave the team holding none, nor count it.
        if (!QM_ASSERT(pkPlayData) || !QM_ASSERT(pkPlayData->m_pkPlay))
            return;
        // Must happen before the event reaches the screen, because CheckComplete reads the chosen
        // play of both teams.
        GetTeam(kPanel.GetSide()).SetChosenPlay(pkPlayData->m_pkPlay);
        UIPlaySelectScreen::CountFakePlay(*pkPlayData->m_pkPlay);
    }
};

// Runs on the interaction panel once a play is chosen. The message goes to the parent, the side
// bar, because the panel itself is about to be hidden.
class UIEHOHideAndReady : public UIEHOSetEnableAndVisStatus
{
public:
    UIEHOHideAndReady() : UIEHOSetEnableAndVisStatus(false, false, false) {}

    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) override
    {
        pkObject->GetParent()->SetText("READY!");
        return UIEHOSetEnableAndVisStatus::operator()(eID, pkObject, kData);
    }
};

/// The name comes from a data file, so it must not lead out of the diagrams' folder.
std::string GetDiagramFile(std::string kPlayName)
{
    // A name with a slash, a backslash or two dots in a row gets the error icon before any path is
    // built from it.
    if (kPlayName.find_first_of("/\\") != std::string::npos || kPlayName.find("..") != std::string::npos)
        return ERROR_ICON;
    // Works on the function's own copy, so the label keeps its blanks. A play named "Power Run"
    // looks for Power_Run.NIF in the diagrams' folder, and a file that does not exist gives the
    // error icon.
    std::ranges::replace(kPlayName, ' ', '_');
    const std::string kFile = DIAGRAM_FOLDER + kPlayName + ".NIF";
    return QmFileLoader::FileExists(kFile) ? kFile : ERROR_ICON;
}

// Returns null, after a report, when the button has no select handler of this type; callers must
// test the result.
UIEHOPlayButtonSelect* GetSelectHandler(const UIButton& kButton)
{
    auto* pkEHO = dynamic_cast<UIEHOPlayButtonSelect*>(kButton.GetEventHandleObj(EVENT_SELECT));
    QM_ASSERT(pkEHO);
    return pkEHO;
}

// Gives the three looks the same picture in different tints, so a slot changes brightness and not
// its image. Both categories and plays pass through here, which means that each call must replace
// everything the previous content left: pictures, label and enabled state.
void DressSlot(UIButton& kButton, const std::string& kLabel, const std::string& kPicture, bool bEnabled)
{
    const auto SetPicture = [&](UIButton::Look eLook, const Color& kTint)
    {
        kButton.SetStateTexture(
            eLook, MakeRef<UITexture>(UITextureParams{kPicture, SLOT_PICTURE_LAYOUT, kTint}, &kButton));
    };
    SetPicture(UIButton::LOOK_NORMAL, RESTING_TINT);
    SetPicture(UIButton::LOOK_CURSOR_OVER, Color(WHITE));
    SetPicture(UIButton::LOOK_DISABLED, DISABLED_TINT);
    kButton.SetLabel(kLabel);
    kButton.SendDown(bEnabled ? EVENT_ENABLE : EVENT_DISABLE);
}

const char* GetSideWord(TeamSide eSide, bool bKickoff)
{
    // On a kickoff the side with the ball is the one that kicks. The trailing blanks are part of
    // the layout, since BuildTitle puts the quarterback's name right behind them.
    if (HasBall(eSide))
        return bKickoff ? "   KICK OFF                        " : "   OFFENSE                         ";
    if (!bKickoff)
        return "   DEFENSE                         ";
    return eSide == SIDE_HOME ? "   RETURN KICK                  " : "   RETURN KICK                    ";
}

/// Blanks that make up for a short name, so that what follows stays roughly in place.
std::string GetNamePadding(TeamSide eSide, std::size_t uiNameLength)
{
    constexpr std::size_t NAME_COLUMNS = 10;
    if (uiNameLength >= NAME_COLUMNS)
        return {};
    // A name of 6 letters lacks 4: the away side gets 4 blanks, the home side 4 / 2 + 1 = 3. Names
    // of 10 letters or more have already returned with none, so the unsigned subtraction cannot
    // wrap.
    const std::size_t uiMissing = NAME_COLUMNS - uiNameLength;
    return std::string(eSide == SIDE_AWAY ? uiMissing : uiMissing / 2 + 1, ' ');
}
} // namespace

// Decided anew at each call, so a side gets its other book once it changes between offense and
// defense. Ask again for each list instead of holding on to the reference.
const Playbook& GetCurrentPlaybook(TeamSide eSide)
{
    FullPlaybook* pkPlaybook = FullPlaybook::GetInstance();
    return GetTeam(eSide).IsOnDefense() ? pkPlaybook->GetDefense(eSide) : pkPlaybook->GetOffense(eSide);
}

// Keeps a reference to the side bar, which must outlive the panel. The slots hold placeholders and
// no list is loaded until Show calls SetMode.
UIPlayPanel::UIPlayPanel(UIObject* pkParent, const UILayoutParams& kLayout, TeamSide eSide,
                         UIObject& kSideBar)
    : UIContainerObject(pkParent, kLayout), m_eSide(eSide), m_kSideBar(kSideBar)
{
    m_pkLabelBar = Add({0.0f, -0.05f, 1.2f, 0.105f, TOP_CENTER, BOTTOM_CENTER});
    m_pkLabelBar->CreateVisual(UITextureParams{"HUD\\Plays\\TextBar.NIF"},
                               UITextParams{"", {FONT_TEXT, 14, SILVER}, At(0.1f, -0.03f, BOTTOM_LEFT)});
    for (int i = 0; i < NUM_SLOTS; ++i)
        m_apkSlots[i] = AddSlot(SLOT_OFFSETS[i]);

    RegisterEventHandleObj(MakeRef<UIEHOSlidePlays>(), EVENT_SCROLL_PLAYS);
    RegisterEventHandleObj(MakeRef<UIEHOCategorySet>(), EVENT_CATEGORY_SELECTED);
    RegisterEventHandleObj(MakeRef<UIEHOPlaySet>(), EVENT_CHOICE);
    RegisterEventHandleObj(MakeRef<UIEHOBackHandle>(), EVENT_BACK);
}

void UIPlayPanel::ReleaseHiddenDiagrams()
{
    // Goes by folder: the category icons and the error icon lie one level higher and are not
    // covered. CheckComplete calls this after hiding the screen.
    QmFileLoader::ReleaseUnusedTextures(DIAGRAM_FOLDER);
}

UIButton* UIPlayPanel::AddSlot(float fX)
{
    // The card is a plain backing for the slot. It has no select handler; clicks are answered by
    // the second button, which is added after it and returned.
    auto* pkCard = Add<UIButton>({fX, -0.03f, 0.24773437f, 0.49921873f, TOP_CENTER});
    pkCard->CreateVisual(UITextureParams{"HUD\\Plays\\PlayButtonStd.NIF"});

    // The error icon is a placeholder until DressSlot puts in the real picture.
    const UITextureParams kPicture{ERROR_ICON, SLOT_PICTURE_LAYOUT};
    const UITextParams kLabel{"", {FONT_TEXT, 10, BLACK}, At(-0.01f, -0.12f, BOTTOM_CENTER)};
    auto* pkButton = Add<UIButton>({fX + 0.018f, 0.02f, 0.21f, 0.45f, TOP_CENTER});
    pkButton->CreateVisual(UITextureParams{ERROR_ICON, SLOT_PICTURE_LAYOUT, RESTING_TINT}, kLabel);
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, kPicture, kLabel, SOUND_ROLLOVER);
    pkButton->SetStateVisual(UIButton::LOOK_DISABLED, kPicture, kLabel);
    // Each slot needs a handler of its own, because the handler stores the play or category that
    // this slot stands for.
    pkButton->RegisterEventHandleObj(MakeRef<UIEHOPlayButtonSelect>(), EVENT_SELECT);
    return pkButton;
}

void UIPlayPanel::Show(const UIObjectShowParams* pkParams)
{
    const auto* pkScreenParams = dynamic_cast<const UIPlaySelectShowParams*>(pkParams);
    // Without the situation there is no telling which plays to offer: the panel stays as it was.
    if (!QM_ASSERT(pkScreenParams))
        return;
    const bool bKickoff = pkScreenParams->m_eSituation == PlaySituation::KICKOFF;
    // NO_CONTROLLER here means that no person plays this side; the colour, the access mask and the
    // early return below all depend on it.
    const int iController = GetTeam(m_eSide).GetFirstController();

    m_kSideBar.SetText("");
    m_kSideBar.GetTexture()->SetEmissive(
        iController == NO_CONTROLLER ? Color(SILVER) : UIManager::GetPlayerColor(iController));
    m_pkLabelBar->SetText(BuildTitle(bKickoff));
    // Set on the parent, the interaction panel, because that also holds the arrows.
    GetParent()->SetAccessMask(AccessFor(iController));

    if (iController == NO_CONTROLLER)
    {
        // CheckComplete waits until both teams hold a play, so a side without a person needs one
        // at once or the match would never go on. AI_PlaySelect runs after that check. The return
        // skips the base class's Show for this panel.
        ChoosePlaceholder(bKickoff ? PlayType::Kickoff : PlayType::Pass);
        return;
    }
    // A kickoff goes straight to its own list; otherwise the player starts at the categories.
    SetMode(bKickoff ? std::optional(PlayType::Kickoff) : std::nullopt);
    UIContainerObject::Show(pkParams);
}

std::string UIPlayPanel::BuildTitle(bool bKickoff) const
{
    // The padding depends on the length of the name, so the bonus after it starts at roughly the
    // same place for short and long names. On a kickoff the bonus is left out.
    const std::string kName = GetQuarterbackName(m_eSide);
    std::string kTitle = GetSideWord(m_eSide, bKickoff) + kName + GetNamePadding(m_eSide, kName.size());
    if (!bKickoff)
        kTitle +=
            engine::Format("                        A.R.F. : %d", ScoreManager::GetInstance()->GetArfBonus());
    return kTitle;
}

void UIPlayPanel::ChoosePlaceholder(PlayType eType)
{
    const PlayList kPlays = GetCurrentPlaybook(m_eSide).GetPlays(eType);
    // With no plays of this type the event carries a null play, which UIEHOPlaySet reports and
    // does not store.
    UIEHDPlaySelected kChoice(this, kPlays.empty() ? nullptr : kPlays.front());
    ApplyUIEventUp(EVENT_CHOICE, kChoice);
}

// The one place that changes the list and the mode together. An empty mode means the categories,
// for which the list is emptied as well.
void UIPlayPanel::SetMode(std::optional<PlayType> kMode)
{
    m_kCurrPlays = kMode ? GetCurrentPlaybook(m_eSide).GetPlays(*kMode) : PlayList();
    // Three plays fit the slots, so the arrows work from the fourth on. This must come before the
    // slots are dressed: enabling is sent down the interaction panel as a plain EVENT_ENABLE,
    // which could undo the disabling of a locked slot.
    SendUp(m_kCurrPlays.size() > NUM_SLOTS ? EVENT_ENABLE_ARROWS : EVENT_DISABLE_ARROWS);

    // Starts at index 1, so that the slots show plays 0, 1 and 2. With a single play the index
    // wraps to 0 and all three slots show it; with two, the left and right slots show the same
    // one.
    if (kMode)
        m_uiMiddlePlay = GetNextPlayIter(0);
    // A category without plays leaves the player at the categories.
    m_kMode = kMode && !m_kCurrPlays.empty() ? kMode : std::nullopt;
    if (!m_kMode)
    {
        ShowCategories();
        return;
    }
    ShowPlays();
}

void UIPlayPanel::Page(bool bForward)
{
    // Moves by a full set of slots. With 7 plays the middle goes from 1 to 4, showing 3, 4 and 5,
    // and then to 0, showing 6, 0 and 1.
    for (int i = 0; i < NUM_SLOTS; ++i)
        m_uiMiddlePlay = bForward ? GetNextPlayIter(m_uiMiddlePlay) : GetPrevPlayIter(m_uiMiddlePlay);
    // Paging the categories would put plays that are not there on the slots.
    if (!m_kCurrPlays.empty())
        ShowPlays();
}

void UIPlayPanel::GoBack()
{
    // Nothing to go back to when the panel is hidden or already at the categories. A kickoff never
    // offered categories, so its list cannot be left.
    if (!IsVisible() || !m_kMode || m_kMode == PlayType::Kickoff)
        return;
    PostSound("Play_Back");
    SetMode(std::nullopt);
}

void UIPlayPanel::ShowCategories()
{
    SetCategory(*m_apkSlots[SLOT_LEFT], PlayType::Run);
    SetCategory(*m_apkSlots[SLOT_MIDDLE], PlayType::Pass);
    SetCategory(*m_apkSlots[SLOT_RIGHT], PlayType::Special);
}

// Needs a list with at least one play, since the indexing is not checked; SetMode and Page both
// test for that first.
void UIPlayPanel::ShowPlays()
{
    SetPlay(*m_apkSlots[SLOT_LEFT], m_kCurrPlays[GetPrevPlayIter(m_uiMiddlePlay)]);
    SetPlay(*m_apkSlots[SLOT_MIDDLE], m_kCurrPlays[m_uiMiddlePlay]);
    SetPlay(*m_apkSlots[SLOT_RIGHT], m_kCurrPlays[GetNextPlayIter(m_uiMiddlePlay)]);
}

void UIPlayPanel::SetCategory(UIButton& kButton, PlayType eCategory) const
{
    // A slot without its select handler is still dressed; only a click on it does nothing.
    if (UIEHOPlayButtonSelect* pkHandler = GetSelectHandler(kButton))
    {
        // Without this a slot that showed a play before would still report that play instead of
        // the category.
        pkHandler->m_pkPlay = nullptr;
        pkHandler->m_eCategory = eCategory;
    }

    const PracticeRules& kRules = Practice::GetInstance()->GetRules();
    const bool bOffense = HasBall(m_eSide);
    if (eCategory == PlayType::Run)
    {
        // The label follows possession. A run lock closes this slot and a fixed play closes it
        // too; the pass slot below works the same way with its own lock.
        DressSlot(kButton, bOffense ? "RUN IT!" : "STOP THE RUN!", "HUD\\Plays\\RunIcon.NIF",
                  !kRules.bRunLock && !kRules.bFixedPlay);
    }
    else if (eCategory == PlayType::Pass)
    {
        DressSlot(kButton, bOffense ? "PASS IT!" : "STOP THE PASS!", "HUD\\Plays\\PassIcon.NIF",
                  !kRules.bPassLock && !kRules.bFixedPlay);
    }
    else
    {
        // On a conversion try the kick is open without asking IsPuntAllowed, so neither the down
        // nor the distance matters. Outside a try both sides read the same label.
        const bool bTry = GameStateManager::GetInstance()->IsConversionTry();
        DressSlot(kButton, bTry && !bOffense ? "STOP THAT KICK!" : "JUST FOR KICKS!",
                  "HUD\\Plays\\KickIcon.NIF", bTry || IsPuntAllowed());
    }
}

// A punt is open on the last down only, with none of the three practice locks set and the offense
// far enough from the goal. Both sides ask this, so that the defense is offered the slot in the
// same situations as the offense.
bool UIPlayPanel::IsPuntAllowed() const
{
    const PracticeRules& kRules = Practice::GetInstance()->GetRules();
    const GameStateManager* pkMatch = GameStateManager::GetInstance();
    if (pkMatch->GetDown() != GameStateManager::LAST_DOWN || kRules.bRunLock || kRules.bPassLock ||
        kRules.bKickLock)
        return false;

    const float fOwnYards = pkMatch->GetYardsToGoal(GetTeam(m_eSide).GetPlayDirection());
    // Both sides must arrive at the offense's distance. With 35 yards to go the offense reads 35,
    // while the defense reads 65 and gets 100 - 65 = 35.
    const float fOffenseYards = HasBall(m_eSide) ? fOwnYards : GOAL_TO_GOAL_YARDS - fOwnYards;
    // The cast drops the fraction: 30.9 yards count as 30 and do not allow a punt, 31 do.
    return static_cast<int>(fOffenseYards) > MIN_PUNT_YARDS;
}

void UIPlayPanel::SetPlay(UIButton& kButton, FootballPlay* pkPlay) const
{
    // A slot without its select handler is still dressed; only a click on it does nothing.
    if (UIEHOPlayButtonSelect* pkHandler = GetSelectHandler(kButton))
        pkHandler->m_pkPlay = pkPlay;

    // With a fixed play only the middle slot can be clicked. The slot is recognised by its
    // address, so kButton must be one of the panel's own.
    const bool bLocked =
        Practice::GetInstance()->GetRules().bFixedPlay && &kButton != m_apkSlots[SLOT_MIDDLE];
    DressSlot(kButton, pkPlay->GetName(), GetDiagramFile(pkPlay->GetName()), !bLocked);
}

std::size_t UIPlayPanel::GetNextPlayIter(std::size_t uiPlay) const
{
    // Stepping round no plays at all would divide by nothing.
    if (!QM_ASSERT_AS(!m_kCurrPlays.empty(), "m_pkCurrPlays"))
        return 0;
    // The last play is followed by the first: of 5 plays, 4 leads to (4 + 1) % 5 = 0.
    return (uiPlay + 1) % m_kCurrPlays.size();
}

std::size_t UIPlayPanel::GetPrevPlayIter(std::size_t uiPlay) const
{
    // Stepping round no plays at all would divide by nothing.
    if (!QM_ASSERT_AS(!m_kCurrPlays.empty(), "m_pkCurrPlays"))
        return 0;
    // The size is added before 1 is taken away, because the index is unsigned and 0 - 1 would wrap
    // to a huge number. Of 5 plays, 0 leads to (0 + 5 - 1) % 5 = 4.
    return (uiPlay + m_kCurrPlays.size() - 1) % m_kCurrPlays.size();
}

// Acts as the exchange between its children: what the play panel or an arrow sends up is sent down
// again here to reach the others. It expects the side bar as its direct parent, since
// UIEHOHideAndReady writes there.
UIPlayInteractionPanel::UIPlayInteractionPanel(UIObject* pkSideBar, const UILayoutParams& kLayout,
                                               TeamSide eSide)
    : UIContainerObject(pkSideBar, kLayout)
{
    Add<UIPlayPanel>({0.0f, 0.0f, 0.875f, 0.95f, CENTER, CENTER}, eSide, *pkSideBar);
    AddArrow("HUD\\Plays\\LeftArrow.NIF", {0.016f, -0.3f, 0.098f, 0.52f, MIDDLE_LEFT, MIDDLE_LEFT}, false);
    AddArrow("HUD\\Plays\\RightArrow.NIF", {-0.006f, -0.3f, 0.098f, 0.52f, MIDDLE_RIGHT, MIDDLE_RIGHT}, true);

    const auto spRedirect = MakeRef<UIEHORedirectDown>();
    RegisterEventHandleObj(spRedirect, EVENT_SCROLL_PLAYS);
    // Passed down under its own name, and each arrow turns it into a disable for itself. A plain
    // EVENT_DISABLE from here could switch off the slots as well.
    RegisterEventHandleObj(spRedirect, EVENT_DISABLE_ARROWS);
    RegisterEventHandleObj(MakeRef<UIEHOGenerateUIEvent>(EVENT_ENABLE, UIEHOGenerateUIEvent::DOWNWARD),
                           EVENT_ENABLE_ARROWS);
    RegisterEventHandleObj(MakeRef<UIEHOHideAndReady>(), EVENT_CHOICE);
}

void UIPlayInteractionPanel::AddArrow(const char* pcPicture, const UILayoutParams& kLayout, bool bForward)
{
    constexpr UILayoutParams PICTURE_LAYOUT = {0.2f, 0.3f, 0.6f, 0.7f};
    const UITextureParams kResting{pcPicture, PICTURE_LAYOUT, {0.6f, 0.6f, 0.2f}};

    auto* pkArrow = Add<UIButton>(kLayout);
    pkArrow->CreateVisual(kResting);
    // The disabled look uses the resting picture, so an arrow that cannot page simply stops
    // lighting up under the cursor.
    pkArrow->SetStateVisual(UIButton::LOOK_DISABLED, kResting);
    pkArrow->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{pcPicture, PICTURE_LAYOUT}, {},
                            SOUND_ROLLOVER);

    constexpr auto DOWNWARD = UIEHOGenerateUIEvent::DOWNWARD;
    pkArrow->RegisterEventHandleObj(MakeRef<UIEHOSlideObj>(bForward), EVENT_SELECT);
    pkArrow->RegisterEventHandleObj(MakeRef<UIEHOGenerateUIEvent>(EVENT_DISABLE, DOWNWARD),
                                    EVENT_DISABLE_ARROWS);
    // The plus or minus input becomes a select on the matching arrow, so it takes the same path as
    // a click: plus pages forward, minus back.
    pkArrow->RegisterEventHandleObj(MakeRef<UIEHOGenerateUIEvent>(EVENT_SELECT, DOWNWARD),
                                    bForward ? EVENT_PLUS : EVENT_MINUS);
}
} // namespace IGUI
