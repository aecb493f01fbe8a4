/*
 * Builds a path of points, joined into chains of segments, from scene nodes and a packed integer
 * array, then brings characters onto and along it. Loading has a fixed order: points first, since
 * segments point at them, then chains, then the entries that link to chains, then the deciders for
 * points where chains meet. Segments and entries hold addresses of points and chains, so neither
 * list may move its elements afterwards. The const methods that serve characters store nothing
 * here; a character's place on the path is read from his m_kTraversal.
 */
#include "Obstacle/path/ObsPathData.h"

#include "Obstacle/ObstacleUtil.h"
#include "Obstacle/path/ObstaclePath.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/config/TuningData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"

#include <algorithm>

namespace
{
constexpr int SEGMENT_DATA_VERSION = 1;
constexpr size_t HEADER_SIZE = 2;
constexpr size_t RECORD_SIZE = 8;
/// The step of building the chains, in whose name their lookups report.
constexpr const char* EXTRACT_SEGMENTS = "ObsPathData::InitExtractSegmentData";
constexpr int SEGMENTS_AT_A_BRANCH = 3;

/// A length or an angle of a point's node, when it gives one above 0.
float ReadPositive(const engine::SceneObject& kNode, const char* pcKey, float fUnit, float fDefault)
{
    float fValue = 0.0f;
    Util_ExtractFloatExtraData(&kNode, pcKey, fValue);
    // A value of 0 or less counts as not given. The default is returned as it is, so it must
    // already be in the converted unit.
    return fValue > 0.0f ? fValue * fUnit : fDefault;
}

std::uint32_t ReadFlag(const engine::SceneObject& kNode, const char* pcKey, ObsPathPointFlag eFlag,
                       bool bDefault = false)
{
    Util_ExtractBooleanExtraData(&kNode, pcKey, bDefault);
    return bDefault ? eFlag : 0u;
}

ObsPathPoint ReadPoint(const engine::SceneObject& kNode, int iID, bool bSwitchableTerrain)
{
    const ObstacleTuning& kTuning = ObsUtil_GetTuning();
    ObsPathPoint kPoint{kNode.GetWorldTranslate(), iID};
    // EnterExitOverride is the default for both flags, and each can still be set apart: with it
    // true and ExitOverride false, just OPP_ENTER_OVERRIDE results.
    bool bOverride = false;
    Util_ExtractBooleanExtraData(&kNode, "EnterExitOverride", bOverride);
    kPoint.uiFlags = ReadFlag(kNode, "EnterOverride", OPP_ENTER_OVERRIDE, bOverride);
    kPoint.uiFlags |= ReadFlag(kNode, "ExitOverride", OPP_EXIT_OVERRIDE, bOverride);
    kPoint.uiFlags |= ReadFlag(kNode, "UseShortExitJump", OPP_SHORT_EXIT_JUMP);

    kPoint.fMinTurnRate = ReadPositive(kNode, "MinTurnRate", RADIANS_PER_DEGREE, kPoint.fMinTurnRate);
    kPoint.fRadius = ReadPositive(kNode, "Radius", UNITS_PER_YARD, kTuning.m_fDefPathPointRadius);
    kPoint.fRunLockDistance = ReadPositive(kNode, "RunLockDist", UNITS_PER_YARD, kTuning.m_fDefRunLockDist);
    if (ObsUtil_DropOntoGround(kPoint.kPosition, bSwitchableTerrain))
        kPoint.uiFlags |= OPP_JUMP_TERRAIN;
    return kPoint;
}

auto Touches(const ObsPathPoint* pkPoint)
{
    return [pkPoint](const ObsPathSegment& kSegment)
    { return kSegment.pkStart == pkPoint || kSegment.pkEnd == pkPoint; };
}

/// Takes the segment that a new chain starts with, turned so that the chain goes on from its end.
ObsPathSegment TakeFirstSegment(std::vector<ObsPathSegment>& kUnused)
{
    // A chain should start at a point that ends one, so that it can run on from there. When no
    // segment has such a point, as in a closed loop, the first is taken.
    auto kIt = std::ranges::find_if(kUnused, [](const ObsPathSegment& kSegment)
                                    { return kSegment.pkStart->EndsChain() || kSegment.pkEnd->EndsChain(); });
    if (kIt == kUnused.end())
        kIt = kUnused.begin();
    const ObsPathSegment kSegment = *kIt;
    kUnused.erase(kIt);

    // The segment is already out of the list, so it cannot count as its own neighbour. If B-C is
    // listed before A-B and no point ends a chain, it becomes C-B because A-B touches B, and the
    // chain can go on to A.
    const bool bReverse =
        !kSegment.pkStart->EndsChain() &&
        (kSegment.pkEnd->EndsChain() || std::ranges::any_of(kUnused, Touches(kSegment.pkStart)));
    return bReverse ? kSegment.Reversed() : kSegment;
}
} // namespace

