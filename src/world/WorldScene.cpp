// The nodes under which everything that moves hangs, and the order in which the match is drawn.
#include "world/WorldManager.h"

#include "characters/DogBubble.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "match/TeamManager.h"
#include "world/Football.h"
#include "world/ShadowManager.h"
#include "world/camera/CameraManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr Color BACKGROUND_COLOR(172.0f / 255.0f, 227.0f / 255.0f, 254.0f / 255.0f);

// An object that already hangs under the parent is not attached twice, but its transforms are
// brought up to date either way, so that it does not keep the placement it had elsewhere until the
// next scene update.
void Attach(engine::SceneObject& kObject, engine::Node& kParent)
{
    if (kObject.GetParent() != &kParent)
        kParent.AttachChild(&kObject);
    kObject.UpdateTransforms();
}

// Acts only on an object that hangs directly under pkFrom. One that was removed, or has been moved
// on already, stays where it is, so a repeated call changes nothing.
void Move(engine::SceneObject& kObject, const engine::Node* pkFrom, engine::Node& kTo)
{
    if (kObject.GetParent() == pkFrom)
        Attach(kObject, kTo);
}

} // namespace

// Each operation below reports a missing object by its own name and then leaves it: there is nothing to hang.
void WorldManager::AddObjectToWorld(engine::SceneObject* pkObject, bool bHidden)
{
    if (!QM_ASSERT(pkObject))
        return;
    Attach(*pkObject, *m_spDynamicObjectAttach);
    // Written for both values, because RemoveObjectFromWorld leaves an object hidden: adding it
    // again with the default argument has to show it.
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
    Move(*pkObject, m_spDynamicObjectAttach, *m_spHadesAttach);
}

void WorldManager::MoveObjectFromHades(engine::SceneObject* pkObject)
{
    if (QM_ASSERT(pkObject))
        Move(*pkObject, m_spHadesAttach, *m_spDynamicObjectAttach);
}

void WorldManager::MoveObjectToHeaven(engine::SceneObject* pkObject)
{
    Move(*pkObject, m_spDynamicObjectAttach, *m_spHeavenAttach);
}

void WorldManager::MoveObjectFromHeaven(engine::SceneObject* pkObject)
{
    if (QM_ASSERT(pkObject))
        Move(*pkObject, m_spHeavenAttach, *m_spDynamicObjectAttach);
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
    // The flag outlives the removal. AttachEffectToRenderGroup does not touch it, unlike
    // AddObjectToWorld, so whoever attaches the effect again must also show it.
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
    QM_ASSERT(pkRenderer);
    pkRenderer->SetBackgroundColor(BACKGROUND_COLOR);
    RunPasses(PassAction::Draw);
}

void WorldManager::PrepareToDraw()
{
    // RunPass uses the current renderer without a test when it prepares, so this check has to come
    // before the first pass.
    if (!engine::Renderer::GetCurrent() || !CameraManager::GetInstance()->GetActiveCamera())
        return;
    // The same passes as in RenderWorld, so a scene added to RunPasses is prepared as well as
    // drawn.
    RunPasses(PassAction::Prepare);
    // What joins the world only once a play takes it is prepared where it will hang, under the same lights.
    PrepareDetached(m_pkFieldManager->GetFirstDownOverlay(), *m_spFieldOverlayAttach);
    for (const Ref<engine::SceneObject>& spIcon : DogBubble::CopyIcons())
        PrepareDetached(spIcon, *m_spDynamicObjectAttach);
    // A ripple or a puff of dust that first starts in play would hold its frame up as long as a new mesh.
    for (engine::SceneObject* pkEffect : ParticleManager::GetInstance()->GetSampleInstances())
        PrepareDetached(pkEffect, *m_spDynamicObjectAttach);
    for (int iSide = 0; iSide < 2; ++iSide)
    {
        const TeamManager* pkTeam = GetTeam(iSide);
        if (!pkTeam)
            continue;
        PrepareDetached(pkTeam->GetTreatBall() ? pkTeam->GetTreatBall()->GetSceneRoot() : nullptr,
                        *m_spDynamicObjectAttach);
        // A slot may be empty, or a ball may have no scene yet; both arrive in PrepareDetached as
        // null and are skipped.
        for (int iSlot = 0; iSlot < NUM_BALL_SLOTS; ++iSlot)
        {
            const Football* pkBall = pkTeam->GetBall(iSlot);
            PrepareDetached(pkBall ? pkBall->GetSceneRoot() : nullptr, *m_spDynamicObjectAttach);
        }
    }
}

