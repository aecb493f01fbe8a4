// The base of every actor on the field: an animated model that behaviours steer over the terrain. The
// operations lie in source files named for their topics.
#pragma once

#include "characters/CharacterState.h"
#include "characters/IDSlotArray.h"
#include "characters/ObstacleUse.h"
#include "core/config/Identifiers.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/MessageHandler.h"
#include "input/InputTriggers.h"
#include "match/PlayState.h"
#include "world/collision/Contact.h"

#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine
{
class Actor;
class Mesh;
class Node;
class SceneObject;
struct BoundingVolume;
} // namespace engine
class AnimationState;
class AnimationStateMachine;
class Behavior;
class CharacterConfiguration;
class CharacterTuning;
class CollisionMessageData;
class InterruptDynamicBehavior;
class ObstacleBehavior;
class Shadow;
class TeamManager;
struct CharacterModelConfig;
struct CollResponseTuning;
struct MeshModifier;
struct Detour;
struct PlayBehavior;
struct PlayerDescription;
struct PlayOverrideData;
struct PlayStateOverride;
struct TerrainTuning;

class Character : public RefCounted, public MessageHandler
{
public:
    struct BehaviorInfoData;
    struct AnimStateMachineCache;

    static constexpr int NUM_HIT_BEHAVIORS = 32; ///< Four directions for each size class.
    static constexpr int ALL_CONTACT_LISTS = -1;
    static constexpr int ALL_COLLISION_IDS = -1;
    static constexpr int NO_COMPANION = -2;
    static constexpr float UNTIL_TURNED = -1.0f; ///< As the time of `ForceFacing`.

    /// Dresses a model as its team has customised it, the parts of `LookPart` that are asked for; whatever
    /// the model lacks is skipped.
    static void ApplyAlternateTextures(const CharacterModelConfig& kConfig,
                                       const UI_OutputData::TeamData& kTeam, engine::Node& kModel,
                                       unsigned uiParts);
    /// Shows one mesh of a numbered family and hides the others; 0 hides all. Answers the mesh shown, or
    /// null.
    static engine::Mesh* ShowMeshVariant(const MeshModifier& kModifier, int iVariant, engine::Node& kModel);

    explicit Character(TeamManager* pkTeam = nullptr);
    ~Character() override;

    // Life cycle

    /// Loads the model, animations and behaviours of the configuration's folder.
    virtual bool Initialize(CharacterConfiguration* pkConfig);
    virtual void Terminate();
    /// Makes the character a collider and shows it and its shadow.
    void AddToWorld();
    void RemoveFromWorld();

    // The three passes of a frame

    virtual void ClearTargeting();
    /// Before the collision test: messages, behaviours, and the velocity that they ask for.
    virtual void PreUpdate(float fTime, float fDeltaTime);
    /// After the collision test: animates and moves.
    virtual void Update(float fTime, float fDeltaTime);

    // Setting up a play

    /// Back to a clean standing state; with bPlace also back to the last placement.
    virtual void ResetToStart(bool bPlace);
    /// Builds the behaviours that the play gives this player.
    virtual void SetupPlay(const PlayerDescription& kDescription);
    /// Stands the character on the ground under the position.
    void SetWorldTransform(const Mat3& kRotation, const Vec3& kPosition);
    /// Forgets the obstacle in use; a full reset also the mesa, the forced entry and the excludes.
    void ResetPlayData(bool bFull);

    // Identity

    virtual CharacterType GetCharacterType() const { return CharacterType::CharacterTypeCount; }
    virtual bool IsCharacterType(CharacterType) const { return false; }
    /// The prefix of the model's node names.
    virtual const char* GetTypeName() const = 0;
    /// What the team adds to the player index to make the unique id.
    int GetRosterBase() const;
    /// Null for a non-player character.
    TeamManager* GetTeam() const { return m_pkTeam; }
    /// DIRECTION_NONE without a team.
    PlayDirection GetPlayDirection() const;
    /// These three are reported, and false, for a character without a team.
    bool DidMyTeamScore() const;
    bool OnOffense() const;
    bool OnTeamWithBall() const;

