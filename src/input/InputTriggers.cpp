/*
 * Maps trigger names to indices of a controller's Row, and lowers a trigger together with the ones
 * grouped under it. The lookup tables are constant, so the only state that changes is the caller's
 * Row.
 */
#include "input/InputTriggers.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"

namespace
{
// A name's position is its InputTriggerID, so the order must follow the enumeration: PLAYER_PUNT
// is 2 and stands third.
constexpr const char* TRIGGER_NAMES[NUM_INPUT_TRIGGERS] = {
    "PLAYER_PASS",
    "PLAYER_SNAP",
    "PLAYER_PUNT",
    "PLAY_RESET",
    "PLAYER_MOVE_LEFT",
    "PLAYER_MOVE_RIGHT",
    "PLAYER_MOVE_UP",
    "PLAYER_MOVE_DOWN",
    "PLAYER_IMPULSE_LEFT",
    "PLAYER_IMPULSE_RIGHT",
    "PLAYER_IMPULSE_UP",
    "PLAYER_IMPULSE_DOWN",
    "PLAYER_SLOW",
    "QB_MOVE_LEFT",
    "QB_MOVE_RIGHT",
    "QB_MOVE_UP",
    "QB_MOVE_DOWN",
    "QB_RUN_ACTIVE",
    "BALL_HELD",
    "SPECIAL_MODIFIER",
    "CHARACTER_SELECT_ADVANCE",
    "PLAYSELECT_UP",
    "PLAYSELECT_DOWN",
    "PLAYSELECT_LEFT",
    "PLAYSELECT_RIGHT",
    "PLAYSELECT_SELECT",
    "PLAYSELECT_BACK",
    "PLAYSELECT_MINUS",
    "PLAYSELECT_PLUS",
    "PLAYSELECT_ONE",
    "PLAYSELECT_TWO",
    "KICKMETER_SELECT",
    "ACTIVATE_TREAT",
    "SHOWPLAY_OVERLAYS",
    "CANCEL_TREAT",
    "PAUSE_GAME",
};

struct GroupMember
{
    InputTriggerID eLeader;
    InputTriggerID eMember;
};

constexpr GroupMember GROUPS[] = {
    {PLAYSELECT_UP, ACTIVATE_TREAT},       {PLAYSELECT_DOWN, CHARACTER_SELECT_ADVANCE},
    {PLAYSELECT_SELECT, KICKMETER_SELECT}, {PLAYSELECT_SELECT, BALL_HELD},
    {PLAYSELECT_SELECT, SPECIAL_MODIFIER}, {PLAYSELECT_BACK, SHOWPLAY_OVERLAYS},
    {PLAYSELECT_BACK, PLAYER_SLOW},        {PLAYSELECT_MINUS, PLAY_RESET},
};
} // namespace

InputTriggerID InputTriggers::GetStateFromString(std::string_view kName)
{
    const int iIndex = StringToTableIndex(kName, TRIGGER_NAMES);
    if (iIndex >= 0)
        return static_cast<InputTriggerID>(iIndex);
    QM_REPORT("Unknown string state detected '%s'!", std::string(kName).c_str());
    return NUM_INPUT_TRIGGERS;
}

// Groups work one way: clearing PLAYSELECT_SELECT also lowers KICKMETER_SELECT, BALL_HELD and
// SPECIAL_MODIFIER, while clearing BALL_HELD lowers only itself. The analogue values stay.
// NUM_INPUT_TRIGGERS must not be passed, as it would index past the row.
void InputTriggers::ClearStateAndGroup(InputTriggerID eTrigger, Row& kRow)
{
    kRow[eTrigger].m_bRaised = false;
    for (const auto& [eLeader, eMember] : GROUPS)
    {
        if (eLeader == eTrigger)
            kRow[eMember].m_bRaised = false;
    }
}
