/*
 * Fits a path into the obstacle system: it reads the path's settings from the extra data of its
 * basis node, works out how fast a character earns, and leaves entering and following to the
 * graph. Initialize must come first, since the rate depends on the run fraction that the built
 * graph supplies. Occupation is kept by entry point, not for the path as a whole. The two
 * candidate methods only describe an approach and put nobody on the path.
 */
#include "Obstacle/path/ObstaclePath.h"

#include "Obstacle/ObstacleUtil.h"
#include "characters/Character.h"
#include "core/config/TuningData.h"
#include "core/framework/SceneUtil.h"

namespace
{
constexpr std::array RATE_SCALE_KEYS = {"ArfRateScaleSmall", "ArfRateScaleMedium", "ArfRateScaleLarge",
                                        "ArfRateScaleQB"};
/// The sprint at which running earns at the plain rate.
constexpr float REFERENCE_SPEED = 400.0f;
/// The seconds on the path that its offer reckons with.
constexpr float TYPICAL_STAY = 3.0f;

/// An angle in degrees, or the default where there is none or it is below the least allowed.
float ReadAngle(const engine::SceneObject* pkNode, const char* pcKey, float fDefault, bool bMayBeZero = true)
{
    // The starting value of -1 marks a missing key, so a negative angle in the data also yields
    // the default. The default is returned unconverted and must already be in radians.
    float fDegrees = -1.0f;
    Util_ExtractFloatExtraData(pkNode, pcKey, fDegrees);
    const bool bGiven = bMayBeZero ? fDegrees >= 0.0f : fDegrees > 0.0f;
    return bGiven ? engine::ToRadians(fDegrees) : fDefault;
}
} // namespace

bool ObstaclePath::Initialize(const ObstacleInitList& kInitList)
{
    if (!Obstacle::Initialize(kInitList))
        return false;
    Util_ExtractIntegerExtraData(m_pkBasisNode, "ArfExitBonus", m_iArfExitBonus);
    Util_ExtractIntegerExtraData(m_pkBasisNode, "ArfCrossingValue", m_iArfCrossingValue);
    for (size_t i = 0; i < RATE_SCALE_KEYS.size(); ++i)
        Util_ExtractFloatExtraData(m_pkBasisNode, RATE_SCALE_KEYS[i], m_afArfRateScales[i]);
    // A turn rate of 0 would never turn: it means none.
    m_fMinTurnRate = ReadAngle(m_pkBasisNode, "MinTurnRate", m_fMinTurnRate, false);
    m_fMinJoinAngle = ReadAngle(m_pkBasisNode, "MinJoinAngle", ObsUtil_GetTuning().m_fMinPathJoinAngle);
    m_fMaxJoinAngle = ReadAngle(m_pkBasisNode, "MaxJoinAngle", ObsUtil_GetTuning().m_fMaxPathJoinAngle);

    const bool bBuilt = m_kGraph.Initialize(kInitList);
    m_fRunFraction = m_kGraph.GetRunFraction();
    return bBuilt;
}

bool ObstaclePath::Finalize()
{
    // A path that moves with a driver or uses artificial terrain is refused here.
    return Obstacle::Finalize() && !m_bMoveWithDriver && !m_bUseArtificialTerrain;
}

float ObstaclePath::GetArfScale(const Character* pkCharacter) const
{
    float fScale = 1.0f;
    // Takes the last scale given at or below his size. With 1.5 for small, none for medium and 2
    // for large, a medium dog gets 1.5. A scale of 0 counts as given and stops the earning.
    for (int i = 0; i < std::ssize(m_afArfRateScales) && i <= pkCharacter->GetSize(); ++i)
    {
        if (m_afArfRateScales[i] >= 0.0f)
            fScale = m_afArfRateScales[i];
    }
    const float fSprint = pkCharacter->m_fBaseSpeed * pkCharacter->m_kRatings.fSprintRatio;
    // Sprint matters only for the share of the path that is run. At a sprint of 500 and a run
    // fraction of 0.5 the factor is halfway from 1 to 1.25, or 1.125; a size scale of 1.5 makes it
    // 1.6875.
    return engine::Lerp(1.0f, fSprint / REFERENCE_SPEED, m_fRunFraction) * fScale;
}

