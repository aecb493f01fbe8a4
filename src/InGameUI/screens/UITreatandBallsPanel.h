// One side's TREATS and BALLS buttons, and the list of four items that either of them opens.
#pragma once

#include "InGameUI/ItemCatalogue.h"
#include "InGameUI/UIObject.h"
#include "core/config/Identifiers.h"

#include <utility>

namespace IGUI
{
class UIButton;

class UITreatandBallsPanel : public UIContainerObject
{
public:
    UITreatandBallsPanel(UIObject* pkScreen, const UILayoutParams& kLayout, TeamSide eSide,
                         UIObject& kDimmer);

    /// Closes the list and reads afresh what the side has to offer.
    void Show(const UIObjectShowParams* pkParams) override;
    void Update(float fTime, float fDeltaTime) override;

    /// Acts on a click; null counts as the close button.
    void AdvanceState(UIButton* pkButton);

    /// Fills the strip under the list while the pointer is over an item, and clears it again.
    void ShowItemInfo(UIEventID eEvent, UIButton& kButton);

    bool IsInMenu() const { return m_eState == State::MENU; }
    bool IsChoiceDone() const { return m_bChoiceDone; }
    std::optional<TreatKind> TakeChosenTreat() { return std::exchange(m_kChosenTreat, std::nullopt); }

private:
    static constexpr int NUM_ITEMS = 4;

    enum class State
    {
        MENU,
        BALL_LIST,
        TREAT_LIST,
        COMPUTER_DECIDING,
        COMPUTER_LIST ///< The computer's treats are shown for a moment before it takes one.
    };

    void AddBody();
    void AddItemButton(int iItem);
    UIButton* AddMenuButton(const char* pcLabel, float fY, UIEventID eShortcut);

    void ReadTreats();
    void ReadBalls();
    std::optional<int> FindItem(const UIButton* pkButton) const;
    const BallItem& GetBallItem(int iSlot) const;
    int GetBallState(int iSlot) const;

    /// What a list button shows.
    enum class ItemKind
    {
        TREAT,
        BALL
    };

    void ChooseTreat(int iTreat);
    void ChooseBall(int iSlot);
    /// Shows the person's list of the current state, holding the match behind the dimmer.
    void PresentList();
    void OpenBody(const char* pcTitle);
    /// Gives the button the item's pictures and enables it when the item may be chosen.
    void DressItem(int iItem, ItemKind eKind, bool bClearHover);
    void CloseList();
    void HideInfo();
    void OfferMenuButtons(bool bTreats, bool bBalls);
    void UpdateComputer(float fDeltaTime);

    TeamSide m_eSide;
    UIObject& m_kDimmer; ///< Shared with the other side's panel.
    UIContainerObject* m_pkBody = nullptr;
    UIContainerObject* m_pkInfoStrip = nullptr;
    UIObject* m_pkName = nullptr;
    UIObject* m_pkDescription = nullptr;
    UIObject* m_pkCount = nullptr;
    UIButton* m_pkTreatsButton = nullptr;
    UIButton* m_pkBallsButton = nullptr;
    std::array<UIButton*, NUM_ITEMS> m_apkItems{};

    State m_eState = State::MENU;
    std::array<int, NUM_ITEMS> m_aiTreatCounts{};
    std::array<bool, NUM_ITEMS> m_abBallUsable{};
    bool m_bTreatsAvailable = false;
    bool m_bBallsAvailable = false;
    bool m_bChoiceDone = false;
    std::optional<TreatKind> m_kChosenTreat;
    float m_fComputerTimer = 0.0f;
};
} // namespace IGUI
