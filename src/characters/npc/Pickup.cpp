/*
 * Places the boxes of a season match and hands over what they hold. CreateAll shuffles the
 * waypoints, picks the contents for the match and pairs the two lists by index until the shorter
 * one ends. Items come before plain boxes, and region 0 before the others, so plain boxes are the
 * first to go without a spot. On the field a box waits for a collision, books its contents to the
 * finder's team and stays in the world until an ItemGone message.
 */
#include "characters/npc/Pickup.h"

#include "characters/npc/NPCManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "match/GameStateManager.h"
#include "match/ScoreManager.h"
#include "match/ScriptManager.h"
#include "match/TeamManager.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionMessageData.h"
#include "world/collision/UniquePlayerTag.h"

#include <algorithm>

namespace
{
constexpr int NUM_SPAWN_REGIONS = 3;
constexpr int SHUFFLE_RANGE = 1000;
constexpr float SHADOW_SIZE = 100.0f;
constexpr int DOLLAR_STEP = 5;

bool IsRealItem(const PickupData::Item& kItem)
{
    // An item of a kind that the data misspelt names no slot of the owned masks, which it would read past.
    return kItem.m_uiMask != 0 && kItem.m_iType >= 0 && kItem.m_iType < PickupData::UNKNOWN_ITEM_TYPE;
}

bool IsOwned(const PickupData::Item& kItem, const UI_OutputData::TeamData& kOwner)
{
    // Needs an item that passed IsRealItem, as the type indexes the arrays. Dog types follow the
    // others, so a negative slot means a type below them. One shared bit is enough to count as
    // owned.
    const int iDogSlot = kItem.m_iType - PickupData::FIRST_DOG_ITEM_TYPE;
    return kItem.m_uiMask &
           (iDogSlot < 0 ? kOwner.m_auiOwnedQBItems[kItem.m_iType] : kOwner.m_auiOwnedDogItems[iDogSlot]);
}

/// An empty item when the user has them all.
PickupData::Item FindUnownedItem(const PickupData& kData, const UI_OutputData::TeamData& kOwner,
                                 unsigned uiExcludedMask)
{
    for (const PickupData::Level& kLevel : kData.m_akLevels)
    {
        for (const PickupData::Item& kItem : {kLevel.m_kTopTier, kLevel.m_kLowerTier})
        {
            if (IsRealItem(kItem) && kItem.m_uiMask != uiExcludedMask && !IsOwned(kItem, kOwner))
                return kItem;
        }
    }
    return {};
}

/// The waypoints of region 0 in random order, then those of regions 1 and 2.
std::vector<const WayPoint*> ShuffleSpots(const Dominion& kDominion)
{
    std::multimap<int, const WayPoint*> kByKey;
    for (int iRegion = 0; iRegion < NUM_SPAWN_REGIONS; ++iRegion)
    {
        const Region* pkRegion = kDominion.GetRegion(iRegion);
        if (!pkRegion)
            continue;
        // At most 1000 is added to a region's base, so a key of region 0 and one of region 1 can
        // both be 1000. A multimap keeps equal keys in order of insertion, so region 0 still comes
        // first and no waypoint is lost.
        for (const auto& [iID, pkWayPoint] : pkRegion->m_kWayPoints)
            kByKey.emplace(iRegion * SHUFFLE_RANGE + engine::Random() % (SHUFFLE_RANGE + 1),
                           pkWayPoint.get());
    }

    std::vector<const WayPoint*> kSpots;
    for (const auto& [iKey, pkWayPoint] : kByKey)
        kSpots.push_back(pkWayPoint);
    return kSpots;
}

const UI_OutputData::TeamData& GetUserTeamData()
{
    const auto& akTeams = UI_OutputData::GetInstance().m_akTeams;
    // The away team is also the answer when neither side has a first controller.
    return akTeams[akTeams[SIDE_HOME].m_aiControllers[0] != NO_CONTROLLER ? SIDE_HOME : SIDE_AWAY];
}
} // namespace

std::vector<Pickup::Contents> Pickup::ChooseContents(const PickupData& kData, const PickupData::Level& kLevel,
                                                     const UI_OutputData::TeamData& kOwner, bool bSubstitute)
{
    std::vector<Contents> kContents;
    int iPlainBoxes = kLevel.m_iNumItemBoxes;
    unsigned uiTopMask = 0;
    for (PickupData::Item kItem : {kLevel.m_kTopTier, kLevel.m_kLowerTier})
    {
        // Nothing real is excluded on the first pass, since a real item's mask is never 0. On the
        // second the top item is, so a substitute for the lower tier does not repeat it.
        if (bSubstitute && IsRealItem(kItem) && IsOwned(kItem, kOwner))
            kItem = FindUnownedItem(kData, kOwner, uiTopMask);
        uiTopMask = kItem.m_uiMask;
        if (!IsRealItem(kItem))
            continue;
        // Without substitutes, a level of 2 item boxes with one item owned and one not gives 3
        // plain boxes and one item. A tier that found no substitute was skipped above and adds no
        // box.
        if (IsOwned(kItem, kOwner))
            ++iPlainBoxes;
        else
            kContents.emplace_back(kItem);
    }

    for (int i = 0; i < iPlainBoxes && !kLevel.m_kBoxIDs.empty(); ++i)
    {
        // The ids repeat when boxes outnumber them: 5 boxes and 3 ids use the positions 0, 1, 2,
        // 0, 1.
        const size_t uiBox = kLevel.m_kBoxIDs[i % kLevel.m_kBoxIDs.size()];
        // A box id that names no box in the data would be read past the end of the boxes: no box for it.
        if (uiBox < kData.m_kBoxes.size())
            kContents.emplace_back(kData.m_kBoxes[uiBox]);
    }
    return kContents;
}

