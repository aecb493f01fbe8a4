// The instructions that obstacles give to characters: single behaviour entries, and the list that they are
// gathered in. The flags are BehaviorStartFlag bits.
#pragma once

#include "Obstacle/ObstacleUtil.h"

#include <optional>

/// A parallel entry that watches the user for a wish to branch off, or to jump off.
NamedBehaviorData ObsEntry_Watchers(bool bDecisions, bool bDeviations);
NamedBehaviorData ObsEntry_PostObsEnt(Obstacle* pkObstacle, float fRate, std::uint32_t uiFlags);
NamedBehaviorData ObsEntry_PostArfAccum(Obstacle* pkObstacle, int iPoints, float fRate = 0.0f);
NamedBehaviorData ObsEntry_PostObsXit(Obstacle* pkObstacle);
NamedBehaviorData ObsEntry_TurnToPoint(std::uint32_t uiFlags, const Vec3& kPoint, float fTime);
NamedBehaviorData ObsEntry_Jump(int iBlock, bool bOnto, const std::optional<Vec3>& kLandingPoint,
                                std::uint32_t uiFlags = 0);
NamedBehaviorData ObsEntry_TurnWhileMoving(bool bAirborne, const Vec3& kPoint, float fRate,
                                           std::uint32_t uiFlags = 0);
/// A turn rate that is not above 0 leaves the usual one.
NamedBehaviorData ObsEntry_GoToPoint(const Vec3& kPoint, float fCompletionDistance, float fTurnRate,
                                     std::uint32_t uiFlags);
/// Waits until the point is so many seconds away.
NamedBehaviorData ObsEntry_WaitTillNear(const Vec3& kPoint, float fTime);
/// A few strides of the character's plain run.
NamedBehaviorData ObsEntry_Code5();
/// Back to running speed.
NamedBehaviorData ObsEntry_Code9();

/// Fills a character's pending list of entries, which he takes up after his obstacle step.
class ObstacleEntryList
{
public:
    /// The turn rate of a run at a single jump.
    static constexpr float RUN_UP_TURN_RATE = engine::ToRadians(30.0f);

    /// Starts the list afresh, beside the watchers that are asked for.
    ObstacleEntryList(Obstacle& kObstacle, Character& kCharacter,
                      ObstacleRequest eRequest = ObstacleRequest::Push, bool bWatchDecisions = false,
                      bool bWatchDeviations = false);

    void Add(NamedBehaviorData kEntry) { m_pkEntries->push_back(std::move(kEntry)); }
    /// Whether the last thing queued was a jump.
    bool IsAirborne() const { return m_bAirborne; }
    void SetAirborne(bool bAirborne) { m_bAirborne = bAirborne; }

    /// He is on the obstacle, and earns at that rate from now on.
    void Enter(float fRate = 0.0f);
    void Award(int iPoints) { Add(ObsEntry_PostArfAccum(&m_kObstacle, iPoints)); }
    void Leave() { Add(ObsEntry_PostObsXit(&m_kObstacle)); }

    /// Turns toward the point in time for a jump of that block, on the ground or in the air.
    void AimJump(const Vec3& kPoint, int iBlock, std::uint32_t uiFlags = 0);
    /// Runs at the point and jumps: onto it, or clean over it.
    void RunAndJump(const Vec3& kPoint, const ObsTakeOff& kTakeOff, bool bOnto,
                    float fTurnRate = RUN_UP_TURN_RATE, std::uint32_t uiRunFlags = 0);
    void JumpOff(const ExitJump& kJump, std::uint32_t uiAimFlags = 0, std::uint32_t uiJumpFlags = 0);
    /// Comes down from a jump, turning toward the point.
    void Land(const Vec3& kPoint);
    /// Lands and picks up his stride.
    void LandAndRun(const Vec3& kPoint);
    /// The end of a jump off: he flies on until the next obstacle takes him, or lands and runs toward the
    /// point.
    void FinishJumpOff(const ExitJump& kJump, const Vec3& kFarPoint);

protected:
    Obstacle& m_kObstacle;
    Character& m_kCharacter;

private:
    std::vector<NamedBehaviorData>* m_pkEntries = nullptr;
    bool m_bAirborne = false;
};
