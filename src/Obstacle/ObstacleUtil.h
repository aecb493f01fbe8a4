// What every kind of obstacle asks about a character and a point: can he run there, must he jump, and is it
// time to take off? Also the few readers that the kinds share while they load.
#pragma once

#include "Obstacle/Obstacle.h"
#include "Obstacle/path/ObsPathPoint.h"

#include <string_view>

struct JumpTuning;
struct ObstacleTuning;

/// How far inside an edge a dog lands, and the shortest hop worth making.
constexpr float OBS_FOOTING = 30.000002f;
/// How far ahead the point lies that a dog aims at as he leaves.
constexpr float OBS_FAR_AHEAD = 2000.0f;
/// Seconds of running that lining up for a jump takes, besides the jump's own lead time.
constexpr float OBS_RUN_UP_TIME = 0.15f;
/// Seconds of running that a dog needs after a landing before he can jump again.
constexpr float OBS_RECOVERY_TIME = 0.2f;

/// The blocks of a character's jump tuning, from the smallest jump up.
enum JumpBlock : int
{
    JUMP_SHORT,
    JUMP_SMALL,
    JUMP_MEDIUM,
    JUMP_LARGE
};

enum ObsEntryTest
{
    OET_RUN_IN,
    OET_JUMP_IN,
    OET_NOT_YET,
    OET_CANNOT
};

/// The jump that a test has chosen.
struct ObsTakeOff
{
    int iBlock = JUMP_MEDIUM;
    /// How far from the point it begins.
    float fDistance = 10.0f;
};

const ObstacleTuning& ObsUtil_GetTuning();
const JumpTuning& ObsUtil_GetJump(const Character& kCharacter, int iBlock);
/// The ground at a point's x and z, as seen from the reference height; that height where there is none.
float ObsUtil_GetGroundHeight(const Vec3& kPoint, float fReferenceHeight);
/// Drops a point onto the ground; true when that is the top of a prop.
bool ObsUtil_DropOntoGround(Vec3& kPoint, bool bSwitchableTerrain);

/// The smallest jump that reaches, or NO_JUMP_BLOCK.
int ObsUtil_ChooseJumpBlock(const Character& kCharacter, float fHeight, float fDistance);
int ObsUtil_ChooseJumpBetween(const Vec3& kTarget, const Vec3& kStart, const Character& kCharacter);
/// The jump off an obstacle.
constexpr int ObsUtil_GetExitBlock(bool bShort)
{
    return bShort ? JUMP_SHORT : JUMP_SMALL;
}

/// How the character can get onto a point, by running or by jumping as its flags ask. Forcing lets his
/// largest jump reach any height.
ObsEntryTest ObsUtil_TestPointEntry(const ObsPathPoint& kPoint, const Character& kCharacter,
                                    ObsTakeOff& kTakeOff, bool bForce);
ObsEntryTest ObsUtil_RunInTest(const Character& kCharacter, const ObsPathPoint& kPoint);
ObsEntryTest ObsUtil_JumpInTest(const ObsPathPoint& kPoint, const Character& kCharacter, ObsTakeOff& kTakeOff,
                                bool bForce);
/// The same for a jump that clears the point.
ObsEntryTest ObsUtil_JumpOverTest(const ObsPathPoint& kPoint, const Character& kCharacter,
                                  ObsTakeOff& kTakeOff, bool bForce);
/// Whether his largest jump can land on a raised target.
bool ObsUtil_CanJumpOnto(const Vec3& kFrom, const Vec3& kTarget, const Character& kCharacter);
/// The point of the character's line of travel that is nearest to a point.
Vec3 ObsUtil_ProjectOnHeading(const Vec3& kPoint, const Character& kCharacter);
/// A dog after a loose ball takes no obstacle that lies beyond it.
bool ObsUtil_IsBeyondLooseBall(const Vec3& kPoint, const Character& kCharacter);

/// Seconds for the turn before a jump.
float ObsUtil_JumpTurnTime(const Character& kCharacter, int iBlock);
/// Seconds for a turn on the move.
float ObsUtil_AimTurnRate(const Character& kCharacter, bool bAirborne);

void ObsUtil_SetApproach(ObstacleCandidate& kCandidate, const Vec3& kApproach, const Vec3& kTarget);

/// Numbers between commas; an empty field is 0. On any other character it fails, keeping what came before.
bool ObsUtil_ParseIntList(std::vector<int>& kList, std::string_view kText);
bool ObsUtil_ReadMask(const engine::SceneObject& kNode, const char* pcKey, SizeClassMask& uiMask);
/// "ArfPoints", never below 0.
int ObsUtil_ReadArfPoints(const engine::SceneObject& kNode);
std::vector<engine::Node*> ObsUtil_CollectChildNodes(const ObstacleInitList& kNodes);
/// The "ID" of a child that marks a place to approach from.
constexpr int OBS_MARKER_ID = -4;
std::vector<Vec3> ObsUtil_CollectMarkerPoints(const ObstacleInitList& kNodes);
