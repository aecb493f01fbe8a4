/*
 * Builds a mesa's outline from the scene and runs the special assignments of a region. Initialize
 * turns the child nodes into points and links them by ID into the shape, on which the region test
 * and the jumps both depend. Later, CheckWithinSpecialAssignmentRegion compares where a character
 * is with the region recorded on him and acts only when the two disagree. If he has the ball,
 * entering gives the opposing team its assignments and leaving clears them.
 */
#include "Obstacle/ObstacleMesa.h"

#include "Obstacle/ObstacleBasic.h"
#include "Obstacle/ObstacleManager.h"
#include "Obstacle/ObstacleUtil.h"
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>
#include <set>

namespace
{
/// A character higher than this over a region's ground is not in it.
constexpr float REGION_HEIGHT = 220.0f;

/// What a region's "AssocObstacles" stand for, in order. Any further ones count as a part of the region.
enum RegionAssociate : size_t
{
    FIRST_TARGET,
    FIRST_HELPER,
    SECOND_TARGET,
    SECOND_HELPER,
    NUM_REGION_ASSOCIATES
};

float GetYardOf(const Obstacle& kObstacle)
{
    return WorldManager::GetInstance()
        ->GetFieldManager()
        ->WorldToFieldCoordCore(kObstacle.GetPosition())
        .fLongitudinal;
}

TeamManager& GetOpponents(const Character& kPlayer)
{
    return *WorldManager::GetInstance()->GetTeam(OtherSide(kPlayer.GetTeam()->GetSide()));
}
} // namespace

void ObstacleMesa::ComputeRadius(const ObstacleInitList& kInitList)
{
    Obstacle::ComputeRadius(kInitList);
    // TryEnter takes this same margin off m_fRadius again to get the bare radius for its look back
    // from beyond the mesa, so the two must change together.
    m_fRadius += APPROACH_MARGIN;
}

bool ObstacleMesa::Initialize(const ObstacleInitList& kInitList)
{
    if (!Obstacle::Initialize(kInitList))
        return false;
    Util_ExtractBooleanExtraData(m_pkBasisNode, "NegativeSpace", m_bNegativeSpace);
    Util_ExtractBooleanExtraData(m_pkBasisNode, "MustClear", m_bMustClear);
    m_iArfPoints = ObsUtil_ReadArfPoints(*m_pkBasisNode);
    ObsUtil_ReadMask(*m_pkBasisNode, "CanJumpOn", m_uiCanJumpOn);
    ObsUtil_ReadMask(*m_pkBasisNode, "JumpOnOverride", m_uiJumpOnOverride);
    Util_ExtractBooleanExtraData(m_pkBasisNode, "UseShortExitJump", m_bUseShortExitJump);
    return InitLinkMesaPoints(InitBuildMesaPointList(kInitList));
}

std::vector<ObstacleMesa::MesaPoint>
ObstacleMesa::InitBuildMesaPointList(const ObstacleInitList& kInitList) const
{
    std::vector<MesaPoint> kPoints;
    for (const engine::Node* pkNode : ObsUtil_CollectChildNodes(kInitList))
    {
        int iID = -1;
        QM_ASSERT_AS(Util_ExtractIntegerExtraData(pkNode, "ID", iID), "bExtRes");
        if (iID != OBS_MARKER_ID)
            kPoints.push_back(ReadMesaPoint(*pkNode));
    }
    return kPoints;
}

ObstacleMesa::MesaPoint ObstacleMesa::ReadMesaPoint(const engine::Node& kNode) const
{
    static constexpr const char* POINT = "MesaPoint::MesaPoint";
    MesaPoint kPoint{.kPosition = kNode.GetWorldTranslate()};
    QM_ASSERT_IN(POINT, Util_ExtractIntegerExtraData(&kNode, "ID", kPoint.iID), "bExtRes");
    if (kPoint.iID < 0)
        QM_REPORT_IN(POINT, "Mesa '%s': point '%s': invalid ID %d\n", m_kName.c_str(),
                     kNode.GetName().c_str(), kPoint.iID);
    QM_ASSERT_IN(POINT, Util_ExtractIntegerExtraData(&kNode, "Next", kPoint.iNext), "bExtRes");
    return kPoint;
}

// Gives the mesa its shape: a circle for a single point, whose Next is then ignored, otherwise a
// polygon with an edge from each point to the one that its Next names. A Next may name a point
// anywhere in the list, since the whole list is searched by ID.
bool ObstacleMesa::InitLinkMesaPoints(const std::vector<MesaPoint>& kPoints)
{
    const float fProbeLength = 2.0f * m_fRadius;
    if (kPoints.size() == 1)
    {
        m_spShape = std::make_unique<MesaCircularData>(m_kPosition, fProbeLength, kPoints.front().kPosition);
        return true;
    }
    if (kPoints.empty())
        QM_REPORT("'%s' has no points!\n", m_kName.c_str());

    auto spPolygon = std::make_unique<MesaArbitraryData>(m_kPosition, fProbeLength);
    std::set<int> kLinked;
    for (const MesaPoint& kPoint : kPoints)
    {
        if (kPoint.iNext < 0)
            continue;
        // Two points must not lead to the same one. If 1 and 3 both name 2, the second insert
        // fails and is reported, yet the edge from 3 to 2 is still added.
        if (!kLinked.insert(kPoint.iNext).second)
            QM_REPORT("'%s': incorrect linkage, 2nd next == %d\n", m_kName.c_str(), kPoint.iNext);
        const auto kNext = std::ranges::find(kPoints, kPoint.iNext, &MesaPoint::iID);
        if (kNext == kPoints.end())
        {
            QM_REPORT("Mesa '%s' Point Next error:  %d -> %d (doesn't exist)\n", m_kName.c_str(), kPoint.iID,
                      kPoint.iNext);
            // m_spShape is still null here, and IsInRegion and TryEnter use it unchecked, so a
            // mesa whose Initialize failed must not be put into play.
            return false;
        }
        spPolygon->AddEdge(kPoint.kPosition, kNext->kPosition);
    }
    m_spShape = std::move(spPolygon);
    return true;
}

