/*
 * Reads the regions an NPC moves in, with their way points and the connectors between them, from
 * the extra data of scene nodes. The work has two phases: constructors read numbers and create
 * objects, and the Initialize methods then turn the numbers into pointers, which needs all regions
 * to exist. The Dominion owns its regions and each region its way points; the other links are
 * plain pointers into them. Missing required data is reported and reading goes on with the rest.
 */
#include "characters/npc/Dominion.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "engine/scene/Node.h"

#include <source_location>

namespace
{
constexpr char MISSING_KEY[] = "Failure to parse %s extra data.\n";
constexpr float CENTIMETRES_PER_METRE = 100.0f;

// The default argument is evaluated where Require is called, so a report names the reading code
// and not this helper. The type of the field selects the overload.
void Require(const engine::Node& kNode, const char* pcKey, int& iValue,
             const std::source_location& kCaller = std::source_location::current())
{
    if (!Util_ExtractIntegerExtraData(&kNode, pcKey, iValue))
        QM_REPORT_FOR(kCaller, MISSING_KEY, pcKey);
}

void Require(const engine::Node& kNode, const char* pcKey, bool& bValue,
             const std::source_location& kCaller = std::source_location::current())
{
    if (!Util_ExtractBooleanExtraData(&kNode, pcKey, bValue))
        QM_REPORT_FOR(kCaller, MISSING_KEY, pcKey);
}

std::vector<std::string> ReadList(const engine::Node& kNode, const char* pcKey)
{
    // A missing key is normal here and gives an empty list without a report.
    std::string kText;
    return Util_ExtractStringExtraData(&kNode, pcKey, kText) ? ParseBarSeperatedString(kText.c_str())
                                                             : std::vector<std::string>();
}

std::vector<engine::Node*> CollectChildNodes(SceneObjectSpan kObjects)
{
    std::vector<engine::Node*> kParents;
    for (engine::SceneObject* pkObject : kObjects)
    {
        // Objects that are no nodes have no children to offer and are passed over.
        if (engine::Node* pkNode = pkObject->AsNode())
            kParents.push_back(pkNode);
    }
    return Util_CollectChildNodes(kParents);
}

/// The first object carries a region's data; null, after a report, when it is no node.
const engine::Node* GetRegionNode(SceneObjectSpan kObjects,
                                  const std::source_location& kCaller = std::source_location::current())
{
    const engine::Node* pkNode = kObjects.front()->AsNode();
    if (!pkNode)
        QM_REPORT_FOR(kCaller, "Can't parse null node.\n");
    return pkNode;
}
} // namespace

std::vector<std::string> ParseBarSeperatedString(const char* pcText)
{
    if (!pcText)
        QM_REPORT("Can't parse null string.\n");
    else if (*pcText == '\0')
        QM_REPORT("Can't parse empty string.\n");

    // Empty pieces between bars are kept, but a bar at the end adds none: "a||b|" gives "a", an
    // empty piece and "b". Null and empty text are reported and give no pieces.
    std::vector<std::string> kPieces;
    for (std::string_view kRest = pcText ? pcText : ""; !kRest.empty();)
    {
        const std::string_view kPiece = kRest.substr(0, kRest.find('|'));
        kPieces.emplace_back(kPiece);
        // The last piece may have no bar behind it, and remove_prefix must not be given more than
        // what is left. For "b" that means 1 and not 2.
        kRest.remove_prefix(std::min(kPiece.size() + 1, kRest.size()));
    }
    return kPieces;
}

// Only the numbers are read here. The neighbours may not have been created yet, so Initialize
// looks them up later.
WayPoint::WayPoint(engine::Node& kNode) : pkNode(&kNode)
{
    Require(kNode, "ID", iID);
    Require(kNode, "Next", iNextID);
    Require(kNode, "Prev", iPrevID);
    Require(kNode, "Reverse", bReverse);
    kMessages = ReadList(kNode, "Messages");
    kBehaviors = ReadList(kNode, "Behaviors");
}

