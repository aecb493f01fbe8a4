// The small flip-book picture beside a coaching text.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace IGUI
{
class UIContainerObject;
class UIObject;
struct UILayoutParams;

constexpr int NUM_HELP_ICONS = 26;

/// Picture files by icon id; id 0 is no icon and ends a list.
extern const std::array<const char*, NUM_HELP_ICONS> HelpIconFiles;

class HelpIcon
{
public:
    /// Adds the icon's object to a container.
    void Create(UIContainerObject& kParent, const UILayoutParams& kLayout);
    UIObject& GetObject() const { return *m_pkObject; }

    /// Starts on a list of icon ids at the next Animate.
    void Start(std::span<const int> kIconIDs);

    /// Steps through the frames, with a blank one before the list repeats. The animation stops at a frame
    /// that is not wanted.
    void Animate(float fDeltaTime, float fAlpha, bool bWanted);

    /// Rebuilds the frame on show after the object was laid out anew.
    void Refresh(float fAlpha);

private:
    void ShowFrame(int iIconID, float fAlpha);

    UIObject* m_pkObject = nullptr;
    std::vector<int> m_kFrames;
    std::size_t m_uiNextFrame = 0;
    float m_fTimer = 0.0f;
};
} // namespace IGUI
