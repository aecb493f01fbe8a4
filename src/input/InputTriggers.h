// The things a user can ask of the match. A control scheme says which input raises which trigger.
#pragma once

#include <array>
#include <string_view>

enum InputTriggerID : int
{
    PLAYER_PASS,
    PLAYER_SNAP,
    PLAYER_PUNT,
    PLAY_RESET,
    PLAYER_MOVE_LEFT,
    PLAYER_MOVE_RIGHT,
    PLAYER_MOVE_UP,
    PLAYER_MOVE_DOWN,
    PLAYER_IMPULSE_LEFT,
    PLAYER_IMPULSE_RIGHT,
    PLAYER_IMPULSE_UP,
    PLAYER_IMPULSE_DOWN,
    PLAYER_SLOW,
    QB_MOVE_LEFT,
    QB_MOVE_RIGHT,
    QB_MOVE_UP,
    QB_MOVE_DOWN,
    QB_RUN_ACTIVE,
    BALL_HELD,
    SPECIAL_MODIFIER,
    CHARACTER_SELECT_ADVANCE,
    PLAYSELECT_UP,
    PLAYSELECT_DOWN,
    PLAYSELECT_LEFT,
    PLAYSELECT_RIGHT,
    PLAYSELECT_SELECT,
    PLAYSELECT_BACK,
    PLAYSELECT_MINUS,
    PLAYSELECT_PLUS,
    PLAYSELECT_ONE,
    PLAYSELECT_TWO,
    KICKMETER_SELECT,
    ACTIVATE_TREAT,
    SHOWPLAY_OVERLAYS,
    CANCEL_TREAT,
    PAUSE_GAME,
    NUM_INPUT_TRIGGERS
};

namespace InputTriggers
{
struct State
{
    bool m_bRaised = false; ///< by this frame's input
    float m_fValue = 0.0f;  ///< the last analogue amount that an event gave it
};

/// One controller's triggers.
using Row = std::array<State, NUM_INPUT_TRIGGERS>;

/// An unknown name is reported and gives NUM_INPUT_TRIGGERS.
InputTriggerID GetStateFromString(std::string_view kName);

/// Consumes a trigger, along with the others that the same button usually raises.
void ClearStateAndGroup(InputTriggerID eTrigger, Row& kRow);
} // namespace InputTriggers
