// The driver's hand on the mouse and the keyboard. What it does arrives in the next frame, by the same road
// as a person's input.
#pragma once

#include "engine/app/Window.h"

namespace drive
{

class Hand
{
public:
    explicit Hand(engine::Window& window) : m_window(window) {}

    engine::Point GetPointer() const { return m_window.GetCursor().GetPosition(); }

    void Move(engine::Point delta) { m_window.GetMouse().FeedMotion(delta); }
    /// Moves toward a pixel of the picture, no faster than given. True when the pointer is there already.
    bool MoveToward(engine::Point pixel, int pixelsPerFrame = 4096);

    void Hold(engine::MouseButton button, bool down);
    bool IsHolding(engine::MouseButton button) const { return m_held[static_cast<int>(button)]; }
    /// Down for one frame, then up. A button that is being held is let go first.
    void Click(engine::MouseButton button = engine::MouseButton::Left);
    void ReleaseButtons();

    void Tap(engine::Key key);
    void Type(const std::string& text) { m_window.GetKeyboard().FeedText(text); }

private:
    engine::Window& m_window;
    std::array<bool, static_cast<int>(engine::MouseButton::Count)> m_held{};
};

} // namespace drive