    int GetUniqueID() const { return m_iUniqueID; }
    CharacterConfiguration* GetConfig() const { return m_spConfig.Get(); }
    CharacterSize GetSize() const;
    bool IsQuarterbackSize() const;
    const char* GetModelString() const;
    /// The position played on the team's current side of the ball; without a team, the defensive one, and
    /// reported.
    PlayerPosition::Enum GetPlayerPosition() const;
    bool IsBallCarrier() const;
    /// The throw or kick has begun: the ball has left the carrier but is not yet launched.
    bool IsThrowStarted() const { return m_bThrowStarted; }
    /// A running back or wide receiver, between the snap and the throw.
    bool IsReceiverAtSnap() const;
    static bool IsSameTeamID(int iFirst, int iSecond);

    // The scene

    engine::Node* GetSceneRoot() const { return m_spSceneRoot.Get(); }
    /// The root bone, which carries the collision volume.
    engine::Node* GetPivotNode() const { return m_spPivotNode.Get(); }
    engine::Actor* GetActorManager() const { return m_spActorManager.Get(); }
    AnimationStateMachine* GetAnimMachine() const { return m_spAnimMachine.Get(); }
    Shadow* GetShadow() const { return m_spShadow.Get(); }
    /// The mouth or the hand.
    virtual engine::Node* GetBallAttachNode() const { return m_pkBallNode; }
    virtual engine::Node* GetBallSnapLocator() const { return m_pkSnapLocator; }
    /// A sequence to play along with an animation, or NO_COMPANION.
    virtual int GetLauncherItemInfo(int iAnimID, bool& bSynchronize) const;
    virtual void DetachHeldObjects();
    /// Brings the scene up to date after something was attached or detached.
    virtual void OnAttachmentsChanged();

    const Vec3& GetPosition() const;
    const Mat3& GetRotation() const;
    virtual Vec2 GetPlanarPosition() const;
    const Vec3& GetForward() const { return m_kMotion.kForward; }
    const Vec3& GetSide() const { return m_kMotion.kSide; }
    const Vec3& GetVelocity() const { return m_kMotion.kVelocity; }
    /// Where the ball is held; the character's own position when the model has no such node.
    Vec3 GetBallAttachPosition() const;
    /// Where the ball is held in the rest pose, from the feet, drawn back a little into the mouth.
    const Vec3& GetBallHoldOffset() const { return m_kBallHoldOffset; }
    /// The collision volume as it lies in the world.
    engine::BoundingVolume GetWorldVolume() const;

    // Tuning

    /// The ball-carrier copy while carrying, the working copy in a team, else the configuration's record.
    const CharacterTuning& GetActiveCharacterTuning() const;
    const CharacterTuning& GetBallCarrierTuning() const { return *m_pkBallCarrierTuning; }
    /// Rebuilds both copies for the difficulty, the ball in play and the score.
    void ApplyTuningModifiers(int iBallSlot, int iBallState);
    /// The same for the team's current ball, unless that is destroyed.
    void ApplyBallTuning();
    void ApplyMovementTuning();

    // Behaviours

    /// What the character takes up when the play reaches a state; none when the play gives it nothing there.
    Behavior* GetPlayStateBehavior(PlayState eState) const
    {
        return m_aspPlayStateBehaviors[static_cast<int>(eState)].Get();
    }
    /// Suspends the running behaviour and starts this one in front of it.
    virtual void PushBehavior(Ref<Behavior> spBehavior);
    /// Appends to the main list, or to the script stack in script mode.
    virtual void QueueBehavior(Ref<Behavior> spBehavior);
    void StopMainBehaviors();
    /// Called when an interrupt or an obstacle takes the character over.
    void SuspendForInterrupt();
    void AddNamedBehavior(const std::string& kName, Behavior* pkBehavior);
    Behavior* GetNamedBehavior(std::string_view kName) const;
    Behavior* GetTraversalBehavior() const { return m_kRegistered.pkTraversal; }
    /// The follow-through for a hit, by four times the size class of whoever was hit plus the side; may be
    /// null.
    Behavior* GetHitBehavior(int iKey) const { return m_kRegistered.apkHits.at(iKey); }
    InterruptDynamicBehavior& GetInterruptStack() const { return *m_spIntStack; }
    /// The front of the main list, or null.
    Behavior* GetMainBehavior() const;
    bool HasOverride(uint32_t uiFlags) const { return (m_uiOverrideFlags & uiFlags) != 0; }
    virtual void TransitionToRegion(int /*iRegionID*/) {}

