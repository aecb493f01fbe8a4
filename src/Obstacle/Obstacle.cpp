/*
 * Sets an obstacle up from its scene nodes, keeps it in step with messages and its driver, and
 * judges whether a character may use it. Initialize reads the nodes and their extra data, then
 * Finalize turns the stored ids into pointers and registers the collision. Update fetches
 * messages, switches the obstacle on or off and moves it after its driver. The range, approach and
 * exit tests read the character's search state and write their findings into his traversal state
 * or into a candidate, for the behaviours that follow.
 */
#include "Obstacle/Obstacle.h"

#include "Obstacle/ObstacleManager.h"
#include "Obstacle/ObstacleUtil.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "match/GameStateManager.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
// Caps the entries that GetBestAssociatedEntry compares; associates later in the list are not
// tried once this many have been hit.
constexpr size_t MAX_ASSOCIATED_ENTRIES = 4;

// Folds the unique id into 32 bits, so ids 3 and 35 both map to bit 3 and count as one visitor.
std::uint32_t GetVisitedBit(const Character* pkCharacter)
{
    return 1u << (pkCharacter->GetUniqueID() & 31);
}

/// How far the subtree of a node reaches from a point, going from node to node.
float GetReach(const Vec3& kFrom, const engine::Node& kNode)
{
    // Adds the longest chain of node-to-node steps below this node to the step leading to it. A
    // child 100 away whose own children lie 30 and 50 further on gives 150. By the triangle
    // inequality this is never less than the straight distance to a node of the tree.
    float fBeyond = 0.0f;
    for (const engine::Node* pkChild : Util_CollectChildNodes(&kNode))
        fBeyond = std::max(fBeyond, GetReach(kNode.GetWorldTranslate(), *pkChild));
    return engine::Distance(kFrom, kNode.GetWorldTranslate()) + fBeyond;
}

FieldCoord ToFieldCoord(const Vec3& kPoint)
{
    return WorldManager::GetInstance()->GetFieldManager()->WorldToFieldCoordCore(kPoint);
}

bool IsUpfield(const Vec3& kPoint, const Character& kCharacter)
{
    return GameStateManager::GetYardsBetween(ToFieldCoord(kPoint), ToFieldCoord(kCharacter.GetPosition()),
                                             kCharacter.GetPlayDirection()) < 0.0f;
}
} // namespace

bool AdmitsSizeOf(SizeClassMask uiMask, const Character& kCharacter)
{
    // A mask of 5 (binary 101) admits size classes 0 and 2 but not 1.
    return (uiMask >> kCharacter.GetSize()) & 1;
}

bool Obstacle::ReadTypeAndID(const engine::SceneObject& kNode, ObstacleType& eType, int& iID)
{
    int iType = -1;
    iID = -1;
    Util_ExtractIntegerExtraData(&kNode, "ObstacleType", iType);
    Util_ExtractIntegerExtraData(&kNode, "ID", iID);
    // Both values are preset to -1, so a missing one fails here just like one out of range.
    // Nothing half valid gets out: either both results are usable or they are Invalid and -1.
    if (iType < 0 || iType >= static_cast<int>(ObstacleType::Invalid) || iID < 0)
    {
        eType = ObstacleType::Invalid;
        iID = -1;
        return false;
    }

    eType = static_cast<ObstacleType>(iType);
    // Moves small ids out of the characters' range: 12 becomes 5012, while 5012 or 6001 stays as
    // it is.
    if (iID < FIRST_ID)
        iID += FIRST_ID;
    return true;
}

Obstacle::Obstacle(int iID, ObstacleType eType) : m_iID(iID), m_eObstacleType(eType) {}

Obstacle::~Obstacle()
{
    // The derived part is already destroyed here, so a derived Terminate cannot run from this
    // call. A derived class that has more to undo must do so earlier.
    Obstacle::Terminate();
}

