/*
 * Owns the level's obstacles and runs the meeting between them and each character. Initialize
 * builds them from the scene's obstacle group, PostCharacterFinalize completes them, and
 * UpdateCharacter then walks the whole list for one character at a time. In that walk an obstacle
 * may stop being avoided, may take the character on, and may offer itself as his next goal. The
 * goal lives in the character's m_kSearch and the obstacle he is on in his m_kTraversal, so the
 * steps of the walk see each other's changes at once.
 */
#include "Obstacle/ObstacleManager.h"

#include "Obstacle/ObstacleMesa.h"
#include "Obstacle/ObstacleRideable.h"
#include "Obstacle/ObstacleTrigger.h"
#include "Obstacle/path/ObstaclePath.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "engine/base/Random.h"
#include "world/collision/UniquePlayerTag.h"

#include <algorithm>

namespace
{
constexpr int REPORT_THRESHOLD = 3;
constexpr int NO_ID = -1;
constexpr int LAST_EXCLUDED_CREATURE = 3998; ///< a prop's exclusions stop one short of the last non-player id

std::unique_ptr<ObstacleManager> s_spInstance;

Ref<Obstacle> CreateObstacle(ObstacleType eType, int iID)
{
    switch (eType)
    {
    case ObstacleType::Basic:
        return MakeRef<ObstacleBasic>(iID);
    case ObstacleType::Path:
        return MakeRef<ObstaclePath>(iID);
    case ObstacleType::Trigger:
        return MakeRef<ObstacleTrigger>(iID);
    case ObstacleType::Mesa:
        return MakeRef<ObstacleMesa>(iID);
    case ObstacleType::Rideable:
        return MakeRef<ObstacleRideable>(iID);
    default:
        return nullptr;
    }
}

/// Gathers the offers of one obstacle step, and picks among them as the character's search asks.
class OfferList
{
public:
    /// A searching character lets go of what he was heading for, but returns to it when nothing else turns
    /// up.
    explicit OfferList(Character& kCharacter)
        : m_kCharacter(kCharacter), m_kPrevious(kCharacter.m_kSearch.kCandidate)
    {
        if (!kCharacter.m_kSearch.bSearching)
            return;
        kCharacter.m_kSearch.kCandidate.pkObstacle = nullptr;
        // The old goal was copied before the pointer was cleared, so it can still be dropped here:
        // one he has already visited is not worth returning to.
        if (m_kPrevious.pkObstacle && m_kPrevious.pkObstacle->IsVisitedBy(&kCharacter))
            m_kPrevious = {};
    }

    /// The best offer so far is the character's at once, so that a prop met later in the walk may still
    /// take its place; a random choice waits for the whole list.
    void Ask(Obstacle& kObstacle)
    {
        ObstacleSearchState& kSearch = m_kCharacter.m_kSearch;
        // Paths can be wanted in any search, basic props only while bConsiderBasic is set. Mesas,
        // rideables and triggers are never offered here.
        const bool bWanted = kObstacle.GetType() == ObstacleType::Path ||
                             (kObstacle.GetType() == ObstacleType::Basic && kSearch.bConsiderBasic);
        if (!bWanted || !kSearch.bSearching || m_kCharacter.IsOnObstacle())
            return;

        ObstacleCandidate kOffer{.pkObstacle = &kObstacle};
        const bool bOffered = kObstacle.GetEntryCandidate(&m_kCharacter, kOffer);
        // The former goal does not compete with the others; it is asked only whether it still
        // stands. Choose falls back on it when nobody else has made an offer.
        if (&kObstacle == m_kPrevious.pkObstacle)
        {
            if (!bOffered)
                m_kPrevious = {};
        }
        else if (bOffered && kSearch.eMode == ObstacleSearchMode::Random)
            m_kOffers.push_back(kOffer);
        else if (bOffered && (!kSearch.kCandidate.pkObstacle || IsBetter(kOffer, kSearch.kCandidate)))
            kSearch.kCandidate = kOffer;
    }

