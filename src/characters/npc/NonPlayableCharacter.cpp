/*
 * Builds a creature from scene objects and keeps it walking the regions of its dominion.
 * Initialize makes the dominion; InitializeAs adds the configuration and root behaviours and ends
 * in Spawn. From then on PreUpdate posts proximity messages to the character itself, then reads
 * the inbox, where a region request starts a walk to a connector and a waypoint arrival moves the
 * current region on. The previous, current and target region together tell how far a crossing has
 * come. Rides are a small state machine of their own that works through the speed.
 */
#include "characters/npc/NonPlayableCharacter.h"

#include "behaviors/BehaviorMessages.h"
#include "behaviors/DynamicBehavior.h"
#include "behaviors/flow/ParallelBehavior.h"
#include "behaviors/movement/GoToWayPoint.h"
#include "characters/npc/NPCConfiguration.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "engine/scene/Node.h"
#include "match/PlayManager.h"
#include "match/ScriptManager.h"
#include "world/WorldManager.h"

#include <algorithm>

namespace
{
// A skateboard rolls on a little when its rider jumps off.
constexpr float PUSH_OFF_SPEED = 400.0f;
constexpr float PUSH_OFF_SECONDS = 0.15f;
constexpr float RIDE_ACCELERATION = 1600.0f;
constexpr float RIDE_DECELERATION = 800.0f;
} // namespace

NonPlayableCharacter::NonPlayableCharacter() = default;
NonPlayableCharacter::~NonPlayableCharacter() = default;

bool NonPlayableCharacter::Initialize(CharacterConfiguration*)
{
    QM_REPORT("NPC Initialization is done through a seperate function.\n");
    return false;
}

bool NonPlayableCharacter::Initialize(SceneObjectSpan rkNPCObjList)
{
    const engine::Node* pkNPCNode = nullptr;
    if (QM_ASSERT(!rkNPCObjList.empty()))
    {
        pkNPCNode = rkNPCObjList.front()->AsNode();
        QM_ASSERT(pkNPCNode);
    }

    auto pkDominion = std::make_unique<Dominion>(rkNPCObjList);
    // Read here because the dominion is moved away below. An id that is too low is reported, but
    // the build goes on with it.
    const int iUniqueID = pkDominion->m_iUniqueID;
    if (iUniqueID < FIRST_NPC_ID)
        QM_REPORT("NPC Unique ID must be at least %i, current id is %i.\n", FIRST_NPC_ID, iUniqueID);

    std::string kModel;
    if (!Util_ExtractStringExtraData(pkNPCNode, "ModelType", kModel))
        QM_REPORT("No ModelType detected for NPC.\n");
    return InitializeAs(std::move(pkDominion), pkNPCNode, kModel, iUniqueID);
}

bool NonPlayableCharacter::InitializeAs(std::unique_ptr<Dominion> pkDominion,
                                        const engine::SceneObject* pkNode, const std::string& kModel,
                                        int iUniqueID)
{
    m_pkDominion = std::move(pkDominion);
    // With nowhere to spawn he is left out, rather than be put on a waypoint that is not there. The spawn
    // helper would report it as he spawned, so it is reported in its name.
    if (!m_pkDominion->m_pkSpawnWayPoint)
    {
        QM_REPORT_IN("ScriptManager::ScriptSpawnHelper", "Spawn waypoint cannot be null.\n");
        return false;
    }

    m_spNPCConfig = MakeRef<NPCConfiguration>();
    m_spNPCConfig->m_kModel.m_iPlayerIndex = iUniqueID;
    m_spNPCConfig->LoadConfigFile(kModel);
    if (!Character::Initialize(m_spNPCConfig))
        return false;

    // Zero counts as no override, just as a negative rate does. All three rates are set together
    // so that they start out equal.
    if (m_pkDominion->m_fTurnRateOverride > 0.0f)
        m_kTurn.fRate = m_kTurn.fDesiredRate = m_kTurn.fBaseRate = m_pkDominion->m_fTurnRateOverride;
    m_fFloorHeight = m_pkDominion->m_kMinimumHeight.value_or(m_fFloorHeight);
    CreateRootBehaviors();
    Util_ExtractStringExtraData(pkNode, "Name", m_kName);
    Util_ExtractBooleanExtraData(pkNode, "ScriptSafe", m_bScriptSafe);
    Spawn();
    return true;
}