bool OUSD_TestSegmentData(const std::string& kNodeName, std::span<const int> kArray)
{
    const char* pcName = kNodeName.c_str();
    const int iSize = static_cast<int>(kArray.size());
    if (kArray.size() < HEADER_SIZE)
    {
        QM_REPORT("%s: SegmentData array is too small (%d)\n", pcName, iSize);
        return false;
    }
    if (kArray[0] != SEGMENT_DATA_VERSION)
        QM_REPORT("%s: SegmentData version error (%d s/b %d)--update\n", pcName, kArray[0],
                  SEGMENT_DATA_VERSION);

    // An array of 26 integers holds (26 - 2) / 8 = 3 segments. Dividing the size, rather than
    // multiplying the count, cannot overflow on a damaged count. Spare integers at the end are
    // accepted.
    const int iNumSegs = kArray[1];
    // A count below zero is damaged data, not a path without segments.
    if (iNumSegs < 0 || static_cast<size_t>(iNumSegs) > (kArray.size() - HEADER_SIZE) / RECORD_SIZE)
    {
        QM_REPORT("%s: SegmentData size mismatch (NumSegs %d, ArraySize %d)\n", pcName, iNumSegs, iSize);
        return false;
    }
    return true;
}

const std::vector<int>* OUSD_GetData(const engine::SceneObject& kNode)
{
    const auto* pkArray = kNode.GetExtraData().Get<std::vector<int>>("SegmentData");
    if (!pkArray)
        QM_REPORT("%s: Error getting SegmentData attribute\n", kNode.GetName().c_str());
    return pkArray && OUSD_TestSegmentData(kNode.GetName(), *pkArray) ? pkArray : nullptr;
}

bool ObsPathData::Initialize(const ObstacleInitList& kInitList)
{
    if (!QM_ASSERT_AS(!kInitList.empty(), "!rkInitList.empty()") ||
        !QM_ASSERT_AS(kInitList.front()->AsNode(), "pkObsCtrlNode"))
        return false;
    InitPointList(kInitList);
    const std::vector<int>* paiSegData = OUSD_GetData(*kInitList.front());
    if (!QM_ASSERT(paiSegData))
        return false;

    InitExtractSegmentData(ReadSegments(*paiSegData));
    InitLinkEntryPointToNDSs();
    BuildDeciders();
    return true;
}