bool Obstacle::Initialize(const ObstacleInitList& kInitList)
{
    // The list must not be empty. Name and position are set first because the steps below depend
    // on them: ReadAttributes names the obstacle in its reports, and ComputeRadius measures from
    // the position.
    m_pkBasisNode = kInitList.front();
    m_kName = m_pkBasisNode->GetName();
    m_kPosition = m_pkBasisNode->GetWorldTranslate();
    ComputeRadius(kInitList);
    ReadAttributes(*m_pkBasisNode);
    m_kMarkerPoints = ObsUtil_CollectMarkerPoints(kInitList);

    // The first node with collision data becomes the collision node, which need not be the basis
    // node. With none the obstacle has no collision of its own, and SetCollidee does nothing.
    const auto kCollidable = std::ranges::find_if(kInitList, &engine::SceneObject::GetCollisionData);
    if (kCollidable != kInitList.end())
    {
        m_pkCollisionNode = *kCollidable;
        CollisionManager::AddCollisionInfo(m_iID, m_pkCollisionNode);
    }
    return true;
}

void Obstacle::ComputeRadius(const ObstacleInitList& kInitList)
{
    // The radius only grows here, so whatever a derived constructor has put into it acts as a
    // minimum.
    for (const engine::Node* pkChild : ObsUtil_CollectChildNodes(kInitList))
        m_fRadius = std::max(m_fRadius, GetReach(m_kPosition, *pkChild));
}

void Obstacle::ReadAttributes(const engine::SceneObject& kNode)
{
    Util_ExtractStringExtraData(&kNode, "ObsBasisObject", m_kBasisObject);
    ObsUtil_ReadMask(kNode, "Eligibility", m_uiEligibility);
    Util_ExtractBooleanExtraData(&kNode, "ActiveByDefault", m_bActive);
    Util_ExtractStringExtraData(&kNode, "ActivateMessage", m_kActivateMessage);
    Util_ExtractStringExtraData(&kNode, "DeactivateMessage", m_kDeactivateMessage);
    Util_ExtractBooleanExtraData(&kNode, "UseSwitchableTerrain", m_bUseSwitchableTerrain);
    Util_ExtractIntegerExtraData(&kNode, "DriverCharacter", m_iDriverCharacter);
    // The offset is given in yards and converted to world units once; FollowDriver later turns it
    // with the driver.
    if (Util_ExtractVectorExtraData(&kNode, "DriverOffset", m_kDriverOffset))
        m_kDriverOffset *= UNITS_PER_YARD;
    Util_ExtractBooleanExtraData(&kNode, "MoveWithDriver", m_bMoveWithDriver);
    Util_ExtractBooleanExtraData(&kNode, "UseDriverCollision", m_bUseDriverCollision);
    Util_ExtractBooleanExtraData(&kNode, "UseArtificialTerrain", m_bUseArtificialTerrain);
    Util_ExtractBooleanExtraData(&kNode, "TargetLevelCheck", m_bTargetLevelCheck);

    // Only a path is long enough for a jump from it to land on it again.
    for (int iID : ReadIDList(kNode, "AssocObstacles"))
    {
        if (iID != m_iID || m_eObstacleType == ObstacleType::Path)
            m_kAssocObstacles.push_back({iID});
    }
    m_kCollExclude = ReadIDList(kNode, "CollExclude");
    // The driver joins the exclusions so that a character on the obstacle does not collide with
    // whoever carries it. The test keeps his id from being listed twice.
    if (m_iDriverCharacter >= 0 && !ExcludesID(m_iDriverCharacter))
        m_kCollExclude.push_back(m_iDriverCharacter);
}

std::vector<int> Obstacle::ReadIDList(const engine::SceneObject& kNode, const char* pcKey) const
{
    std::vector<int> kIDs;
    std::string kText;
    // A missing key gives an empty list without a report; only text that is there but cannot be
    // parsed is reported.
    if (Util_ExtractStringExtraData(&kNode, pcKey, kText) && !ObsUtil_ParseIntList(kIDs, kText))
        QM_REPORT_IN("Obstacle::Initialize", "'%s' - Error in '%s' data '%s'\n", m_kName.c_str(), pcKey,
                     kText.c_str());
    return kIDs;
}