    void Choose() const
    {
        ObstacleSearchState& kSearch = m_kCharacter.m_kSearch;
        if (!kSearch.bSearching)
            return;
        // Only a random search fills m_kOffers. The remainder keeps the index in range: with three
        // offers, a draw of 7 picks index 1.
        if (!m_kOffers.empty())
            kSearch.kCandidate = m_kOffers[engine::Random() % m_kOffers.size()];
        if (!kSearch.kCandidate.pkObstacle)
            kSearch.kCandidate = m_kPrevious;
    }

private:
    // The comparisons are strict, so on a tie the obstacle that comes first in the manager's list
    // keeps its place. Two offers of 200 points leave the first one standing in either points
    // mode. Ask puts random offers aside before it compares, so that case is here for the switch.
    bool IsBetter(const ObstacleCandidate& kOffer, const ObstacleCandidate& kBest) const
    {
        switch (m_kCharacter.m_kSearch.eMode)
        {
        case ObstacleSearchMode::Nearest:
            return kOffer.fDistance < kBest.fDistance;
        case ObstacleSearchMode::MostArf:
            return kOffer.iArfPoints > kBest.iArfPoints;
        case ObstacleSearchMode::FewestArf:
            return kOffer.iArfPoints < kBest.iArfPoints;
        case ObstacleSearchMode::Random:
            break;
        }
        return false;
    }

    Character& m_kCharacter;
    ObstacleCandidate m_kPrevious;
    std::vector<ObstacleCandidate> m_kOffers;
};

/// The ids of the obstacle and the creature that a character is about to run into.
struct InTheWay
{
    explicit InTheWay(const AvoidanceState& kAvoid)
    {
        if (kAvoid.pkObstacle)
            iObstacle = kAvoid.pkObstacle->GetID();
        const int iID = kAvoid.pkCharacter ? kAvoid.pkCharacter->GetUniqueID() : NO_ID;
        // A creature outside the range leaves NO_ID: with id 3998 it is noted, with 3999 it is
        // not.
        if (iID >= UniquePlayerTag::FIRST_NPC && iID <= LAST_EXCLUDED_CREATURE)
            iCreature = iID;
    }

    int iObstacle = NO_ID;
    int iCreature = NO_ID;
};

/// A character does not swerve around what he is heading for, and takes a prop that lies in his way to it.
void ReconsiderAvoidance(Character& kCharacter, Obstacle& kObstacle, const InTheWay& kInTheWay)
{
    ObstacleSearchState& kSearch = kCharacter.m_kSearch;
    const Obstacle* pkGoal = kSearch.kCandidate.pkObstacle;
    // For the goal itself, the avoidance is lifted when the goal is what stands in the way or when
    // it excludes the thing that does. The character's avoidance state is changed, but the ids in
    // kInTheWay stay as they were.
    if (&kObstacle == pkGoal)
    {
        if (kInTheWay.iObstacle == kObstacle.GetID() || kObstacle.ExcludesID(kInTheWay.iObstacle))
            kCharacter.m_kAvoid.pkObstacle = nullptr;
        if (kObstacle.ExcludesID(kInTheWay.iCreature))
            kCharacter.m_kAvoid.pkCharacter = nullptr;
        return;
    }
    // A swap needs a goal to swap from, and a basic prop that is the very obstacle he is avoiding
    // now.
    if (!pkGoal || &kObstacle != kCharacter.m_kAvoid.pkObstacle || kObstacle.GetType() != ObstacleType::Basic)
        return;

    if (ObstacleCandidate kOffer{.pkObstacle = &kObstacle}; kObstacle.GetEntryCandidate(&kCharacter, kOffer))
    {
        kCharacter.ExitObstacle(pkGoal, false);
        kSearch.kCandidate = kOffer;
        kCharacter.TickObstacleSearchTimer(0.0f);
    }
}

// While a forced entry is pending for one obstacle, no other may take the character, however well
// he is placed for it. A forced entry is not marked as visited here.
void OfferEntry(Character& kCharacter, Obstacle& kObstacle)
{
    ObstacleTraversalState& kTraversal = kCharacter.m_kTraversal;
    if (kTraversal.kForcedEntry.pkObstacle == &kObstacle)
    {
        // The rest of the record tells the obstacle where he lands.
        kTraversal.kForcedEntry.pkObstacle = nullptr;
        kObstacle.ForceEnter(&kCharacter);
        kTraversal.pkObstacle = &kObstacle;
    }
    else if (!kTraversal.kForcedEntry.pkObstacle && kObstacle.TryEnter(&kCharacter))
    {
        kObstacle.MarkVisited(&kCharacter);
        kCharacter.ExitObstacle(&kObstacle, true);
        // TryEnter may succeed without asking anything of the character. A request is there once
        // an ObstacleEntryList has been built for him, and only then does he count as being on
        // this obstacle.
        if (kTraversal.eRequest != ObstacleRequest::None)
            kTraversal.pkObstacle = &kObstacle;
    }
}

// Triggers and assignment regions are checked even while he is on an obstacle or knocked back,
// since neither takes him over through OfferEntry. The type is tested first, so a trigger is
// treated as one whatever its id.
void Engage(Character& kCharacter, Obstacle& kObstacle)
{
    if (kObstacle.GetType() == ObstacleType::Trigger)
        kObstacle.TryEnter(&kCharacter);
    else if (kObstacle.GetID() >= Obstacle::FIRST_REGION_ID)
        kObstacle.CheckWithinSpecialAssignmentRegion(&kCharacter);
    else if (!kCharacter.IsOnObstacle() &&
             !kCharacter.HasOverride(OVERRIDE_MESSAGE_TRIGGERED | OVERRIDE_KNOCKED_BACK))
        OfferEntry(kCharacter, kObstacle);
}
} // namespace