    // Scripted scenes

    virtual void StartScript(float fTime, const Mat3& kRotation, const Vec3& kPosition,
                             Ref<Behavior> spBehavior);
    /// Holds a scripted character idle until its script ends.
    virtual void AddScriptBehavior(float fTime);
    virtual void EndScript(float fTime);
    virtual void SaveScriptState(float fTime);
    virtual void RestoreScriptState(float fTime);
    bool IsInScriptMode() const { return m_bScriptMode; }

    // The user

    int GetControllingUser() const { return m_iControllingUser; }
    bool IsUserControlled() const { return m_iControllingUser != NO_USER; }
    /// The character that a user steers, or null.
    static Character* GetUserCharacter(int iUser);
    /// With bDelayCursor the new user's steering is eased in.
    void SetControllingUser(int iUser, bool bDelayCursor);
    void RefreshAutoTackle();
    /// Whether the controlling user fired the trigger this frame.
    bool CheckInputEvent(InputTriggerID eTrigger) const;
    /// Turns the user's gestures into lunges, rolls, jukes and jumps; true when one began.
    bool CheckMoveTriggers();

    // Speed and turning

    SpeedClass GetSpeedClass(float fSpeed) const;
    /// Unless bImmediate, asking for the base speed lets a sprint run its course.
    void SetDesiredSpeed(float fSpeed, bool bImmediate);
    /// iType is a SpeedType; any other number stops the character.
    void SetDesiredSpeedByType(int iType, bool bImmediate);
    void SetDesiredSpeedMultiplier(float fFactor, bool bImmediate);
    /// Sets the current and the desired speed at once.
    void SetSpeed(float fSpeed) { m_fCurrentSpeed = m_fDesiredSpeed = fSpeed; }
    /// Keeps pace with a target that is close ahead; true when it set a speed for that.
    bool MatchTargetSpeed(const Character& kTarget, float fDistance, bool bRaiseCap);
    /// Adjusts the target speed for the slope and answers the factor on the acceleration.
    virtual float GetSlopeSpeedFactor(const Vec3& kDirection, float fDesiredSpeed, const Vec3& kNormal,
                                      float& fTargetSpeed) const;
    virtual void AccelerateTowardSpeed(float& fSpeed, float fRateFactor, float fTargetSpeed,
                                       float fDeltaTime);
    /// Radians a second, after speed, terrain and treats.
    float GetTurnRate() const;
    /// Turns toward the direction for a time, but a second at most.
    void ForceFacing(const Vec3& kDirection, float fTime);
    bool IsFacingForced() const { return m_kForcedFacing.fTime > 0.0f; }

    // Jumps and lunges

    bool IsAirborne() const { return m_kJump.bJumping && !m_kJump.bLanded; }
    /// Jumps with one of the tuning's jump blocks, to the landing point when there is one.
    virtual void StartJump(int iBlock, const Vec3* pkLandingPoint);
    void SetJumpTrajectory(float fGravity, float fVerticalSpeed);
    /// Picks an opponent to lunge at, and the direction and turn rate that reach it.
    LockOnResult FindLockOnTarget(Vec3& kDirection, float& fTurnRate, bool bLunge);
    /// Starts the cooldown of a lunge and sets its speed.
    void BeginLunge();

    // Terrain

    TerrainType GetTerrainKind() const { return m_eTerrainKind; }
    /// The kinds in which a character swims.
    static bool IsSpecialTerrainKind(TerrainType eKind) { return IsDeepTerrain(eKind); }
    bool AcceptsFlaggedTerrain() const;

    // Steering

