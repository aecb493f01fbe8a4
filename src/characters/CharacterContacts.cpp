// The contacts that the collision test found: those ahead, to steer around, and those due now, to bounce off.
#include "characters/Character.h"

#include "Obstacle/ObstacleManager.h"
#include "characters/CharacterTuning.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionManager.h"
#include "world/collision/CollisionMessageData.h"

namespace
{
/// A contact steeper than this is a floor or a ceiling.
constexpr float FLOOR_COSINE = 0.866f;
// Summed normals shorter than this count as having cancelled each other out.
constexpr float MIN_NORMAL_LENGTH = 0.0001f;
// Taking away the normal part of the direction once would give a pure slide, and twice a mirror
// bounce; 1.5 lies halfway between.
constexpr float BOUNCE_FACTOR = 1.5f;

// Each of two characters must exceed this share of the other's speed. Speeds of 10 and 8 pass,
// since 8 is above 7.5, while 10 and 7 do not.
constexpr float FLOCK_SPEED_RATIO = 0.75f;
constexpr float FLOCK_DISTANCE = 300.0f;

/// A contact with something tangible that the character does not ignore.
struct Touch
{
    // Both references point into data owned elsewhere, so a touch is meant to be used within the
    // visit and not stored.
    const Contact& kContact;
    const CollisionInfo& kInfo;
    // Counted from now; it turns negative once the predicted moment of impact has passed.
    float fTimeLeft;
    bool bFresh; ///< From the latest test.
};

template <class Visitor>
void ForEachTouch(const Character& kCharacter, float fTime, Visitor Visit)
{
    for (int iGroup = 0; iGroup < NUM_COLLISION_GROUPS; ++iGroup)
    {
        for (const Contact& kContact : kCharacter.m_akContactLists[iGroup])
        {
            // Looked up on every walk, because the other party's masks and presence may have
            // changed since the contact was recorded.
            const CollisionInfo* pkInfo = CollisionManager::GetCollisionInfo(kContact.m_pkOther);
            // A contact with something that has left the collision world since the test is no contact.
            if (!pkInfo || pkInfo->m_bIntangible || pkInfo->m_iID < 0 ||
                kCharacter.m_kCollisionIgnoreIDs.Contains(pkInfo->m_iID))
                continue;
            // The time of impact counts from the test, so the age of the test is taken off: an
            // impact 0.5 after a test at 10.0 is 0.3 away at 10.2. A negative test time gives
            // FLT_MAX, which Soonest does not accept and ProcessCollisions does not treat as due.
            const float fTimeLeft = kContact.m_fTestTime < 0.0f
                                        ? FLT_MAX
                                        : kContact.m_fTimeOfImpact - (fTime - kContact.m_fTestTime);
            Visit(Touch{kContact, *pkInfo, fTimeLeft, iGroup == CollisionManager::GetCurrentGroup()});
        }
    }
}

/// Pickups are walked through.
bool IsSolidCharacter(int iID)
{
    return UniquePlayerTag::IsPlayer(iID) || UniquePlayerTag::IsNPC(iID);
}

/// Keeps the value that comes soonest.
template <class T>
struct Soonest
{
    void Offer(float fWhen, const T& kOffered)
    {
        // Of equal times the first offer stays. As fTime begins at FLT_MAX, kValue keeps its empty
        // initial value when nothing with a real time is offered, and callers read that as nothing
        // found.
        if (fWhen >= fTime)
            return;
        fTime = fWhen;
        kValue = kOffered;
    }

    T kValue{};
    float fTime = FLT_MAX;
};

bool IsSteeredByComputer(const Character& kCharacter)
{
    return !kCharacter.IsUserControlled() || kCharacter.m_kControl.bAutopilot;
}

bool RunTogether(const Character& kA, const Character& kB)
{
    // The speed tests are strict, so two characters standing still do not count as running
    // together.
    return Character::IsSameTeamID(kA.GetUniqueID(), kB.GetUniqueID()) &&
           kA.m_kMotion.fSpeed > FLOCK_SPEED_RATIO * kB.m_kMotion.fSpeed &&
           kB.m_kMotion.fSpeed > FLOCK_SPEED_RATIO * kA.m_kMotion.fSpeed && IsSteeredByComputer(kA) &&
           IsSteeredByComputer(kB);
}

bool MayFlock(const Character& kCharacter)
{
    return !kCharacter.IsReceiverAtSnap() && !kCharacter.IsBallCarrier() && !kCharacter.IsArfTreatActive();
}

float GetSlideThreshold(const CollResponseTuning& kResponse, SpeedClass eClass)
{
    const float afByClass[] = {kResponse.fMinBounceAngleSprint, kResponse.fMinSlideAngleWalk,
                               kResponse.fMinSlideAngleRun, kResponse.fMinSlideAngleSprint};
    return afByClass[eClass];
}
} // namespace

