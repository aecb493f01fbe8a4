// One side of the match on the field: its quarterback and seven dogs, the play that they run, their balls
// and treats, and which of them the team's users control.
#pragma once

#include "characters/CharacterState.h"
#include "core/config/Identifiers.h"
#include "core/framework/Types.h"
#include "match/Formation.h"
#include "match/TeamSide.h"
#include "match/TeamUpdate.h"
#include "world/field/FieldCoord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class Character;
class Dog;
class Football;
class FootballPlay;
class Human;
class Obstacle;
class TeamConfiguration;
struct PlayerDescription;

/// A defender's order to hold an obstacle or a guard point while the ball carrier is near it.
struct SpecialAssignment
{
    bool bAssigned = false;
    /// The obstacle to use, or none for a guard point.
    Obstacle* pkObstacle = nullptr;
    /// The basic obstacle from which he lies in wait.
    Obstacle* pkHelper = nullptr;
    /// One of the helper's marker points, or none for an obstacle.
    const Vec3* pkGuardPoint = nullptr;
};

class TeamManager : public RefCounted, public TeamUpdate
{
public:
    /// RB, WR1 and WR2: the rows of the play overlays.
    static constexpr int NUM_RECEIVERS = 3;

    /// The seven players on the field, in position order.
    using Lineup = std::span<Character* const, PLAYERS_ON_FIELD>;

    explicit TeamManager(TeamSide eSide);
    ~TeamManager() override;

    /// Loads the characters, balls and overlays of the side's configuration.
    bool Initialize();
    void Terminate();
    /// Puts the role's lineup on the field and takes everybody else off.
    void SetRole(TeamRole eRole);
    void RemoveAllFromWorld();

    // Each frame.
    void Reset() override;
    void PreUpdate() override;
    void Update(float fTime, float fStep) override;
    void PostUpdate(float fTime, float fStep) override;
    /// Merges, orders and spaces the flocks before the collision test.
    void SortPreCollisions(float fTime);
    /// Whether every flock ring of the lineup is sound.
    bool CheckFlocks() const;
    /// Pausing and skipping, every frame of the match.
    void ProcessInput();

    // Who is who.
    TeamSide GetSide() const { return m_eSide; }
    TeamRole GetRole() const { return m_eRole; }
    /// The other side has possession.
    bool IsOnDefense() const;
    PlayDirection GetPlayDirection() const;
    TeamConfiguration& GetConfiguration() const;
    /// The quarterback while the team's role is offense, else none.
    Human* GetQuarterback() const;
    /// The quarterback, on the field or not.
    Human* GetRosterQuarterback() const;
    /// 0 is the quarterback, 1 to 7 the dogs; none for any other index.
    Character* GetRosterCharacter(int iIndex) const;
    /// The player of an offense or defense position; none for anything else.
    Character* GetPlayerByPosition(int iPosition) const;
    /// The lineup of the current role.
    Lineup GetLineup() const;
    Lineup GetOffenseLineup() const;
    Lineup GetDefenseLineup() const;
    /// Adds the lineup to a list, which is emptied first unless asked to append.
    void GetActivePlayers(std::vector<Character*>& kPlayers, bool bAppend = false) const;
    /// The player nearest to a ground point and his distance; on request one with an active focus treat.
    Character* FindNearestPlayer(float& fDistance, float fX, float fZ, bool bPreferFocus = false) const;
    /// Fills the list with the lineup, nearest to the point first.
    void GetPlayersByDistance(const Vec3& kPoint, ProximityList& kPlayers,
                              const Character* pkExcluded = nullptr) const;
    /// This team scored the touchdown that is being celebrated.
    bool HasScoredTouchdown() const { return m_bScoredTouchdown; }
    void SetScoredTouchdown(bool bScored) { m_bScoredTouchdown = bScored; }

    // The play.
    FootballPlay* GetChosenPlay() const { return m_pkChosenPlay; }
    void SetChosenPlay(FootballPlay* pkPlay) { m_pkChosenPlay = pkPlay; }
    /// Lines the team up for its chosen play.
    void SetupPlay();
    /// Forgets the play that has just ended.
    void ResetPlaySelection();
    /// The dog that called for the ball last, or will call first.
    Dog* GetBarkingDog() const { return m_pkBarkingDog; }
    void SetBarkingDog(Dog* pkDog) { m_pkBarkingDog = pkDog; }
    /// The offense's receivers in the play's order.
    const std::vector<Character*>& GetEligibleReceivers() const { return m_kEligibleReceivers; }
    /// The play clock by which the last receiver has barked and waited in vain.
    float GetPlayArtTime() const { return m_fPlayArtTime; }