void NonPlayableCharacter::CreateRootBehaviors()
{
    m_spOwnBehaviors = MakeRef<DynamicBehavior>(this);
    m_spRegionHolder = MakeRef<Behavior>(this);
    m_spRegionHolder->AddFlags(BEHAVIOR_NEVEREND);
    m_spParallel = MakeRef<ParallelBehavior>(this);
    m_spParallel->SetName("NPCParallel");
    m_spParallel->AddParallelBehavior(m_spOwnBehaviors, true);
    m_spParallel->AddParallelBehavior(m_spRegionHolder, true);
    m_kCreatedBehaviors.insert(m_kCreatedBehaviors.end(), {m_spOwnBehaviors, m_spParallel, m_spRegionHolder});
}

void NonPlayableCharacter::Terminate()
{
    Character::Terminate();
    m_spParallel = nullptr;
    m_spOwnBehaviors = nullptr;
    m_spRegionHolder = nullptr;
    // The behaviours go before the dominion, which owns the waypoints they were given. The pointer
    // is used unchecked, so this may run only once after InitializeAs has stored a dominion.
    m_pkDominion->Clear();
    m_pkDominion.reset();
}

void NonPlayableCharacter::Spawn()
{
    WayPoint* pkStart = m_pkDominion->m_pkSpawnWayPoint;
    engine::Transform kPlacement;
    // Needs a spawn waypoint, which InitializeAs has checked. The helper fills in the placement,
    // applied at the end, and returns the walk.
    const Ref<Behavior> spWalk = ScriptManager::ScriptSpawnHelper(pkStart, this, kPlacement);
    // Both regions start equal, so that the first transition looks for its connector from the
    // spawn region.
    m_iCurrentRegion = m_iPreviousRegion = pkStart->pkRegion->m_iID;

    StopMainBehaviors();
    m_spOwnBehaviors->ClearChildren();
    m_spOwnBehaviors->AddChild(spWalk);
    PushBehavior(m_spParallel);
    // Comes after the parallel is pushed, so that an entry behaviour is pushed later than it, and
    // a spawn behaviour later than both.
    OnRegionChange();

    if (const std::string& kName = m_pkDominion->m_kSpawnBehavior; !kName.empty())
    {
        if (Behavior* pkSpawnBehavior = GetNamedBehavior(kName))
            PushBehavior(pkSpawnBehavior);
        else
            QM_REPORT("No behavior with name %s to push for spawn behavior.\n", kName.c_str());
    }
    SetWorldTransform(kPlacement.rotate, kPlacement.translate);
}

void NonPlayableCharacter::OnRegionChange()
{
    const Region& kRegion = *m_pkDominion->GetRegion(m_iCurrentRegion);
    Behavior* pkMonitor = GetNamedBehavior(kRegion.m_kMonitor);
    if (!pkMonitor && !kRegion.m_kMonitor.empty())
        QM_REPORT("'%s' is not the name of a valid behavior.\n", kRegion.m_kMonitor.c_str());
    // A Monitor that names nothing leaves the slot to the holder: the parallel cannot start no behaviour.
    m_spParallel->ReplaceParallelBehavior(pkMonitor ? pkMonitor : m_spRegionHolder.Get());

    if (Behavior* pkEntry = GetNamedBehavior(kRegion.m_kEntryBehavior))
        PushBehavior(pkEntry);
    else if (!kRegion.m_kEntryBehavior.empty())
        QM_REPORT("No behavior with name %s to push for entry into region %i.\n",
                  kRegion.m_kEntryBehavior.c_str(), kRegion.m_iID);
}