ObstacleManager* ObstacleManager::GetInstance()
{
    if (!s_spInstance)
    {
        s_spInstance = std::make_unique<ObstacleManager>();
        ManagerLog::NoteMade("ObstacleManager");
    }
    return s_spInstance.get();
}

void ObstacleManager::Terminate()
{
    // Ends only a manager that exists: asking for it here would make one, only to end it.
    if (!s_spInstance)
        return;
    // The obstacles are ended while the manager still exists, and only then is it destroyed. A
    // later GetInstance makes a new, empty one.
    for (Obstacle* pkObstacle : s_spInstance->m_kObstacles)
        pkObstacle->Terminate();
    s_spInstance.reset();
}

bool ObstacleManager::Initialize(engine::Node* pkSceneRoot)
{
    const QmDebugSystem::ThresholdScope kChatter(REPORT_THRESHOLD);
    if (!QM_ASSERT(pkSceneRoot))
        return true;
    pkSceneRoot->Update(0.0f);
    engine::SceneObject* pkGroup = pkSceneRoot->FindByName("QmObstacleGroup");
    // A scene without an obstacle group is no error; the manager just stays empty.
    if (!pkGroup)
        return true;
    m_pkObstacleGroup = pkGroup->AsNode();
    if (!QM_ASSERT(m_pkObstacleGroup))
        return true;

    m_pkObstacleGroup->SetHidden(true);
    for (const ObstacleInitList& kInitList : Util_GroupByName(m_pkObstacleGroup->GetChildren()))
        AddObstacle(kInitList);
    return true;
}

void ObstacleManager::AddObstacle(const ObstacleInitList& kInitList, const std::source_location& kCaller)
{
    ObstacleType eType = ObstacleType::Invalid;
    int iID = NO_ID;
    if (!Obstacle::ReadTypeAndID(*kInitList.front(), eType, iID))
        return;
    kInitList.front()->SetHidden(false);
    const Ref<Obstacle> spObstacle = CreateObstacle(eType, iID);
    // An obstacle that fails to initialize gets into neither the list nor the map.
    if (!spObstacle->Initialize(kInitList))
        return;

    m_kObstacles.push_back(spObstacle);
    // On a duplicate id emplace keeps the first entry. The second obstacle is still in the list,
    // so it is updated and can be entered, but FindObstacle will not return it.
    if (!m_kObstacleMap.emplace(iID, spObstacle.Get()).second)
        QM_REPORT_FOR(kCaller, "Second obstacle with ID %d:  %s\n", iID, spObstacle->GetName().c_str());
}

bool ObstacleManager::PostCharacterFinalize()
{
    const QmDebugSystem::ThresholdScope kChatter(REPORT_THRESHOLD);
    bool bFinalized = true;
    // Finalize stands on the left of the && so that it runs for every obstacle. The other way
    // round, the first failure would keep all later ones from being finalized.
    for (Obstacle* pkObstacle : m_kObstacles)
        bFinalized = pkObstacle->Finalize() && bFinalized;
    if (bFinalized)
        return true;

    QM_REPORT("Obstacle Assoc./Coll. Excludes Occurred--see log file\n");
    return false;
}