bool Obstacle::Finalize()
{
    // Both steps run before their results are combined, so a bad id does not keep the driver from
    // being resolved. SetCollidee must come after ResolveDriver, which may replace the collision
    // node with the driver's.
    const bool bIDsResolved = ResolveIDs();
    const bool bDriverResolved = ResolveDriver();
    SetCollidee(m_bActive);
    return bIDsResolved && bDriverResolved;
}

bool Obstacle::ResolveIDs()
{
    const ObstacleManager& kManager = *ObstacleManager::GetInstance();
    for (AssociatedObstacle& kAssociate : m_kAssocObstacles)
        kAssociate.pkObstacle = kManager.FindObstacle(kAssociate.iID);

    const auto NamesSomething = [&kManager](int iID)
    {
        return iID >= FIRST_ID ? kManager.FindObstacle(iID) != nullptr
                               : WorldManager::GetInstance()->GetCharacterByPlayerTag(iID) != nullptr;
    };
    // Empty lists pass. An associate that is not found keeps a null pointer and makes the result
    // false, while the exclusions are only checked and stay ids, with FIRST_ID deciding whether an
    // obstacle or a character is looked up.
    return std::ranges::all_of(m_kAssocObstacles, &AssociatedObstacle::pkObstacle) &&
           std::ranges::all_of(m_kCollExclude, NamesSomething);
}

bool Obstacle::ResolveDriver()
{
    // Without a driver the obstacle is valid only if no option that depends on one is set.
    if (m_iDriverCharacter < 0)
        return !m_bMoveWithDriver && !m_bUseArtificialTerrain && !m_bUseDriverCollision;
    m_pkDriver = WorldManager::GetInstance()->GetCharacterByPlayerTag(m_iDriverCharacter);
    if (!m_pkDriver)
        return false;

    // From here on the collision node belongs to the driver. HasOwnCollision is then false, which
    // keeps this class from registering, moving or removing it.
    if (m_bUseDriverCollision)
        m_pkCollisionNode = m_pkDriver->GetPivotNode();
    if (m_bUseArtificialTerrain)
    {
        const engine::Node* pkPlatform = m_pkDriver->GetBallAttachNode();
        if (!pkPlatform || !m_bMoveWithDriver)
            return false;
        // The platform's radius is given in yards. Without a positive one the default of
        // m_fArtificialTerrainRadius stays.
        if (float fRadius = 0.0f; Util_ExtractFloatExtraData(pkPlatform, "Radius", fRadius) && fRadius > 0.0f)
            m_fArtificialTerrainRadius = fRadius * UNITS_PER_YARD;
    }
    return !m_bUseDriverCollision || (m_pkCollisionNode && m_pkCollisionNode->GetCollisionData());
}

void Obstacle::SetCollidee(bool bCollidee, const std::source_location& kCaller)
{
    // Comparing with the current state makes repeated calls harmless: the obstacle is added or
    // removed once per change. The flag changes only after the manager is found, so a call that
    // fails can be repeated.
    if (bCollidee == m_bIsCollidee || !HasOwnCollision())
        return;
    CollisionManager* pkCM = WorldManager::GetInstance()->GetCollisionManager();
    if (!QM_ASSERT_FOR(kCaller, pkCM))
        return;

    m_bIsCollidee = bCollidee;
    if (bCollidee)
        pkCM->AddCollidee(this);
    else
        pkCM->RemoveCollidee(this);
}

void Obstacle::Terminate()
{
    if (!m_bActive || !HasOwnCollision())
        return;
    SetCollidee(false);
    CollisionManager::RemoveCollisionInfo(m_pkCollisionNode);
}

void Obstacle::Update(float fTime, float)
{
    // Messages are fetched first so that the activation test sees this frame's. An inactive
    // obstacle still follows its driver and is thus in the right place when it is switched on.
    MessageDispatcher::GetMessages(*this);
    UpdateActivation();
    if (m_pkDriver && m_bMoveWithDriver)
        FollowDriver(fTime);
}

