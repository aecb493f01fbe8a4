// Rings of team-mates that run together, each follower in a slot beside or behind another member.
#include "characters/Character.h"

#include "behaviors/BehaviorMath.h"
#include "core/framework/QmDebugSystem.h"

namespace
{
// Links team-mates into a ring through pkNext, with one of them flagged as leader; a null pkNext
// means no flock. MergeFlock and LeaveFlock relink the ring, and CheckFlockDistance takes
// stragglers out of it. FlockWithCharacter steers a follower toward the nearest free slot of the
// members between it and the leader, then marks that slot as taken, so the order in which
// followers call it decides who gets which place.
constexpr int MAX_FLOCK_SIZE = 7;
constexpr float LEAVE_DISTANCE = 330.0f;
constexpr float MAX_SLOT_DISTANCE = 100000.0f;

/// In the anchor's frame: ahead on its right, ahead on its left, behind it.
constexpr std::array<Vec3, FlockState::NUM_SLOTS> SLOT_OFFSETS{
    Vec3(-90.0f, 0.0f, 180.0f), Vec3(90.0f, 0.0f, 180.0f), Vec3(0.0f, 0.0f, -120.0f)};

Vec3 ToWorld(const Character& kAnchor, const Vec3& kOffset)
{
    return kAnchor.GetPosition() + kAnchor.GetRotation() * kOffset;
}

/// The flanking slots are judged by the point abreast of the anchor.
Vec3 GetSlotProbe(const Character& kAnchor, int iSlot)
{
    const Vec3& kOffset = SLOT_OFFSETS[iSlot];
    return ToWorld(kAnchor, iSlot == FlockState::SLOT_BEHIND ? kOffset : Vec3(kOffset.x, 0.0f, 0.0f));
}
} // namespace

// Needs a ring, as a null link would be followed. False comes back only for a member linked to
// itself; the other faults are reported and still give true.
bool Character::CheckFlockIntegrity() const
{
    if (m_kFlock.pkNext == this)
    {
        QM_REPORT("Flock with only one member.\n");
        return false;
    }

    int iMembers = 0;
    int iLeaders = 0;
    const Character* pkMember = this;
    do
    {
        // Ends a walk that cannot return to its start because the chain closes on a later member.
        // A ring of 7 is back at its start before the count reaches 8.
        if (++iMembers > MAX_FLOCK_SIZE)
        {
            QM_REPORT("Flock incorrectly loop-linked.\n");
            break;
        }
        if (pkMember->m_kFlock.bLeader && ++iLeaders > 1)
            QM_REPORT("Flock has multiple leaders.\n");
        pkMember = pkMember->m_kFlock.pkNext;
    } while (pkMember != this);

    if (iLeaders == 0)
        QM_REPORT("Flock has no leader.\n");
    return true;
}

Character* Character::GetFlockLeader()
{
    Character* pkMember = this;
    // A character without a flock gets null even if its leader flag is set, since the link is
    // tested first.
    for (int i = 0; i < MAX_FLOCK_SIZE && pkMember->m_kFlock.pkNext; ++i)
    {
        if (pkMember->m_kFlock.bLeader)
            return pkMember;
        pkMember = pkMember->m_kFlock.pkNext;
    }
    return nullptr;
}

// Moves the members one by one to the place right after kOther, whose ring stays closed at each
// step. Merging A-B into X-Y gives X-A-Y, then X-B-A-Y. The moved members lose the leader flag, so
// the leader of kOther's ring remains. The two must come from different rings.
void Character::MergeFlock(Character& kOther)
{
    CheckFlockIntegrity();
    kOther.CheckFlockIntegrity();

    Character* pkMember = this;
    do
    {
        Character* pkFollowing = pkMember->m_kFlock.pkNext;
        pkMember->m_kFlock.pkNext = std::exchange(kOther.m_kFlock.pkNext, pkMember);
        pkMember->m_kFlock.bLeader = false;
        kOther.CheckFlockIntegrity();
        pkMember = pkFollowing;
    } while (pkMember != this);
}

// The caller must be in a ring. The leader stays and gets null; others get the member that stood
// before them. When B leaves the ring A-B, A is left linked to itself, so its link and leader flag
// are cleared and the flock is gone.
Character* Character::LeaveFlock()
{
    if (m_kFlock.bLeader)
        return nullptr;

    Character* pkBefore = m_kFlock.pkNext;
    while (pkBefore->m_kFlock.pkNext != this)
        pkBefore = pkBefore->m_kFlock.pkNext;
    pkBefore->m_kFlock.pkNext = std::exchange(m_kFlock.pkNext, nullptr);
    if (pkBefore->m_kFlock.pkNext == pkBefore)
    {
        pkBefore->m_kFlock.pkNext = nullptr;
        pkBefore->m_kFlock.bLeader = false;
    }
    return pkBefore;
}

void Character::CheckFlockDistance()
{
    // Measures to the next member of the ring, not to the leader, and includes height.
    if (m_kFlock.pkNext && glm::distance(GetPosition(), m_kFlock.pkNext->GetPosition()) > LEAVE_DISTANCE)
        LeaveFlock();
}

void Character::FlockWithCharacter(float fTime)
{
    const Character* pkLeader = GetFlockLeader();
    if (!pkLeader)
        return;

    Character* pkBestMember = nullptr;
    int iBestSlot = 0;
    float fBestDistance = MAX_SLOT_DISTANCE;
    // A follower looks from its next member up to and including the leader. In the ring A-B-C led
    // by A, B may choose C or A, but C only A, so no two members can steer by each other.
    Character* pkMember = m_kFlock.pkNext;
    do
    {
        for (int iSlot = 0; iSlot < FlockState::NUM_SLOTS; ++iSlot)
        {
            const FlockSlot eState = pkMember->m_kFlock.aeSlots[iSlot];
            if (eState == FlockSlot::Taken && m_kFlock.pkNext == pkLeader)
                QM_REPORT("Character flocking directly to leader sees a position already taken.\n");

            const float fDistance = Util_DistanceXZ(GetPosition(), GetSlotProbe(*pkMember, iSlot));
            // The slot behind is accepted only while nothing has been found. A nearer flank still
            // displaces it later: behind at 50 loses to a flank at 40, but not to one at 60.
            if (eState == FlockSlot::Free && fDistance < fBestDistance &&
                (!pkBestMember || iSlot != FlockState::SLOT_BEHIND))
            {
                pkBestMember = pkMember;
                iBestSlot = iSlot;
                fBestDistance = fDistance;
            }
        }
        pkMember = pkMember->m_kFlock.pkNext;
    } while (pkMember != pkLeader->m_kFlock.pkNext);

    if (!pkBestMember)
    {
        QM_REPORT("Flocking character failed to find a flock position.\n");
        return;
    }

    const bool bNewChoice = pkBestMember != m_kFlock.pkChosenMember || iBestSlot != m_kFlock.iChosenSlot;
    if (bNewChoice && fTime - m_kFlock.fChosenTime >= 0.0f)
    {
        m_kFlock.pkChosenMember = pkBestMember;
        m_kFlock.iChosenSlot = iBestSlot;
        m_kFlock.fChosenTime = fTime;
    }
    m_kAvoid.kSteeringPoint = ToWorld(*m_kFlock.pkChosenMember, SLOT_OFFSETS[m_kFlock.iChosenSlot]);
    // The rotation of a tilted anchor would raise or sink the point, so the height comes from the
    // member itself.
    m_kAvoid.kSteeringPoint.y = pkBestMember->GetPosition().y;
    pkBestMember->m_kFlock.aeSlots[iBestSlot] = FlockSlot::Taken;
}