void ObsPathData::InitPointList(const ObstacleInitList& kInitList)
{
    // Nodes that share a name form one point: the first gives its data, and the children of the
    // whole group are searched for an entry.
    for (const std::vector<engine::SceneObject*>& kGroup :
         Util_GroupByName(ObsUtil_CollectChildNodes(kInitList)))
    {
        int iID = -1;
        QM_ASSERT_AS(Util_ExtractIntegerExtraData(kGroup.front(), "ID", iID), "bExtRes");
        // Negative IDs are not path points; OBS_MARKER_ID is one of them. A node without an ID
        // keeps the -1 and is skipped too.
        if (iID < 0)
            continue;

        ObsPathPoint& kPoint =
            m_kPoints.emplace_back(ReadPoint(*kGroup.front(), iID, m_kPath.UsesSwitchableTerrain()));
        // The entry is built in place and taken back when Initialize refuses it, so OPP_ENTRY
        // marks exactly the points that have an entry.
        if (m_kEntryPoints.emplace_back(kPoint).Initialize(ObsUtil_CollectChildNodes(kGroup)))
            kPoint.uiFlags |= OPP_ENTRY;
        else
            m_kEntryPoints.pop_back();
    }
}

ObsPathPoint* ObsPathData::FindPoint(int iID)
{
    // With duplicate IDs the first point wins.
    const auto kIt = std::ranges::find(m_kPoints, iID, &ObsPathPoint::iID);
    if (kIt != m_kPoints.end())
        return &*kIt;
    QM_REPORT_IN(EXTRACT_SEGMENTS, "%s: Error looking up point ID %d.\n", m_kPath.GetName().c_str(), iID);
    return nullptr;
}

std::vector<ObsPathSegment> ObsPathData::ReadSegments(std::span<const int> kArray)
{
    std::vector<ObsPathSegment> kSegments;
    std::vector<std::pair<int, int>> kNamedIDs;
    // kArray must have passed OUSD_TestSegmentData, which ensures that the counted records lie
    // within it.
    for (int i = 0; i < kArray[1]; ++i)
    {
        const std::span kRecord = kArray.subspan(HEADER_SIZE + i * RECORD_SIZE, RECORD_SIZE);
        // The two IDs share one integer: 0x00030007 names points 3 and 7. Without the unsigned
        // cast, a first ID of 0x8000 or more would come out negative.
        const auto uiIDs = static_cast<std::uint32_t>(kRecord[0]);
        const auto& [iFirst, iSecond] =
            kNamedIDs.emplace_back(static_cast<int>(uiIDs >> 16), static_cast<int>(uiIDs & 0xFFFF));
        const ObsPathPoint* pkPt1 = FindPoint(iFirst);
        const ObsPathPoint* pkPt2 = FindPoint(iSecond);
        // The masks are packed lowest byte first: 0x04030201 yields 1, 2, 3 and 4.
        const auto GetMask = [&](int iByte)
        { return (static_cast<std::uint32_t>(kRecord[2]) >> (8 * iByte)) & 0xFF; };
        // Both ends are asserted before the results are combined, so that a segment missing both
        // reports both.
        const bool bHasPt1 = QM_ASSERT_IN(EXTRACT_SEGMENTS, pkPt1, "pkPt1");
        const bool bHasPt2 = QM_ASSERT_IN(EXTRACT_SEGMENTS, pkPt2, "pkPt2");
        if (bHasPt1 && bHasPt2)
            kSegments.push_back({pkPt1, pkPt2, static_cast<std::uint32_t>(kRecord[1]), GetMask(0), GetMask(1),
                                 GetMask(2), GetMask(3)});
    }

    // A segment whose other end is missing still counts toward a branch.
    for (ObsPathPoint& kPoint : m_kPoints)
    {
        const auto Names = [&kPoint](const std::pair<int, int>& kIDs)
        { return kIDs.first == kPoint.iID || kIDs.second == kPoint.iID; };
        // Two segments merely pass through a point; the third makes it a branch. BuildDeciders
        // later relies on this flag.
        if (std::ranges::count_if(kNamedIDs, Names) >= SEGMENTS_AT_A_BRANCH)
            kPoint.uiFlags |= OPP_DECISION;
    }
    return kSegments;
}

