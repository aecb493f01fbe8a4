/*
 * Finds contacts among characters, the ball and obstacles and turns them into contact lists and
 * "Collision" messages. Each object needs a record of who it is and whom it affects, found through
 * a handle stored on its scene object. Characters and the ball are colliders in every character
 * group; an obstacle is a collidee in one of those and in the ball's group. Update sets the static
 * clock, step, group index and pass flag, then tests one character group and the ball group, and
 * the callbacks read those statics.
 */
#include "world/collision/CollisionManager.h"

#include "Obstacle/ObstacleManager.h"
#include "characters/Character.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "engine/collision/CollisionGroup.h"
#include "engine/scene/Node.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionMessageData.h"

#include <algorithm>
#include <unordered_map>

namespace
{
/// The integer datum that holds the handle of an object's record.
constexpr const char* INFO_DATUM = "CollInfo";
// The first handle given out is 1, so no record has this key, and looking it up or erasing it
// finds nothing.
constexpr int NO_HANDLE = 0;

/// Each record lasts until its object lets go of it, whichever manager comes and goes meanwhile.
std::unordered_map<int, CollisionInfo> gs_kRecords;
int gs_iLastHandle = NO_HANDLE;

int GetHandle(const engine::SceneObject* pkObject)
{
    const int* piHandle = pkObject ? pkObject->GetExtraData().Get<int>(INFO_DATUM) : nullptr;
    return piHandle ? *piHandle : NO_HANDLE;
}

std::optional<uint32_t> ReadMask(const engine::SceneObject& kObject, const char* pcName)
{
    int iMask = 0;
    return Util_ExtractIntegerExtraData(&kObject, pcName, iMask) ? std::optional<uint32_t>(iMask)
                                                                 : std::nullopt;
}

/// Something that blocks, or is steered around, has no effects unless it names them.
CollisionInfo ReadInfo(int iID, const engine::SceneObject& kObject)
{
    // Missing masks are worked out from those present. PhysBlock 3 alone gives AI mask 3 and no
    // effects; Effects 1 alone gives AI mask 1 and blocks nobody; no data at all gives everyone
    // for both and blocks nobody. A lone AIBlock of 0 differs from none: nobody steers around the
    // object, but everyone is affected.
    const std::optional<uint32_t> uiAIBlock = ReadMask(kObject, "AIBlock");
    const std::optional<uint32_t> uiEffects = ReadMask(kObject, "Effects");

    CollisionInfo kInfo;
    kInfo.m_iID = iID;
    kInfo.m_bIntangible = ReadMask(kObject, "intangible").value_or(0) != 0;
    kInfo.m_uiPhysBlockMask = ReadMask(kObject, "PhysBlock").value_or(0);
    const bool bBlocks = kInfo.m_uiPhysBlockMask != 0;
    kInfo.m_uiAIBlockMask =
        uiAIBlock.value_or(uiEffects.value_or(bBlocks ? kInfo.m_uiPhysBlockMask : CollisionInfo::EVERYONE));
    kInfo.m_uiEffectsMask =
        uiEffects.value_or(bBlocks || uiAIBlock.value_or(0) != 0 ? 0 : CollisionInfo::EVERYONE);
    return kInfo;
}

// Measures how much an object adds to a group's load: a union of 4 parts counts 4, any other shape
// 1. Parts that are themselves unions are not opened.
int CountShapes(const engine::CollisionData& kData)
{
    return kData.volume.shape == engine::BoundingVolume::Shape::Union
               ? static_cast<int>(kData.volume.parts.size())
               : 1;
}
} // namespace

CollisionManager::CollisionManager()
{
    for (Group& kGroup : m_akCharacterGroups)
        kGroup.pkGroup = std::make_unique<engine::CollisionGroup>();
    m_kBallGroup.pkGroup = std::make_unique<engine::CollisionGroup>();
}

// Defined here because the unique_ptr members need the full CollisionGroup type to delete it. The
// records are not touched.
CollisionManager::~CollisionManager() = default;

// The records and the last handle are left alone, since scene objects may still hold handles to
// them.
void CollisionManager::ResetStaticState()
{
    ms_fClock = 0.0f;
    ms_fStep = 0.0f;
    ms_iCurrentGroup = 0;
    ms_bDoingBallObstacleGroup = false;
}

void CollisionManager::AddCollisionInfo(int iID, engine::SceneObject* pkObject)
{
    // Given a record again, the object reads its art afresh; the old record would only be lost.
    if (gs_kRecords.erase(GetHandle(pkObject)) > 0)
        QM_REPORT("Adding Coll. Info. on %d more than once\n", iID);
    // The handle is new each time: an object added again with handle 7 when the last one was 12
    // gets 13, and pointers to its old record are no longer valid.
    gs_kRecords[++gs_iLastHandle] = ReadInfo(iID, *pkObject);
    pkObject->GetExtraData().Set(INFO_DATUM, gs_iLastHandle);
}

