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
/// Answers whether the rings changed.
bool Join(Character& kFirst, Character& kSecond)
{
    Character* pkFirstLeader = kFirst.GetFlockLeader();
    Character* pkSecondLeader = kSecond.GetFlockLeader();
    if (pkFirstLeader && pkSecondLeader)
    {
        if (pkFirstLeader == pkSecondLeader)
            return false;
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
    return true;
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

float GetDistanceToGoal(const Character& kMember)
{
    return engine::DistanceSquared(kMember.GetPosition(), kMember.GetSteeringGoal());
}

Character* FindPredecessor(Character& kMember)
{
    Character* pkBefore = &kMember;
    while (pkBefore->m_kFlock.pkNext && pkBefore->m_kFlock.pkNext != &kMember)
        pkBefore = pkBefore->m_kFlock.pkNext;
    return pkBefore;
}

/// Relinks the ring, choice by choice, from the member farthest from its goal to the nearest, who leads. Each
/// choice looks round the ring from the member after the previous one; of two as far, the first seen is
/// taken. Returns the leader.
Character* OrderFlock(Character& kFirst, size_t uiSize)
{
    Character* pkFrom = &kFirst;
    Character* pkPrevious = nullptr;
    while (pkFrom && !pkFrom->m_kFlock.bVisited)
    {
        Character* pkFarthest = pkFrom;
        Character* pkMember = pkFrom->m_kFlock.pkNext;
        for (size_t i = 1; i < uiSize && pkMember && pkMember != pkFrom;
             ++i, pkMember = pkMember->m_kFlock.pkNext)
        {
            if (!pkMember->m_kFlock.bVisited && GetDistanceToGoal(*pkMember) > GetDistanceToGoal(*pkFarthest))
                pkFarthest = pkMember;
        }

        if (!pkPrevious)
        {
            for (Character* pkOld : CollectRing(pkFrom, &FlockState::pkNext))
                pkOld->m_kFlock.bLeader = false;
        }
        else
        {
            pkPrevious->m_kFlock.bLeader = false;
            if (uiSize > 2)
            {
                FindPredecessor(*pkFarthest)->m_kFlock.pkNext = pkFarthest->m_kFlock.pkNext;
                pkFarthest->m_kFlock.pkNext = std::exchange(pkPrevious->m_kFlock.pkNext, pkFarthest);
            }
        }
        pkFarthest->m_kFlock.bLeader = true;
        pkFarthest->m_kFlock.bVisited = true;
        pkPrevious = pkFarthest;
        pkFrom = pkFarthest->m_kFlock.pkNext;
    }
    return pkPrevious;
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
        Character* pkLeader = OrderFlock(*pkPlayer, CollectRing(pkPlayer, &FlockState::pkNext).size());
        CheckFlocks();
        const std::vector<Character*> kRing = CollectRing(pkLeader->m_kFlock.pkNext, &FlockState::pkNext);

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
    {
        kCharacter.CheckFlockDistance();
        CheckFlocks();
        return;
    }
    for (Character* pkOther : CollectRing(kCharacter.m_kFlock.pkRequest, &FlockState::pkRequest))
    {
        if (pkOther != &kCharacter && Join(kCharacter, *pkOther))
            CheckFlocks();
    }
}
