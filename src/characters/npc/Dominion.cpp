#include "characters/npc/Dominion.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "engine/scene/Node.h"
#include "world/field/FieldCoord.h"

namespace
{
constexpr char MISSING_KEY[] = "Failure to parse %s extra data.\n";

void Require(const engine::Node& kNode, const char* pcKey, int& iValue)
{
    if (!Util_ExtractIntegerExtraData(&kNode, pcKey, iValue))
        QM_REPORT(MISSING_KEY, pcKey);
}

void Require(const engine::Node& kNode, const char* pcKey, bool& bValue)
{
    if (!Util_ExtractBooleanExtraData(&kNode, pcKey, bValue))
        QM_REPORT(MISSING_KEY, pcKey);
}

std::vector<std::string> ReadList(const engine::Node& kNode, const char* pcKey)
{
    std::string kText;
    return Util_ExtractStringExtraData(&kNode, pcKey, kText) ? ParseBarSeperatedString(kText.c_str())
                                                             : std::vector<std::string>();
}

std::vector<engine::Node*> CollectChildNodes(SceneObjectSpan kObjects)
{
    std::vector<engine::Node*> kParents;
    for (engine::SceneObject* pkObject : kObjects)
    {
        if (engine::Node* pkNode = pkObject->AsNode())
            kParents.push_back(pkNode);
    }
    return Util_CollectChildNodes(kParents);
}

/// The first object carries a region's data; null, after a report, when it is no node.
const engine::Node* GetRegionNode(SceneObjectSpan kObjects)
{
    const engine::Node* pkNode = kObjects.front()->AsNode();
    if (!pkNode)
        QM_REPORT("Can't parse null node.\n");
    return pkNode;
}
} // namespace

std::vector<std::string> ParseBarSeperatedString(const char* pcText)
{
    if (!pcText)
        QM_REPORT("Can't parse null string.\n");
    else if (*pcText == '\0')
        QM_REPORT("Can't parse empty string.\n");

    std::vector<std::string> kPieces;
    for (std::string_view kRest = pcText ? pcText : ""; !kRest.empty();)
    {
        const std::string_view kPiece = kRest.substr(0, kRest.find('|'));
        kPieces.emplace_back(kPiece);
        kRest.remove_prefix(std::min(kPiece.size() + 1, kRest.size()));
    }
    return kPieces;
}

WayPoint::WayPoint(engine::Node& kNode)
    : kMessages(ReadList(kNode, "Messages")), kBehaviors(ReadList(kNode, "Behaviors")), pkNode(&kNode)
{
    Require(kNode, "ID", iID);
    Require(kNode, "Next", iNextID);
    Require(kNode, "Prev", iPrevID);
    Require(kNode, "Reverse", bReverse);
}

void WayPoint::Initialize(Region& kOwner)
{
    pkRegion = &kOwner;
    pkNext = kOwner.GetWayPoint(iNextID);
    pkPrev = kOwner.GetWayPoint(iPrevID);
}

const Vec3& WayPoint::GetPosition() const
{
    return pkNode->GetWorldTranslate();
}

Region::Region(SceneObjectSpan kObjects)
{
    const engine::Node* pkNode =
        QM_ASSERT_AS(!kObjects.empty(), "!rkRegionObjList.empty()") ? GetRegionNode(kObjects) : nullptr;
    if (!pkNode)
        return;

    Require(*pkNode, "ID", m_iID);
    Util_ExtractStringExtraData(pkNode, "Monitor", m_kMonitor);
    Util_ExtractStringExtraData(pkNode, "EntryBehavior", m_kEntryBehavior);
    Require(*pkNode, "InitForward", m_bInitForward);
    Util_ExtractBooleanExtraData(pkNode, "PingPong", m_bPingPong);

    for (engine::Node* pkChild : CollectChildNodes(kObjects))
    {
        auto pkWayPoint = std::make_unique<WayPoint>(*pkChild);
        std::unique_ptr<WayPoint>& pkSlot = m_kWayPoints[pkWayPoint->iID];
        if (pkSlot)
            QM_REPORT("Duplicate waypoints with same ID detected.\n");
        pkSlot = std::move(pkWayPoint);
    }
}

void Region::Initialize(const Dominion&)
{
    for (const auto& [iID, pkWayPoint] : m_kWayPoints)
        pkWayPoint->Initialize(*this);
}

WayPoint* Region::GetWayPoint(int iID) const
{
    if (iID == WayPoint::NONE)
        return nullptr;
    const auto kEntry = m_kWayPoints.find(iID);
    if (kEntry != m_kWayPoints.end())
        return kEntry->second.get();
    QM_REPORT("Invalid WayPoint ID: %i\n", iID);
    return nullptr;
}

Connector::Connector(SceneObjectSpan kObjects) : Region(kObjects)
{
    const engine::Node* pkNode =
        QM_ASSERT_AS(!kObjects.empty(), "!kConnObjList.empty()") ? GetRegionNode(kObjects) : nullptr;
    if (!pkNode)
        return;
    Require(*pkNode, "RegionA", m_kEndA.iRegionID);
    Require(*pkNode, "RegionWyptA", m_kEndA.iRegionWayPointID);
    Require(*pkNode, "ConnWyptA", m_kEndA.iOwnWayPointID);
    Require(*pkNode, "RegionB", m_kEndB.iRegionID);
    Require(*pkNode, "RegionWyptB", m_kEndB.iRegionWayPointID);
    Require(*pkNode, "ConnWyptB", m_kEndB.iOwnWayPointID);
}

