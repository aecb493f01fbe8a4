// Team-mates who run together form a flock: a ring with a leader, around whom the others pick places.
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "match/TeamManager.h"

#include <algorithm>

namespace
{
void InsertAfter(Character& kLeader, Character& kNewcomer)
{
    kNewcomer.m_kFlock.pkNext = std::exchange(kLeader.m_kFlock.pkNext, &kNewcomer);
    kNewcomer.m_kFlock.bLeader = false;
}

/// Puts the two into one flock.
void Join(Character& kFirst, Character& kSecond)
{
    Character* pkFirstLeader = kFirst.GetFlockLeader();
    Character* pkSecondLeader = kSecond.GetFlockLeader();
    if (pkFirstLeader && pkSecondLeader)
    {
        if (pkFirstLeader != pkSecondLeader)
            pkFirstLeader->MergeFlock(*pkSecondLeader);
    }
    else if (pkSecondLeader)
    {
        InsertAfter(*pkSecondLeader, kFirst);
    }
    else
    {
        if (!pkFirstLeader)
        {
            kFirst.m_kFlock.pkNext = pkFirstLeader = &kFirst;
            kFirst.m_kFlock.bLeader = true;
        }
        InsertAfter(*pkFirstLeader, kSecond);
    }
}

/// The members of a ring of flock links or of requests, from the first on.
std::vector<Character*> CollectRing(Character* pkFirst, Character* FlockState::*pkLink)
{
    std::vector<Character*> kRing;
    for (Character* pkMember = pkFirst; pkMember && std::ranges::find(kRing, pkMember) == kRing.end();
         pkMember = pkMember->m_kFlock.*pkLink)
        kRing.push_back(pkMember);
    return kRing;
}

/// Relinks the ring from the member farthest from its goal to the nearest, who leads.
void OrderFlock(std::vector<Character*>& kRing)
{
    std::ranges::stable_sort(
        kRing, std::greater(),
        [](const Character* pkMember)
        { return engine::DistanceSquared(pkMember->GetPosition(), pkMember->GetSteeringGoal()); });
    for (size_t i = 0; i < kRing.size(); ++i)
    {
        FlockState& kFlock = kRing[i]->m_kFlock;
        kFlock.pkNext = kRing[(i + 1) % kRing.size()];
        kFlock.bLeader = kRing[i] == kRing.back();
        kFlock.bVisited = true;
    }
}
} // namespace

bool TeamManager::CheckFlocks() const
{
    return std::ranges::all_of(GetLineup(), [](const Character* pkPlayer)
                               { return !pkPlayer->m_kFlock.pkNext || pkPlayer->CheckFlockIntegrity(); });
}

void TeamManager::SortPreCollisions(float fTime)
{
    const Lineup kLineup = GetLineup();
    CheckFlocks();
    for (Character* pkPlayer : kLineup)
        MergeFlockRequests(*pkPlayer);
    for (Character* pkPlayer : kLineup)
    {
        FlockState& kFlock = pkPlayer->m_kFlock;
        kFlock.pkRequest = nullptr;
        kFlock.bVisited = false;
        std::ranges::replace(kFlock.aeSlots, FlockSlot::Taken, FlockSlot::Free);
    }

    for (Character* pkPlayer : kLineup)
    {
        if (!pkPlayer->m_kFlock.pkNext || pkPlayer->m_kFlock.bVisited)
            continue;
        std::vector<Character*> kRing = CollectRing(pkPlayer, &FlockState::pkNext);
        OrderFlock(kRing);
        CheckFlocks();

        // The follower nearest to the front picks his place first.
        for (auto kIt = kRing.rbegin() + 1; kIt != kRing.rend(); ++kIt)
        {
            if (std::ranges::find(kLineup, *kIt) == kLineup.end())
                QM_REPORT("Can't find a character while processing char-char flocking.\n");
            else
                (*kIt)->FlockWithCharacter(fTime);
        }
    }
}

void TeamManager::MergeFlockRequests(Character& kCharacter) const
{
    if (!kCharacter.m_kFlock.pkRequest)
        kCharacter.CheckFlockDistance();
    for (Character* pkOther : CollectRing(kCharacter.m_kFlock.pkRequest, &FlockState::pkRequest))
    {
        if (pkOther != &kCharacter)
            Join(kCharacter, *pkOther);
    }
    CheckFlocks();
}
