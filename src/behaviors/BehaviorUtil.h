// What nearly every node needs to know about the match and to do to its owner. For the nodes' sources only.
#pragma once

#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "characters/CharacterTuning.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"
#include "match/GameStateManager.h"
#include "match/MatchContext.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

namespace BehaviorUtil
{

using engine::Dot;
using engine::Flatten;
using engine::Normalize;
using engine::RandomUnit;
using engine::ToRadians;

/// A route point is worth running to when the dog can arrive within this angle of the leg.
constexpr float ROUTE_ARRIVAL_ANGLE = ToRadians(55.0f);

inline WorldManager& World()
{
    return *WorldManager::GetInstance();
}
inline GameStateManager& Match()
{
    return *GameStateManager::GetInstance();
}
inline PlayManager& Play()
{
    return *PlayManager::GetInstance();
}

/// Whom the offense's quarterback is throwing to, or null.
Character* GetPassTarget();
/// Whether the name of the team's play holds the word, in any case. The team may be null.
bool IsPlayNamed(const TeamManager* pkTeam, std::string_view kWord);
/// 1 for a team that attacks toward yard 120, else -1.
float GetDirectionSign(PlayDirection eDirection);
/// The unit direction in which the character's team attacks, where the character stands.
Vec3 GetDownfield(const Character& kCharacter);
/// The first entry when it is closer than that, else null.
const ProximityEntry* FindNearest(const ProximityList& kList, float fRange);

using ::RollPercent;
/// A whole number, both ends included.
int RollBetween(int iLowest, int iHighest);

/// Null for an unknown name and for the wildcard.
AnimationState* FindAnimation(const Character& kCharacter, std::string_view kName);
bool IsInAnimation(const Character& kCharacter, const AnimationState* pkState);
/// These leave the animation alone when the state is null.
void ForceAnimation(Character& kCharacter, AnimationState* pkState);
void RequestAnimation(Character& kCharacter, AnimationState* pkState);
/// Forces the state unless it is playing already.
void HoldAnimation(Character& kCharacter, AnimationState* pkState);

/// Asks for the base speed; a sprint under way runs its course.
void Run(Character& kCharacter);
/// Turns the character toward the point, or its back when it is moving backwards.
void HeadFor(Character& kCharacter, const Vec3& kPoint);
/// As HeadFor, by way of the detour that the character's steering chooses.
void SteerFor(Character& kCharacter, const Vec3& kPoint);
/// Steers forwards for the point, unless a bump is turning the character.
void SteerUnlessBumped(Character& kCharacter, const Vec3& kPoint);
void SetPointGoal(Character& kCharacter, const Vec3& kPoint);
void SetTargetGoal(Character& kCharacter, Character* pkTarget);

} // namespace BehaviorUtil