    void SetSteeringGoal(const SteeringGoal& kGoal) { m_kSteeringGoal = kGoal; }
    Vec3 GetSteeringGoal() const;
    /// Sets `m_kAvoid.kSteeringPoint` to the point, or to a detour around whatever is in the way.
    void SteerToPoint(const Vec3& kPoint);
    /// The offset moves the character's position for the test; boxes and capsules only.
    void AvoidBoundingVolume(const engine::BoundingVolume& kVolume, const Vec3& kPoint,
                             const Vec3& kOffset = Vec3(0.0f));
    void AvoidCharacterBoundingVolume(const engine::BoundingVolume& kVolume, const Vec3& kPoint);
    /// Whether the point is too close, or too tight a turn, to be run to.
    bool IsPointInsideTurnCircle(const Vec3& kPoint, float fMargin) const;
    /// Whether the target can be reached heading within the angle of the wanted direction.
    bool ChooseTurnDirection(const Vec3& kTarget, const Vec3& kWantedDirection, float fAngle) const;
    bool IsPointInViewCone(const Vec3& kPoint, float fRange, float fConeAngle) const;
    /// Rolls, for each opponent, whether slowing to a walk fools it.
    void PickRandomOpponent();

    // Flocks

    /// Reports a broken ring; false for a ring of one.
    bool CheckFlockIntegrity() const;
    Character* GetFlockLeader();
    /// Moves this character's whole ring into the other's.
    void MergeFlock(Character& kOther);
    /// The member before this one, or null for a leader, who stays.
    Character* LeaveFlock();
    void CheckFlockDistance();
    /// Steers for the nearest free slot of the flock.
    void FlockWithCharacter(float fTime);

    // Obstacles

    bool IsOnObstacle() const { return m_kTraversal.pkObstacle != nullptr; }
    /// Starts a search downfield for an obstacle to run to.
    void SetMoveOrientation(ObstacleSearchMode eMode, float fRange, float fViewAngle);
    /// False when it is time to search.
    bool TickObstacleSearchTimer(float fDeltaTime);
    /// Moves the target point on through the chosen obstacle; false when there is none left.
    bool CheckObstacleApproach(Obstacle* pkGuide);
    /// Gives up the chosen obstacle when it is this one.
    void ExitObstacle(const Obstacle* pkObstacle, bool bMarkVisited);
    virtual Ref<Behavior> CreateAnObstacleBehavior(const NamedBehaviorData& kEntry);
    /// Hands the pending root entry to the obstacle behaviour. Answers 0 for a request to append or push, and
    /// the request less 3 for any other.
    int ProcessObstacleRequest();

    // Collisions

    void ClearContactList(int iGroup);
    /// Stops ignoring the id, or with ALL_COLLISION_IDS every id.
    void ClearCollisionSlots(int iID);
    /// The knockback behaviour that a collision calls for, or null when the character stays up.
    Behavior* ChooseHitReaction(const CollisionMessageData& kHit, bool bForce);
    static float ComputeFallChance(const Character& kHitter, const Character& kVictim, bool bSelfFall);

    // The ball and treats

    /// The ball carrier lets go of the ball.
    virtual void PitchBall(bool /*bSideways*/, float /*fFlightTime*/) {}
    /// The holder of a broken kick takes the ball and runs.
    virtual void StartRunEffect() {}
    virtual void ClearPowerUps() {}
    virtual TreatKind GetActiveTreat() const { return TreatKind{}; }
    virtual TreatKind GetHeldTreat() const { return TreatKind{}; }
    virtual bool IsHoldingArfTreat() const { return false; }
    virtual bool IsArfTreatActive() const { return false; }
    virtual bool IsFocusTreatActive() const { return false; }
    virtual bool IsBoostTreatActive() const { return false; }
    virtual bool IsPowerTreatActive() const { return false; }
    /// True while a practice lesson holds this defender out of the play.
    virtual bool CanActivateTreat() const { return false; }

    // Shared definitions and looks

    static const AnimStateMachineCache* GetASM_Info(const std::string& kFolder);
    static void ReleaseASM_Info(const std::string& kFolder);
    /// A folder's behaviours over those of its size and type; with no folder, one of those two layers.
    static const BehaviorInfoData* GetBehaviorInfo(const std::string& kFolder, CharacterSize eSize,
                                                   CharacterType eType);
    static void ReleaseBehaviorInfo(const std::string& kFolder, CharacterSize eSize, CharacterType eType);

    // State that behaviours, obstacles and teams work on

