/*
 * Keeps the cursors of the 3D scene and the studio light that turns with the camera. GetInstance
 * builds the one manager at the first call; Initialize has to run before Update, because it makes
 * the light that Update turns. Initialize fills one list with the pointers, if their actor loads,
 * and then the edge markers, and Update and the destructor walk that list through the virtual
 * methods of Cursor.
 */
#include "InGameUI/hud/CursorManager.h"

#include "InGameUI/hud/Cursors.h"
#include "InGameUI/hud/StudioLight.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/QmFileLoader.h"
#include "engine/animation/Actor.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"

#include <memory>

namespace
{
// The light's angles from the camera's line of sight.
constexpr float LIGHT_YAW = engine::ToRadians(35.0f);
constexpr float LIGHT_PITCH = engine::ToRadians(55.0f);

std::unique_ptr<CursorManager> s_pkInstance;
} // namespace

CursorManager* CursorManager::GetInstance()
{
    if (!s_pkInstance)
    {
        s_pkInstance.reset(new CursorManager());
        ManagerLog::NoteMade("CursorManager");
    }
    return s_pkInstance.get();
}

void CursorManager::Terminate()
{
    s_pkInstance.reset();
}

CursorManager::CursorManager() = default;

CursorManager::~CursorManager()
{
    // Before Initialize the list is empty, and nothing is shut down.
    for (const Ref<Cursor>& spCursor : m_kCursors)
        spCursor->Shutdown();
}

bool CursorManager::Initialize()
{
    m_spCursorLight = AddStudioLight(*WorldManager::GetInstance()->GetCursorObjectAttach());

    // Cloning a cursor actor whose files are missing would bring the match down: it goes on without field
    // pointers, and the edge markers still work.
    if (const Ref<engine::Actor> spActor = QmFileLoader::LoadActor("Cursors/Bone_idle.kfm"))
    {
        for (int iController = 0; iController < MAX_NUM_WIIMOTES; ++iController)
            m_kCursors.push_back(MakeRef<PointerIndicator>(spActor->Clone(), iController));
    }
    m_kCursors.push_back(MakeRef<OffScreenIndicator>());

    for (const Ref<Cursor>& spCursor : m_kCursors)
        spCursor->Initialize();
    return true;
}

void CursorManager::Update(float fGameClock, float fGameStep)
{
    for (const Ref<Cursor>& spCursor : m_kCursors)
        spCursor->Update(fGameClock, fGameStep);

    const engine::Camera* pkCamera = CameraManager::GetInstance()->GetActiveCamera();
    // The camera's rotation stands first in the product, so yaw and pitch are taken in the
    // camera's own axes and the light keeps its angle to the view as the camera turns.
    m_spCursorLight->SetRotate(pkCamera->GetWorldRotate() * engine::RotationY(LIGHT_YAW) *
                               engine::RotationZ(LIGHT_PITCH));
    m_spCursorLight->Update(fGameClock);
}

void Cursors_ReleaseObjectTable() {}
