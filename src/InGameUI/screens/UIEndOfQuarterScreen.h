// The statistics at half-time and at the end of the match, with the leading team's best dog.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "match/TeamSide.h"

namespace IGUI
{
class UIEndOfQuarterScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_END_OF_QUARTER;
    static constexpr int NUM_STATISTICS = 7;
    static constexpr int NUM_ROWS = NUM_STATISTICS + 2; ///< The names above, the best dog below.
    static UIEndOfQuarterScreen* Create();

    UIEndOfQuarterScreen();
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;

private:
    void AddNamesRow(UIContainerObject& kPanel);
    void AddStatisticRow(UIContainerObject& kPanel, int iStatistic);
    void AddBestDogRow(UIContainerObject& kPanel);
    void FillNames();
    void FillStatistics();
    void FillBestDog();

    UIObject* m_pkTitle = nullptr;
    std::array<UIObject*, NUM_ROWS> m_apkLabels{};
    std::array<std::array<UIObject*, NUM_SIDES>, NUM_ROWS> m_aapkValues{};
    UIObject* m_pkBestDogPortrait = nullptr;
    float m_fAutoHideTimer = 0.0f; ///< Runs when there is nobody to click OK.
};
} // namespace IGUI