void Obstacle::UpdateActivation()
{
    // Only the message that would change the present state is looked for, so there is at most one
    // switch per update. An empty name makes the state final: without a deactivate message an
    // active obstacle stays active.
    const std::string& kSwitch = m_bActive ? m_kDeactivateMessage : m_kActivateMessage;
    if (kSwitch.empty() || !FindMessage(kSwitch, m_pkDriver))
        return;
    m_bActive = !m_bActive;
    SetCollidee(m_bActive);
}

void Obstacle::FollowDriver(float fTime)
{
    // On artificial terrain the obstacle sits exactly at the attach point and the offset is
    // ignored. Otherwise the offset turns with the driver, so a prop ahead of him stays ahead when
    // he turns.
    m_kPosition = m_bUseArtificialTerrain ? m_pkDriver->GetBallAttachPosition()
                                          : m_pkDriver->GetPosition() + GetDriverRotation() * m_kDriverOffset;
    if (!HasOwnCollision())
        return;
    m_pkCollisionNode->SetTranslate(m_kPosition);
    m_pkCollisionNode->SetRotate(GetDriverRotation());
    m_pkCollisionNode->Update(fTime);
}

Mat3 Obstacle::GetDriverRotation() const
{
    // Needs a driver; the callers check that. Without an attach node the driver's own rotation is
    // used.
    const engine::Node* pkPlatform = m_bUseArtificialTerrain ? m_pkDriver->GetBallAttachNode() : nullptr;
    return pkPlatform ? pkPlatform->GetWorldRotate() : m_pkDriver->GetRotation();
}

bool Obstacle::IsEligible(const Character* pkCharacter) const
{
    return AdmitsSizeOf(m_uiEligibility, *pkCharacter);
}

bool Obstacle::ExcludesID(int iID) const
{
    return std::ranges::find(m_kCollExclude, iID) != m_kCollExclude.end();
}

bool Obstacle::IsVisitedBy(const Character* pkCharacter) const
{
    return m_uiVisitedMask & GetVisitedBit(pkCharacter);
}

void Obstacle::MarkVisited(const Character* pkCharacter)
{
    m_uiVisitedMask |= GetVisitedBit(pkCharacter);
}

void Obstacle::TurnAway(Character* pkCharacter) const
{
    // Does nothing unless this obstacle is his current candidate, so merely passing one does not
    // upset his way to another.
    if (pkCharacter->m_kSearch.kCandidate.pkObstacle == this)
        pkCharacter->ExitObstacle(this, true);
}

bool Obstacle::CanEnter(Character* pkCharacter, const Vec3&, const Vec3&, ObstacleHitInfo&)
{
    return IsEligible(pkCharacter);
}

bool Obstacle::IsCharacterInRange(Character* pkCharacter) const
{
    if (!m_bActive || !IsEligible(pkCharacter))
        return false;

    // Height is ignored, and a point exactly at the radius is outside. Comparing squares saves the
    // root.
    const auto IsInRange = [this](const Vec3& kPoint)
    { return Util_DistanceSquaredXZ(kPoint, m_kPosition) < m_fRadius * m_fRadius; };
    ObstacleTraversalState& kTraversal = pkCharacter->m_kTraversal;
    // This is written before his own distance is tested, so the loose ball is noted even when he
    // is out of range himself.
    kTraversal.bLooseBallInRange =
        kTraversal.fLooseBallDistSq > 0.0f && IsInRange(kTraversal.kLooseBallPoint);
    return IsInRange(pkCharacter->GetPosition());
}