// The open ends of a connector's chain lead on into the two regions.
void WayPoint::Initialize(Region& kOwner)
{
    pkRegion = &kOwner;
    pkNext = kOwner.GetWayPoint(iNextID);
    pkPrev = kOwner.GetWayPoint(iPrevID);
    // The cast works because Initialize runs on a finished object; inside the constructor of
    // Region it could not yet see a Connector.
    const auto* pkConnector = dynamic_cast<const Connector*>(&kOwner);
    if ((pkNext && pkPrev) || !pkConnector)
        return;

    // In a connector 1-2-3 with end A at 1 and end B at 3, way point 1 gets region A's way point
    // as its previous one, and 3 gets region B's as its next. The exchange also returns the old
    // link, and one that was already set is reported as it is replaced.
    if (iID == pkConnector->m_kEndA.iOwnWayPointID &&
        std::exchange(pkPrev, pkConnector->m_kEndA.pkRegionWayPoint))
        QM_REPORT("Previous waypoint should be NULL.\n");
    if (iID == pkConnector->m_kEndB.iOwnWayPointID &&
        std::exchange(pkNext, pkConnector->m_kEndB.pkRegionWayPoint))
        QM_REPORT("Next waypoint should be NULL.\n");
}

const Vec3& WayPoint::GetPosition() const
{
    return pkNode->GetWorldTranslate();
}