void ObsPathData::InitExtractSegmentData(std::vector<ObsPathSegment> kUnused)
{
    while (!kUnused.empty())
    {
        // The ID is the chain's index, by which FindChain and EnterThroughSide look it up. Each
        // round takes at least one segment out of kUnused, so the loop ends.
        ObsPathNDS& kChain = m_kChains.emplace_back(m_kPath, static_cast<int>(m_kChains.size()));
        kChain.Append(TakeFirstSegment(kUnused));

        // A dead end closes the chain too; characters simply run off there.
        while (!kChain.GetFarPoint(true).EndsChain())
        {
            const ObsPathPoint* pkOpenEnd = &kChain.GetFarPoint(true);
            const auto kNext = std::ranges::find_if(kUnused, Touches(pkOpenEnd));
            if (kNext == kUnused.end())
                break;
            // Segments may be stored either way round. After A-B, with B open, C-B is appended as
            // B-C, and C becomes the open end.
            kChain.Append(kNext->pkStart == pkOpenEnd ? *kNext : kNext->Reversed());
            kUnused.erase(kNext);
        }
    }
}

void ObsPathData::InitLinkEntryPointToNDSs()
{
    for (ObsPathEntryPoint& kEntry : m_kEntryPoints)
    {
        // The first chain that accepts the entry gets it. An entry without a chain stays in the
        // list, and Enter then tries the sides of the path instead.
        const auto kChain =
            std::ranges::find_if(m_kChains, [&](ObsPathNDS& kCandidate) { return kCandidate.Link(kEntry); });
        if (kChain == m_kChains.end())
            QM_REPORT("%s: Unable to link entry to NDS\n", m_kPath.GetName().c_str());
        else
            kEntry.SetChain(&*kChain);
    }
}

void ObsPathData::BuildDeciders()
{
    for (const ObsPathPoint& kPoint : m_kPoints)
    {
        if (!kPoint.Has(OPP_DECISION))
            continue;
        std::vector<const ObsPathNDS*> kMeeting;
        for (const ObsPathNDS& kChain : m_kChains)
        {
            if (kChain.EndsAt(kPoint))
                kMeeting.push_back(&kChain);
        }
        m_kDecisions.BuildDeciderSets(kPoint, kMeeting, ObsUtil_GetTuning().m_fMaxDecisionTurn);
    }
}

const ObsPathNDS* ObsPathData::FindChain(int iID) const
{
    return iID >= 0 && iID < std::ssize(m_kChains) ? &m_kChains[iID] : nullptr;
}

float ObsPathData::GetRunFraction() const
{
    float fRun = 0.0f;
    float fJumped = 0.0f;
    for (const ObsPathNDS& kChain : m_kChains)
    {
        for (const ObsPathSegment& kSegment : kChain.GetSegments())
            (kSegment.Has(OPS_JUMP) ? fJumped : fRun) += kSegment.GetLength();
    }
    // Running 300 units and jumping 100 gives 0.75. Without jumps the answer is 1, which also
    // covers a path without segments, where the division would be 0 by 0.
    return fJumped > 0.0f ? fRun / (fRun + fJumped) : 1.0f;
}

bool ObsPathData::Enter(Character& kCharacter) const
{
    ObsEntryWindow kWindow;
    const auto kEntry = std::ranges::find_if(m_kEntryPoints, [&](const ObsPathEntryPoint& kCandidate)
                                             { return kCandidate.TestWindow(kCharacter, kWindow); });
    if (kEntry == m_kEntryPoints.end())
        return EnterThroughSide(kCharacter);
    // An entry in use ends the attempt without trying the sides. They are tried when the entry has
    // no chain, lies beyond a loose ball or its chain refuses him.
    if (kEntry->GetUser())
    {
        m_kPath.TurnAway(&kCharacter);
        return false;
    }

    const ObsPathPoint& kPoint = kEntry->GetPoint();
    return (kEntry->GetChain() && !ObsUtil_IsBeyondLooseBall(kPoint.kPosition, kCharacter) &&
            kEntry->GetChain()->EnterThroughEndpoint(kPoint, kCharacter)) ||
           EnterThroughSide(kCharacter);
}