    // Special assignments.
    /// The character's order, unless he has none or is inside an assignment region already.
    const SpecialAssignment* GetSpecialAssignment(const Character* pkCharacter) const;
    void ClearSpecialAssignments();
    /// Sends defenders to an obstacle, or without one to the helper's marker points.
    void AssignSpecialAssignment(Obstacle* pkObstacle, Obstacle* pkHelper);

    // Play overlays, which both teams share.
    void CreatePlayOverlayMeshes();
    /// Lays a receiver's route and bark marks on the ground.
    void SetPlayOverlayMeshPositions(int iRow, std::span<const RoutePoint> kRoute, const Vec3& kStart,
                                     const Vec3& kFacing, float fBarkTime, float fSpeed);
    /// Where on its route the receiver of that row will bark.
    const Vec3& GetBarkPoint(size_t uiRow) const;
    /// Colours a receiver's overlay for the controller that has him, or NO_CONTROLLER.
    void SetOverlayColor(int iRow, int iController) const;
    /// Hides the overlays at the cadence, unless a practice lesson keeps them up.
    void UpdateCadenceOverlays() const;
    /// Shows or hides the overlays of the receivers placed for this play.
    void SetOverlaysVisible(bool bVisible) const;

    // Balls.
    /// Makes one of the team's balls the match ball.
    void SelectBall(int iSlot);
    int GetCurrentBallSlot() const { return m_iCurrentBallSlot; }
    Football* GetBall(int iSlot) const;
    Football* GetCurrentBall() const { return GetBall(m_iCurrentBallSlot); }
    /// Writes the special balls' wear back for the next match.
    void SaveSpecialBallStates(TeamSide eSide) const;

    // Treats.
    /// Puts a treat in the quarterback's hand; TREAT_NONE takes it away.
    void SelectTreat(TreatKind eKind);
    TreatKind GetSelectedTreat() const { return m_eSelectedTreat; }
    Football* GetTreatBall() const;
    /// The dog that the treat is aimed at, or none.
    Character* GetTreatTarget() const { return m_pkTreatTarget; }
    /// The dog on the field nearest to a point among those that can take a treat.
    Character* FindTreatTarget(const Vec3& kPoint) const;
    /// Aims the treat in the quarterback's hand, and throws it when told to.
    void UpdateTreatThrow(float fTime);
    /// A computer team picks its ball, and perhaps a treat, by chance.
    void ChooseCpuBallAndTreat();
    /// The treat that a computer team means to throw in this play.
    TreatKind GetCpuTreatChoice() const { return m_eCpuTreatChoice; }
    /// A treat has been used during this possession.
    bool IsTreatInUse() const { return m_bTreatInUse; }
    /// A dog's treat has run out.
    void ReleaseTreatInUse() { m_bTreatWasInUse = std::exchange(m_bTreatInUse, false); }
    /// What the treat-in-use mark was when it was last released.
    bool WasTreatInUse() const { return m_bTreatWasInUse; }
    /// A treat is in the quarterback's hand or in the air.
    bool IsTreatOut() const { return m_bTreatOut; }
    /// A dog has eaten it.
    void ClearTreatOut() { m_bTreatOut = false; }
    bool IsTreatThrown() const { return m_bTreatThrown; }
    /// Takes a selected treat away again, as when the quarterback is knocked over with it.
    void WithdrawTreat();

    // Controllers.
    /// The primary user's controller; NO_CONTROLLER for a computer team.
    int GetFirstController() const { return m_aiControllers[0]; }
    bool IsComputerControlled() const { return GetFirstController() == NO_CONTROLLER; }
    int GetControllerCount() const { return m_iControllerCount; }
    int GetController(int iSlot) const { return m_aiControllers.at(iSlot); }
    bool HasController(int iController) const;
    /// A user joins the team.
    void AddController(int iController);
    /// The next user takes his turn at quarterback; returns his controller.
    int RotateControllers();
    /// Reads the users' auto-swap options again.
    void RefreshControllerAssignments();
    /// Releases a controller, or none, and hands out all characters afresh.
    void RefreshUserControl(int iController);
    /// Gives each user his character for the start of a play.
    void AssignControllers();
    /// Moves the users along with the ball when the play state changes.
    void UpdateUserControl();
    /// Moves users who have fallen behind to a dog nearer the ball carrier.
    void AutoSwapToBallCarrier();
    /// The character's user asks for another one.
    void SwitchUserCharacter(Character* pkCharacter);
    Character* GetCharacterControlledBy(int iController) const;

private:
    struct ControlCandidate
    {
        float fPriority = 0.0f; ///< The lowest goes first.
        Character* pkCharacter = nullptr;
    };

