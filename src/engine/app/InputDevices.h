// The mouse, the keyboard and the pointer as a frame sees them. The window feeds them, or an unattended run
// does.
#pragma once

#include "engine/base/Math.h"

#include <array>
#include <string>
#include <utility>

namespace engine
{

/// A button or key. Each press and each release shows for at least one frame, however short it was.
class Switch
{
public:
    bool IsDown() const { return m_down; }
    bool WasDown() const { return m_wasDown; }

    void Feed(bool down);
    void BeginFrame();

private:
    bool m_down = false;
    bool m_wasDown = false;
    int m_changesWaiting = 0;
};

enum class MouseButton
{
    Left,
    Right,
    Middle,
    Count
};

class Mouse
{
public:
    /// The movement of this frame in the picture's pixels, y down.
    Point GetDelta() const { return m_delta; }
    bool IsDown(MouseButton button) const { return m_buttons[static_cast<int>(button)].IsDown(); }
    bool WasDown(MouseButton button) const { return m_buttons[static_cast<int>(button)].WasDown(); }

    void FeedMotion(Point delta) { m_waitingDelta += delta; }
    void FeedButton(MouseButton button, bool down) { m_buttons[static_cast<int>(button)].Feed(down); }
    void ReleaseAll();
    /// Makes what was fed since the last frame this frame's state.
    void BeginFrame();

private:
    Point m_delta{0, 0};
    Point m_waitingDelta{0, 0};
    std::array<Switch, static_cast<int>(MouseButton::Count)> m_buttons;
};

enum class Key
{
    Escape,
    Space,
    LeftAlt,
    RightAlt,
    Enter,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Count
};

class Keyboard
{
public:
    bool IsDown(Key key) const { return m_keys[static_cast<int>(key)].IsDown(); }
    /// In the previous frame.
    bool WasDown(Key key) const { return m_keys[static_cast<int>(key)].WasDown(); }
    bool WasPressed(Key key) const { return IsDown(key) && !WasDown(key); }
    /// The characters typed in this frame, as UTF-8.
    const std::string& GetText() const { return m_text; }

    void FeedKey(Key key, bool down) { m_keys[static_cast<int>(key)].Feed(down); }
    void FeedText(const std::string& text) { m_waitingText += text; }
    void ReleaseAll();
    void BeginFrame();

private:
    std::array<Switch, static_cast<int>(Key::Count)> m_keys;
    std::string m_text;
    std::string m_waitingText;
};

/// The pointer's place in the picture. The application moves it by each frame's mouse movement, and the
/// window chooses that movement so that it follows the desktop's pointer.
class Cursor
{
public:
    /// Starts in the middle of a picture of this size.
    explicit Cursor(Point area) : m_area(area), m_position(area / 2) {}

    Point GetPosition() const { return m_position; }
    /// Where a move would take it. It never leaves the picture.
    Point GetPositionAfter(Point delta) const { return glm::clamp(m_position + delta, Point(0), m_area - 1); }
    void Move(Point delta) { m_position = GetPositionAfter(delta); }
    /// Puts it somewhere else, and the desktop's pointer with it.
    void SetPosition(Point position);
    /// True once after each SetPosition. For the window.
    bool TakeWarp() { return std::exchange(m_warped, false); }

    /// While held, the desktop's pointer cannot leave the window, so that all of the mouse's travel arrives.
    bool IsHeld() const { return m_held; }
    void SetHeld(bool held) { m_held = held; }

private:
    Point m_area{0, 0};
    Point m_position{0, 0};
    bool m_warped = false;
    bool m_held = false;
};

} // namespace engine