void NonPlayableCharacter::TransitionToRegion(int iRegionID)
{
    if (IsInScriptMode())
        return;

    bool bForward = false;
    // The search starts from the previous region, not the current one: on a connector the current
    // id is the connector's own, while the previous one still names the region where the crossing
    // began.
    const Connector* pkConnector = m_pkDominion->FindConnector(m_iPreviousRegion, iRegionID, bForward);
    if (!pkConnector)
    {
        QM_REPORT("No Connector exists for going from Region %i to Region %i.\n", m_iPreviousRegion,
                  iRegionID);
        return;
    }
    m_iTargetRegion = iRegionID;
    // A connector from region 1 to region 2 is entered at end A when going from 1 to 2, and at end
    // B when going from 2 to 1.
    WayPoint* pkEntrance =
        pkConnector->GetWayPoint((bForward ? pkConnector->m_kEndA : pkConnector->m_kEndB).iOwnWayPointID);
    m_bPathForward = bForward;
    m_spOwnBehaviors->PushBehavior(GoToWayPoint::Create(this, pkEntrance, false));
    m_spParallel->ReplaceParallelBehavior(m_spRegionHolder);
}

void NonPlayableCharacter::QueueBehavior(Ref<Behavior> spBehavior)
{
    if (IsInScriptMode())
        Character::QueueBehavior(std::move(spBehavior));
    else
        m_spOwnBehaviors->AddChild(std::move(spBehavior));
}

void NonPlayableCharacter::PreUpdate(float fTime, float fDeltaTime)
{
    Character::PreUpdate(fTime, fDeltaTime);
    const PlayState eState = PlayManager::GetInstance()->GetState();
    if (eState > PlayState::SnapMotion && eState <= PlayState::DefenderPossession)
        DoProximityDetection();
    NPCMessageHandling();
    if (IsRideable())
        UpdateRide(fDeltaTime);
}

// Fright comes before menace, and menace before the chase; the nearest player who causes it is the target.
void NonPlayableCharacter::DoProximityDetection()
{
    const NPCConfiguration& kConfig = *m_spNPCConfig;
    ProximityList kNear;
    for (Character* pkPlayer : WorldManager::GetInstance()->GetAllPlayers())
    {
        const float fDistance = engine::Distance(GetPosition(), pkPlayer->GetPosition());
        if (fDistance < kConfig.m_fDetectionRadius)
            kNear.push_back({.pkCharacter = pkPlayer, .fDistance = fDistance});
    }
    SortByDistance(kNear);

    const auto React = [&](const char* pcMessage, auto Provokes)
    {
        const auto kCause = std::ranges::find_if(kNear, Provokes, &ProximityEntry::pkCharacter);
        if (kCause == kNear.end())
            return false;
        auto pkData = std::make_unique<TargetMsgData>();
        pkData->m_pkTarget = kCause->pkCharacter;
        PostToSelf(pcMessage, std::move(pkData));
        return true;
    };
    // With the mask 5, size class 2 gives 5 >> 2 = 1 and matches, while size class 1 gives 2,
    // whose lowest bit is 0.
    const auto HasSizeIn = [](unsigned uiSizes)
    { return [uiSizes](const Character* pkPlayer) { return (uiSizes >> pkPlayer->GetSize() & 1) != 0; }; };

    // React returns true once it has posted, which ends the chain, so at most one message goes
    // out: a player at distance 300 who scares wins over one at 100 who is merely threatened.
    if (!React("BeenScared", HasSizeIn(kConfig.m_uiScaredOfSizes)) &&
        !React("Threatening", HasSizeIn(kConfig.m_uiThreatensSizes)) && kConfig.m_bReactsToBallCarrier)
        React("TargetingBallCarrier", &Character::IsBallCarrier);
}

