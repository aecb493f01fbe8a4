/*
 * Holds input that arrives between frames until BeginFrame releases it, for switches one change at
 * a time, so a press and release fed together show in two successive frames.
 */
#include "engine/app/InputDevices.h"

namespace engine
{

void Switch::Feed(bool down)
{
    // Clicks that pile up during a long load are not all played back.
    constexpr int MOST_WAITING = 4;
    const bool willBeDown = m_down != (m_changesWaiting % 2 == 1);
    // A repeated state is ignored. With four changes waiting, dropping one flips the final state
    // just as adding one would, so the switch still ends up right.
    if (down != willBeDown)
        m_changesWaiting += m_changesWaiting < MOST_WAITING ? 1 : -1;
}

void Switch::BeginFrame()
{
    m_wasDown = m_down;
    if (m_changesWaiting == 0)
        return;
    m_down = !m_down;
    --m_changesWaiting;
}

void Mouse::ReleaseAll()
{
    for (Switch& button : m_buttons)
        button.Feed(false);
}

void Mouse::BeginFrame()
{
    m_delta = std::exchange(m_waitingDelta, Point(0));
    for (Switch& button : m_buttons)
        button.BeginFrame();
}

void Keyboard::ReleaseAll()
{
    for (Switch& key : m_keys)
        key.Feed(false);
}

void Keyboard::BeginFrame()
{
    m_text = std::exchange(m_waitingText, {});
    for (Switch& key : m_keys)
        key.BeginFrame();
}

void Cursor::SetPosition(Point position)
{
    Move(position - m_position);
    m_warped = true;
}

} // namespace engine
