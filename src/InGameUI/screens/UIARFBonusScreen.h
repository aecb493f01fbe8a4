// Up to three lines of large text over the match for a few seconds: the ARF bonus of a score, or whose ball
// it is.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIARFBonusScreen : public UIScreen
{
public:
    enum class Kind
    {
        NONE,
        ARF_BONUS,
        POSSESSION,
        FUMBLE_WARNING ///< Taken down when the ball comes loose.
    };

    static constexpr UIScreenID ID = SCREEN_ARF_BONUS;
    static UIARFBonusScreen* Create();

    UIARFBonusScreen();
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;
    void Hide() override;

    /// Fills the middle and the bottom line; a null colour keeps the line's own.
    void SetMessage(const std::string& kMiddle, const ColorA* pkMiddleColor, const std::string& kBottom,
                    const ColorA* pkBottomColor);
    void SetTextSizes(int iTop, int iMiddle, int iBottom);

    /// Seconds until the screen hides itself.
    void SetDisplayTime(float fSeconds) { m_fDisplayTime = fSeconds; }

    /// Seconds until the text appears.
    void SetTextDelay(float fSeconds) { m_fTextDelay = fSeconds; }

    void SetKind(Kind eKind) { m_eKind = eKind; }
    Kind GetKind() const { return m_eKind; }

private:
    void SetLinesVisible(bool bVisible);

    float m_fDisplayTime = 0.0f;
    float m_fTextDelay = 0.0f;
    Kind m_eKind = Kind::NONE;
    std::array<UIObject*, 3> m_apkLines{};
};
} // namespace IGUI
