// The buttons and axes of the remote, by the names that control schemes use. An unknown name is reported and
// gives the enumeration's count.
#pragma once

#include <string_view>

struct RemoteDataBuffer;

namespace WII_INPUT
{
enum ButtonID
{
    BUTTON_LEFT,
    BUTTON_RIGHT,
    BUTTON_DOWN,
    BUTTON_UP,
    BUTTON_A, ///< the left mouse button
    BUTTON_B, ///< the right mouse button
    BUTTON_PLUS,
    BUTTON_MIDDLEMOUSE,
    BUTTON_1,
    BUTTON_2,
    BUTTON_ALT,
    BUTTON_ESCAPE,
    BUTTON_SPACE,
    NUM_BUTTONS
};

/// Each button's bit in the words of a RemoteDataBuffer.
constexpr unsigned ButtonMask[NUM_BUTTONS] = {0x0001, 0x0002, 0x0004, 0x0008, 0x0800, 0x0400, 0x0010,
                                              0x1000, 0x0200, 0x0100, 0x2000, 0x8000, 0x4000};

enum ButtonState
{
    BUTTONSTATE_PRESSED,
    BUTTONSTATE_RELEASED,
    BUTTONSTATE_DOWN,
    BUTTONSTATE_UP,
    NUM_BUTTON_STATES
};

enum MotionAxis
{
    MOTE_X,
    MOTE_Y,
    MOTE_Z,
    MOUSE_DX,
    MOUSE_DY,
    CHUK_Z,
    NUM_MOTION_AXES
};

constexpr const char* MOTION_AXIS_NAMES[NUM_MOTION_AXES] = {"MoteX",   "MoteY",   "MoteZ",
                                                            "MouseDX", "MouseDY", "ChukZ"};

enum IRAxis
{
    IR_X,
    IR_Y,
    IR_ROT,
    NUM_IR_AXES
};

constexpr const char* IR_AXIS_NAMES[NUM_IR_AXES] = {"IR_X", "IR_Y", "IR_Rot"};

ButtonID GetButtonFromString(std::string_view kName);
ButtonState GetButtonStateFromString(std::string_view kName);

/// False for an unknown button or state.
bool IsButtonInState(const RemoteDataBuffer& kBuffer, ButtonID eButton, ButtonState eState);
} // namespace WII_INPUT