// The open ends of the connector's chain lead on into the two regions.
void Connector::Initialize(const Dominion& kDominion)
{
    Region::Initialize(kDominion);
    const auto GetRegionEnd = [&](const End& kEnd)
    {
        const Region* pkRegion = kDominion.GetRegion(kEnd.iRegionID);
        return pkRegion ? pkRegion->GetWayPoint(kEnd.iRegionWayPointID) : nullptr;
    };

    for (const auto& [iID, pkWayPoint] : m_kWayPoints)
    {
        if (pkWayPoint->pkNext && pkWayPoint->pkPrev)
            continue;
        if (iID == m_kEndA.iOwnWayPointID && std::exchange(pkWayPoint->pkPrev, GetRegionEnd(m_kEndA)))
            QM_REPORT("Previous waypoint should be NULL.\n");
        if (iID == m_kEndB.iOwnWayPointID && std::exchange(pkWayPoint->pkNext, GetRegionEnd(m_kEndB)))
            QM_REPORT("Next waypoint should be NULL.\n");
    }
}

Dominion::Dominion(SceneObjectSpan rkNPCObjList)
{
    ReadRegions(rkNPCObjList);
    for (const auto& [iID, pkRegion] : m_kRegions)
        pkRegion->Initialize(*this);

    if (!QM_ASSERT(!rkNPCObjList.empty()))
        return;
    if (const engine::Node* pkDominionNode = rkNPCObjList.front()->AsNode(); QM_ASSERT(pkDominionNode))
        ReadSettings(*pkDominionNode);
}

void Dominion::ReadRegions(SceneObjectSpan kObjects)
{
    const std::vector<engine::Node*> kNodes = CollectChildNodes(kObjects);
    for (size_t uiFirst = 0; uiFirst < kNodes.size();)
    {
        // A region is spread over the nodes that bear its name.
        const engine::Node* pkHead = kNodes[uiFirst];
        std::vector<engine::SceneObject*> kGroup;
        for (size_t i = uiFirst; i < kNodes.size(); ++i)
        {
            if (kNodes[i]->GetName() != pkHead->GetName())
                continue;
            kGroup.push_back(kNodes[i]);
            uiFirst = i + 1;
        }

        bool bIsPath = true;
        Util_ExtractBooleanExtraData(pkHead, "IsPath", bIsPath);
        std::unique_ptr<Region> pkRegion =
            bIsPath ? std::make_unique<Region>(kGroup) : std::make_unique<Connector>(kGroup);
        std::unique_ptr<Region>& pkSlot = m_kRegions[pkRegion->m_iID];
        // A region that takes the place of a connector of the same number takes it out of the list too.
        std::erase(m_kConnectors, pkSlot.get());
        pkSlot = std::move(pkRegion);
        if (!bIsPath)
            m_kConnectors.push_back(static_cast<Connector*>(pkSlot.get()));
    }
}

void Dominion::ReadSettings(const engine::Node& kNode)
{
    if (!Util_ExtractIntegerExtraData(&kNode, "UniqueID", m_iUniqueID))
        QM_REPORT("No UniqueID detected for NPC.\n");
    else if (m_iUniqueID < 0)
        QM_REPORT("%i is an invalid Unique ID.\n", m_iUniqueID);

    int iSpawnRegion = -1;
    if (!Util_ExtractIntegerExtraData(&kNode, "SpawnRegionID", iSpawnRegion))
        QM_REPORT("No SpawnRegionID detected for NPC.\n");
    if (!Util_ExtractIntegerExtraData(&kNode, "SpawnWayPtID", m_iSpawnWayPointID))
        QM_REPORT("No SpawnWayPtID detected for NPC.\n");
    if (const Region* pkRegion = GetRegion(iSpawnRegion))
        m_pkSpawnWayPoint = pkRegion->GetWayPoint(m_iSpawnWayPointID);
    Util_ExtractStringExtraData(&kNode, "SpawnBehavior", m_kSpawnBehavior);

    if (float fDegrees = 0.0f;
        Util_ExtractFloatExtraData(&kNode, "TurnRateOverride", fDegrees) && fDegrees >= 0.0f)
        m_fTurnRateOverride = engine::ToRadians(fDegrees);
    if (bool bUse = false; Util_ExtractBooleanExtraData(&kNode, "UseMinimumHeight", bUse) && bUse)
    {
        float fYards = 0.0f;
        Util_ExtractFloatExtraData(&kNode, "MinimumHeight", fYards);
        m_kMinimumHeight = fYards * UNITS_PER_YARD;
    }
}

Region* Dominion::GetRegion(int iID) const
{
    const auto kEntry = m_kRegions.find(iID);
    return kEntry != m_kRegions.end() ? kEntry->second.get() : nullptr;
}

Connector* Dominion::FindConnector(int iFromRegion, int iToRegion, bool& bForward) const
{
    for (Connector* pkConnector : m_kConnectors)
    {
        const std::pair kEnds(pkConnector->m_kEndA.iRegionID, pkConnector->m_kEndB.iRegionID);
        bForward = kEnds == std::pair(iFromRegion, iToRegion);
        if (bForward || kEnds == std::pair(iToRegion, iFromRegion))
            return pkConnector;
    }
    return nullptr;
}
