/*
 * Plays a remote with the mouse and a few keys, always as controller 0. Each Update turns the
 * mouse's travel into movement, acceleration and tilt, places the pointer unless it is captured,
 * and derives presses and releases from the buttons held in the frame before. The buffer thus
 * carries state from one frame to the next.
 */
#include "input/InputSystemWin32_Mouse.h"

#include "engine/app/Window.h"
#include "input/WiiInputVocabulary.h"

using namespace WII_INPUT;

namespace
{
/// Less movement than this in a frame is a resting hand.
constexpr int LEAST_MOVEMENT = 6;
constexpr float GREATEST_TILT_TRAVEL = 500.0f;
constexpr float TRAVEL_PER_UNIT_TILT = 512.0f;

constexpr std::pair<engine::MouseButton, ButtonID> MOUSE_BUTTONS[] = {
    {engine::MouseButton::Left, BUTTON_A},
    {engine::MouseButton::Right, BUTTON_B},
    {engine::MouseButton::Middle, BUTTON_MIDDLEMOUSE}};

// Both Alt keys set the same bit, so the game cannot tell them apart.
constexpr std::pair<engine::Key, ButtonID> KEYS[] = {{engine::Key::Escape, BUTTON_ESCAPE},
                                                     {engine::Key::Space, BUTTON_SPACE},
                                                     {engine::Key::LeftAlt, BUTTON_ALT},
                                                     {engine::Key::RightAlt, BUTTON_ALT}};
} // namespace

bool InputSystemWin32_Mouse::Initialize()
{
    m_kHalfSize = m_kWindow.GetSize() / 2;
    DropCapture();
    return true;
}

unsigned InputSystemWin32_Mouse::Update(float fTime)
{
    RemoteDataBuffer& kBuffer = m_akBuffers[0];
    UpdateMotion(kBuffer);
    // A tap moves and presses in one frame, and the cursor takes this frame's movement only after the input
    // step: the pointer is where the movement takes it, so that the press lands where it was made.
    const engine::Point kPointer = m_kWindow.GetCursor().GetPositionAfter(m_kWindow.GetMouse().GetDelta());
    // In a window of 800 by 600 the cursor at (600, 150) gives (0.5, -0.5). The half size is the
    // one read in Initialize.
    if (!m_kCapturedAt)
        kBuffer.m_kPointer = (Vec2(kPointer) - m_kHalfSize) / m_kHalfSize;
    kBuffer.m_fTime = fTime;
    kBuffer.m_bValid = true;

    const unsigned uiButtons = ReadButtons();
    // Both edges compare with the previous frame's buttons, so m_uiHeld must be overwritten last.
    kBuffer.m_uiPressed = uiButtons & ~kBuffer.m_uiHeld;
    kBuffer.m_uiReleased = kBuffer.m_uiHeld & ~uiButtons;
    kBuffer.m_uiHeld = uiButtons;

    m_uiActiveControllers = ControllerBit(0);
    return m_uiActiveControllers;
}

void InputSystemWin32_Mouse::UpdateMotion(RemoteDataBuffer& kBuffer) const
{
    const engine::Point kDelta = m_kWindow.GetMouse().GetDelta();
    const bool bMoving = std::abs(kDelta.x) >= LEAST_MOVEMENT || std::abs(kDelta.y) >= LEAST_MOVEMENT;
    const Vec2 kMovement = bMoving ? Vec2(kDelta) : Vec2(0.0f);
    // The change is taken against last frame's movement, before that is replaced below: 10
    // followed by 16 gives 6. Coming to rest gives 0, not -10.
    const Vec2 kChange = bMoving ? kMovement - Vec2(kBuffer.m_kMovement) : Vec2(0.0f);

    kBuffer.m_kAcceleration = {kChange.x, kChange.y, kChange.y};
    kBuffer.m_kMovement = Vec3(kMovement, 0.0f);
    kBuffer.m_kAccumulated += kMovement;
    // Only the tilt is limited, to 500 / 512, not the sum behind it. After a travel of 700 the
    // mouse must come back 200 before the tilt starts to fall.
    kBuffer.m_kTilt = glm::clamp(kBuffer.m_kAccumulated, -GREATEST_TILT_TRAVEL, GREATEST_TILT_TRAVEL) /
                      TRAVEL_PER_UNIT_TILT;
}

/// A key counts only in the frame in which it goes down.
unsigned InputSystemWin32_Mouse::ReadButtons() const
{
    unsigned uiButtons = 0;
    for (const auto& [eMouseButton, eButton] : MOUSE_BUTTONS)
        uiButtons |= m_kWindow.GetMouse().IsDown(eMouseButton) ? ButtonMask[eButton] : 0;
    for (const auto& [eKey, eButton] : KEYS)
        uiButtons |= m_kWindow.GetKeyboard().WasPressed(eKey) ? ButtonMask[eButton] : 0;
    return uiButtons;
}

void InputSystemWin32_Mouse::Reset()
{
    ClearAccumulatedMotion();
    DropCapture();
}

void InputSystemWin32_Mouse::Shutdown() {}

void InputSystemWin32_Mouse::ClearAccumulatedMotion()
{
    m_akBuffers[0].m_kAccumulated = Vec2(0.0f);
}

void InputSystemWin32_Mouse::SetCapture(bool bCapture)
{
    engine::Cursor& kCursor = m_kWindow.GetCursor();
    // A repeated request does nothing, so the position saved first is kept.
    if (bCapture && !m_kCapturedAt)
    {
        m_kCapturedAt = kCursor.GetPosition();
        kCursor.SetHeld(true);
    }
    else if (!bCapture && m_kCapturedAt)
    {
        // Releasing puts the cursor back where it was captured; Reset drops the capture without
        // moving it.
        kCursor.SetPosition(*m_kCapturedAt);
        DropCapture();
    }
}

void InputSystemWin32_Mouse::DropCapture()
{
    m_kCapturedAt.reset();
    m_kWindow.GetCursor().SetHeld(false);
}