bool ObstacleMesa::Finalize()
{
    // The corners are world positions read once in Initialize, so a mesa that moved with a driver
    // would leave its outline behind.
    return Obstacle::Finalize() && !m_bUseSwitchableTerrain && !m_bMoveWithDriver && !m_bUseArtificialTerrain;
}

bool ObstacleMesa::IsInRegion(const Character& kCharacter) const
{
    const Vec3& kPosition = kCharacter.GetPosition();
    // The height counts both upwards and downwards: with the ground at 100, a character at 300 is
    // in the region and one at 320 is not.
    if (m_spShape->IsInside(kPosition) && std::abs(DropOntoTop(kPosition).y - kPosition.y) < REGION_HEIGHT)
        return true;
    for (size_t i = 0; kCharacter.IsOnObstacle() && i < m_kAssocObstacles.size(); ++i)
    {
        if (i != FIRST_HELPER && m_kAssocObstacles[i].pkObstacle == kCharacter.m_kTraversal.pkObstacle)
            return true;
    }
    return false;
}

void ObstacleMesa::CheckWithinSpecialAssignmentRegion(Character* pkCharacter)
{
    const bool bInside = IsInRegion(*pkCharacter);
    // Nothing happens unless he has crossed the border. For region 7, a character recorded in
    // region 5 and outside 7 compares false with false, so his record of region 5 is left alone.
    if (bInside == (pkCharacter->m_iSpecialAssignmentRegion == m_iID))
        return;

    pkCharacter->m_iSpecialAssignmentRegion = bInside ? m_iID : 0;
    if (!pkCharacter->IsBallCarrier())
        return;
    if (bInside)
        AssignDefenders(GetOpponents(*pkCharacter));
    else
        GetOpponents(*pkCharacter).ClearSpecialAssignments();
}

void ObstacleMesa::AssignDefenders(TeamManager& kDefense) const
{
    if (m_kAssocObstacles.size() < NUM_REGION_ASSOCIATES)
        return;
    struct Post
    {
        Obstacle* pkTarget;
        ObstacleBasic* pkHelper;
    };
    const auto GetPost = [this](size_t uiTarget, size_t uiHelper) -> Post
    {
        return {m_kAssocObstacles[uiTarget].pkObstacle,
                dynamic_cast<ObstacleBasic*>(m_kAssocObstacles[uiHelper].pkObstacle)};
    };
    Post kFirst = GetPost(FIRST_TARGET, FIRST_HELPER);
    Post kSecond = GetPost(SECOND_TARGET, SECOND_HELPER);
    if (!kFirst.pkHelper || !kSecond.pkHelper)
        return QM_REPORT("Special Assignment Helper of Basic Type does not follow a Target.\n");

    // The post nearer to the defenders' own goal is manned first.
    const float fSecondNorthBy = GetYardOf(*kSecond.pkHelper) - GetYardOf(*kFirst.pkHelper);
    // With the first helper at 30 and the second at 40 the difference is 10: a defense playing
    // north keeps the order, one playing south gets -10 and swaps. Equal yards swap in both
    // directions.
    if ((kDefense.GetPlayDirection() == DIRECTION_NORTH ? fSecondNorthBy : -fSecondNorthBy) <= 0.0f)
        std::swap(kFirst, kSecond);
    kDefense.AssignSpecialAssignment(kFirst.pkTarget, kFirst.pkHelper);
    kDefense.AssignSpecialAssignment(kSecond.pkTarget, kSecond.pkHelper);
    AssignGuards(kDefense);
}

// Adds one assignment without a target, at one of the first two obstacles of the collision exclude
// list. Both must be found and be basic, or none is made.
void ObstacleMesa::AssignGuards(TeamManager& kDefense) const
{
    if (m_kCollExclude.size() < 2)
        return;
    auto* pkA = dynamic_cast<ObstacleBasic*>(ObstacleManager::GetInstance()->FindObstacle(m_kCollExclude[0]));
    auto* pkB = dynamic_cast<ObstacleBasic*>(ObstacleManager::GetInstance()->FindObstacle(m_kCollExclude[1]));
    if (!pkA || !pkB)
        return;

    const float fYardA = GetYardOf(*pkA);
    const float fYardB = GetYardOf(*pkB);
    const bool bTakeA = fYardA == fYardB ? kDefense.GetPlayDirection() == DIRECTION_SOUTH : fYardA < fYardB;
    kDefense.AssignSpecialAssignment(nullptr, bTakeA ? pkA : pkB);
}
