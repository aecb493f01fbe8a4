// The frustum culler, which also counts what it tests and lets through in a frame.
#pragma once

#include "engine/scene/Culler.h"

#include <span>

class QmCullingProcess : public engine::Culler
{
public:
    struct Counters
    {
        int iObjectsTested = 0;
        int iObjectsAccepted = 0;
        int iMeshesTested = 0;
        int iMeshesAccepted = 0;
        int iIndicesAccepted = 0;
        int iVerticesAccepted = 0;
    };

    explicit QmCullingProcess(engine::VisibleSet* pkVisibleSet) : m_pkVisibleSet(pkVisibleSet) {}

    /// Appends what the camera sees to the given set, or else to the process's own.
    void Process(const engine::Camera* pkCamera, engine::SceneObject* pkScene,
                 engine::VisibleSet* pkVisibleSet = nullptr);
    void Process(const engine::Camera* pkCamera, std::span<engine::SceneObject* const> kSceneList,
                 engine::VisibleSet* pkVisibleSet = nullptr);

    const Counters& GetCounters() const { return m_kCounters; }
    void ResetCounters() { m_kCounters = {}; }

protected:
    void ProcessObject(engine::SceneObject& kObject) override;

private:
    engine::VisibleSet* m_pkVisibleSet;
    Counters m_kCounters;
};
