/*
 * Runs the base culler over one scene or a list of them and tallies what is tested and accepted.
 * Both Process overloads lead to Cull, and ProcessObject does the counting; the counters add up
 * across calls until ResetCounters.
 */
#include "core/framework/QmCullingProcess.h"

#include "core/framework/QmDebugSystem.h"
#include "engine/scene/Mesh.h"

void QmCullingProcess::Process(const engine::Camera* pkCamera, engine::SceneObject* pkScene,
                               engine::VisibleSet* pkVisibleSet)
{
    // The process's own set is checked only when the caller passes none.
    if (QM_ASSERT(pkCamera && pkScene) && (pkVisibleSet || QM_ASSERT(m_pkVisibleSet)))
        Cull(*pkCamera, *pkScene, pkVisibleSet ? *pkVisibleSet : *m_pkVisibleSet);
}

void QmCullingProcess::Process(const engine::Camera* pkCamera,
                               std::span<engine::SceneObject* const> kSceneList,
                               engine::VisibleSet* pkVisibleSet)
{
    // Checked once here, so a missing camera makes one report and not one for each scene.
    if (!QM_ASSERT_AS(pkCamera, "pkCamera && pkSceneList"))
        return;
    for (engine::SceneObject* pkScene : kSceneList)
        Process(pkCamera, pkScene, pkVisibleSet);
}

void QmCullingProcess::ProcessObject(engine::SceneObject& kObject)
{
    const engine::Mesh* pkMesh = kObject.AsMesh();
    ++(pkMesh ? m_kCounters.iMeshesTested : m_kCounters.iObjectsTested);

    // Put back after either outcome, so that changes to the mask during this object's test or
    // Accept do not carry over to the next object.
    const unsigned uiOuterMask = m_planeMask;
    if (TestBound(kObject.GetWorldBound()))
    {
        ++(pkMesh ? m_kCounters.iMeshesAccepted : m_kCounters.iObjectsAccepted);
        if (pkMesh)
        {
            m_kCounters.iIndicesAccepted += static_cast<int>(pkMesh->GetGeometry().indices.size());
            m_kCounters.iVerticesAccepted += static_cast<int>(pkMesh->GetGeometry().positions.size());
        }
        Accept(kObject);
    }
    m_planeMask = uiOuterMask;
}
