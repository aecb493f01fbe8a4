/*
 * Feeds mouse and keyboard events to the window; m_held remembers the buttons, so Hold feeds
 * changes only.
 */
#include "drive/harness/Hand.h"

namespace drive
{

bool Hand::MoveToward(engine::Point pixel, int pixelsPerFrame)
{
    // Measured by where the cursor says it would land, not by the raw distance.
    const engine::Point rest = m_window.GetCursor().GetPositionAfter(pixel - GetPointer()) - GetPointer();
    Move(glm::clamp(rest, -pixelsPerFrame, pixelsPerFrame));
    return rest == engine::Point(0, 0);
}

void Hand::Hold(engine::MouseButton button, bool down)
{
    if (std::exchange(m_held[static_cast<int>(button)], down) != down)
        m_window.GetMouse().FeedButton(button, down);
}

void Hand::Click(engine::MouseButton button)
{
    // Without this release, Hold would swallow the press of a button already held.
    Hold(button, false);
    Hold(button, true);
    Hold(button, false);
}

void Hand::ReleaseButtons()
{
    for (std::size_t i = 0; i < m_held.size(); ++i)
        Hold(static_cast<engine::MouseButton>(i), false);
}

void Hand::Tap(engine::Key key)
{
    m_window.GetKeyboard().FeedKey(key, true);
    m_window.GetKeyboard().FeedKey(key, false);
}

} // namespace drive
