// The kinds of field cursor that the CursorManager runs.
#pragma once

#include "core/config/TuningData.h"

class Shadow;

namespace engine
{
class Actor;
class Node;
struct Material;
} // namespace engine

class Cursor : public RefCounted
{
public:
    virtual bool Initialize() { return true; }
    virtual void Update(float fGameClock, float fGameStep) = 0;
    virtual void Shutdown() {}
};

/// One controller's spinning bone and ring: on the field under the mouse, or else in front of the camera.
class PointerIndicator : public Cursor
{
public:
    PointerIndicator(Ref<engine::Actor> spActor, int iController);
    ~PointerIndicator() override;

    bool Initialize() override;
    void Update(float fGameClock, float fGameStep) override;
    void Shutdown() override;

private:
    void FindMaterials();
    void PlaceOnField(float fGameClock);
    void PlaceBeforeCamera();
    void UpdateColors();
    void PulseBone();
    bool ShouldShow() const;

    int m_iController;
    Ref<engine::Actor> m_spActor;
    Ref<engine::Node> m_spBillboard;
    Ref<Shadow> m_spShadow;
    engine::Material* m_pkRingMaterialProperty = nullptr;
    engine::Material* m_pkBoneMaterialProperty = nullptr;
    CursorColorSet m_kColors;
    bool m_bFieldMode = false;
    bool m_bPulsingToWhite = true;
};

/// Marks on the screen's edge where each controller's character is while it cannot be seen.
class OffScreenIndicator : public Cursor
{
public:
    void Update(float fGameClock, float fGameStep) override;
};
