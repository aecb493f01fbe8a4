/*
 * Sets up and tears down one team and answers who plays where. Initialize loads the roster and
 * enters each player in m_apkPositions under his offense and defense positions; the lineups are
 * the two halves of that table. SetRole picks the half that stands on the field, and the searches
 * by distance go through GetLineup and so follow the role. The special assignments sit on top of
 * those searches and keep one record for each defense position.
 */
#include "match/TeamManager.h"

#include "Obstacle/Obstacle.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Dog.h"
#include "characters/Human.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/GameplayConfiguration.h"
#include "core/framework/MessageDispatcher.h"
#include "input/InputManager.h"
#include "input/InputSystem.h"
#include "match/MatchContext.h"
#include "match/PlayOverlays.h"
#include "match/TeamConfiguration.h"
#include "world/effects/EffectManager.h"

TeamManager::TeamManager(TeamSide eSide) : m_eSide(eSide)
{
    PlayOverlays::Release();
    // Slot 0 has to be the Human, since GetRosterQuarterback casts it without a check.
    m_aspRoster[0] = MakeRef<Human>(this);
    for (int i = 1; i < ROSTER_SIZE; ++i)
        m_aspRoster[i] = MakeRef<Dog>(this);
}

TeamManager::~TeamManager() = default;

bool TeamManager::Initialize()
{
    for (int i = 0; i < ROSTER_SIZE; ++i)
    {
        CharacterConfiguration* pkConfig = GetConfiguration().GetCharacterConfiguration(i);
        // A player without his model has nothing to stand on the field: the match would fall over him later.
        if (!m_aspRoster[i]->Initialize(pkConfig))
            return false;
        // A two-way player fills two entries: the dog who is C on offense is also N on defense. A
        // position outside the table, as for the half that somebody sits out, is skipped.
        for (int iPosition : {pkConfig->m_kModel.m_eOffensePosition, pkConfig->m_kModel.m_eDefensePosition})
        {
            if (iPosition < PlayerPosition::NUM_POSITIONS)
                m_apkPositions[iPosition] = m_aspRoster[i];
        }
    }
    JoinConfiguredControllers();

    // The balls have to exist before their records are set up and before one of them is selected.
    CreateBalls();
    SetupBallRecords();
    SelectBall(0);
    EffectManager::GetInstance()->LoadEffectsForTeam(m_eSide, GetRosterQuarterback()->GetModelString());
    CreatePlayOverlayMeshes();
    return true;
}

void TeamManager::JoinConfiguredControllers()
{
    for (int iController : GetConfiguration().GetTeamData().m_aiControllers)
    {
        // Only four controllers have options and slots; any other number would be read past their tables.
        if (iController < 0 || iController >= MAX_NUM_WIIMOTES)
            continue;
        InputManager::GetInstance().GetInputSystem()->m_uiJoinedControllers |=
            InputSystem::ControllerBit(iController);
        // Valid controllers are packed to the front: 7, 2, 0 from the configuration become slots
        // 2, 0 and a count of 2. If none is valid, slot 0 stays NO_CONTROLLER and the computer
        // plays the team.
        m_aiControllers[m_iControllerCount++] = iController;
    }
    RefreshControllerAssignments();
}

void TeamManager::Terminate()
{
    // The plain pointers go first, as they may refer to characters that are released below.
    m_pkBarkingDog = nullptr;
    m_pkChosenPlay = nullptr;
    m_pkTreatTarget = nullptr;
    m_kEligibleReceivers.clear();
    m_kControlCandidates.clear();
    for (Ref<Character>& spCharacter : m_aspRoster)
    {
        // The check lets Terminate run again after the roster has been emptied.
        if (spCharacter)
            spCharacter->Terminate();
    }
    m_apkPositions = {};
    m_aspRoster = {};
    PlayOverlays::Release();
    m_spTreatBall = nullptr;
    m_aspBalls = {};
}

