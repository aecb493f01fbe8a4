/*
 * Plays a short list of icon ids as a flip-book on one picture object. Start stores the list and
 * arms a tiny timer, Animate moves on whenever that timer runs out, and Refresh redraws the
 * current frame from the same index. Create has to come first, since the drawing goes to the
 * object it stores.
 */
#include "InGameUI/screens/HelpIcon.h"

#include "InGameUI/Countdown.h"
#include "InGameUI/UIObject.h"

#include <algorithm>

namespace IGUI
{
namespace
{
constexpr float FRAME_SECONDS = 0.75f;

/// Short enough to run out in the very next step.
constexpr float FIRST_FRAME_SECONDS = 0.001f;
} // namespace

const std::array<const char*, NUM_HELP_ICONS> HelpIconFiles = {
    nullptr,
    "HUD\\help icons\\TACKLE1.NIF",
    "HUD\\help icons\\TACKLE2.NIF",
    "HUD\\help icons\\TACKLE3.NIF",
    "HUD\\help icons\\THROW1.NIF",
    "HUD\\help icons\\THROW2.NIF",
    "HUD\\help icons\\THROW3.NIF",
    "HUD\\help icons\\A_BUTTON1.NIF",
    "HUD\\help icons\\A_BUTTON2.NIF",
    "HUD\\help icons\\B_BUTTON1.NIF",
    "HUD\\help icons\\B_BUTTON2.NIF",
    "HUD\\help icons\\DPAD_UP1.NIF",
    "HUD\\help icons\\DPAD_UP2.NIF",
    "HUD\\help icons\\DPAD_DOWN1.NIF",
    "HUD\\help icons\\DPAD_DOWN2.NIF",
    "HUD\\help icons\\BARK1.NIF",
    "HUD\\help icons\\BARK2.NIF",
    "HUD\\help icons\\POINT.NIF",
    "HUD\\help icons\\FRONT_TILT_LEFT.NIF",
    "HUD\\help icons\\FRONT_TILT_RIGHT.NIF",
    "HUD\\help icons\\FRONT_TILT_UP.NIF",
    "HUD\\help icons\\TILT_BACK.NIF",
    "HUD\\help icons\\TILT_FORWARD.NIF",
    "HUD\\help icons\\TILT_UP.NIF",
    "HUD\\help icons\\TACKLE4.NIF",
    "HUD\\help icons\\THROW4.NIF",
};

void HelpIcon::Create(UIContainerObject& kParent, const UILayoutParams& kLayout)
{
    m_pkObject = kParent.AddPicture({"HUD\\help icons\\A_Button1.NIF"}, kLayout);
}

void HelpIcon::Start(std::span<const int> kIconIDs)
{
    // Copies the ids before the first 0, so {4, 5, 6, 0} gives three frames; a list without a 0 is
    // taken whole.
    m_kFrames.assign(kIconIDs.begin(), std::ranges::find(kIconIDs, 0));
    m_uiNextFrame = 0;
    m_fTimer = FIRST_FRAME_SECONDS;
}

void HelpIcon::Animate(float fDeltaTime, float fAlpha, bool bWanted)
{
    // The timer counts down even while the icon is unwanted. If it runs out then, it is not armed
    // again, and the icon rests until the next Start.
    if (!RunsOut(m_fTimer, fDeltaTime) || !bWanted)
        return;

    if (m_uiNextFrame < m_kFrames.size())
    {
        ShowFrame(m_kFrames[m_uiNextFrame++], fAlpha);
    }
    else
    {
        // A single picture stays up; a sequence blinks off before it repeats.
        if (m_kFrames.size() != 1)
            m_pkObject->SetVisible(false);
        m_uiNextFrame = 0;
    }
    // Three frames and their blank take 4 * 0.75 = 3 seconds a round. An empty list is hidden once
    // and not armed again.
    if (!m_kFrames.empty())
        m_fTimer = FRAME_SECONDS;
}

void HelpIcon::Refresh(float fAlpha)
{
    // The index already points past the frame on show, hence the minus one. At 0 the list has not
    // begun or has just wrapped round.
    if (m_uiNextFrame > 0)
        ShowFrame(m_kFrames[m_uiNextFrame - 1], fAlpha);
    else if (m_kFrames.size() == 1)
        ShowFrame(m_kFrames.front(), fAlpha);
    else
        m_pkObject->SetVisible(false);
}

void HelpIcon::ShowFrame(int iIconID, float fAlpha)
{
    m_pkObject->SetVisible(true);
    // An id outside the table makes at() throw; id 0, whose entry is null, is kept out by Start.
    m_pkObject->SetTexture({HelpIconFiles.at(iIconID)});
    m_pkObject->SetAlpha(fAlpha, false);
}
} // namespace IGUI