float Character::GetBounceThreshold(const CollResponseTuning& kResponse) const
{
    const float afByClass[] = {kResponse.fImpactPerc, kResponse.fMinBounceAngleWalk,
                               kResponse.fMinBounceAngleRun, kResponse.fMinBounceAngleSprint};
    return afByClass[GetSpeedClass(m_fCurrentSpeed)];
}

void Character::ClearContactList(int iGroup)
{
    for (int i = 0; i < NUM_COLLISION_GROUPS; ++i)
    {
        // One group is cleared, or all of them when ALL_CONTACT_LISTS is passed.
        if (iGroup == ALL_CONTACT_LISTS || iGroup == i)
            m_akContactLists[i].clear();
    }
}

void Character::ClearCollisionSlots(int iID)
{
    // A negative id stands for all ids and empties the whole ignore list.
    if (iID < 0)
        m_kCollisionIgnoreIDs.Clear();
    else
        m_kCollisionIgnoreIDs.RemoveID(iID);
}

void Character::ScanContacts(float fTime)
{
    if (m_bScriptMode || !UniquePlayerTag::IsPlayer(m_iUniqueID))
        return;

    Soonest<std::pair<Obstacle*, Vec3>> kObstacle;
    Soonest<Character*> kCharacter;
    ForEachTouch(*this, fTime,
                 [&](const Touch& kTouch)
                 {
                     const int iID = kTouch.kInfo.m_iID;
                     // The mask has one bit for each size class, so the same thing may block the
                     // path of a large character and not that of a small one.
                     if (!(kTouch.kInfo.m_uiAIBlockMask & CollisionInfo::SizeClassBit(GetSize())))
                         return;
                     // Obstacles count from any group, however old the test, with the time
                     // corrected for its age. Characters move, so only the latest test is believed
                     // for them.
                     if (Obstacle* pkObstacle = ObstacleManager::GetInstance()->FindObstacle(iID))
                         kObstacle.Offer(kTouch.fTimeLeft, {pkObstacle, kTouch.kContact.m_kPoint});
                     else if (IsSolidCharacter(iID) && kTouch.bFresh)
                         kCharacter.Offer(kTouch.fTimeLeft,
                                          WorldManager::GetInstance()->GetCharacterByPlayerTag(iID));
                 });

    // Written only when an obstacle was found; otherwise the scan leaves m_kAvoid as it was.
    if (kObstacle.kValue.first)
        std::tie(m_kAvoid.pkObstacle, m_kAvoid.kObstacleContact) = kObstacle.kValue;
    if (kCharacter.kValue)
        ReactToApproach(*kCharacter.kValue);
}

// A team-mate at the same pace is flocked with; anybody else who is not being chased is avoided.
void Character::ReactToApproach(Character& kOther)
{
    if (!RunTogether(*this, kOther))
    {
        // The ball carrier, the own target and the chosen block are meant to be reached, so they
        // are not avoided. With a power treat active nobody is.
        if (!kOther.IsBallCarrier() && &kOther != m_pkTarget && &kOther != m_pkBlockChoice &&
            !IsPowerTreatActive())
            m_kAvoid.pkCharacter = &kOther;
        return;
    }

    if (!m_kFlock.pkRequest && engine::Distance(GetPosition(), kOther.GetPosition()) < FLOCK_DISTANCE &&
        MayFlock(*this) && MayFlock(kOther))
    {
        // Joins an existing chain instead of breaking it. If B already requests C when A meets B,
        // A takes over C and B now requests A; if B has no request, A and B request each other.
        m_kFlock.pkRequest = kOther.m_kFlock.pkRequest ? kOther.m_kFlock.pkRequest : &kOther;
        kOther.m_kFlock.pkRequest = this;
    }
}