// An object that has a parent is left alone: attaching and detaching it here would pull it out of
// the place where it belongs.
void WorldManager::PrepareDetached(engine::SceneObject* pkObject, engine::Node& kPlace)
{
    if (!pkObject || pkObject->GetParent())
        return;
    // Holds the object through Detach, which may give up the last other reference to it.
    const Ref<engine::SceneObject> spHeld = pkObject;
    kPlace.AttachChild(pkObject);
    RunPass(PassAction::Prepare, pkObject);
    pkObject->Detach();
}

void WorldManager::RunPasses(PassAction eAction)
{
    // The sky is drawn without fog. The former setting is kept and put back, rather than simply
    // switched on, so that a field without fog does not gain any.
    const bool bFog = std::exchange(engine::GetDefaultFog().enabled, false);
    RunPass(eAction, m_pkFieldManager->GetSkyScene());
    engine::GetDefaultFog().enabled = bFog;

    // A field split into render groups lets the match's own objects be drawn between its parts;
    // one without groups is drawn in a single piece.
    if (m_pkFieldManager->GetRenderGroups().empty())
        RenderWholeField(eAction);
    else
        RenderFieldGroups(eAction);
    RunPass(eAction, m_spEffectObjectAttach);
    RunPass(eAction, m_spTDCharacterAttach);
}

void WorldManager::RenderWholeField(PassAction eAction)
{
    // What hangs under the field's scene is drawn with it.
    engine::Node* pkField = m_pkFieldManager->GetFieldScene();
    // AssembleScene hangs the water beside the field when there is a lighting scene, and under the
    // field when there is none. Only in the first case does it need its own pass; in the second it
    // would be drawn twice.
    if (engine::Node* pkWater = m_pkFieldManager->GetWaterScene(); pkWater && pkWater->GetParent() != pkField)
        RunPass(eAction, pkWater);
    RunPass(eAction, pkField);
    // The characters hang under the field itself only when it has neither a lighting scene nor a
    // character lighting scene. They are then already drawn with it.
    if (m_spDynamicObjectAttach->GetParent() != pkField)
        RenderDynamicObjects(eAction);
}

void WorldManager::RenderFieldGroups(PassAction eAction)
{
    RunPass(eAction, m_pkFieldManager->GetWaterScene());
    // The order of this container is the drawing order. The match's objects follow directly after
    // the group that they belong to.
    for (const auto& [kKey, pkGroup] : m_pkFieldManager->GetRenderGroups())
    {
        RunPass(eAction, pkGroup);
        // These three tests are independent, with no else between them, so a group that fills more
        // than one role runs the passes of each. In the first two, the shadows come before the
        // objects that stand on them.
        if (pkGroup == m_pkFieldManager->GetHadesGroup())
        {
            RunPass(eAction, m_pkShadowManager->GetHadesGroup());
            RunPass(eAction, m_spHadesAttach);
        }
        if (pkGroup == m_pkFieldManager->GetHeavenGroup())
        {
            RunPass(eAction, m_pkShadowManager->GetHeavenGroup());
            RunPass(eAction, m_spHeavenAttach);
        }
        if (pkGroup == m_pkFieldManager->GetCharacterGroup())
        {
            RenderDynamicObjects(eAction);
            RunPass(eAction, m_pkFieldManager->GetAIGroup());
        }
    }
}

// The order matters: what lies on the ground goes first, including the main shadow group that
// BuildField hangs under the overlay node, then the characters, then the cursors.
void WorldManager::RenderDynamicObjects(PassAction eAction)
{
    RunPass(eAction, m_spFieldOverlayAttach);
    RunPass(eAction, m_spDynamicObjectAttach);
    RunPass(eAction, m_spCursorObjectAttach);
}

/// Every pass shares the one depth buffer.
void WorldManager::RunPass(PassAction eAction, engine::SceneObject* pkScene)
{
    // Not every field has every scene, so pkScene may be null. Prepare takes references and must
    // be guarded here, while DrawScene is handed the pointers as they are.
    const engine::Camera* pkCamera = CameraManager::GetInstance()->GetActiveCamera();
    if (eAction == PassAction::Draw)
        GetApp()->DrawScene(pkCamera, pkScene);
    else if (pkCamera && pkScene)
        engine::Renderer::GetCurrent()->Prepare(*pkCamera, *pkScene);
}
