// The ball as a game object: held, flying, bouncing or lying still. When a flight ends it tells the play
// manager what that means for the play.
#pragma once

#include "core/framework/MessageHandler.h"
#include "core/framework/Types.h"
#include "world/GravitySim.h"
#include "world/collision/Contact.h"
#include "world/field/FieldCoord.h"
#include "world/field/TerrainInfo.h"

#include <optional>
#include <string>

namespace engine
{
class Actor;
class Node;
class SceneObject;
struct Transform;
} // namespace engine

class Character;
class Shadow;

class Ball : public RefCounted, public MessageHandler
{
public:
    /// The kind of the ordinary football; a special ball's kind is its item id.
    static constexpr int ORDINARY_BALL = -1;
    static constexpr int ALL_GROUPS = -1;

    enum FlightKind : int
    {
        FLIGHT_PASS = 0,
        FLIGHT_KICK = 1,
        FLIGHT_PUNT = 2,
        FLIGHT_PLACE_KICK = 3 ///< the kick of a conversion try
    };

    /// The wear of a special ball.
    enum SpecialState : int
    {
        STATE_INTACT = 0,
        STATE_WORN = 1,
        STATE_SPENT = 2
    };

    /// The sequence ids of a ball's actor.
    enum SequenceID : int
    {
        SEQ_NONE = -1,
        SEQ_IDLE = 0,
        SEQ_IN_MOUTH = 1,
        SEQ_SPIRAL = 2,
        SEQ_TUMBLE = 3,
        SEQ_FLOAT = 4,
        SEQ_IN_HAND = 5,
        SEQ_IN_OWNERS_HAND = 6,
        SEQ_IN_HAND_ALTERNATE = 7,
        SEQ_IN_MOUTH_FITTED = 20,
        SEQ_IN_MOUTH_FITTED_ALTERNATE = 21
    };

    Ball(int iKind, std::string kModelFile);
    ~Ball() override;

    /// Loads the actor and puts it, hidden, into the world.
    virtual bool Initialize(const engine::Transform& kPlacement);
    /// Before the characters move.
    virtual void Update(float fClock, float fStep);
    /// After the collision test: bounces, landings and the shadow.
    virtual void PostUpdate(float fClock, float fStep);
    /// Takes the ball out of play.
    virtual void Reset();
    /// Puts the ball on the line of scrimmage.
    void PlaceForPlay();

    /// Releases the ball toward the target; true when that lies outside the field. A flight time of 0 starts
    /// level. With grace the ball cannot land in the first moments of its flight.
    virtual bool Throw(const Vec3& kTarget, float fFlightTime, bool bThrowFlag, bool bGrace);
    /// Knocks a free ball toward the target.
    virtual void Launch(const Vec3& kTarget, float fFlightTime, bool bThrowFlag);
    /// Hangs the ball under a holder's node. The id is the holder's `CharacterIDs` value.
    virtual void AttachTo(engine::Node* pkHolder, int iHolderID, const Mat3* pkRotation = nullptr,
                          const Vec3* pkOffset = nullptr);
    /// Starts the watch on the goal posts for a conversion kick.
    void MarkKicked(int iKickDirection);
    /// The quarterback has poked the dead ball.
    void SetQuarterbackContact() { m_bQuarterbackContact = true; }
    void SetAnimation(int iSequence);

    /// The character that the flight homes in on.
    void SetCarrier(Character* pkReceiver) { m_pkCarrier = pkReceiver; }
    Character* GetCarrier() const { return m_pkCarrier; }

    /// Empties the list of one character group, or ALL_GROUPS, and always that of the obstacles.
    void ClearContacts(int iGroup);
    ContactList& GetContacts(int iGroup) { return m_akContacts[iGroup]; }
    ContactList& GetObstacleContacts() { return m_kObstacleContacts; }

    /// Adds to the pending change of the hit points: damage is negative.
    void AddSpecialTimeDelta(float fDelta);
    /// Applies the pending damage; true when the ball has just become worn or spent.
    bool UpdateSpecialTimer();
    /// A whole number of hit points from the range, both ends included.
    static float RollDamage(float fMin, float fMax);

    int GetKind() const { return m_iKind; }
    engine::Actor* GetActor() const { return m_spActor.Get(); }
    engine::Node* GetSceneRoot() const { return m_spSceneRoot.Get(); }
    engine::SceneObject* GetCollisionNode() const { return m_pkCollisionNode; }
    Shadow* GetShadow() const { return m_spShadow.Get(); }
    int GetAnimation() const { return m_iSequence; }

    /// Where the scene root is, which follows a holder's hand at once.
    Vec3 GetWorldPosition() const;
    const Vec3& GetPosition() const { return m_kPosition; }
    const Vec3& GetPreviousPosition() const { return m_kPreviousPosition; }
    const Vec3& GetVelocity() const { return m_kVelocity; }
    const FieldCoord& GetFieldPosition() const { return m_kFieldPosition; }
    /// Where the last throw or launch started.
    const Vec3& GetReleasePoint() const { return m_kReleasePoint; }
    const Vec3& GetTargetPoint() const { return m_kTarget; }
    /// Where this flight first left the field, if it has.
    const std::optional<Vec3>& GetOutOfBoundsPoint() const { return m_kOutOfBoundsPoint; }
    float GetFlightTime() const { return m_fFlightTime; }
    float GetElapsedFlightTime() const { return m_fElapsedFlightTime; }
    float GetGravity() const { return m_kGravity.GetMagnitude(); }
    float GetGroundHeight() const { return m_kGround.fHeight; }