void ObstacleManager::Update(float fTime, float fStep)
{
    for (Obstacle* pkObstacle : m_kObstacles)
        pkObstacle->Update(fTime, fStep);
    // Hidden again at each update, in case anything has shown the group since Initialize.
    if (m_pkObstacleGroup)
        m_pkObstacleGroup->SetHidden(true);
}

void ObstacleManager::ResetForPlay()
{
    for (Obstacle* pkObstacle : m_kObstacles)
    {
        pkObstacle->ClearVisited();
        pkObstacle->ClearUser(nullptr);
    }
}

Obstacle* ObstacleManager::FindObstacle(int iID) const
{
    const auto kIt = m_kObstacleMap.find(iID);
    return kIt == m_kObstacleMap.end() ? nullptr : kIt->second;
}

// Walks the list and not the map, so that with a duplicate id the second obstacle is asked when
// the first declines. If none agrees, the character's present candidate and latch stay untouched.
void ObstacleManager::FindEntryInfo(Character* pkCharacter, int iID) const
{
    for (Obstacle* pkObstacle : m_kObstacles)
    {
        ObstacleCandidate kCandidate{.pkObstacle = pkObstacle};
        if (pkObstacle->GetID() == iID && pkObstacle->GetEntryInfo(pkCharacter, kCandidate))
        {
            pkCharacter->m_kSearch.kCandidate = kCandidate;
            pkCharacter->m_kSearch.bApproachLatch = true;
            return;
        }
    }
}

void ObstacleManager::UpdateCharacter(Character* pkCharacter)
{
    const QmDebugSystem::ThresholdScope kChatter(REPORT_THRESHOLD);
    // Has to come before the goal is read: for a searching character it clears the candidate, so
    // the test for a missed prop applies only to one whose goal is settled.
    OfferList kOffers(*pkCharacter);

    // Somebody who has run into his prop without jumping has missed it.
    Obstacle* pkGoal = pkCharacter->m_kSearch.kCandidate.pkObstacle;
    if (pkGoal && pkGoal->GetType() == ObstacleType::Basic && pkGoal->IsCharacterInside(pkCharacter))
        pkCharacter->ExitObstacle(pkGoal, true);

    // Taken once before the walk, because ReconsiderAvoidance clears the avoidance state on the
    // way and the goal itself may change. A goal picked up later is still judged by what stood in
    // the way at the start.
    const InTheWay kInTheWay(pkCharacter->m_kAvoid);
    for (Obstacle* pkObstacle : m_kObstacles)
    {
        if (!pkObstacle->IsActive())
            continue;
        // The order matters: avoidance is settled first, then the obstacle may take him, and Ask
        // looks last whether he is on an obstacle by now.
        ReconsiderAvoidance(*pkCharacter, *pkObstacle, kInTheWay);
        Engage(*pkCharacter, *pkObstacle);
        kOffers.Ask(*pkObstacle);
    }
    kOffers.Choose();
}

// Measures to the rim, not the centre, and goes below zero inside: 5 away from a centre with
// radius 2 gives 3, 1 away gives -1. Triggers and inactive obstacles count too, and with no
// obstacles the result is 1.0e6.
float ObstacleManager::GetDistanceToNearestObstacle(const Vec3& kPoint) const
{
    constexpr float FAR_AWAY = 1.0e6f;
    float fNearest = FAR_AWAY;
    for (const Obstacle* pkObstacle : m_kObstacles)
        fNearest =
            std::min(fNearest, Util_DistanceXZ(kPoint, pkObstacle->GetPosition()) - pkObstacle->GetRadius());
    return fNearest;
}

TargetList ObstacleManager::GetObstaclesByDistance(const Vec3& kPoint) const
{
    TargetList kList;
    for (const Obstacle* pkObstacle : m_kObstacles)
    {
        if (pkObstacle->GetType() != ObstacleType::Trigger)
            Util_AppendTargetEntry(pkObstacle->GetPosition(), kList, nullptr,
                                   Util_DistanceXZ(kPoint, pkObstacle->GetPosition()));
    }
    // Sorted by the distance to the centre, with no radius taken off, so the first entry need not
    // be the one that GetDistanceToNearestObstacle measured. Equal distances keep the order of the
    // list.
    std::ranges::stable_sort(kList, {}, &TargetEntry::fUserValue);
    return kList;
}