Character::ContactResult Character::ProcessCollisions(float fTime, float fDeltaTime)
{
    const uint32_t uiSizeBit = CollisionInfo::SizeClassBit(GetSize());
    Soonest<Vec3> kObstacleNormal;
    Soonest<Vec3> kCharacterNormal;
    Vec3 kSum(0.0f);
    int iCount = 0;
    bool bBlocking = false;

    const auto Resolve = [&](const Touch& kTouch)
    {
        const int iID = kTouch.kInfo.m_iID;
        const bool bObstacle = UniquePlayerTag::IsObstacle(iID);
        const bool bBlocks = kTouch.kInfo.m_uiPhysBlockMask & uiSizeBit;
        // A contact that has effects but does not block is still felt: it counts towards the
        // normals, yet it cannot stop the character.
        const bool bFelt = bBlocks || (kTouch.kInfo.m_uiEffectsMask & uiSizeBit);
        // Only impacts due within this frame go further; one with 0.05 left waits when the frame
        // lasts 0.03.
        if (!bFelt || kTouch.fTimeLeft > fDeltaTime ||
            !(bObstacle || (IsSolidCharacter(iID) && kTouch.bFresh)))
            return;

        // Only contacts from earlier tests need the message from here, because for the obstacle
        // tested in this frame the collision manager tells of it.
        if (bBlocks && bObstacle && !kTouch.bFresh)
            RunIntoObstacle(kTouch.kContact, iID);
        else if (bBlocks && !bObstacle)
            RunIntoCharacter(iID);

        const Vec3& kSurface = kTouch.kContact.m_kOtherNormal;
        // The response works in the horizontal plane. A normal within about 30 degrees of the
        // vertical has little left after flattening, so the contact is treated as if it came from
        // straight ahead.
        const Vec3 kNormal = std::abs(kSurface.y) > FLOOR_COSINE
                                 ? -GetForward()
                                 : engine::Normalize(engine::Flatten(kSurface));
        (bObstacle ? kObstacleNormal : kCharacterNormal).Offer(kTouch.fTimeLeft, kNormal);
        kSum += kNormal;
        ++iCount;
        // Overwritten by each contact, which does no harm, as the value is read only when there
        // was exactly one.
        bBlocking = bBlocks;
    };
    ForEachTouch(*this, fTime, Resolve);

    ContactResult kResult{iCount > 1, kObstacleNormal.kValue, kCharacterNormal.kValue, kSum};
    // A single contact is judged by its angle, and a normal other than zero in the obstacle slot
    // tells which tuning applies. Several contacts always count as a collision. When their normals
    // cancel, as between two facing walls, straight back is used in place of a direction that
    // means nothing.
    if (iCount == 1)
        kResult.bCollided = RespondToContact(kSum, kResult.kObstacleNormal != engine::ZERO, bBlocking);
    else if (iCount > 1 && engine::Unitize(kResult.kSummedNormal) < MIN_NORMAL_LENGTH)
        kResult.kSummedNormal = -GetForward();
    return kResult;
}

// The collision manager tells of an obstacle only in the frame in which it tests that one.
void Character::RunIntoObstacle(const Contact& kContact, int iID)
{
    Obstacle* pkObstacle = ObstacleManager::GetInstance()->FindObstacle(iID);
    // An id in the obstacles' range that no obstacle of the field bears has no record for the message.
    if (!pkObstacle || pkObstacle->GetType() == ObstacleType::Trigger)
        return;

    auto pkData = std::make_unique<CollisionMessageData>();
    pkData->m_pkObstacle = pkObstacle;
    pkData->m_kOwnNormal = kContact.m_kOwnNormal;
    pkData->m_kOwnVelocity = m_kMotion.kVelocity;
    pkData->m_kOtherNormal = kContact.m_kOtherNormal;
    pkData->m_kPoint = kContact.m_kPoint;
    // Goes to the character's own inbox, where CheckMsgTriggeredBehs can match it by name.
    PostToSelf("Collision", std::move(pkData));
}

void Character::RunIntoCharacter(int iID)
{
    const Character* pkOther = WorldManager::GetInstance()->GetCharacterByPlayerTag(iID);
    // Only an opponent with an active power treat blocks here, and only a character that has none
    // itself. This sets bBlocked alone; bStopped is left to RespondToContact.
    if (!IsSameTeamID(m_iUniqueID, iID) && pkOther->IsPowerTreatActive() && !IsPowerTreatActive() &&
        !IsSpecialTerrainKind(m_eTerrainKind))
        m_kHit.bBlocked = true;
}

// By the angle of the hit: slides along, bounces off, or stops dead. True when the step is deflected.
bool Character::RespondToContact(const Vec3& kNormal, bool bObstacle, bool bBlocking)
{
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const CollResponseTuning& kResponse = bObstacle ? kTuning.kObstacleResponse : kTuning.kCharacterResponse;
    const Vec3 kDirection = engine::Normalize(m_kMotion.kVelocity);
    // The normal points against the motion, so -1 is head on, 0 runs along the surface and
    // anything positive leads away.
    const float fCosine = engine::Dot(kDirection, kNormal);

    // The thresholds are compared with that cosine. With a slide limit of -0.2 and a bounce limit
    // of -0.8, a cosine of -0.1 slides, -0.6 bounces and -0.9 stops. A facing that is already
    // forced is left to finish, so one bounce does not override another.
    if (IsFacingForced() || fCosine > GetSlideThreshold(kResponse, GetSpeedClass(m_fCurrentSpeed)))
        return true;
    if (fCosine > GetBounceThreshold(kResponse))
    {
        // With direction (0.8, 0, -0.6) and normal (0, 0, 1) the cosine is -0.6, and the result
        // before normalizing is (0.8, 0, 0.3).
        ForceFacing(engine::Normalize(kDirection - BOUNCE_FACTOR * fCosine * kNormal), UNTIL_TURNED);
        return true;
    }
    // Too steep to bounce. A blocking contact stops the character, while one that only has effects
    // is reported as no collision and lets it run on.
    if (bBlocking)
        m_kHit.bBlocked = m_kHit.bStopped = true;
    return bBlocking;
}
