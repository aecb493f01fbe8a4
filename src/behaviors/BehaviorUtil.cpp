/*
 * Small helpers that behaviours share: questions about the match, animation changes that tolerate
 * a null state, and steering. The steering helpers either write a direction into the character's
 * request, after SteerToPoint where avoidance counts, or hand it a SteeringGoal.
 */
#include "behaviors/BehaviorUtil.h"

#include "characters/Dog.h"
#include "characters/Human.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/AnimationStateMachine.h"
#include "match/FootballPlay.h"
#include "world/field/FieldManager.h"

namespace BehaviorUtil
{

Character* GetPassTarget()
{
    // A missing quarterback gives null, so callers must check the result.
    const Human* pkQuarterback = World().GetOffenseTeam()->GetQuarterback();
    return pkQuarterback ? pkQuarterback->GetTargetReceiver() : nullptr;
}

bool IsPlayNamed(const TeamManager* pkTeam, std::string_view kWord)
{
    return pkTeam && pkTeam->GetChosenPlay() && pkTeam->GetChosenPlay()->NameContains(kWord);
}

float GetDirectionSign(PlayDirection eDirection)
{
    // Every direction other than north counts as -1.
    return eDirection == DIRECTION_NORTH ? 1.0f : -1.0f;
}

Vec3 GetDownfield(const Character& kCharacter)
{
    const float fHeading = World().GetFieldManager()->GetFieldHeading(kCharacter.m_kFieldPosition,
                                                                      kCharacter.GetPlayDirection());
    return engine::RotationY(fHeading) * engine::UNIT_Z;
}

const ProximityEntry* FindNearest(const ProximityList& kList, float fRange)
{
    // Only the front entry is looked at, so the list must be sorted nearest first. An entry at
    // exactly fRange is too far.
    return !kList.empty() && kList.front().fDistance < fRange ? &kList.front() : nullptr;
}

int RollBetween(int iLowest, int iHighest)
{
    // Both ends are included: 3 to 5 gives a remainder of 0 to 2, so 3, 4 or 5. iHighest must not
    // be below iLowest, as a range one short would divide by zero.
    return iLowest + engine::Random() % (iHighest - iLowest + 1);
}

AnimationState* FindAnimation(const Character& kCharacter, std::string_view kName)
{
    const AnimationStateMachine* pkMachine = kCharacter.GetAnimMachine();
    // A state of another class also comes back as null.
    return pkMachine ? dynamic_cast<AnimationState*>(pkMachine->GetStateByName(kName)) : nullptr;
}

bool IsInAnimation(const Character& kCharacter, const AnimationState* pkState)
{
    return pkState && kCharacter.GetAnimMachine()->GetCurrentState() == pkState;
}

void ForceAnimation(Character& kCharacter, AnimationState* pkState)
{
    if (pkState)
        kCharacter.GetAnimMachine()->ForceState(pkState);
}

void RequestAnimation(Character& kCharacter, AnimationState* pkState)
{
    if (pkState)
        kCharacter.GetAnimMachine()->RequestState(pkState);
}

void HoldAnimation(Character& kCharacter, AnimationState* pkState)
{
    // Skipping the state already current lets this be called repeatedly without forcing it again.
    if (!IsInAnimation(kCharacter, pkState))
        ForceAnimation(kCharacter, pkState);
}

void Run(Character& kCharacter)
{
    kCharacter.SetDesiredSpeed(kCharacter.m_fBaseSpeed, false);
}

void HeadFor(Character& kCharacter, const Vec3& kPoint)
{
    const Vec3 kDirection = kPoint - kCharacter.GetPosition();
    // Moving backwards reverses the vector, so the character's back leads toward the point.
    kCharacter.m_kRequest.kSteering = kCharacter.m_bMoveBackwards ? -kDirection : kDirection;
}

void SteerFor(Character& kCharacter, const Vec3& kPoint)
{
    kCharacter.SteerToPoint(kPoint);
    HeadFor(kCharacter, kCharacter.m_kAvoid.kSteeringPoint);
}

void SteerUnlessBumped(Character& kCharacter, const Vec3& kPoint)
{
    kCharacter.SteerToPoint(kPoint);
    // While the facing is forced, the earlier steering request stays as it is.
    if (!kCharacter.IsFacingForced())
        kCharacter.m_kRequest.kSteering =
            Flatten(kCharacter.m_kAvoid.kSteeringPoint - kCharacter.GetPosition());
}

void SetPointGoal(Character& kCharacter, const Vec3& kPoint)
{
    SteeringGoal kGoal;
    kGoal.eMode = SteeringGoal::Mode::Point;
    kGoal.kPoint = kPoint;
    kCharacter.SetSteeringGoal(kGoal);
}

void SetTargetGoal(Character& kCharacter, Character* pkTarget)
{
    SteeringGoal kGoal;
    // Passing null replaces the goal with one of mode None.
    kGoal.eMode = pkTarget ? SteeringGoal::Mode::Target : SteeringGoal::Mode::None;
    kGoal.pkTarget = pkTarget;
    kCharacter.SetSteeringGoal(kGoal);
}

} // namespace BehaviorUtil