    bool IsHeld() const { return m_bHeld; }
    bool IsInFlight() const { return m_bInFlight; }
    /// The flight was started by Launch.
    bool IsLaunched() const { return m_bLaunched; }
    /// The flight has met the ground or an obstacle, or was deflected.
    bool HasTouchedDown() const { return m_bTouchedDown; }
    void SetTouchedDown(bool bTouchedDown) { m_bTouchedDown = bTouchedDown; }
    bool GetThrowFlag() const { return m_bThrowFlag; }
    FlightKind GetFlightKind() const { return m_eFlightKind; }
    void SetFlightKind(FlightKind eKind) { m_eFlightKind = eKind; }

    int GetSpecialState() const { return m_iSpecialState; }
    void SetSpecialState(int iState) { m_iSpecialState = iState; }
    /// Negative for a ball that takes no damage.
    float GetHitPoints() const { return m_fHitPoints; }
    void SetHitPoints(float fHitPoints) { m_fHitPoints = fHitPoints; }

protected:
    /// Moves the flying ball on.
    virtual void FlightStep(float fStep) = 0;
    /// One frame of the ball's own physics.
    virtual void Integrate(float fClock, float fStep) = 0;
    /// Finds the launch velocity that reaches the target in the flight time.
    virtual void ComputeTrajectory(bool bImmediateStep);

    Ref<engine::Node> m_spSceneRoot;
    Character* m_pkCarrier = nullptr;
    GravitySim m_kGravity;
    Vec3 m_kTarget{0.0f};
    Vec3 m_kPosition{0.0f};
    Vec3 m_kVelocity{0.0f};
    Vec3 m_kLaunchVelocity{0.0f}; ///< the velocity without gravity's share
    Mat3 m_kFlightYaw{1.0f};
    bool m_bInFlight = false;
    bool m_bQuarterbackContact = false;

private:
    /// How far above the ground the centre of a lying ball is.
    static constexpr float REST_HEIGHT = 5.0f;

    /// What the last pick found under the ball.
    struct Ground
    {
        float fHeight = 0.0f; ///< of the surface, or of the water above it
        Vec3 kNormal{0.0f, 1.0f, 0.0f};
        TerrainInfo kInfo;
        int iTerrainType = TERRAIN_GRASS;

        bool IsInPlay() const { return kInfo.greenAbove; }
        bool IsOutOfBounds() const { return kInfo.greenLow; }
        bool IsSoft() const { return kInfo.blueMid; }
    };

    /// The blocking contacts of one frame, as one.
    struct Impact
    {
        Vec3 kNormal{0.0f};
        float fTime = 0.0f;
    };

    void UpdateFlight(float fClock, float fStep);
    void PlaceShadow(float fGroundHeight, bool bVisible, float fClock);
    void StopMoving();
    void StartFlight(const Vec3& kTarget, float fFlightTime, bool bThrowFlag);

    void HandleObstacleCollision(float fClock, float fStep);
    std::optional<Impact> GatherImpact(float fClock, float fStep) const;
    void RestOnObstacle(const Impact& kImpact);
    void BounceOffObstacle(const Impact& kImpact, float fStep);
    void Rebound(const Vec3& kVelocity);
    void Land(float fStep);
    void TouchDown(float fStep);
    void BounceOffGround();
    void Roll(float fStep);
    void ComeToRest();
    /// The velocity, turned as little as it takes to come down where a ball may lie.
    Vec3 AvoidNoLandArea(const Vec3& kVelocity) const;

    void JudgeEndOfFlight(bool bLanded, bool bOnObstacle);
    void JudgePass();
    void JudgeKick(bool bLanded, bool bOnObstacle);
    void JudgeLooseBall(bool bLanded, bool bOnObstacle);
    void EndPlayOutOfBounds();
    void RecordOutOfBoundsPoint();
    void TakeWaterDamage();

    int m_iKind;
    std::string m_kModelFile;
    Ref<engine::Actor> m_spActor;
    engine::SceneObject* m_pkCollisionNode = nullptr;
    Ref<Shadow> m_spShadow;
    int m_iSequence = SEQ_NONE;

    Vec3 m_kPlacementPoint{0.0f};
    Mat3 m_kPlacementRotation{1.0f};
    Vec3 m_kPreviousPosition{0.0f};
    FieldCoord m_kFieldPosition;
    Ground m_kGround;
    GroupContactLists m_akContacts;
    ContactList m_kObstacleContacts;

    FlightKind m_eFlightKind = FLIGHT_PASS;
    int m_iKickDirection = DIRECTION_NONE;
    Vec3 m_kReleasePoint{0.0f};
    std::optional<Vec3> m_kOutOfBoundsPoint;
    float m_fFlightTime = 0.0f;
    float m_fElapsedFlightTime = 0.0f;
    float m_fBounceGrace = 0.0f;
    std::optional<float> m_fRollTimer;
    Vec3 m_kRollDirection{0.0f};
    bool m_bHeld = false;
    bool m_bLaunched = false;
    bool m_bTouchedDown = false;
    bool m_bTargetOutOfBounds = false;
    bool m_bThrowFlag = false;

    int m_iSpecialState = STATE_INTACT;
    float m_fHitPoints = -1.0f;
    float m_fPendingDamage = 0.0f;
};
