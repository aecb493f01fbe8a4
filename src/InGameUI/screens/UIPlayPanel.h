// One side's part of the play-select screen: three slots that offer first the categories and then the plays
// of the chosen one, between two arrows that page through them.
#pragma once

#include "InGameUI/UIObject.h"
#include "match/Playbook.h"

namespace IGUI
{
class UIButton;

constexpr UIEventID EVENT_CATEGORY_SELECTED = EVENT_SCREEN_1;
constexpr UIEventID EVENT_SCROLL_PLAYS = EVENT_SCREEN_2;
constexpr UIEventID EVENT_DISABLE_ARROWS = EVENT_SCREEN_3;
constexpr UIEventID EVENT_ENABLE_ARROWS = EVENT_SCREEN_4;

struct UIEHDPlaySelected : UIEventHandleData
{
    UIEHDPlaySelected(UIObject* pkObject, FootballPlay* pkPlay)
        : UIEventHandleData(pkObject), m_pkPlay(pkPlay)
    {
    }

    FootballPlay* m_pkPlay;
};

struct UIEHDCategorySelected : UIEventHandleData
{
    UIEHDCategorySelected(UIObject* pkObject, PlayType eCategory)
        : UIEventHandleData(pkObject), m_eCategory(eCategory)
    {
    }

    PlayType m_eCategory;
};

struct UIEHDPlayScroll : UIEventHandleData
{
    UIEHDPlayScroll(UIObject* pkObject, bool bForward) : UIEventHandleData(pkObject), m_bForward(bForward) {}

    bool m_bForward;
};

/// The set that a side calls its next play from.
const Playbook& GetCurrentPlaybook(TeamSide eSide);

class UIPlayPanel : public UIContainerObject
{
public:
    UIPlayPanel(UIObject* pkParent, const UILayoutParams& kLayout, TeamSide eSide, UIObject& kSideBar);

    /// The computer's panel chooses a placeholder at once.
    void Show(const UIObjectShowParams* pkParams) override;

    /// Lets go of the diagrams of the plays that no panel shows now, which paging brought in.
    static void ReleaseHiddenDiagrams();

    /// Lists the plays of a type, or without one the categories.
    void SetMode(std::optional<PlayType> kMode);
    void Page(bool bForward);
    void GoBack();

    TeamSide GetSide() const { return m_eSide; }

private:
    enum Slot
    {
        SLOT_LEFT,
        SLOT_MIDDLE,
        SLOT_RIGHT,
        NUM_SLOTS
    };

    UIButton* AddSlot(float fX);
    std::string BuildTitle(bool bKickoff) const;
    void ChoosePlaceholder(PlayType eType);
    bool IsPuntAllowed() const;
    void ShowCategories();
    void ShowPlays();
    void SetCategory(UIButton& kButton, PlayType eCategory) const;
    void SetPlay(UIButton& kButton, FootballPlay* pkPlay) const;

    /// Steps round the list of plays; with none listed, reports it and stays at the first.
    std::size_t GetNextPlayIter(std::size_t uiPlay) const;
    std::size_t GetPrevPlayIter(std::size_t uiPlay) const;

    TeamSide m_eSide;
    UIObject& m_kSideBar;
    UIObject* m_pkLabelBar = nullptr;
    std::array<UIButton*, NUM_SLOTS> m_apkSlots{};
    std::optional<PlayType> m_kMode;
    PlayList m_kCurrPlays;
    std::size_t m_uiMiddlePlay = 0;
};

/// Holds the play panel and the arrows, and gives way to the side bar's "READY!" once a play is chosen.
class UIPlayInteractionPanel : public UIContainerObject
{
public:
    UIPlayInteractionPanel(UIObject* pkSideBar, const UILayoutParams& kLayout, TeamSide eSide);

private:
    void AddArrow(const char* pcPicture, const UILayoutParams& kLayout, bool bForward);
};
} // namespace IGUI