    // TeamManager.cpp
    void JoinConfiguredControllers();
    /// The nearest dog of a size in the mask (size class n is bit n) whose record is free, or is his already
    /// within that distance of the point.
    SpecialAssignment* FindNearestAssignable(const Vec3& kPoint, float fReassignWithin,
                                             std::uint32_t uiSizes);

    // TeamManagerSetup.cpp
    void SetupDefense();
    void SetupOffense();
    void RecordReceivers();
    void PlacePlayer(const PlayerDescription& kDescription, Character& kCharacter) const;
    Vec3 AdjustForKick(const PlayerDescription& kDescription, const Character& kCharacter,
                       Vec3 kOffset) const;
    void SetupPlayers();

    // TeamManagerUpdate.cpp
    void ReleaseStalePursuits() const;
    void UpdateOverlaysOnTheLine();
    void ShowOverlays();
    void HideOverlays();

    // TeamManagerFlocks.cpp
    void MergeFlockRequests(Character& kCharacter) const;

    // TeamManagerBalls.cpp
    void CreateBalls();
    void SetupBallRecords();
    void MakeCurrentBallTheMatchBall() const;
    void EquipCurrentLauncher(bool bAttachNow) const;
    void ChooseCpuBall();

    // TeamManagerTreats.cpp
    void UpdateTreatBall(float fTime, float fStep) const;
    void AimTreatAt(Character* pkTarget);
    void UpdateCpuTreatThrow(float fTime);
    void UpdateUserTreatThrow();
    void ThrowTreat();
    void ChooseCpuTreat();

    // TeamManagerControl.cpp
    void ReleaseController(int iController);
    void BuildControlCandidates(bool bEligibleOnly);
    /// When the game is assigning, rather than the user asking, his steering is eased in.
    void AssignPendingControllers(std::size_t uiStart = 0, bool bAssigning = false);
    void RankCandidatesByBall();
    void ReleaseUnrankedAutoSwapUsers();
    void FollowTransfer();
    void FollowBall();
    void TakeBallCarrier();
    bool HasAutoSwapUser(const Character& kCharacter) const;
    bool CanSwitchFrom(const Character& kCharacter, const Character* pkTarget) const;

    TeamSide m_eSide = SIDE_HOME;
    TeamRole m_eRole = TeamRole::None;
    std::array<Ref<Character>, ROSTER_SIZE> m_aspRoster;
    /// The offense lineup, then the defense lineup.
    std::array<Character*, 2 * PLAYERS_ON_FIELD> m_apkPositions{};
    std::array<SpecialAssignment, PLAYERS_ON_FIELD> m_akSpecialAssignments;

    std::array<int, MAX_NUM_WIIMOTES> m_aiControllers{NO_CONTROLLER, NO_CONTROLLER, NO_CONTROLLER,
                                                      NO_CONTROLLER};
    int m_iControllerCount = 0;
    /// By controller id.
    std::array<bool, MAX_NUM_WIIMOTES> m_abAutoSwap{};
    std::vector<int> m_kPendingControllers;
    std::vector<ControlCandidate> m_kControlCandidates;

    FootballPlay* m_pkChosenPlay = nullptr;
    bool m_bScoredTouchdown = false;
    bool m_bKickingPlay = false;
    Dog* m_pkBarkingDog = nullptr;
    std::vector<Character*> m_kEligibleReceivers;
    float m_fPlayArtTime = 0.0f;
    int m_iOverlaysPlaced = 0;
    bool m_bOverlaysShown = false;

    std::array<Ref<Football>, NUM_BALL_SLOTS> m_aspBalls;
    int m_iCurrentBallSlot = 0;

    Ref<Football> m_spTreatBall;
    Character* m_pkTreatTarget = nullptr;
    TreatKind m_eSelectedTreat = TREAT_NONE;
    TreatKind m_eCpuTreatChoice = TREAT_NONE;
    bool m_bCpuWillThrowTreat = false;
    bool m_bTreatInUse = false;
    bool m_bTreatWasInUse = false;
    bool m_bTreatOut = false;
    bool m_bTreatThrown = false;
    /// When a computer quarterback began to aim.
    std::optional<float> m_kTreatSelectionTime;
};