Region::Region(SceneObjectSpan kObjects)
{
    // The list is checked before GetRegionNode takes its first element. Without a node the region
    // keeps its default values and has no way points.
    const engine::Node* pkNode =
        QM_ASSERT_AS(!kObjects.empty(), "!rkRegionObjList.empty()") ? GetRegionNode(kObjects) : nullptr;
    if (!pkNode)
        return;

    Require(*pkNode, "ID", m_iID);
    Util_ExtractStringExtraData(pkNode, "Monitor", m_kMonitor);
    Util_ExtractStringExtraData(pkNode, "EntryBehavior", m_kEntryBehavior);
    Require(*pkNode, "InitForward", m_bInitForward);
    // Unlike the values read through Require, this one may be absent without a report.
    Util_ExtractBooleanExtraData(pkNode, "PingPong", m_bPingPong);

    for (engine::Node* pkChild : CollectChildNodes(kObjects))
    {
        auto pkWayPoint = std::make_unique<WayPoint>(*pkChild);
        std::unique_ptr<WayPoint>& pkSlot = m_kWayPoints[pkWayPoint->iID];
        // The later of two way points with one number wins and the earlier is destroyed. No way
        // point has been linked yet, so none points to the lost one.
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
    // NONE marks an intended end of the chain and is silent, while any other unknown number is
    // reported.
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
    // The base constructor has already read the region part of the same node; this adds the two
    // ends.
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

void Connector::Initialize(const Dominion& kDominion)
{
    for (End* pkEnd : {&m_kEndA, &m_kEndB})
    {
        const Region* pkRegion = kDominion.GetRegion(pkEnd->iRegionID);
        // The other region need not be initialized for this, as its way points exist from its
        // construction on.
        pkEnd->pkRegionWayPoint = pkRegion ? pkRegion->GetWayPoint(pkEnd->iRegionWayPointID) : nullptr;
    }
    // The base comes last, because the way points it links read the ends resolved above.
    Region::Initialize(kDominion);
}

Dominion::Dominion(SceneObjectSpan rkNPCObjList)
{
    // All regions are read before the first is initialized, since a connector may name a region
    // that comes after it.
    ReadRegions(rkNPCObjList);
    for (const auto& [iID, pkRegion] : m_kRegions)
        pkRegion->Initialize(*this);

    if (!QM_ASSERT(!rkNPCObjList.empty()))
        return;
    const engine::Node* pkDominionNode = rkNPCObjList.front()->AsNode();
    if (!QM_ASSERT(pkDominionNode))
        return;
    ReadSettings(*pkDominionNode);
    // The spawn point can be looked up only now, with both the regions and the spawn numbers read.
    if (const Region* pkRegion = GetRegion(m_iSpawnRegionID))
        m_pkSpawnWayPoint = pkRegion->GetWayPoint(m_iSpawnWayPointID);
}

void Dominion::ReadRegions(SceneObjectSpan kObjects)
{
    const std::vector<engine::Node*> kNodes = CollectChildNodes(kObjects);
    for (size_t uiFirst = 0; uiFirst < kNodes.size();)
    {
        // A region is spread over the nodes that bear its name.
        const engine::Node* pkHead = kNodes[uiFirst];
        std::vector<engine::SceneObject*> kGroup;
        // The scan starts at the head itself, so each round takes at least one node and the outer
        // loop ends.
        for (size_t i = uiFirst; i < kNodes.size(); ++i)
        {
            if (kNodes[i]->GetName() != pkHead->GetName())
                continue;
            kGroup.push_back(kNodes[i]);
            // The next round starts behind the last node of this name, so the nodes of one region
            // must stand together. For the names a, a, b the first group takes nodes 0 and 1 and
            // uiFirst becomes 2.
            uiFirst = i + 1;
        }

        // A region is an ordinary path unless its first node says otherwise.
        bool bIsPath = true;
        Util_ExtractBooleanExtraData(pkHead, "IsPath", bIsPath);
        std::unique_ptr<Region> pkRegion =
            bIsPath ? std::make_unique<Region>(kGroup) : std::make_unique<Connector>(kGroup);
        std::unique_ptr<Region>& pkSlot = m_kRegions[pkRegion->m_iID];
        // A connector that a later region of its number replaces leaves the list too, or the list would
        // point at a connector that is gone.
        std::erase(m_kConnectors, pkSlot.get());
        pkSlot = std::move(pkRegion);
        if (!bIsPath)
            m_kConnectors.push_back(static_cast<Connector*>(pkSlot.get()));
    }
}

void Dominion::ReadSettings(const engine::Node& kNode, const std::source_location& kCaller)
{
    if (!Util_ExtractIntegerExtraData(&kNode, "UniqueID", m_iUniqueID))
        QM_REPORT_FOR(kCaller, "No UniqueID detected for NPC.\n");
    else if (m_iUniqueID < 0)
        QM_REPORT_FOR(kCaller, "%i is an invalid Unique ID.\n", m_iUniqueID);

    if (!Util_ExtractIntegerExtraData(&kNode, "SpawnRegionID", m_iSpawnRegionID))
        QM_REPORT_FOR(kCaller, "No SpawnRegionID detected for NPC.\n");
    if (!Util_ExtractIntegerExtraData(&kNode, "SpawnWayPtID", m_iSpawnWayPointID))
        QM_REPORT_FOR(kCaller, "No SpawnWayPtID detected for NPC.\n");
    Util_ExtractStringExtraData(&kNode, "SpawnBehavior", m_kSpawnBehavior);

    // A negative rate is ignored and leaves the override as it was. The data is in degrees and the
    // field in radians, so 90 becomes about 1.57.
    if (float fDegrees = 0.0f;
        Util_ExtractFloatExtraData(&kNode, "TurnRateOverride", fDegrees) && fDegrees >= 0.0f)
        m_fTurnRateOverride = engine::ToRadians(fDegrees);
    if (bool bUse = false; Util_ExtractBooleanExtraData(&kNode, "UseMinimumHeight", bUse) && bUse)
    {
        float fMetres = 0.0f;
        if (Util_ExtractFloatExtraData(&kNode, "MinimumHeight", fMetres))
            fMetres *= CENTIMETRES_PER_METRE;
        // The field is set whenever the switch is on, even without a height in the data. A height
        // of 1.5 metres is stored as 150.
        m_kMinimumHeight = fMetres;
    }
}

void Dominion::Clear()
{
    m_kRegions.clear();
    m_kConnectors.clear();
    m_kSpawnBehavior.clear();
}

void Dominion::VisitRegions() const
{
    for (const auto& [iID, pkRegion] : m_kRegions)
        pkRegion->Visit();
}

Region* Dominion::GetRegion(int iID) const
{
    const auto kEntry = m_kRegions.find(iID);
    // An unknown number gives null without a report, so callers have to check.
    return kEntry != m_kRegions.end() ? kEntry->second.get() : nullptr;
}

Connector* Dominion::FindConnector(int iFromRegion, int iToRegion, bool& bForward) const
{
    for (Connector* pkConnector : m_kConnectors)
    {
        const std::pair kEnds(pkConnector->m_kEndA.iRegionID, pkConnector->m_kEndB.iRegionID);
        // For a connector from region 1 to region 2, a way from 1 to 2 sets bForward to true and
        // one from 2 to 1 sets it to false; both return the connector. The flag means something
        // only when the result is not null.
        bForward = kEnds == std::pair(iFromRegion, iToRegion);
        if (bForward || kEnds == std::pair(iToRegion, iFromRegion))
            return pkConnector;
    }
    return nullptr;
}
