// The leaves of the trees that carry a character over an obstacle.
#pragma once

#include "behaviors/NoInfoBehavior.h"

/// Writes which way the owner wants to go at the next fork of a path, until its parent stops it.
class DecisionDetect : public NoInfoBehavior
{
public:
    using NoInfoBehavior::NoInfoBehavior;

protected:
    void OnBehaviorStart() override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
};

class UserDecisionDetect : public DecisionDetect
{
public:
    using DecisionDetect::DecisionDetect;

protected:
    void PostChildUpdate(float fDeltaTime) override;

private:
    /// How far the user steers to the left, in radians.
    float GetSteeringAngle() const;
};

/// The computer leaves the choice to the path.
class AIDecisionDetect : public DecisionDetect
{
public:
    using DecisionDetect::DecisionDetect;

protected:
    void PostChildUpdate(float fDeltaTime) override;
};

/// Writes whether the owner wants to jump off a path, until its parent stops it.
class DeviationDetect : public NoInfoBehavior
{
public:
    using NoInfoBehavior::NoInfoBehavior;

protected:
    void OnBehaviorStart() override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
};

class UserDeviationDetect : public DeviationDetect
{
public:
    using DeviationDetect::DeviationDetect;

protected:
    void PostChildUpdate(float fDeltaTime) override;
};

/// The computer never jumps off.
class AIDeviationDetect : public DeviationDetect
{
public:
    using DeviationDetect::DeviationDetect;
};

/// Completes when the owner is near the point of its WaitTillNearPointData.
class WaitTillNearPoint : public NoInfoBehavior
{
public:
    using NoInfoBehavior::NoInfoBehavior;

protected:
    BehaviorStatus GetMyStatusOnly() override;
};

/// Boards a rideable character and stays on until stopped; completes at once when it is out of reach.
class GoForARide : public NoInfoBehavior
{
public:
    explicit GoForARide(Character* pkOwner);

protected:
    void OnBehaviorStart() override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bDone); }
    void RestoreOverrideFlags() override;

private:
    bool IsRideInReach() const;
    void Board();

    bool m_bDone = false;
};

/// Sets the owner's speed to a multiple of its base speed, with no acceleration.
class HardSetSpeedMult : public NoInfoBehavior
{
public:
    HardSetSpeedMult(Character* pkOwner, float fMultiplier)
        : NoInfoBehavior(pkOwner), m_fMultiplier(fMultiplier)
    {
    }

protected:
    void OnCoreStart() override;

private:
    float m_fMultiplier = 0.0f;
};
