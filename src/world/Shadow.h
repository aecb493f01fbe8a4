// A blob shadow lying on the ground, which can turn into a pulsing selection ring.
#pragma once

#include "core/framework/Types.h"

namespace engine
{
class Mesh;
class Node;
} // namespace engine

class Shadow : public RefCounted
{
public:
    /// Either mesh may be null. The shadow starts hidden.
    Shadow(Ref<engine::Mesh> spBlob, Ref<engine::Mesh> spRing, float fSize);
    ~Shadow() override;

    /// Lays the shadow on the ground; the time drives the ring's pulse.
    void Update(const Vec3& kGroundPoint, const Vec3& kGroundNormal, float fTime);
    /// The green ring that marks the dog a treat is meant for.
    void SetRingVisible(bool bVisible);
    /// The ring in a controller's colour; a negative index returns to the blob.
    void SetRingColorSet(int iIndex, bool bScaled = true);

    void SetVisible(bool bVisible);
    bool IsVisible() const;
    engine::Node* GetNode() const { return m_spNode.Get(); }
    const Vec3& GetPosition() const { return m_kPosition; }
    float GetSize() const { return m_fSize; }
    /// Takes effect at the next change of look.
    void SetSize(float fSize) { m_fSize = fSize; }

private:
    /// Shows the ring and the blob as asked, where the shadow has them.
    void SetLook(bool bRing, bool bBlob, float fScale, const Color& kEmissive);

    Ref<engine::Mesh> m_spBlob;
    Ref<engine::Mesh> m_spRing;
    Ref<engine::Node> m_spNode;
    Vec3 m_kPosition{0.0f};
    float m_fSize;
    float m_fScale;
    bool m_bColorSetRing = false;
    bool m_bHoldingRing = false;
};