void TeamManager::SetRole(TeamRole eRole)
{
    // Setting the same role again keeps power-ups and treats.
    if (eRole != m_eRole)
    {
        for (Character* pkCharacter : m_aspRoster)
            pkCharacter->ClearPowerUps();
        // The old mark lasts for one change of role: a treat in use gives true here, and a second
        // change without a new treat gives false.
        m_bTreatWasInUse = std::exchange(m_bTreatInUse, false);
    }

    // Everybody leaves first, which also takes the users off their characters. The new role has to
    // be stored before GetLineup, which chooses by it.
    RemoveAllFromWorld();
    m_eRole = eRole;
    if (eRole == TeamRole::None)
        return;
    for (Character* pkPlayer : GetLineup())
        pkPlayer->AddToWorld();
}

void TeamManager::RemoveAllFromWorld()
{
    for (Character* pkCharacter : m_aspRoster)
    {
        pkCharacter->SetControllingUser(NO_USER, false);
        pkCharacter->RemoveFromWorld();
    }
}

bool TeamManager::IsOnDefense() const
{
    // Goes by possession in the match, not by m_eRole, which only SetRole changes.
    return m_eSide != TheMatch().GetOffenseSide();
}

PlayDirection TeamManager::GetPlayDirection() const
{
    return TheMatch().GetDirectionOf(m_eSide);
}

TeamConfiguration& TeamManager::GetConfiguration() const
{
    return *TheWorld().GetGameplayConfiguration()->GetTeamConfiguration(m_eSide);
}

Human* TeamManager::GetQuarterback() const
{
    return m_eRole == TeamRole::Offense ? GetRosterQuarterback() : nullptr;
}

Human* TeamManager::GetRosterQuarterback() const
{
    return static_cast<Human*>(m_aspRoster[0].Get());
}

Character* TeamManager::GetRosterCharacter(int iIndex) const
{
    return iIndex >= 0 && iIndex < ROSTER_SIZE ? m_aspRoster[iIndex].Get() : nullptr;
}

Character* TeamManager::GetPlayerByPosition(int iPosition) const
{
    return iPosition >= 0 && iPosition < PlayerPosition::NUM_POSITIONS ? m_apkPositions[iPosition] : nullptr;
}

TeamManager::Lineup TeamManager::GetLineup() const
{
    // Any role but offense gives the defense lineup, so with TeamRole::None this still names seven
    // players although none of them was put on the field.
    return m_eRole == TeamRole::Offense ? GetOffenseLineup() : GetDefenseLineup();
}

TeamManager::Lineup TeamManager::GetOffenseLineup() const
{
    // A view into m_apkPositions, not a copy: entries 0 to 6 are the offense and 7 to 13 the
    // defense. The entries are null before Initialize and after Terminate.
    return std::span(m_apkPositions).first<PLAYERS_ON_FIELD>();
}

TeamManager::Lineup TeamManager::GetDefenseLineup() const
{
    return std::span(m_apkPositions).last<PLAYERS_ON_FIELD>();
}

void TeamManager::GetActivePlayers(std::vector<Character*>& kPlayers, bool bAppend) const
{
    if (!bAppend)
        kPlayers.clear();
    const Lineup kLineup = GetLineup();
    kPlayers.insert(kPlayers.end(), kLineup.begin(), kLineup.end());
}

Character* TeamManager::FindNearestPlayer(float& fDistance, float fX, float fZ, bool bPreferFocus) const
{
    constexpr float FAR_AWAY = 1.0e6f;
    // Also the search limit: if nobody is closer than this, the result is null and the distance
    // stays at this value. On a tie the earlier player in the lineup is kept.
    fDistance = FAR_AWAY;
    Character* pkNearest = nullptr;
    Character* pkFocused = nullptr;
    for (Character* pkPlayer : GetLineup())
    {
        const float fToPlayer = Util_DistanceXZ({fX, 0.0f, fZ}, pkPlayer->GetPosition());
        if (fToPlayer >= fDistance)
            continue;
        fDistance = fToPlayer;
        pkNearest = pkPlayer;
        if (pkPlayer->IsFocusTreatActive())
            pkFocused = pkPlayer;
    }
    return bPreferFocus && pkFocused ? pkFocused : pkNearest;
}