void NonPlayableCharacter::NPCMessageHandling()
{
    // A later message overwrites an earlier one of its kind, so at most one region and one
    // waypoint are pending.
    for (const Message& kMessage : GetInbox())
    {
        if (kMessage.m_kName == "ChangeRegion")
        {
            if (const auto* pkRegion = kMessage.GetData<IntMessageData>())
                m_iPendingRegion = pkRegion->m_iValue;
            else
                QM_REPORT("Invalid message data sent for message %s\n", kMessage.m_kName.data());
        }
        else if (const auto* pkArrival = kMessage.GetData<WayPointMessageData>();
                 pkArrival && kMessage.m_kName == "EnteringWypt")
        {
            m_pkPendingWayPoint = pkArrival->m_pkWayPoint;
        }
    }
    // What arrived during script mode stays pending and is acted on afterwards.
    if (IsInScriptMode())
        return;

    // Cleared before the call, so a request that finds no connector is dropped, not tried again
    // each frame.
    if (m_iPendingRegion >= 0)
        TransitionToRegion(std::exchange(m_iPendingRegion, NO_REGION));
    if (m_pkPendingWayPoint)
        EnterWayPoint(*std::exchange(m_pkPendingWayPoint, nullptr));
}

void NonPlayableCharacter::EnterWayPoint(const WayPoint& kWayPoint)
{
    const Region& kRegion = *kWayPoint.pkRegion;
    // The new id is stored before OnRegionChange, which reads it; further waypoints of the same
    // region skip the call.
    if (std::exchange(m_iCurrentRegion, kRegion.m_iID) != kRegion.m_iID)
        OnRegionChange();
    if (m_iCurrentRegion != m_iTargetRegion)
        return;
    // Arrival in the target ends the crossing. With the target cleared, later waypoints in this
    // region return above and leave the direction alone.
    m_iPreviousRegion = std::exchange(m_iTargetRegion, NO_REGION);
    m_bPathForward = kRegion.m_bInitForward;
}

void NonPlayableCharacter::MakeRideable()
{
    m_uiOverrideFlags |= OVERRIDE_NO_FORCED_FACING;
    m_bRideable = true;
}

void NonPlayableCharacter::StartRide()
{
    m_eRidePhase = RidePhase::Starting;
    m_fRideTime = 0.0f;
}

void NonPlayableCharacter::StopRide()
{
    m_eRidePhase = RidePhase::None;
    m_fRideTime = 0.0f;
}

void NonPlayableCharacter::UpdateRide(float fDeltaTime)
{
    if (m_eRidePhase == RidePhase::None)
        return;
    // The time includes the starting frame: with frames of 0.06 seconds the push comes at 0.06 and
    // the braking at 0.18, the first sum past 0.15.
    m_fRideTime += fDeltaTime;

    if (m_eRidePhase == RidePhase::Starting)
    {
        SetSpeed(0.0f);
        if (UI_OutputData::GetInstance().m_iFieldID != FieldIDs::SKATE_PARK)
            return StopRide();
        SetDesiredSpeed(PUSH_OFF_SPEED, true);
        m_eRidePhase = RidePhase::Running;
    }
    else if (m_eRidePhase == RidePhase::Running && m_fRideTime >= PUSH_OFF_SECONDS)
    {
        SetDesiredSpeed(0.0f, false);
        m_eRidePhase = RidePhase::Stopping;
    }
    else if (m_eRidePhase == RidePhase::Stopping && m_fCurrentSpeed <= 0.0f)
    {
        // The clamp in UpdateSpeed lands exactly on the desired 0, so this point can be reached;
        // from here on the base class works out the speed again.
        StopRide();
    }
}

void NonPlayableCharacter::UpdateSpeed(float fDeltaTime)
{
    // A ride closes in on the desired speed without overshooting it: at speed 100 with 400
    // desired, a step of 0.1 seconds gives 260; with 0 desired it gives 20.
    if (!IsRideable() || m_eRidePhase == RidePhase::None)
        Character::UpdateSpeed(fDeltaTime);
    else
        m_fCurrentSpeed = std::clamp(m_fDesiredSpeed, m_fCurrentSpeed - RIDE_DECELERATION * fDeltaTime,
                                     m_fCurrentSpeed + RIDE_ACCELERATION * fDeltaTime);
}