// The pointer survives the adding and removing of other records, since unordered_map keeps its
// elements in place, but not the removal of this one. The contact callbacks use the result without
// a null test, so whatever is in a group must keep its record.
CollisionInfo* CollisionManager::GetCollisionInfo(const engine::SceneObject* pkObject)
{
    const auto kRecord = gs_kRecords.find(GetHandle(pkObject));
    if (kRecord != gs_kRecords.end())
        return &kRecord->second;
    QM_REPORT("No Coll. Info.\n");
    return nullptr;
}

// Sets only the flag that messages pass on as m_bOtherIntangible; the masks keep their values.
void CollisionManager::MakeIntangible(engine::SceneObject* pkObject)
{
    if (CollisionInfo* pkInfo = GetCollisionInfo(pkObject))
        pkInfo->m_bIntangible = true;
}

void CollisionManager::RemoveCollisionInfo(engine::SceneObject* pkObject)
{
    if (gs_kRecords.erase(GetHandle(pkObject)) > 0)
        pkObject->GetExtraData().Set(INFO_DATUM, NO_HANDLE);
}

size_t CollisionManager::GetRecordCount()
{
    return gs_kRecords.size();
}

void CollisionManager::AddCollider(Character* pkCharacter)
{
    AddCollider(pkCharacter->GetPivotNode(), {pkCharacter, nullptr});
}

void CollisionManager::AddCollider(Ball* pkBall)
{
    AddCollider(pkBall->GetCollisionNode(), {nullptr, pkBall});
}

void CollisionManager::RemoveCollider(Character* pkCharacter)
{
    RemoveCollider(pkCharacter->GetPivotNode());
}

void CollisionManager::RemoveCollider(Ball* pkBall)
{
    RemoveCollider(pkBall->GetCollisionNode());
}

void CollisionManager::AddCollider(engine::SceneObject* pkNode, const Collider& kCollider)
{
    engine::CollisionData* pkData = pkNode ? pkNode->GetCollisionData() : nullptr;
    // A ball whose model has no collision node has nothing to test: it flies through everyone.
    if (!QM_ASSERT_AS(pkData, "pkData != NULL") || !m_kColliders.insert(pkNode).second)
        return;

    // Captured by copy, because the Collider passed in is a temporary of the calling overload and
    // is gone by the time a test runs.
    pkData->onContact = [kCollider](const engine::Contact& kHit)
    { ColliderCollisionsCallback(kCollider, kHit); };
    for (Group& kGroup : m_akCharacterGroups)
        kGroup.pkGroup->AddCollider(pkNode);
    if (kCollider.pkBall)
        m_kBallGroup.pkGroup->AddCollider(pkNode);
}

void CollisionManager::RemoveCollider(engine::SceneObject* pkNode)
{
    if (m_kColliders.erase(pkNode) == 0)
        return;
    m_kBallGroup.pkGroup->RemoveCollider(pkNode);
    for (Group& kGroup : m_akCharacterGroups)
        kGroup.pkGroup->RemoveCollider(pkNode);
}

void CollisionManager::AddCollidee(Obstacle* pkObstacle)
{
    engine::SceneObject* pkNode = pkObstacle->GetCollisionNode();
    engine::CollisionData* pkData = pkNode ? pkNode->GetCollisionData() : nullptr;
    if (!QM_ASSERT_AS(pkData, "pkObsABV != NULL") || m_kCollideeGroups.contains(pkNode))
        return;

    pkData->localVelocity = Vec3(0.0f);
    pkData->onContact = [pkObstacle](const engine::Contact& kHit)
    { ObstacleCollisionsCallback(*pkObstacle, kHit); };
    // Only one character group gets the obstacle, so each update tests just a share of them. If
    // the two smallest counts are 3 and 5, a union of 4 parts goes to the first and makes it 7,
    // and the next obstacle goes to the other. Ties go to the earliest group.
    Group& kLightest = *std::ranges::min_element(m_akCharacterGroups, {}, &Group::iShapeCount);
    kLightest.iShapeCount += CountShapes(*pkData);
    kLightest.pkGroup->AddCollidee(pkNode);
    m_kBallGroup.pkGroup->AddCollidee(pkNode);
    m_kCollideeGroups[pkNode] = &kLightest;
}

void CollisionManager::RemoveCollidee(Obstacle* pkObstacle)
{
    const auto kEntry = m_kCollideeGroups.extract(pkObstacle->GetCollisionNode());
    if (!kEntry)
        return;
    engine::SceneObject* pkNode = kEntry.key();
    // The shapes are counted again, so the collision data must still exist with as many parts as
    // when the obstacle was added, or the group's count drifts.
    kEntry.mapped()->iShapeCount -= CountShapes(*pkNode->GetCollisionData());
    kEntry.mapped()->pkGroup->RemoveCollidee(pkNode);
    m_kBallGroup.pkGroup->RemoveCollidee(pkNode);
}

