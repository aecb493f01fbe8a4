// How the match reads its users: each controller's triggers, and where it points on the screen and the field.
// The menus do not use it.
#pragma once

#include "input/ControlConfiguration.h"
#include "input/InputSystem.h"
#include "input/InputTriggers.h"

class InputManager
{
public:
    using TriggerState = InputTriggers::State;

    static InputManager& GetInstance();

    /// Creates the input source and loads the control scheme that the settings name; once per match.
    bool Initialize();
    /// Reads the devices, picks the pointers into the field and raises this frame's triggers.
    void Update(float fTime);
    void Terminate();

    /// False for anything that is not a controller or not a trigger, so the computer's -1 may be passed.
    bool IsTriggered(int iController, InputTriggerID eTrigger) const;
    float GetTriggerValue(int iController, InputTriggerID eTrigger) const;
    InputTriggers::Row& GetTriggers(int iController) { return m_akTriggers.at(iController); }
    /// InputTriggers::ClearStateAndGroup on that controller's row.
    void ConsumeTrigger(int iController, InputTriggerID eTrigger);

    /// Whether any controller raised PLAYSELECT_SELECT.
    bool IsSelectPressed() const;
    /// The first active controller that has neither joined nor declined, or NO_CONTROLLER.
    int GetJoiningController() const;
    /// The first controller that lost its connection, or NO_CONTROLLER. Inactive ones may be asked again.
    int GetDisconnectedController();

    /// The last point of the field that the pointer hit.
    const Vec3& GetPointerWorldPoint(int iController) const { return m_akPointerWorldPoints.at(iController); }
    /// 0 to 1 across the window, from the left and from the top.
    const Vec2& GetNormalizedPointer(int iController) const { return m_akNormalizedPointers.at(iController); }

    ControlSchemeID GetControlScheme() const { return m_eControlScheme; }

    /// Null outside a match.
    InputSystem* GetInputSystem() const;
    /// Puts another source of controllers in the mouse's place for the rest of the match.
    void SetInputSystem(Ref<InputSystem> spSource) { m_spInputSystem = std::move(spSource); }
    /// InputSystem::SetCapture, when there is an input source.
    void SetCapture(bool bCapture);

private:
    InputManager() = default;

    void PickPointer();

    ControlSchemeID m_eControlScheme = CONTROL_SCHEME_POINTER;
    std::array<ControlConfiguration, MAX_NUM_WIIMOTES> m_akConfigurations;
    Ref<InputSystem> m_spInputSystem;
    std::array<InputTriggers::Row, MAX_NUM_WIIMOTES> m_akTriggers{};
    std::array<Vec3, MAX_NUM_WIIMOTES> m_akPointerWorldPoints{};
    std::array<Vec2, MAX_NUM_WIIMOTES> m_akNormalizedPointers{};
};