void ObstaclePath::SetUser(Character* pkCharacter)
{
    for (ObsPathEntryPoint& kEntry : m_kGraph.GetEntryPoints())
    {
        // Relies on iEnteredPointID being set beforehand; without a match no entry point is taken.
        if (kEntry.GetPoint().iID == pkCharacter->m_kTraversal.iEnteredPointID)
            kEntry.SetUser(pkCharacter);
    }
}

void ObstaclePath::ClearUser(const Character* pkCharacter)
{
    for (ObsPathEntryPoint& kEntry : m_kGraph.GetEntryPoints())
    {
        // A null character frees every entry point.
        if (!pkCharacter || kEntry.GetUser() == pkCharacter)
            kEntry.SetUser(nullptr);
    }
}

bool ObstaclePath::TryEnter(Character* pkCharacter)
{
    if (!IsCharacterInRange(pkCharacter) || !m_kGraph.Enter(*pkCharacter))
        return false;
    CopyCollisionExcludes(pkCharacter);
    return true;
}

bool ObstaclePath::UpdateUser(Character* pkCharacter)
{
    // A character who has since gone over to another obstacle must not be moved along this path.
    return pkCharacter->m_kTraversal.pkObstacle == this && m_kGraph.Continue(*pkCharacter);
}

bool ObstaclePath::CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                            ObstacleHitInfo& kHit)
{
    if (!IsEligible(pkCharacter))
        return false;
    const std::optional kEntry = m_kGraph.FindAssociateEntry(*pkCharacter, kStart, kDirection);
    // Without an entry the caller's hit info keeps its old contents.
    kHit = kEntry.value_or(kHit);
    return kEntry.has_value();
}

void ObstaclePath::ForceEnter(Character* pkCharacter)
{
    m_kGraph.EnterFromAssociate(*pkCharacter);
}

bool ObstaclePath::GetEntryCandidate(Character* pkCharacter, ObstacleCandidate& kCandidate)
{
    const float fRate = GetArfScale(pkCharacter);
    // Neither the stay nor the exit would earn him anything, so the path is not offered.
    if (fRate <= 0.0f && m_iArfExitBonus <= 0)
        return false;

    float fBestScore = 0.0f;
    bool bOffered = false;
    for (ObsPathEntryPoint& kEntry : m_kGraph.GetEntryPoints())
    {
        const Vec3& kPoint = kEntry.GetPoint().kPosition;
        if (!kEntry.IsApproachable() ||
            !TestApproach(pkCharacter, kCandidate, kEntry.GetWindowCenter(), kPoint, fBestScore))
            continue;
        // Measured afresh only for an entry that passed the test, so the approach has to be set
        // again from the new center.
        kEntry.MeasureWindowCenter(m_bUseSwitchableTerrain);
        ObsUtil_SetApproach(kCandidate, kEntry.GetWindowCenter(), kPoint);
        // Assigned rather than combined: the candidate now describes this entry, so the answer
        // must be about it and not about an earlier one.
        bOffered = ObsUtil_CanJumpOnto(kEntry.GetWindowCenter(), kPoint, *pkCharacter);
    }
    // The tuning value divides, so a larger one means fewer points. With a bonus of 50, a rate of
    // 1.5 and a tuning value of 0.5, the offer is 50 + 3 * 1.5 / 0.5 = 59; fractions are cut off.
    if (bOffered)
        kCandidate.iArfPoints = m_iArfExitBonus + static_cast<int>(TYPICAL_STAY * fRate /
                                                                   ObsUtil_GetTuning().m_fArfBaseAccumRate);
    return bOffered;
}

bool ObstaclePath::GetEntryInfo(Character* pkCharacter, ObstacleCandidate& kCandidate)
{
    // He is sent to the end that is most nearly on his own level.
    float fLeastClimb = FLT_MAX;
    for (const ObsPathEntryPoint& kEntry : m_kGraph.GetEntryPoints())
    {
        const Vec3& kPoint = kEntry.GetPoint().kPosition;
        // Drops count like climbs. For a dog at height 30, an end at 0 (30 away) beats one at 150
        // (120 away); on a tie the earlier entry stays.
        const float fClimb = std::abs(kPoint.y - pkCharacter->GetPosition().y);
        if (!kEntry.IsApproachable() || fClimb >= fLeastClimb)
            continue;
        fLeastClimb = fClimb;
        ObsUtil_SetApproach(kCandidate, {kEntry.GetWindowCenter().x, kPoint.y, kEntry.GetWindowCenter().z},
                            kPoint);
    }
    return fLeastClimb != FLT_MAX;
}