void CollisionManager::Update(float fClock, float fStep)
{
    ms_fClock = fClock;
    ms_fStep = fStep;
    ms_iCurrentGroup = GetNextGroup();
    // The callbacks run inside FindCollisions and tell the two passes apart by this flag, so it
    // has to change between the two calls.
    ms_bDoingBallObstacleGroup = false;
    m_akCharacterGroups[ms_iCurrentGroup].pkGroup->FindCollisions(TEST_DURATION);
    ms_bDoingBallObstacleGroup = true;
    m_kBallGroup.pkGroup->FindCollisions(TEST_DURATION);
}

void CollisionManager::ColliderCollisionsCallback(const Collider& kCollider, const engine::Contact& kHit)
{
    const CollisionInfo& kOther = *GetCollisionInfo(kHit.other);
    const int iIntersectionID = kOther.m_iID;
    QM_ASSERT(iIntersectionID != -1);

    // The ball meets the obstacles in a test of its own, every frame, and nothing else takes part in that.
    const bool bBallOnObstacle = kCollider.pkBall && UniquePlayerTag::IsObstacle(iIntersectionID);
    // The ball is a collider in the character groups too and can meet the same obstacle there;
    // dropping that hit keeps it from being listed twice.
    if (bBallOnObstacle && !ms_bDoingBallObstacleGroup)
        return;
    if (!bBallOnObstacle)
        QM_ASSERT(ms_bDoingBallObstacleGroup == false);

    const Contact kContact{ms_fClock, kHit.other, kHit.time, kHit.point, kHit.selfNormal, kHit.otherNormal};
    if (Character* pkCharacter = kCollider.pkCharacter)
    {
        // A message needs a hit within this step and a size class in the mask: with mask 3,
        // classes 0 and 1 react and class 2 (value 4) does not. The contact is listed either way,
        // so later hits within TEST_DURATION show up only in the list.
        if ((kOther.m_uiEffectsMask & CollisionInfo::SizeClassBit(pkCharacter->GetSize())) &&
            kHit.time <= ms_fStep)
            PostCharacterCollision(*pkCharacter, kOther, kHit);
        pkCharacter->m_akContactLists[ms_iCurrentGroup].push_back(kContact);
    }
    else
    {
        Ball& kBall = *kCollider.pkBall;
        (ms_bDoingBallObstacleGroup ? kBall.GetObstacleContacts() : kBall.GetContacts(ms_iCurrentGroup))
            .push_back(kContact);
    }
}

void CollisionManager::PostCharacterCollision(Character& kCharacter, const CollisionInfo& kOther,
                                              const engine::Contact& kHit)
{
    if (kOther.m_iID == UniquePlayerTag::BALL || kOther.m_iID == UniquePlayerTag::INVALID)
        return;

    auto pkData = std::make_unique<CollisionMessageData>();
    if (UniquePlayerTag::IsCharacter(kOther.m_iID))
        pkData->m_pkMsgChar = WorldManager::GetInstance()->GetCharacterByPlayerTag(kOther.m_iID);
    else
        pkData->m_pkObstacle = ObstacleManager::GetInstance()->FindObstacle(kOther.m_iID);
    if (!pkData->m_pkMsgChar && !pkData->m_pkObstacle)
    {
        QM_REPORT("Object is neither a character nor an obstacle\n");
        return;
    }
    // The character is not told about a trigger, but the obstacle's own callback still posts the
    // touch to the trigger.
    if (pkData->m_pkObstacle && pkData->m_pkObstacle->GetType() == ObstacleType::Trigger)
        return;

    pkData->m_kOwnNormal = kHit.selfNormal;
    pkData->m_kOwnVelocity = kHit.self->GetWorldVelocity();
    pkData->m_kOtherNormal = kHit.otherNormal;
    pkData->m_kOtherVelocity = kHit.other->GetWorldVelocity();
    pkData->m_kPoint = kHit.point;
    pkData->m_bOtherIntangible = kOther.m_bIntangible;
    MessageDispatcher::PostMessage("Collision", &kCharacter, std::move(pkData));
}

void CollisionManager::ObstacleCollisionsCallback(Obstacle& kObstacle, const engine::Contact& kHit)
{
    // The ball's own pass is ignored, so an obstacle hears of the ball only when the character
    // group that holds it is under test, and not twice in one update.
    if (kHit.time > ms_fStep || ms_bDoingBallObstacleGroup)
        return;
    const int iIntersectionID = GetCollisionInfo(kHit.other)->m_iID;
    if (!QM_ASSERT(iIntersectionID != -1) || UniquePlayerTag::IsPickup(iIntersectionID))
        return;
    QM_ASSERT(!UniquePlayerTag::IsObstacle(iIntersectionID));

    auto pkData = std::make_unique<CollisionMessageData>();
    // For the ball m_pkMsgChar stays unset, so the receiver has to expect a message without a
    // character.
    if (UniquePlayerTag::IsCharacter(iIntersectionID))
        pkData->m_pkMsgChar = WorldManager::GetInstance()->GetCharacterByPlayerTag(iIntersectionID);
    MessageDispatcher::PostMessage("Collision", &kObstacle, std::move(pkData));
}