    float m_fBaseSpeed = 100.0f;
    float m_fCurrentSpeed = 0.0f;
    float m_fDesiredSpeed = 0.0f;
    float m_fSprintTimer = 0.0f;
    SpeedRatings m_kRatings;
    MotionState m_kMotion;
    VelocityTriple m_kRequest;
    TurnState m_kTurn;
    ForcedFacing m_kForcedFacing;
    TurnLock m_kTurnLock;
    JumpState m_kJump;
    FieldCoord m_kFieldPosition{};
    bool m_bOnScreen = true;
    bool m_bMoveBackwards = false;
    bool m_bPathForward = true; ///< Which way a chain of waypoints is followed.
    ShuffleDirection m_eShuffleDirection = SHUFFLE_STILL;

    uint32_t m_uiOverrideFlags = 0;
    ControlState m_kControl;
    bool m_bAutoTackle = false;

    SteeringGoal m_kSteeringGoal;
    AvoidanceState m_kAvoid;
    FlockState m_kFlock;
    PlayRoute m_kRoute;
    int m_iLineState = LINE_NOT_IN_PLAY;
    /// The line play that this character last began.
    Ref<Behavior> m_spLineBehavior;
    bool m_bReceiver = false;     ///< May catch a pass in this play.
    bool m_bLungeDecided = false; ///< Has waited once, and lunges at the next chance.
    bool m_bCatchUp = false;      ///< Sprints after the receiver that it covers.
    bool m_bDecideNow = false;    ///< The computer's quarterback is to throw at once.

    ObstacleTraversalState m_kTraversal;
    ObstacleSearchState m_kSearch;
    int m_iSpecialAssignmentRegion = 0; ///< The id of the mesa region that the character is in, or 0.

    Character* m_pkTarget = nullptr;       ///< Whom this character pursues or covers.
    Character* m_pkTargetedBy2 = nullptr;  ///< Who pursues or covers this character.
    Character* m_pkTargetedBy = nullptr;   ///< The blocker that claimed this character in this frame.
    Character* m_pkBlockChoice = nullptr;  ///< Whom this character chose to block in this frame.
    Character* m_pkLockOnTarget = nullptr; ///< Whom the user has locked on to.

    ProximityList m_kTeammatesNear;
    ProximityList m_kTeammatesEngaged;
    ProximityList m_kOpponentsNear;
    ProximityList m_kOpponentsEngaged;
    ProximityList m_kNPCsNear;
    /// Where the ball carrier is from here, refreshed every frame.
    struct CarrierGeometry
    {
        float fDistance = 0.0f;            ///< planar
        float fFacingCosine = 0.0f;        ///< of this character's facing toward the carrier
        float fCarrierFacingCosine = 0.0f; ///< of the carrier's facing toward this character
    } m_kCarrierGeometry;
    uint32_t m_uiRolledAgainstMask = 0; ///< For a critter: the players who have made up their minds about it.

    GroupContactLists m_akContactLists;
    IDSlotArray m_kCollisionIgnoreIDs;
    HitState m_kHit;
    float m_fMoveCooldown = 0.0f;
    MoveKind m_eMoveKind = MoveKind::Lunge;
    float m_fJukeCooldown = 0.0f;
    /// By opponent: positive while this character is fooled by it, negative while it cannot be.
    std::array<float, ROSTER_SIZE> m_afFakeoutTimers{};
    int m_iFakeoutCount = 0;

    std::string m_kName; ///< A dog's name, as its team gave it.
    int m_iPointsScored = 0;

protected:
    /// Answers whether the inbox held anything.
    virtual bool PreUpdateMsgHandling();
    virtual void UpdateSpeed(float fDeltaTime);
    virtual void UpdateVelocity(float fDeltaTime);
    virtual bool CheckJumpCatchTrigger() { return false; }
    virtual void SetInterruptableAnimations();

    /// Lets a request leave the state once its clips have played for the given time.
    void SetInterruptable(const char* pcState, float fExitTime);
    /// Marks the nine shuffle states, which must answer the controls at once.
    void SetScrambleStatesInterruptable();
    /// Reports a behaviour that the character lacks.
    void SetActivateFlagsOf(const char* pcBehavior, uint32_t uiFlags);
    void ForceBaseIdle();
    static TerrainType GetKindOf(const TerrainInfo& kTerrain);
    /// The active tuning's row for a kind of ground, or null.
    const TerrainTuning* GetTerrainTuning(TerrainType eKind) const;
    /// Takes the match ball: crosswise in the mouth, or as it is in the hand.
    void HoldBall(bool bInMouth);
    void PostToSelf(const char* pcMessage, std::unique_ptr<MessageData> pkData = nullptr);
    /// Shows one of the team's banner effects.
    void StartEffect(const char* pcEffect, const char* pcInstance);
    /// Freezes the action for the banner of a player who sets off with the ball.
    static void HoldMatch();
    /// The height at which a ball comes down at the point; the point's own height is the reference.
    static std::optional<float> FindLandingHeight(const Vec3& kPoint);
    /// Where a dropped ball falls to: ahead of the mouth or hand, or beside it.
    Vec3 GetDropPoint(bool bSideways, bool bOffset) const;

