// A creature or vehicle of the field. It walks the paths of its dominion, reacts to players who come near,
// and can carry a dog on a ride.
#pragma once

#include "characters/Character.h"
#include "characters/npc/Dominion.h"

class DynamicBehavior;
class NPCConfiguration;
class ParallelBehavior;

class NonPlayableCharacter : public Character
{
public:
    NonPlayableCharacter();
    ~NonPlayableCharacter() override;

    /// Always fails: a non-player character is made from scene objects.
    bool Initialize(CharacterConfiguration* pkConfig) override;
    /// Builds the character that the objects of its dominion describe, and spawns it.
    bool Initialize(SceneObjectSpan kObjects);
    void Terminate() override;
    void PreUpdate(float fTime, float fDeltaTime) override;

    CharacterType GetCharacterType() const override { return CharacterType::NPC; }
    bool IsCharacterType(CharacterType eType) const override { return eType == CharacterType::NPC; }
    const char* GetTypeName() const override { return "NPC"; }

    void TransitionToRegion(int iRegionID) override;
    void QueueBehavior(Ref<Behavior> spBehavior) override;
    /// Puts the character on its spawn waypoint and sets it walking.
    virtual void Spawn();

    void MakeRideable();
    bool IsRideable() const { return m_bRideable; }
    /// Gives the vehicle the push of a rider jumping off.
    void StartRide();
    void StopRide();

    const NPCConfiguration& GetNPCConfig() const { return *m_spNPCConfig; }
    /// May stay in the world during a scripted scene.
    bool IsScriptSafe() const { return m_bScriptSafe; }
    /// A pickup that was taken: it does not come back after a scripted scene.
    bool IsCollected() const { return m_bCollected; }

protected:
    /// As `Initialize`, for the given model and id in place of those that the objects name.
    bool InitializeAs(std::unique_ptr<Dominion> pkDominion, const engine::SceneObject* pkNode,
                      const std::string& kModel, int iUniqueID);
    void UpdateSpeed(float fDeltaTime) override;
    const Dominion& GetDominion() const { return *m_pkDominion; }

    bool m_bCollected = false;

private:
    static constexpr int NO_REGION = -1;

    enum class RidePhase
    {
        None,
        Starting,
        Running,
        Stopping
    };

    void CreateRootBehaviors();
    void OnRegionChange();
    void DoProximityDetection();
    void NPCMessageHandling();
    void EnterWayPoint(const WayPoint& kWayPoint);
    void UpdateRide(float fDeltaTime);

    Ref<NPCConfiguration> m_spNPCConfig;
    std::unique_ptr<Dominion> m_pkDominion;
    bool m_bScriptSafe = false;

    Ref<ParallelBehavior> m_spParallel; ///< Runs the walk beside the region's monitor behaviour.
    Ref<DynamicBehavior> m_spOwnBehaviors;
    Ref<Behavior> m_spRegionHolder; ///< Stands in where a region has no monitor.

    int m_iCurrentRegion = NO_REGION;
    int m_iPreviousRegion = NO_REGION;
    int m_iTargetRegion = NO_REGION;
    int m_iPendingRegion = NO_REGION;
    const WayPoint* m_pkPendingWayPoint = nullptr;

    bool m_bRideable = false;
    RidePhase m_eRidePhase = RidePhase::None;
    float m_fRideTime = 0.0f;
};
