// The overlay before the snap with which each side can hand its quarterback a treat or change the ball. The
// play waits while a list is open.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "match/TeamSide.h"

namespace IGUI
{
class UITreatandBallsPanel;

class UITrickandSpecialBalls : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_TREATS_AND_BALLS;
    static UITrickandSpecialBalls* Create();

    UITrickandSpecialBalls();
    void Update(float fTime, float fDeltaTime) override;

private:
    /// Acts on what was chosen, once both panels have closed their lists.
    void ApplyChoices();
    void ClearBackdrop();

    UIObject* m_pkDimmer = nullptr;
    std::array<UITreatandBallsPanel*, NUM_SIDES> m_apkPanels{};
};
} // namespace IGUI