bool ObsPathData::EnterThroughSide(Character& kCharacter) const
{
    std::optional<ObsSideHit> kNearest;
    for (const ObsPathNDS& kChain : m_kChains)
    {
        const std::optional kHit = kChain.FindSideHit(kCharacter.GetPosition(), kCharacter.GetForward());
        if (kHit && (!kNearest || kHit->fDistance < kNearest->fDistance))
            kNearest = kHit;
    }
    // Just the nearest hit is judged: if it lies beyond the loose ball, farther ones are not
    // tried. On equal distances the earlier chain stays.
    return kNearest && !ObsUtil_IsBeyondLooseBall(kNearest->kLandingPoint, kCharacter) &&
           m_kChains[kNearest->iChainID].EnterThroughSide(kCharacter, *kNearest);
}

std::optional<ObstacleHitInfo> ObsPathData::FindAssociateEntry(const Character& kCharacter,
                                                               const Vec3& kOrigin,
                                                               const Vec3& kDirection) const
{
    std::optional<ObstacleHitInfo> kFarthest;
    for (const ObsPathNDS& kChain : m_kChains)
    {
        std::optional kHit = kChain.FindSideHit(kOrigin, kDirection);
        if (!kHit)
            continue;
        kChain.TestJoin(*kHit, kCharacter, true);
        kHit->iJumpBlock = ObsUtil_ChooseJumpBetween(kHit->kLandingPoint, kOrigin, kCharacter);
        // The farthest hit is kept here, while EnterThroughSide takes the nearest. Hits that no
        // jump reaches drop out before distances are compared.
        if (kHit->iJumpBlock != NO_JUMP_BLOCK && (!kFarthest || kHit->fDistance > kFarthest->fDistance))
            kFarthest = kHit;
    }
    return kFarthest;
}

void ObsPathData::EnterFromAssociate(Character& kCharacter) const
{
    // kForcedEntry must have been filled beforehand. An ID outside the list is reported and leaves
    // the character as he was.
    const int iChainID = kCharacter.m_kTraversal.kForcedEntry.iChainID;
    if (const ObsPathNDS* pkChain = FindChain(iChainID))
        pkChain->EnterFromAssociate(kCharacter);
    else
        QM_REPORT("Entering with an invalid NDS ID %d\n", iChainID);
}

bool ObsPathData::Continue(Character& kCharacter) const
{
    const ObstacleTraversalState& kTraversal = kCharacter.m_kTraversal;
    const ObsPathNDS* pkChain = FindChain(kTraversal.iChainID);
    if (!pkChain || !(kTraversal.uiPathFlags & PF_ON_PATH))
        return false;

    const ObsPathPoint& kAhead = pkChain->GetFarPoint(kTraversal.uiPathFlags & PF_FORWARD);
    // The decision falls a set time ahead of the point, not a set distance: at speed 400 and a
    // lead time of 0.5 seconds, it comes within 200 units.
    const float fLead = kCharacter.m_fCurrentSpeed * ObsUtil_GetTuning().m_fDecisionLeadTime;
    const bool bDeviated = kTraversal.uiPathFlags & PF_DEVIATED;
    if (kAhead.Has(OPP_DECISION) && !bDeviated &&
        Util_DistanceXZ(kCharacter.GetPosition(), kAhead.kPosition) <= fLead)
    {
        const ObsPathNDS* pkNext = m_kDecisions.Decide(kAhead, pkChain, kTraversal.eDecision);
        if (pkNext && pkNext->EnterThroughEndpoint(kAhead, kCharacter))
            return true;
    }
    // This is also reached when no next chain was found or it refused him. False can simply mean
    // that he stays on his present chain.
    return !(kTraversal.uiPathFlags & PF_NO_DEVIATION_CHECK) && kTraversal.eDeviation != PathChoice::None &&
           pkChain->Deviate(kCharacter);
}
