// The nodes under which everything that moves hangs, and the order in which the match is drawn.
#include "world/WorldManager.h"

#include "core/app/PCVarnelApp.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Node.h"
#include "world/ShadowManager.h"
#include "world/camera/CameraManager.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr Color BACKGROUND_COLOR(172.0f / 255.0f, 227.0f / 255.0f, 254.0f / 255.0f);

void Attach(engine::SceneObject& kObject, engine::Node& kParent)
{
    if (kObject.GetParent() != &kParent)
        kParent.AttachChild(&kObject);
    kObject.UpdateTransforms();
}

void Move(engine::SceneObject* pkObject, const engine::Node* pkFrom, engine::Node& kTo)
{
    if (QM_ASSERT(pkObject) && pkObject->GetParent() == pkFrom)
        Attach(*pkObject, kTo);
}

/// Every pass shares the one depth buffer.
void RenderPass(engine::SceneObject* pkScene)
{
    GetApp()->DrawScene(CameraManager::GetInstance()->GetActiveCamera(), pkScene);
}
} // namespace

void WorldManager::AddObjectToWorld(engine::SceneObject* pkObject, bool bHidden)
{
    if (!QM_ASSERT(pkObject))
        return;
    Attach(*pkObject, *m_spDynamicObjectAttach);
    pkObject->SetHidden(bHidden);
}

void WorldManager::RemoveObjectFromWorld(engine::SceneObject* pkObject)
{
    if (!QM_ASSERT(pkObject))
        return;
    pkObject->SetHidden(true);
    if (pkObject->GetParent() == m_spHadesAttach || pkObject->GetParent() == m_spDynamicObjectAttach)
        pkObject->Detach();
}

void WorldManager::MoveObjectToHades(engine::SceneObject* pkObject)
{
    Move(pkObject, m_spDynamicObjectAttach, *m_spHadesAttach);
}

void WorldManager::MoveObjectFromHades(engine::SceneObject* pkObject)
{
    Move(pkObject, m_spHadesAttach, *m_spDynamicObjectAttach);
}

void WorldManager::MoveObjectToHeaven(engine::SceneObject* pkObject)
{
    Move(pkObject, m_spDynamicObjectAttach, *m_spHeavenAttach);
}

void WorldManager::MoveObjectFromHeaven(engine::SceneObject* pkObject)
{
    Move(pkObject, m_spHeavenAttach, *m_spDynamicObjectAttach);
}

void WorldManager::AttachFieldOverlayObject(engine::SceneObject* pkObject)
{
    if (QM_ASSERT(pkObject))
        Attach(*pkObject, *m_spFieldOverlayAttach);
}

void WorldManager::RemoveFieldOverlayObject(engine::SceneObject* pkObject)
{
    if (QM_ASSERT(pkObject))
        m_spFieldOverlayAttach->DetachChild(pkObject);
}

void WorldManager::AttachEffectToRenderGroup(engine::SceneObject* pkEffect)
{
    if (QM_ASSERT(pkEffect))
        Attach(*pkEffect, *m_spEffectObjectAttach);
}

void WorldManager::RemoveEffectFromRenderGroup(engine::SceneObject* pkObject)
{
    if (!QM_ASSERT(pkObject))
        return;
    pkObject->SetHidden(true);
    m_spEffectObjectAttach->DetachChild(pkObject);
}

void WorldManager::AttachCursorToWorld(engine::SceneObject* pkCursor)
{
    if (QM_ASSERT(pkCursor))
        Attach(*pkCursor, *m_spCursorObjectAttach);
}

void WorldManager::RenderWorld()
{
    engine::Renderer* pkRenderer = engine::Renderer::GetCurrent();
    if (!QM_ASSERT(pkRenderer))
        return;
    pkRenderer->SetBackgroundColor(BACKGROUND_COLOR);

    const bool bFog = std::exchange(engine::GetDefaultFog().enabled, false);
    RenderPass(m_pkFieldManager->GetSkyScene());
    engine::GetDefaultFog().enabled = bFog;

    if (m_pkFieldManager->GetRenderGroups().empty())
        RenderWholeField();
    else
        RenderFieldGroups();
    RenderPass(m_spEffectObjectAttach);
    RenderPass(m_spTDCharacterAttach);
}

void WorldManager::RenderWholeField()
{
    // What hangs under the field's scene is drawn with it.
    engine::Node* pkField = m_pkFieldManager->GetFieldScene();
    if (engine::Node* pkWater = m_pkFieldManager->GetWaterScene(); pkWater && pkWater->GetParent() != pkField)
        RenderPass(pkWater);
    RenderPass(pkField);
    if (m_spDynamicObjectAttach->GetParent() != pkField)
        RenderDynamicObjects();
}

void WorldManager::RenderFieldGroups()
{
    RenderPass(m_pkFieldManager->GetWaterScene());
    for (const auto& [kKey, pkGroup] : m_pkFieldManager->GetRenderGroups())
    {
        RenderPass(pkGroup);
        if (pkGroup == m_pkFieldManager->GetHadesGroup())
        {
            RenderPass(m_pkShadowManager->GetHadesGroup());
            RenderPass(m_spHadesAttach);
        }
        if (pkGroup == m_pkFieldManager->GetHeavenGroup())
        {
            RenderPass(m_pkShadowManager->GetHeavenGroup());
            RenderPass(m_spHeavenAttach);
        }
        if (pkGroup == m_pkFieldManager->GetCharacterGroup())
        {
            RenderDynamicObjects();
            RenderPass(m_pkFieldManager->GetAIGroup());
        }
    }
}

void WorldManager::RenderDynamicObjects()
{
    RenderPass(m_spFieldOverlayAttach);
    RenderPass(m_spDynamicObjectAttach);
    RenderPass(m_spCursorObjectAttach);
}