    /// Keeps alive every behaviour built for this character.
    std::vector<Ref<Behavior>> m_kCreatedBehaviors;
    /// During a throw or a kick a knockback waits here until the ball is away.
    Ref<Behavior> m_spHeldBackBehavior;
    bool m_bThrowStarted = false;
    Ref<Shadow> m_spShadow;
    float m_fFloorHeight = -1.0e20f;

private:
    // How long each move lasts.
    static constexpr float LUNGE_SECONDS = 2.0f;
    static constexpr float ROLL_SECONDS = 1.0f;
    static constexpr float JUKE_SECONDS = 0.7f;

    /// How the body follows the slope, in radians.
    struct Lean
    {
        float fPitch = 0.0f;
        float fRoll = 0.0f;
    };

    /// What one step's contacts add up to.
    struct ContactResult
    {
        bool bCollided = false;
        Vec3 kObstacleNormal{0.0f};
        Vec3 kCharacterNormal{0.0f};
        Vec3 kSummedNormal{0.0f};
    };

    /// The behaviours that the character's data names for fixed jobs.
    struct RegisteredBehaviors
    {
        std::array<Behavior*, NUM_HIT_BEHAVIORS> apkHits{};
        std::array<Behavior*, NUM_HIT_BEHAVIORS> apkKnockbacks{};
        std::array<Behavior*, NUM_OBSTACLE_BEHAVIOR_TAGS> apkObstacle{};
        Behavior* pkPrepare = nullptr;
        Behavior* pkTraversal = nullptr;
        Behavior* pkDefault = nullptr;
    };

    /// Where the character was before a scripted scene took it.
    struct ScriptSave
    {
        Mat3 kRotation{1.0f};
        Vec3 kPosition{0.0f};
        float fScale = 1.0f;
        TerrainPickRecord kGroundPick;
        Vec3 kGroundPoint{0.0f};
        bool bPathForward = true;
    };

    // Character.cpp
    /// 0 to 2 for the running back and the wide receivers: their row of the play overlays.
    std::optional<int> GetReceiverRow() const;
    /// The forward and side directions, from the scene root's rotation.
    void RefreshAxes(const Mat3& kRotation);

    // CharacterLoading.cpp
    bool LoadActor();
    bool FindModelNodes();
    void InitializeAnimationStates();
    void InitializeBehaviorStates();
    void InitializePlayStateBehaviorTransitions();
    /// Takes the behaviours that the data names for hits, knockbacks, the prepare and the obstacles, and
    /// checks the names that messages trigger.
    void RegisterBehaviors();
    void ReleaseBehaviors();
    void FinishModel();

    // CharacterControl.cpp
    void UpdateUserInput(float fDeltaTime);
    void CheckAdvanceInput();
    void UpdateSpecialModifier(float fDeltaTime);
    void UpdateSwapTimers(float fDeltaTime);
    bool HasImpulse() const;
    bool TriggerLungeOrRoll();
    bool TriggerMoveAgainst(const ProximityEntry& kOpponent);
    bool TriggerJukeNearOpponent();
    void TriggerJukeOrRunningJump();
    void TriggerJuke(bool bLeft);
    void TriggerEvasion(const char* pcMessage);
    void PostMoveTrigger(const char* pcMessage, bool bInterrupt, float fTurnLockStart, uint32_t uiFlags);

    // CharacterFrame.cpp
    void UpdateTerrainKind();
    void UpdateLooseBall();
    void UpdateTimers(float fDeltaTime);
    void UpdateHitterMemory(float fDeltaTime);
    void UpdateFakeoutTimers(float fDeltaTime);
    TeamManager* GetOpposingTeam() const;
    void CatchSnap(float fDeltaTime);
    void UpdateProximityLists();
    void UpdateCarrierGeometry();
    void DropStaleTargeting();
    bool IsRiding() const;
    void FollowRide();
    void UpdateShadow(float fTime);
    void SpawnRipples();
    Lean GetLeanAngles() const;
    void UpdateLean();

