// Finding the ground: vertical rays into the field's invisible collision scene.
#include "world/field/FieldManager.h"

#include "core/framework/QmDebugSystem.h"
#include "engine/collision/PickIndex.h"
#include "engine/scene/Node.h"
#include "world/WorldMath.h"
#include "world/field/FieldConfig.h"

#include <algorithm>

namespace
{
/// How far above a point deep water, or the ball's own surfaces, still count.
constexpr float RAISED_SURFACE_REACH = 100.0f;

// The ray starts at a fixed height whatever the point's own, so surfaces above the point are hit
// as well as those below, and callers must choose by height.
const std::vector<engine::PickHit>& PickDown(engine::PickIndex& kPick, const Vec3& kPoint)
{
    return kPick.Pick(WithHeight(kPoint, FieldManager::PICK_START_HEIGHT), -engine::UNIT_Y);
}

TerrainHit Decode(const engine::PickHit& kHit)
{
    return {kHit.point.y, kHit.normal, TerrainInfo::FromColor(kHit.color.r, kHit.color.g, kHit.color.b)};
}
} // namespace

TerrainInfo TerrainInfo::FromColor(float fRed, float fGreen, float fBlue)
{
    constexpr std::array CODE_LIMITS{0.05f, 0.25f, 0.45f, 0.65f, 0.85f, 0.95f};

    TerrainInfo kInfo;
    // The green bands overlap, so one colour can set several flags: 0.3 sets all three, 0.5 sets
    // the first two and 0.2 only greenLow.
    kInfo.greenAbove = fGreen > 0.25f;
    kInfo.greenMid = fGreen > 0.25f && fGreen <= 0.6f;
    kInfo.greenLow = fGreen > 0.15f && fGreen <= 0.35f;
    kInfo.blueHigh = fBlue > 0.5f;
    kInfo.blueMid = fBlue > 0.25f && fBlue < 0.75f;
    // Counts the limits below the red value, so a value equal to a limit takes the lower code:
    // 0.25 gives 1, 0.3 gives 2 and anything above 0.95 gives 6, the last of the seven codes.
    kInfo.fieldCode = static_cast<int>(std::ranges::lower_bound(CODE_LIMITS, fRed) - CODE_LIMITS.begin());
    return kInfo;
}

// A group that the scene lacks leaves its index null. The field index is the exception: it is
// filled in either case, because the lookups below dereference it without a test.
void FieldManager::CreatePicks()
{
    const char* pcFile = m_pkConfig->collisionFile.c_str();
    const auto CreatePick = [&](const char* pcGroup)
    {
        engine::SceneObject* pkGroup = m_spCollisionScene->FindByName(pcGroup);
        return pkGroup ? std::make_unique<engine::PickIndex>(*pkGroup) : nullptr;
    };
    m_pkFieldPick = CreatePick("Character");
    m_pkBallPick = CreatePick("Ball");
    m_pkBallNoLandPick = CreatePick("Ball_no_land");
    m_pkShallowWaterPick = CreatePick("Shallow_water");
    m_pkFirstDownLinePick = CreatePick("FirstDownLine");
    m_pkIrCameraPick = CreatePick("CameraIR");
    m_pkCameraViewPick = CreatePick("CameraView");
    m_pkPtrCameraNorth = CreatePick("CameraNorth");
    m_pkPtrCameraSouth = CreatePick("CameraSouth");
    // The undivided group is looked for only when neither half exists, so GetCameraPick can take
    // m_pkCameraPick, when set, as the whole answer.
    if (!m_pkPtrCameraNorth && !m_pkPtrCameraSouth)
        m_pkCameraPick = CreatePick("Camera");

    if (!m_pkFieldPick)
    {
        if (m_pkCameraPick || m_pkIrCameraPick || m_pkPtrCameraNorth || m_pkPtrCameraSouth ||
            m_pkCameraViewPick)
            QM_REPORT_IN("FieldManager::Initialize",
                         "A Camera coll. group with no 'Character' group in '%s'\n", pcFile);
        m_pkFieldPick = std::make_unique<engine::PickIndex>(*m_spCollisionScene);
    }
    if (!m_pkPtrCameraNorth != !m_pkPtrCameraSouth)
    {
        QM_REPORT_IN("FieldManager::Initialize", "'%s' group present without a '%s' group in '%s'\n",
                     m_pkPtrCameraNorth ? "CameraNorth" : "CameraSouth",
                     m_pkPtrCameraNorth ? "CameraSouth" : "CameraNorth", pcFile);
    }
}

std::optional<TerrainHit> FieldManager::SelectTerrain(engine::PickIndex& kPick, const Vec3& kPoint,
                                                      float fAllowance, bool bAcceptFlagged) const
{
    // From the bottom up, so that the highest surface within reach wins, or failing that the lowest of all.
    std::optional<TerrainHit> kChosen;
    const std::vector<engine::PickHit>& kHits = PickDown(kPick, kPoint);
    for (auto kIt = kHits.rbegin(); kIt != kHits.rend(); ++kIt)
    {
        const TerrainHit kHit = Decode(*kIt);
        // Skipped before the choice, so a flagged surface cannot even serve as the lowest one to
        // fall back on.
        if (kHit.kInfo.blueHigh && !bAcceptFlagged)
            continue;
        const auto IsWithinReach = [&]
        {
            if (!IsDeepTerrain(GetTerrainTranslation(kHit.kInfo.fieldCode)))
                return kHit.fHeight <= kPoint.y + PICK_STEP_HEIGHT;
            // A deep surface must lie more than the allowance above the one chosen so far. With
            // the point at 0, the bed at -50 and an allowance of 20, deep water at -35 is passed
            // over and at -10 it is taken.
            return kHit.fHeight - kChosen->fHeight > fAllowance &&
                   kHit.fHeight <= kPoint.y + fAllowance + RAISED_SURFACE_REACH;
        };
        // The test for an empty kChosen must come first, as IsWithinReach reads its height for
        // deep terrain.
        if (!kChosen || IsWithinReach())
            kChosen = kHit;
    }
    return kChosen;
}

