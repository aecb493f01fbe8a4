/*
 * Shows a timed message on three lines that are built once and refilled through SetMessage. One
 * timer takes the screen down and another holds back the text; both count in Update, so a display
 * time of 3 seconds with a delay of 1 leaves the text up for about 2. The delay has to be set
 * before Show, which hides the lines if one is pending.
 */
#include "InGameUI/screens/UIARFBonusScreen.h"

#include "InGameUI/Countdown.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"

namespace IGUI
{
namespace
{
enum Line
{
    LINE_TOP,
    LINE_MIDDLE,
    LINE_BOTTOM
};

// Indexed by Line, so the order here must follow the enum.
constexpr std::array LINE_OFFSETS = {-0.1f, 0.0f, 0.15f};

void SetLine(UIObject& kLine, const std::string& kText, const ColorA* pkColor)
{
    kLine.SetText(kText);
    if (pkColor)
        kLine.SetTextColor(*pkColor);
}
} // namespace

UIARFBonusScreen* UIARFBonusScreen::Create()
{
    return UIManager::Build<UIARFBonusScreen>();
}

UIARFBonusScreen::UIARFBonusScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    for (std::size_t i = 0; i < m_apkLines.size(); ++i)
        m_apkLines[i] = AddText({"UIS", {FONT_DISPLAY, 50, YELLOW, SHADOWED}}, {0.0f, LINE_OFFSETS[i]});
}

void UIARFBonusScreen::Update(float fTime, float fDeltaTime)
{
    // The lines are brought up to date by each timer that is still running.
    if (m_fDisplayTime > 0.0f)
    {
        // A display time of 0 skips this block, and the screen then stays until something else
        // hides it.
        if (RunsOut(m_fDisplayTime, fDeltaTime))
            UIManager::GetInstance()->HideScreen(ID);
        else
            UIScreen::Update(fTime, fDeltaTime);
    }
    if (m_fTextDelay > 0.0f)
    {
        if (RunsOut(m_fTextDelay, fDeltaTime))
            SetLinesVisible(true);
        else
            UIScreen::Update(fTime, fDeltaTime);
    }
}

void UIARFBonusScreen::Show(const UIObjectShowParams* pkParams)
{
    UIScreen::Show(pkParams);
    SetAccessMask(ACCESS_NONE);
    if (m_fTextDelay > 0.0f)
        SetLinesVisible(false);
}

void UIARFBonusScreen::Hide()
{
    // Resets the kind, so that GetKind does not go on reporting a message that has been taken
    // down.
    m_eKind = Kind::NONE;
    UIScreen::Hide();
}

void UIARFBonusScreen::SetMessage(const std::string& kMiddle, const ColorA* pkMiddleColor,
                                  const std::string& kBottom, const ColorA* pkBottomColor)
{
    // A null colour leaves the blanked top line's colour as it was.
    SetLine(*m_apkLines[LINE_TOP], "", nullptr);
    SetLine(*m_apkLines[LINE_MIDDLE], kMiddle, pkMiddleColor);
    SetLine(*m_apkLines[LINE_BOTTOM], kBottom, pkBottomColor);
}

void UIARFBonusScreen::SetTextSizes(int iTop, int iMiddle, int iBottom)
{
    m_apkLines[LINE_TOP]->GetText()->SetSize(iTop);
    m_apkLines[LINE_MIDDLE]->GetText()->SetSize(iMiddle);
    m_apkLines[LINE_BOTTOM]->GetText()->SetSize(iBottom);
}

void UIARFBonusScreen::SetLinesVisible(bool bVisible)
{
    for (UIObject* pkLine : m_apkLines)
        pkLine->SetVisible(bVisible);
}
} // namespace IGUI
