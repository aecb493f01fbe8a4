/*
 * Runs the match's input: it polls the source, feeds each controller's data to its configuration,
 * finds where the pointers meet the field and then evaluates the triggers that the rest of the
 * game asks for. Initialize has to come before Update and the questions about joining and lost
 * controllers, as these use the source unchecked. Trigger rows, pointers and configurations are
 * all indexed by controller number.
 */
#include "input/InputManager.h"

#include "core/config/UI_OutputData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmGameShell.h"
#include "engine/collision/PickIndex.h"
#include "input/InputSystemWin32_Mouse.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr const char* SCHEME_FILES[NUM_CONTROL_SCHEMES] = {"Mouse Pointer.xml", "IR Controls.xml",
                                                           "Gesture Controls.xml"};

bool IsController(int iController)
{
    return iController >= 0 && iController < MAX_NUM_WIIMOTES;
}

bool IsTrigger(int iTrigger)
{
    return iTrigger >= 0 && iTrigger < NUM_INPUT_TRIGGERS;
}

int GetFirstController(unsigned uiMask)
{
    for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
    {
        if (uiMask & InputSystem::ControllerBit(i))
            return i;
    }
    return NO_CONTROLLER;
}

/// Where the ray through the pointer meets the field, if it does.
std::optional<Vec3> PickField(const Vec2& kPointer)
{
    const engine::Camera& kCamera = *CameraManager::GetInstance()->GetActiveCamera();
    const engine::Frustum& kFrustum = kCamera.GetFrustum();
    // Pointer y grows downwards and view y upwards, hence the minus. With right 0.8 and top 0.6,
    // the pointer (0.5, 1) becomes the view point (0.4, -0.6), on the lower edge.
    const engine::Ray kRay =
        kCamera.ViewPointToRay(glm::clamp(kPointer, -1.0f, 1.0f) * Vec2(kFrustum.right, -kFrustum.top));
    const auto& kHits =
        WorldManager::GetInstance()->GetFieldManager()->GetFieldPick()->Pick(kRay.origin, kRay.direction);
    return kHits.empty() ? std::nullopt : std::optional(kHits.front().point);
}
} // namespace

InputManager& InputManager::GetInstance()
{
    static InputManager s_kInstance;
    return s_kInstance;
}

bool InputManager::Initialize()
{
    m_spInputSystem = MakeRef<InputSystemWin32_Mouse>(QmGameShell::GetInstance()->GetWindow());
    QM_ASSERT(m_spInputSystem);
    m_spInputSystem->Initialize();

    const int iControlType = UI_OutputData::GetInstance().m_iControlType;
    if (iControlType < 0)
        QM_REPORT("Invalid control config ID: %d\n", iControlType);
    // A type that names no scheme file, from a hand-edited profile, is played with the pointer.
    const bool bKnown = iControlType >= 0 && iControlType < NUM_CONTROL_SCHEMES;
    m_eControlScheme = bKnown ? static_cast<ControlSchemeID>(iControlType) : CONTROL_SCHEME_POINTER;

    // All controllers play the same scheme, but each loads its own events, because these keep
    // state such as satisfied buttons and the stick's position.
    for (ControlConfiguration& kConfiguration : m_akConfigurations)
        kConfiguration.ReloadFile(SCHEME_FILES[m_eControlScheme]);
    return true;
}

void InputManager::Update(float fTime)
{
    const unsigned uiActive = m_spInputSystem->Update(fTime);
    for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
    {
        // A controller that is connected but delivered nothing is neither updated nor reset, so
        // its events keep their last conditions and are evaluated on them below.
        if (uiActive & InputSystem::ControllerBit(i))
            m_akConfigurations[i].Update(m_spInputSystem->GetDataBuffer(i), fTime, m_akTriggers[i]);
        else if (!m_spInputSystem->IsConnected(i))
            m_akConfigurations[i].Reset();
    }
    PickPointer();

    for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
    {
        // The flags are cleared after the events' Update and before Evaluate, so only what
        // Evaluate raises counts in this frame. The values stay until something writes them again.
        for (TriggerState& kTrigger : m_akTriggers[i])
            kTrigger.m_bRaised = false;
        m_akConfigurations[i].Evaluate(fTime, m_akTriggers[i]);
    }
}

void InputManager::PickPointer()
{
    for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
    {
        const Vec2& kPointer = m_spInputSystem->GetDataBuffer(i).m_kPointer;
        // The window's whole height, as for the field: squeezed to its middle three quarters, the drawn
        // pointer would sit off the desktop's, and a click would land where it is not shown.
        m_akNormalizedPointers[i] = (glm::clamp(kPointer, -1.0f, 1.0f) + 1.0f) / 2.0f;
        // A ray that misses the field leaves the last point standing.
        m_akPointerWorldPoints[i] = PickField(kPointer).value_or(m_akPointerWorldPoints[i]);
    }
}

void InputManager::Terminate()
{
    for (ControlConfiguration& kConfiguration : m_akConfigurations)
        kConfiguration.Clear();
    // A match that found no tuning is taken down before it made a source.
    if (m_spInputSystem)
        m_spInputSystem->Shutdown();
    m_spInputSystem.Reset();
}

bool InputManager::IsTriggered(int iController, InputTriggerID eTrigger) const
{
    // The range checks come first, so that the row is not indexed with a bad number.
    return IsController(iController) && IsTrigger(eTrigger) && m_akTriggers[iController][eTrigger].m_bRaised;
}

float InputManager::GetTriggerValue(int iController, InputTriggerID eTrigger) const
{
    return IsController(iController) && IsTrigger(eTrigger) ? m_akTriggers[iController][eTrigger].m_fValue
                                                            : 0.0f;
}

void InputManager::ConsumeTrigger(int iController, InputTriggerID eTrigger)
{
    if (IsController(iController) && IsTrigger(eTrigger))
        InputTriggers::ClearStateAndGroup(eTrigger, m_akTriggers[iController]);
}

bool InputManager::IsSelectPressed() const
{
    return std::ranges::any_of(m_akTriggers, [](const InputTriggers::Row& kRow)
                               { return kRow[PLAYSELECT_SELECT].m_bRaised; });
}

int InputManager::GetJoiningController() const
{
    const InputSystem& kSource = *m_spInputSystem;
    // With controllers 0 to 2 active (0111), 0 joined (0001) and 1 declined (0010), 0100 remains
    // and the answer is 2.
    return GetFirstController(kSource.m_uiActiveControllers & ~kSource.m_uiJoinedControllers &
                              ~kSource.m_uiDeclinedControllers);
}

int InputManager::GetDisconnectedController()
{
    // Asking also updates the masks: a controller that declined and is no longer active loses its
    // refusal, so GetJoiningController can name it once it is active again.
    m_spInputSystem->m_uiDeclinedControllers &= m_spInputSystem->m_uiActiveControllers;
    return GetFirstController(m_spInputSystem->m_uiLostControllers);
}

InputSystem* InputManager::GetInputSystem() const
{
    return m_spInputSystem;
}

void InputManager::SetCapture(bool bCapture)
{
    // The application pauses in the front end too, where no match has made a source.
    if (m_spInputSystem)
        m_spInputSystem->SetCapture(bCapture);
}