// A null pkPick means the field index. On a miss the height and the normal keep what the caller
// put there, while the info is still overwritten.
bool FieldManager::PickTerrain(engine::PickIndex* pkPick, const Vec3& kPoint, float fAllowance,
                               float& fHeight, Vec3* pkNormal, TerrainInfo* pkInfo, bool bAcceptFlagged) const
{
    const std::optional<TerrainHit> kHit =
        SelectTerrain(pkPick ? *pkPick : *m_pkFieldPick, kPoint, fAllowance, bAcceptFlagged);
    if (pkInfo)
        *pkInfo = kHit ? kHit->kInfo : TerrainInfo{.greenLow = true};
    if (!kHit)
        return false;

    fHeight = kHit->fHeight;
    if (pkNormal)
        *pkNormal = kHit->kNormal;
    return true;
}

float FieldManager::GetGroundHeight(const Vec3& kPoint) const
{
    float fHeight = kPoint.y;
    PickTerrain(nullptr, kPoint, 0.0f, fHeight);
    return fHeight;
}

std::vector<TerrainHit> FieldManager::PickAllTerrain(const Vec3& kPoint) const
{
    std::vector<TerrainHit> kHits;
    std::ranges::transform(PickDown(*m_pkFieldPick, kPoint), std::back_inserter(kHits), Decode);
    return kHits;
}

bool FieldManager::PickBallGround(const Vec3& kPoint, float& fHeight, TerrainInfo* pkInfo,
                                  Vec3* pkNormal) const
{
    if (!m_pkBallPick || !PickTerrain(m_pkBallPick.get(), kPoint, 0.0f, fHeight, pkNormal, pkInfo))
        return PickTerrain(nullptr, kPoint, 0.0f, fHeight, pkNormal, pkInfo);

    // The ball has gone under a roof: the field's own ground counts, where there is any.
    TerrainInfo kBelow;
    // With the ball at 50, a ball surface at 160 is more than 100 above and gives way to the
    // field. The result goes through kBelow so that a miss there leaves the caller's info from the
    // ball surface.
    if (fHeight > kPoint.y + RAISED_SURFACE_REACH &&
        PickTerrain(nullptr, kPoint, 0.0f, fHeight, pkNormal, &kBelow) && pkInfo)
    {
        *pkInfo = kBelow;
    }
    return true;
}

bool FieldManager::IsOverNoLandArea(const Vec3& kPoint) const
{
    return m_pkBallNoLandPick && !PickDown(*m_pkBallNoLandPick, kPoint).empty();
}

float FieldManager::GetWaterHeight(const Vec3& kPoint) const
{
    float fHeight = m_pkConfig->shallowWaterHeight;
    if (m_pkShallowWaterPick)
        PickTerrain(m_pkShallowWaterPick.get(), kPoint, 0.0f, fHeight);
    return fHeight;
}

void FieldManager::SetCameraPick(CameraPickMode eMode, int iSide)
{
    m_eCameraPickMode = eMode;
    m_iCameraSide = iSide;
}

engine::PickIndex* FieldManager::GetCameraPick(bool bUseViewGroup, bool bSide) const
{
    if (bUseViewGroup)
        return m_pkCameraViewPick.get();
    if (m_eCameraPickMode != CAMERA_PICK_POINTER)
        return m_eCameraPickMode == CAMERA_PICK_IR ? m_pkIrCameraPick.get() : nullptr;
    if (m_pkCameraPick)
        return m_pkCameraPick.get();
    // North is chosen when the side set and bSide agree, as 1 and true or 0 and false; otherwise
    // south.
    return (m_iCameraSide == static_cast<int>(bSide) ? m_pkPtrCameraNorth : m_pkPtrCameraSouth).get();
}

bool FieldManager::PickCameraHeight(const Vec3& kPoint, float& fHeight, bool bUseViewGroup, bool bSide) const
{
    engine::PickIndex* pkPick = GetCameraPick(bUseViewGroup, bSide);
    // Takes the topmost hit, without the colour flags or the reach that SelectTerrain applies.
    const std::vector<engine::PickHit>& kHits = PickDown(pkPick ? *pkPick : *m_pkFieldPick, kPoint);
    if (!kHits.empty())
        fHeight = kHits.front().point.y;
    return !kHits.empty();
}

bool FieldManager::PickFirstDownLine(Vec3& kNormal, const Vec3& kPoint, float& fHeight) const
{
    // Raising the point to the ray's start puts the line's ordinary surfaces within reach, so the
    // highest wins; the fallback uses the real point.
    const Vec3 kAbove = WithHeight(kPoint, PICK_START_HEIGHT);
    return (m_pkFirstDownLinePick &&
            PickTerrain(m_pkFirstDownLinePick.get(), kAbove, 0.0f, fHeight, &kNormal)) ||
           PickTerrain(nullptr, kPoint, 0.0f, fHeight, &kNormal);
}

int FieldManager::GetTerrainTranslation(int iFieldCode) const
{
    // Codes past the table are reported and read as 0; negative ones, such as NO_FIELD_CODE,
    // become 0 without a report.
    if (iFieldCode >= NUM_FIELD_CODES)
    {
        QM_REPORT("Trying to access info on non-existant terrain: %d\n", iFieldCode);
        iFieldCode = 0;
    }
    return m_pkConfig->terrainTranslation[std::max(iFieldCode, 0)];
}
