/*
 * Holds a blob and a ring under one node and switches between them through SetLook, which also
 * sets the colour and the base scale. Update tilts the node to the ground and, while either ring
 * flag is set, scales it by the pulse. It only stores the ground point; ShadowManager reads that
 * and places the node.
 */
#include "world/Shadow.h"

#include "core/config/TuningData.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace
{
constexpr Color HOLDING_RING_COLOR(0.0f, 1.0f, 0.0f);
constexpr float PULSE_PERIOD = 0.8f;

/// The ring's size through the first half of a pulse, by time; the second half runs it backwards.
constexpr std::array<Vec2, 7> PULSE{{{0.0f, 1.0f},
                                     {0.05f, 0.997f},
                                     {0.1f, 0.982f},
                                     {0.2f, 0.95f},
                                     {0.3f, 0.88f},
                                     {0.38f, 0.78f},
                                     {0.4f, 0.7f}}};

float GetPulse(float fTime)
{
    // Folds time into a distance from the nearest whole pulse, between 0 and 0.4, which is what
    // runs the second half backwards: times 0.2 and 0.6 both give 0.2, and so 0.95.
    const float fPhase = std::abs(std::remainder(fTime, PULSE_PERIOD));
    // Leaving out the first key and falling back on the last means there is always a key on both
    // sides. A phase of 0.25 lies midway between 0.88 and 0.95 and gives 0.915.
    const auto kNext =
        std::find_if(PULSE.begin() + 1, PULSE.end() - 1, [&](const Vec2& kKey) { return kKey.x >= fPhase; });
    const Vec2& kLast = kNext[-1];
    return std::lerp(kLast.y, kNext->y, (fPhase - kLast.x) / (kNext->x - kLast.x));
}

const CursorData& GetCursorData()
{
    return TuningData::GetInstance()->m_kGeneral.m_kCursorData;
}
} // namespace

Shadow::Shadow(Ref<engine::Mesh> spBlob, Ref<engine::Mesh> spRing, float fSize)
    : m_spBlob(std::move(spBlob)), m_spRing(std::move(spRing)), m_spNode(MakeRef<engine::Node>()),
      m_fSize(fSize), m_fScale(fSize)
{
    m_spNode->AttachChild(m_spBlob);
    m_spNode->AttachChild(m_spRing);
    SetLook(false, true, fSize, engine::BLACK);
    SetVisible(false);
}

Shadow::~Shadow() = default;

void Shadow::Update(const Vec3& kGroundPoint, const Vec3& kGroundNormal, float fTime)
{
    m_kPosition = kGroundPoint;
    // The normal must have unit length, as its y serves below as the cosine of the slope. Level
    // ground gives no axis to turn about, and the identity stands.
    const Vec3 kAxis = engine::UnitCross(kGroundNormal, engine::UNIT_Y);
    Mat3 kRotation = engine::IDENTITY;
    if (kAxis != engine::ZERO)
        kRotation = engine::RotationAbout(kAxis, engine::SafeAcos(kGroundNormal.y));
    kRotation[1] = kGroundNormal;
    m_spNode->SetRotate(kRotation);

    // Scales from the stored base, not from the node's present scale, so the shrinking does not
    // add up from frame to frame.
    if (m_bColorSetRing || m_bHoldingRing)
        m_spNode->SetScale(std::abs(m_fScale * GetPulse(fTime)));
}

void Shadow::SetRingVisible(bool bVisible)
{
    m_bHoldingRing = bVisible;
    if (bVisible)
        SetLook(true, false, m_fSize * GetCursorData().m_fShadowScale, HOLDING_RING_COLOR);
    else
        SetLook(false, true, m_fSize, engine::BLACK);
}

void Shadow::SetRingColorSet(int iIndex, bool bScaled)
{
    m_bColorSetRing = iIndex >= 0;
    if (!m_bColorSetRing)
        return SetLook(false, true, m_fSize, engine::BLACK);
    // A shadow without a ring keeps its blob as it is, now in the controller's colour.
    const CursorData& kCursors = GetCursorData();
    // The index must lie within m_akColorSets.
    SetLook(true, !m_spRing && m_spBlob && !m_spBlob->IsHidden(),
            bScaled ? m_fSize * kCursors.m_fShadowScale : m_fSize, kCursors.m_akColorSets[iIndex].m_kDiffuse);
}

void Shadow::SetVisible(bool bVisible)
{
    m_spNode->SetHidden(!bVisible);
}

bool Shadow::IsVisible() const
{
    return !m_spNode->IsHidden();
}

void Shadow::SetLook(bool bRing, bool bBlob, float fScale, const Color& kEmissive)
{
    for (const auto& [pkMesh, bShown] : {std::pair{m_spBlob.Get(), bBlob}, {m_spRing.Get(), bRing}})
    {
        if (!pkMesh)
            continue;
        pkMesh->SetHidden(!bShown);
        // The hidden mesh is coloured too, so both are in step whichever is shown next.
        pkMesh->GetMaterial().emissive = kEmissive;
    }
    m_fScale = fScale;
    m_spNode->SetScale(std::abs(fScale));
    m_spNode->UpdateTransforms();
}
