// The line to gain: a textured strip laid over the ground from flag to flag.
#include "world/field/FieldManager.h"

#include "core/framework/QmFileLoader.h"
#include "engine/scene/Mesh.h"
#include "world/WorldManager.h"
#include "world/WorldMath.h"
#include "world/field/FieldConfig.h"

namespace
{
constexpr uint32_t ROW_LENGTH = 401; // vertices
constexpr uint32_t NUM_VERTICES = 2 * ROW_LENGTH;
constexpr float TEXTURE_STEP = 0.25f;
constexpr float STRIP_WIDTH = 40.0f;
constexpr float HEIGHT_ABOVE_GROUND = 10.0f;
constexpr float STEEP_SINE = 0.25f;

engine::Geometry MakeStrip()
{
    engine::Geometry kStrip;
    kStrip.positions.resize(NUM_VERTICES);
    kStrip.normals.resize(NUM_VERTICES, engine::UNIT_Y);
    for (uint32_t uiVertex = 0; uiVertex < NUM_VERTICES; ++uiVertex)
        kStrip.uvs.emplace_back(TEXTURE_STEP * static_cast<float>(uiVertex % ROW_LENGTH),
                                uiVertex / ROW_LENGTH);
    for (uint32_t uiNear = 0, uiFar = ROW_LENGTH; uiFar + 1 < NUM_VERTICES; ++uiNear, ++uiFar)
        kStrip.indices.insert(kStrip.indices.end(),
                              {uiNear, uiFar, uiFar + 1, uiNear, uiFar + 1, uiNear + 1});
    return kStrip;
}

/// Each vertex takes the mean of the normals of the triangles that it belongs to.
void ComputeNormals(engine::Geometry& kStrip)
{
    kStrip.normals.assign(NUM_VERTICES, Vec3(0.0f));
    std::vector<int> kTouches(NUM_VERTICES, 0);
    for (size_t uiFirst = 0; uiFirst < kStrip.indices.size(); uiFirst += 3)
    {
        const std::span kCorners(&kStrip.indices[uiFirst], 3);
        const Vec3 kNormal = Util_TriangleNormal(kStrip.positions[kCorners[0]], kStrip.positions[kCorners[1]],
                                                 kStrip.positions[kCorners[2]]);
        for (const uint32_t uiCorner : kCorners)
        {
            kStrip.normals[uiCorner] += kNormal;
            ++kTouches[uiCorner];
        }
    }
    for (uint32_t uiVertex = 0; uiVertex < NUM_VERTICES; ++uiVertex)
        kStrip.normals[uiVertex] /= static_cast<float>(std::max(kTouches[uiVertex], 1));
}
} // namespace

void FieldManager::CreateFirstDownOverlayMesh(const std::string& kFieldFolder)
{
    if (m_spFirstDownOverlay)
        m_spFirstDownOverlay->Detach();
    m_spFirstDownOverlay.Reset();
    Ref<engine::Texture> spTexture = QmFileLoader::LoadTexture(kFieldFolder + "/FirstdownOverlay.NIF");
    if (!spTexture)
        spTexture = QmFileLoader::LoadTexture("GenericField\\FirstdownOverlay.NIF");
    if (!spTexture)
        return;

    m_spFirstDownOverlay = MakeRef<engine::Mesh>("FirstDownLine", MakeStrip());
    engine::Material& kMaterial = m_spFirstDownOverlay->GetMaterial();
    kMaterial.baseMap = spTexture;
    kMaterial.apply = engine::ApplyMode::Replace;
    kMaterial.blend = engine::BlendMode::Alpha;
    kMaterial.depthWrite = false;
    // Both sides: which way the strip faces depends on how the field runs, and facing down it was not seen.
    kMaterial.twoSided = true;
}

void FieldManager::SetFirstDownOverlayPosition(float fYard)
{
    if (!m_spFirstDownOverlay)
        return;
    m_spFirstDownOverlay->SetHidden(fYard < 0.0f);
    if (fYard < 0.0f)
        return;
    // A field without route flags has no marks to lay the line across.
    if (fYard == 0.0f || m_kMarkers.empty() || fYard >= m_kMarkers.back().fYard)
        return WorldManager::GetInstance()->RemoveFieldOverlayObject(m_spFirstDownOverlay);

    const MarkerSpan kSpan = GetMarkerSpan(fYard);
    engine::Geometry& kStrip = m_spFirstDownOverlay->EditGeometry();
    kStrip.positions = DrapeFirstDownLine(kSpan.GetPoint(0.0f), kSpan.GetPoint(FIELD_WIDTH));
    ComputeNormals(kStrip);
    WorldManager::GetInstance()->AttachFieldOverlayObject(m_spFirstDownOverlay);
}

std::vector<Vec3> FieldManager::DrapeFirstDownLine(const Vec3& kLeft, const Vec3& kRight) const
{
    // Each column looks for ground near the previous one's height, so the line goes under what overhangs it.
    const auto Drop = [&](Vec3& kPoint, float fReference, float& fHeight)
    {
        Vec3 kNormal = engine::UNIT_Y;
        PickFirstDownLine(kNormal, WithHeight(kPoint, fReference), fHeight);
        kPoint.y = fHeight;
        return kNormal;
    };

    std::vector<Vec3> kPositions(NUM_VERTICES);
    float fNearHeight = 0.0f;
    float fFarHeight = 0.0f;
    float fMiddleHeight = 0.0f;
    for (uint32_t uiColumn = 0; uiColumn < ROW_LENGTH; ++uiColumn)
    {
        Vec3 kNear = glm::mix(kLeft, kRight, static_cast<float>(uiColumn) / (ROW_LENGTH - 1));
        Vec3 kFar = kNear + STRIP_WIDTH * engine::UNIT_Z;
        const float fClimb = uiColumn > 0 ? m_pkConfig->firstDownHeightOffset : 0.0f;
        Vec3 kNormalSum = Drop(kNear, fNearHeight + fClimb, fNearHeight);
        kNormalSum += Drop(kFar, fMiddleHeight + fClimb, fFarHeight);
        Vec3 kMiddle = Raised((kNear + kFar) / 2.0f, HEIGHT_ABOVE_GROUND);
        fMiddleHeight = fFarHeight;
        kNormalSum += 2.0f * Drop(kMiddle, kMiddle.y, fMiddleHeight);

        // At a ledge the strip would stand on edge, so it stays on the lower level.
        if (std::abs(glm::dot(engine::Normalize(kNear - kFar), kNormalSum / 4.0f)) > STEEP_SINE)
            kNear.y = kFar.y = std::min(kNear.y, kFar.y);
        kPositions[uiColumn] = Raised(kNear, HEIGHT_ABOVE_GROUND);
        kPositions[ROW_LENGTH + uiColumn] = Raised(kFar, HEIGHT_ABOVE_GROUND);
    }
    return kPositions;
}