bool Obstacle::TestApproach(const Character* pkCharacter, ObstacleCandidate& kCandidate,
                            const Vec3& kApproach, const Vec3& kTarget, float& fBestScore)
{
    const ObstacleSearchState& kSearch = pkCharacter->m_kSearch;
    if (!m_bActive || (!IsEligible(pkCharacter) && !kSearch.bIgnoreEligibility) || IsVisitedBy(pkCharacter))
        return false;

    Vec3 kToApproach = engine::Flatten(kApproach - pkCharacter->GetPosition());
    // Unitize returns the old length and leaves a unit vector behind, which the score below relies
    // on.
    const float fDistance = engine::Unitize(kToApproach);
    // The last condition drops approaches that would have him enter against the way he faces.
    if (fDistance > kSearch.fRange || (kSearch.bForwardOnly && IsUpfield(kApproach, *pkCharacter)) ||
        engine::Dot(kSearch.kFacing, kTarget - kApproach) <= 0.0f)
        return false;

    // The score is the cosine of the angle between his facing and the approach. With a view angle
    // of 90 degrees it must reach cos 45, about 0.71, so 0.8 is in view and 0.5 is not. The test
    // for above zero still bars what lies behind him when the view angle exceeds 180 degrees.
    const float fScore = engine::Dot(kSearch.kFacing, kToApproach);
    const bool bInView = fScore > 0.0f && fScore >= std::cos(kSearch.fViewAngle / 2.0f);
    if (fScore <= fBestScore || (!bInView && !kSearch.bIgnoreHeading))
        return false;

    // Nothing is written before this point, so a caller can try several approaches with the same
    // candidate and score and end up with the best.
    fBestScore = fScore;
    kCandidate.pkObstacle = this;
    kCandidate.fDistance = fDistance;
    kCandidate.kFieldSpot = ToFieldCoord(m_kPosition);
    ObsUtil_SetApproach(kCandidate, kApproach, kTarget);
    return true;
}

bool Obstacle::GetBestAssociatedEntry(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                                      ObstacleHitInfo& kHit) const
{
    std::vector<ObstacleHitInfo> kEntries;
    for (const AssociatedObstacle& kAssociate : m_kAssocObstacles)
    {
        // An entry nearer than OBS_FOOTING is dropped, as the jump would hardly leave the spot.
        // That also matters for a path that lists itself.
        ObstacleHitInfo kEntry;
        // An associate that names no obstacle leaves nothing to jump onto.
        if (kAssociate.pkObstacle &&
            kAssociate.pkObstacle->CanEnter(pkCharacter, kStart, kDirection, kEntry) &&
            kEntry.fDistance >= OBS_FOOTING)
            kEntries.push_back(kEntry);
        if (kEntries.size() == MAX_ASSOCIATED_ENTRIES)
            break;
    }
    if (!kEntries.empty())
        kHit = *std::ranges::max_element(kEntries, {}, &ObstacleHitInfo::fDistance);
    return !kEntries.empty();
}

ExitJump Obstacle::AimExitJump(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                               const ExitJump& kPlanned) const
{
    ObstacleHitInfo kHit;
    if (!GetBestAssociatedEntry(pkCharacter, kStart, kDirection, kHit))
        return kPlanned;
    // The hit is kept with the character, since the associate takes him over only later. When no
    // associate is hit, his state stays untouched and the plan is returned as it came.
    pkCharacter->m_kTraversal.kForcedEntry = kHit;
    return {.kTarget = kHit.kLandingPoint,
            .iBlock = kHit.iJumpBlock,
            .bLandOnTarget = true,
            .bOntoAssociate = true};
}

void Obstacle::CopyCollisionExcludes(Character* pkCharacter) const
{
    auto& aiSlots = pkCharacter->m_kTraversal.aiPendingExcludes;
    // Emptying the slots first drops what another obstacle left there. The obstacle's own id takes
    // the first slot if it has a collision node, and the list fills the rest as far as it fits:
    // with four slots and five exclusions, the first three would go in.
    aiSlots = ObstacleTraversalState::NO_EXCLUDES;
    size_t uiUsed = 0;
    if (m_pkCollisionNode)
        aiSlots[uiUsed++] = m_iID;
    std::copy_n(m_kCollExclude.begin(), std::min(m_kCollExclude.size(), aiSlots.size() - uiUsed),
                aiSlots.begin() + uiUsed);
}