void Pickup::CreateAll(NPCManager& kManager, SceneObjectSpan kPlacement)
{
    // The spots point into this layout, so it must outlive them. Each box gets a dominion of its
    // own, built from the same objects, and keeps just the ids of its spot.
    const Dominion kLayout(kPlacement);
    const std::vector<const WayPoint*> kSpots = ShuffleSpots(kLayout);

    const UI_OutputData& kSettings = UI_OutputData::GetInstance();
    const PickupData& kData = TuningData::GetInstance()->m_kGeneral.m_kPickupData;
    // The match number comes from the stored profile; one outside the season would read past the levels.
    const int iLevel = std::clamp(kSettings.m_iSeasonGameNumber, 1, NUM_SEASON_GAMES) - 1;
    const std::vector<Contents> kContents =
        ChooseContents(kData, kData.m_akLevels[iLevel], GetUserTeamData(), kSettings.m_bSeasonCompleted);

    for (size_t i = 0; i < std::min(kSpots.size(), kContents.size()); ++i)
    {
        const Ref<Pickup> spBox = MakeRef<Pickup>(*kSpots[i], kContents[i]);
        // A box whose character could not be built would have no body on the field.
        if (spBox->InitializeAs(std::make_unique<Dominion>(kPlacement), kPlacement.front(), "Box_Accessories",
                                UniquePlayerTag::FIRST_PICKUP + static_cast<int>(i)))
            kManager.Add(spBox);
    }
}

int Pickup::RollDollars(const PickupData::Box& kBox)
{
    // Counting in steps of five makes each sum a multiple of it: 7 to 23 becomes 1 to 4, thus 5 to
    // 20 dollars. With 0 to 10 a roll of 0 is raised to 1, so 0 and 1 both pay 5.
    const int iLeast = kBox.m_iDoggieDollarsMin / DOLLAR_STEP;
    const int iMost = kBox.m_iDoggieDollarsMax / DOLLAR_STEP;
    if (kBox.m_iDoggieDollarsMax <= 0)
        return 0;
    // A box whose minimum lies above its maximum has no range to roll in: it gives its maximum.
    const int iRolled = iLeast + engine::Random() % std::max(iMost - iLeast + 1, 1);
    // Below five dollars the maximum rounds down to none, and so does the box.
    return std::min(std::max(iRolled, 1), iMost) * DOLLAR_STEP;
}

Pickup::Pickup(const WayPoint& kSpot, const Contents& kContents)
    : m_iRegionID(kSpot.pkRegion->m_iID), m_iWayPointID(kSpot.iID), m_kContents(kContents)
{
    m_spShadow = WorldManager::GetInstance()->GetShadowManager()->CreateShadow(SHADOW_SIZE, false);
}

void Pickup::Spawn()
{
    // The base puts the box on the dominion's spawn waypoint and sets up its behaviours; the
    // placement below then moves it to its own spot, and the walk that the second helper call
    // returns is dropped.
    NonPlayableCharacter::Spawn();

    engine::Transform kPlacement;
    ScriptManager::ScriptSpawnHelper(GetDominion().GetRegion(m_iRegionID)->GetWayPoint(m_iWayPointID), this,
                                     kPlacement);
    SetWorldTransform(kPlacement.rotate, kPlacement.translate);
}

void Pickup::PreUpdate(float fTime, float fDeltaTime)
{
    NonPlayableCharacter::PreUpdate(fTime, fDeltaTime);
    for (const Message& kMessage : GetInbox())
    {
        const auto* pkHit =
            kMessage.m_kName == "Collision" ? kMessage.GetData<CollisionMessageData>() : nullptr;
        const Character* pkFinder = pkHit ? pkHit->m_pkMsgChar : nullptr;
        // The flag is tested for each message, so two collisions in one frame pay out once.
        if (!m_bCollected && pkFinder && pkFinder->IsBallCarrier() && pkFinder->IsUserControlled() &&
            GameStateManager::GetInstance()->GetState() == MatchState::PlayInProgress)
            Collect(pkFinder->GetTeam()->GetSide());
        else if (kMessage.m_kName == "ItemGone")
            RemoveFromWorld();
    }
}

void Pickup::Collect(TeamSide eSide)
{
    UI_OutputData::TeamData& kTeam = UI_OutputData::GetInstance().m_akTeams[eSide];
    const auto* pkBox = std::get_if<PickupData::Box>(&m_kContents);
    ScoreManager::GetInstance()->CountBoxCollected(pkBox == nullptr);
    if (pkBox)
    {
        // Dollars are rolled at pick-up, not when the box is made.
        kTeam.SetCollectedDogDollars(RollDollars(*pkBox));
        for (int iKind = 0; iKind < NUM_TREAT_KINDS; ++iKind)
            kTeam.SetCollectedDogTreat(iKind, pkBox->m_aiTreats[iKind]);
    }
    else
    {
        const PickupData::Item& kItem = std::get<PickupData::Item>(m_kContents);
        if (kItem.m_iType < PickupData::FIRST_DOG_ITEM_TYPE)
            kTeam.SetQBCollectedBitMask(kItem.m_iType, kItem.m_uiMask);
        else
            kTeam.SetDogCollectedBitMask(kItem.m_iType - PickupData::FIRST_DOG_ITEM_TYPE, kItem.m_uiMask);
    }

    ++kTeam.m_kResults.m_iNumBoxesCollected;
    PostToSelf("ItemGet");
    m_bCollected = true;
}