void TeamManager::GetPlayersByDistance(const Vec3& kPoint, ProximityList& kPlayers,
                                       const Character* pkExcluded) const
{
    kPlayers.clear();
    for (Character* pkPlayer : GetLineup())
    {
        if (pkPlayer != pkExcluded)
            kPlayers.push_back(MakeProximityEntry(pkPlayer, kPoint));
    }
    SortByDistance(kPlayers);
}

const SpecialAssignment* TeamManager::GetSpecialAssignment(const Character* pkCharacter) const
{
    // Records are indexed by defense position, with S as 0. The quarterback has no such position
    // and so never has an order.
    const PlayerPosition::Enum ePosition = pkCharacter->GetConfig()->m_kModel.m_eDefensePosition;
    if (ePosition == PlayerPosition::INVALID || pkCharacter->m_iSpecialAssignmentRegion > 0)
        return nullptr;
    const SpecialAssignment& kRecord = m_akSpecialAssignments[ePosition - PlayerPosition::S];
    return kRecord.bAssigned ? &kRecord : nullptr;
}

void TeamManager::ClearSpecialAssignments()
{
    // The records are emptied before the messages go out, so a defender who handles WaitEnd finds
    // no order left.
    m_akSpecialAssignments = {};
    for (const Character* pkDefender : GetDefenseLineup())
        MessageDispatcher::PostMessage("WaitEnd", pkDefender);
}

void TeamManager::AssignSpecialAssignment(Obstacle* pkObstacle, Obstacle* pkHelper)
{
    if (pkObstacle)
    {
        // A post with no marker to wait at has nobody to call to it; the field would fall over it.
        const Vec3* pkPost = pkHelper->GetMarkerPoint(0);
        if (!pkPost)
            return;
        // Somebody who is there already keeps the post.
        constexpr float AT_THE_POST = 250.0f;
        for (int i = 0; i < pkHelper->GetAssignmentCount(); ++i)
        {
            if (SpecialAssignment* pkRecord =
                    FindNearestAssignable(*pkPost, AT_THE_POST, pkObstacle->GetEligibility()))
                *pkRecord = {true, pkObstacle, pkHelper, nullptr};
        }
        return;
    }

    // Runs until the helper has no further marker point. A reassign distance of 0 admits only dogs
    // with a free record, so each point gets a different dog, and points beyond the number of free
    // dogs stay empty. The record keeps a pointer to the helper's marker.
    for (int i = 0; const Vec3* pkGuardPoint = pkHelper->GetMarkerPoint(i); ++i)
    {
        if (SpecialAssignment* pkRecord = FindNearestAssignable(*pkGuardPoint, 0.0f, ALL_DOG_SIZES))
            *pkRecord = {true, nullptr, pkHelper, pkGuardPoint};
    }
}

SpecialAssignment* TeamManager::FindNearestAssignable(const Vec3& kPoint, float fReassignWithin,
                                                      SizeClassMask uiSizes)
{
    // A mask that leaves out a dog size admits every size.
    const bool bAnySize = (uiSizes & ALL_DOG_SIZES) != ALL_DOG_SIZES;
    ProximityList kDogs;
    // The quarterback is left out because he has no defense position to index a record with. Dogs
    // have one even while the team is on offense.
    GetPlayersByDistance(kPoint, kDogs, GetRosterQuarterback());
    for (const ProximityEntry& kDog : kDogs)
    {
        const int iPosition = kDog.pkCharacter->GetConfig()->m_kModel.m_eDefensePosition;
        SpecialAssignment& kRecord = m_akSpecialAssignments.at(iPosition - PlayerPosition::S);
        // A dog with an order can still be chosen when he is close enough: with a limit of 250,
        // one at 200 qualifies and one at 300 does not. The list is sorted, so the first match is
        // the nearest.
        if ((!kRecord.bAssigned || kDog.fDistance < fReassignWithin) &&
            (bAnySize || AdmitsSizeOf(uiSizes, *kDog.pkCharacter)))
            return &kRecord;
    }
    return nullptr;
}