    // CharacterBehaviors.cpp
    void UpdateBehaviors(float fDeltaTime);
    bool UpdateObstacleBehavior(float fDeltaTime);
    bool UpdateScriptStack(float fDeltaTime);
    void UpdateMainBehaviors(float fDeltaTime);
    void SuspendMainBehaviors();
    void OnPlayStateChanged();
    void CheckMsgTriggeredBehs();
    void StartTriggeredBehavior(const Ref<Behavior>& spBehavior, const MessageData* pkData);

    // CharacterMessages.cpp
    std::vector<std::string> GetMessageSounds(std::string_view kMessage) const;
    void StartParticleFromTextKey(std::string_view kKey);
    Vec3 GetParticlePosition(std::string_view kLocator) const;

    // CharacterPlaySetup.cpp
    void ResetMotion();
    Ref<Behavior> BuildPlayStateBehavior(const PlayStateOverride& kOverride, float fBarkTime);
    /// The route and its input detectors, run alongside the possession behaviour that it takes over.
    Ref<Behavior> BuildRouteSwitch(Ref<Behavior> spRoute, Ref<Behavior> spPossession);
    bool AddPlayBehavior(Behavior& kSequence, const PlayBehavior& kEntry, bool bRoute);
    static bool IsAtEndLine(const Vec3& kPoint);
    bool TurnLegInward(AimToPointData& kLeg) const;
    void AddRoutePoint(const PlayOverrideData& kOverride, const AimToPointData& kLeg);

    // CharacterSpeed.cpp
    void UpdateSpeedBoost(float fDeltaTime);
    void UpdateTurnGoals(float fDeltaTime);
    bool UpdateTurnLock(float fDeltaTime);
    float ComputeTurnAngle(const Vec3& kDirection);
    void TurnToward(Vec3& kDirection, float fMaxStep);

    // CharacterMovement.cpp
    void UpdateMovement(float fTime, float fDeltaTime);
    void RecordVelocity();
    Vec3 ComputeStep(const ContactResult& kContacts, float fDeltaTime) const;
    void ProjectOntoGround(Vec3& kVelocity) const;
    Vec3 GetPickOffset() const;
    std::optional<TerrainPickRecord> PickGround(const Vec3& kPosition) const;
    std::optional<TerrainPickRecord> FindGround(const Vec3& kPosition, float fDeltaTime);
    std::optional<TerrainPickRecord> SlideAlongEdge(const Vec3& kStart, Vec3& kPosition);
    float GetSinkDepth(float fSurfaceHeight, float fDeltaTime) const;
    bool IsOverPlatform(const Vec3& kPosition) const;
    void SettleOnGround(const Vec3& kPosition, TerrainPickRecord kPick);
    float FollowGround(float fStartHeight, float fDeltaTime);
    void UpdateSpaceLayers(float fHeight);
    void SetInHeaven(bool bInHeaven);
    void SetInHades(bool bInHades);
    void CheckBallCarrierBounds(const Vec3& kPosition) const;

    // CharacterJumps.cpp
    void UpdateJump(float fDeltaTime);

    Character* ChooseLungeTarget(bool bLunge) const;
    Vec3 PredictLungePoint(Character& kTarget, float& fLeadTime) const;
    bool AimAtScramblingQuarterback(const Character& kTarget, float fLeadTime, Vec3& kAim) const;

    // CharacterContacts.cpp
    void ScanContacts(float fTime);
    void ReactToApproach(Character& kOther);
    ContactResult ProcessCollisions(float fTime, float fDeltaTime);
    void RunIntoObstacle(const Contact& kContact, int iID);
    void RunIntoCharacter(int iID);
    float GetBounceThreshold(const CollResponseTuning& kResponse) const;
    bool RespondToContact(const Vec3& kNormal, bool bObstacle, bool bBlocking);

