// The menu of practice mode: four courses, each with its lessons. A paw print marks what is completed.
#pragma once

#include "InGameUI/screens/UIMenuScreen.h"

namespace IGUI
{
class UIButton;

class UIPracticeMenuScreen : public UIMenuScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_PRACTICE_MENU;
    static constexpr int NUM_ROWS = 4;
    static UIPracticeMenuScreen* Create();

    UIPracticeMenuScreen();
    ~UIPracticeMenuScreen() override;
    void Show(const UIObjectShowParams* pkParams) override;

    /// A game that was paused before the menu opened stays paused when it closes.
    void SetWasPaused(bool bWasPaused) { m_bWasPaused = bWasPaused; }

    /// Opens a course or starts a lesson; null goes back to the courses.
    void HandleButton(UIButton* pkButton);

    /// The BACK button: out of a course, or out of the menu.
    void GoBack();

private:
    void AddRow(UIContainerObject& kPanel, int iRow);
    UIButton* AddBottomButton(const char* pcLabel, float fX, Ref<UIEventHandleObj> spOnSelect);
    void StartLesson(int iRow);
    void RestoreScoreboard();
    void Refresh();

    std::array<UIButton*, NUM_ROWS> m_apkButtons{};
    std::array<UIObject*, NUM_ROWS> m_apkPawPrints{};
    UIButton* m_pkBackButton = nullptr;
    UIObject* m_pkSubtitle = nullptr;
    std::optional<int> m_kOpenCourse; ///< None while the courses are listed.
    bool m_bWasPaused = false;
    bool m_bHidesScoreboard = false; ///< It was on show until the menu opened.
};
} // namespace IGUI
