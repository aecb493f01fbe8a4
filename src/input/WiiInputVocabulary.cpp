/*
 * Translates the button and state names of control schemes into enumeration values, and tests a
 * button against one frame's bit words. Lookups that fail give the count value, which the test
 * accepts and answers with false.
 */
#include "input/WiiInputVocabulary.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"
#include "input/RemoteDataBuffer.h"

namespace WII_INPUT
{
ButtonID GetButtonFromString(std::string_view kName)
{
    // Ordered by ButtonID, not by bit: BUTTON_A is entry 4, yet its mask is 0x0800.
    constexpr const char* NAMES[NUM_BUTTONS] = {
        "BUTTON_LEFT", "BUTTON_RIGHT",  "BUTTON_DOWN",        "BUTTON_UP", "BUTTON_A",
        "BUTTON_B",    "BUTTON_PLUS",   "BUTTON_MIDDLEMOUSE", "BUTTON_1",  "BUTTON_2",
        "BUTTON_ALT",  "BUTTON_ESCAPE", "BUTTON_SPACE"};
    const int iIndex = StringToTableIndex(kName, NAMES);
    if (iIndex >= 0)
        return static_cast<ButtonID>(iIndex);
    QM_REPORT("Unknown button string detected!");
    return NUM_BUTTONS;
}

ButtonState GetButtonStateFromString(std::string_view kName)
{
    constexpr const char* NAMES[NUM_BUTTON_STATES] = {"BUTTONSTATE_PRESSED", "BUTTONSTATE_RELEASED",
                                                      "BUTTONSTATE_DOWN", "BUTTONSTATE_UP"};
    const int iIndex = StringToTableIndex(kName, NAMES);
    if (iIndex >= 0)
        return static_cast<ButtonState>(iIndex);
    QM_REPORT("Unknown button state string detected!");
    return NUM_BUTTON_STATES;
}

bool IsButtonInState(const RemoteDataBuffer& kBuffer, ButtonID eButton, ButtonState eState)
{
    // The count values would index past the two arrays below.
    if (eButton == NUM_BUTTONS || eState == NUM_BUTTON_STATES)
        return false;
    // Ordered by ButtonState. With 0x0801 held, BUTTON_A is down, as 0x0801 & 0x0800 is not zero,
    // and the inverted word makes it not up.
    const unsigned auiWords[NUM_BUTTON_STATES] = {kBuffer.m_uiPressed, kBuffer.m_uiReleased, kBuffer.m_uiHeld,
                                                  ~kBuffer.m_uiHeld};
    return (auiWords[eState] & ButtonMask[eButton]) != 0;
}
} // namespace WII_INPUT