    // CharacterHits.cpp
    void CollisionMessageHandling(const MessageData* pkData);
    bool ShrugsOff(const Character& kOther) const;
    bool IsProtectedByPractice(const Character* pkHitter) const;
    bool IsKnockedDownBy(const Character& kHitter, const CollisionMessageData& kHit) const;
    bool HasEvaded(const Character& kHitter) const;
    void FumbleBeforePossession();
    void StartKnockback(Behavior& kReaction);
    void EndPlayInWater();

    // CharacterSteering.cpp
    void AvoidObstacle(const Vec3& kPoint);
    void AvoidSphere(const engine::BoundingVolume& kSphere, const Vec3& kPoint);
    void AvoidBox(const engine::BoundingVolume& kBox, const Vec3& kPoint, const Vec3& kOffset);
    void AvoidCapsule(const engine::BoundingVolume& kCapsule, const Vec3& kPoint, const Vec3& kOffset);
    void AvoidUnion(const engine::BoundingVolume& kUnion, const Vec3& kPoint);
    void AvoidCharacterBox(const engine::BoundingVolume& kBox, const Vec3& kPoint);
    void AvoidCharacterCapsule(const engine::BoundingVolume& kCapsule, const Vec3& kPoint);
    /// Without a detour the way is clear, and the obstacle is forgotten.
    void PassObstacle(const std::optional<Detour>& kDetour);
    void TakeDetour(const Detour& kDetour);
    void UnblockFlockSlots();
    bool HasFakeoutsLeft() const;

    // CharacterObstacles.cpp
    void UpdateObstacleUse();
    bool CanEnterObstacles() const;
    Ref<Behavior> BuildObstacleNode(const NamedBehaviorData& kEntry);
    Behavior* GetRegisteredBehavior(ObstacleBehaviorCode eCode) const;

    static inline std::array<Character*, NUM_USERS> ms_apkUserCharacter{};

    TeamManager* m_pkTeam;
    Ref<CharacterConfiguration> m_spConfig;
    int m_iUniqueID = -1;
    int m_iControllingUser = NO_USER;
    std::unique_ptr<CharacterTuning> m_pkWorkingTuning;
    std::unique_ptr<CharacterTuning> m_pkBallCarrierTuning;

    Ref<engine::Actor> m_spActorManager;
    Ref<engine::Node> m_spSceneRoot;
    Ref<engine::Node> m_spPivotNode;
    engine::Node* m_pkBallNode = nullptr;
    engine::Node* m_pkSnapLocator = nullptr;
    Vec3 m_kBallHoldOffset{0.0f};
    const AnimStateMachineCache* m_pkAnimInfo = nullptr;
    Ref<AnimationStateMachine> m_spAnimMachine;
    AnimationState* m_pkBaseIdle = nullptr;

    // The behaviour roots, from the lowest priority to the highest.
    std::list<Ref<Behavior>> m_kMainBehaviors;
    bool m_bMainSuspended = false;
    Ref<InterruptDynamicBehavior> m_spScrStack;
    bool m_bScriptMode = false;
    bool m_bScriptSuspended = false;
    Ref<ObstacleBehavior> m_spObsBeh;
    bool m_bObsBehActive = false;
    Ref<InterruptDynamicBehavior> m_spIntStack;

    const BehaviorInfoData* m_pkBehaviorInfo = nullptr;
    std::map<std::string, Behavior*, std::less<>> m_kNamedBehaviors;
    RegisteredBehaviors m_kRegistered;
    std::array<Ref<Behavior>, NUM_PLAY_STATES> m_aspPlayStateBehaviors;
    ScriptSave m_kScriptSave;

    Mat3 m_kStartRotation{1.0f};
    Vec3 m_kStartPosition{0.0f};
    TerrainPickRecord m_kGroundPick;
    std::optional<Vec3> m_kLastPickPosition;
    TerrainPickRecord m_kLastPick; ///< What was found there, before sinking, platforms and floors.
    float m_fPickHeight = 0.0f;
    Vec3 m_kGroundPoint{0.0f};
    TerrainType m_eTerrainKind = TERRAIN_NONE;
    const TerrainTuning* m_pkTerrainData = nullptr;
    Lean m_kLean;
    int m_iRippleCountdown = 0;
    bool m_bInHades = false;
    bool m_bInHeaven = false;

    Vec3 m_kLockOnPoint{0.0f};
    float m_fLockOnTimer = 0.0f;
};
