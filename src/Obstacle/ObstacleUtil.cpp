/*
 * Works out how a character can get onto or over a point, from his jump tuning, his speed and the
 * height of the terrain. The tests measure distance in the xz plane and answer for the current
 * frame: OET_NOT_YET asks the caller to test again as he comes closer, while OET_CANNOT rejects
 * the point from where he is now. A take-off is written just with OET_JUMP_IN and must not be read
 * after another answer. The functions at the end read lists, masks and marker positions from text
 * and scene nodes.
 */
#include "Obstacle/ObstacleUtil.h"

#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/TuningData.h"
#include "core/framework/SceneUtil.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>
#include <charconv>

namespace
{
constexpr float MAX_JUMP_DOWN = 130.0f;
constexpr float MAX_JUMP_UP = 180.0f;
constexpr float MIN_JUMP_DISTANCE = 25.0f;
/// Jumps are planned this much longer than the tuning says, and started this much early.
constexpr float JUMP_MARGIN = 1.1f;
constexpr float TAKE_OFF_MARGIN = 1.15f;

const FieldManager& GetField()
{
    return *WorldManager::GetInstance()->GetFieldManager();
}

bool IsWithinJumpingHeight(const ObsPathPoint& kPoint, const Character& kCharacter)
{
    // Both limits are included: a character standing at height 50 may jump to points from -80 up
    // to 230.
    const float fRise = kPoint.kPosition.y - kCharacter.GetPosition().y;
    return fRise >= -MAX_JUMP_DOWN && fRise <= MAX_JUMP_UP;
}

/// How far the character runs before a jump leaves the ground.
float GetRunUp(const Character& kCharacter, const JumpTuning& kJump)
{
    // The larger speed counts, so a dog who stands or is still speeding up is planned at his base
    // speed, not with a run-up of nearly nothing.
    return (kJump.fObsIntoAnimTime + OBS_RUN_UP_TIME) *
           std::max(kCharacter.m_fBaseSpeed, kCharacter.m_fCurrentSpeed);
}

/// How far the point lies above the ground at the end of the run-up. On the way to a distant high point that
/// ground may be well up a slope.
float GetHeightAboveTakeOff(const Vec3& kPoint, const Character& kCharacter, float fRunUp, bool bDistant)
{
    constexpr float HIGH_POINT = 100.0f;
    const Vec3& kFrom = kCharacter.GetPosition();
    const float fRise = kPoint.y - kFrom.y;
    // The ground is looked up from this height: starting at 0, a distant point at 300 uses 150, a
    // near one 0. Where there is no ground, the reference itself stands in for it.
    const float fReference = bDistant && fRise > HIGH_POINT ? kFrom.y + fRise / 2.0f : kFrom.y;
    return kPoint.y - ObsUtil_GetGroundHeight(kFrom + Util_DirectionXZ(kFrom, kPoint) * fRunUp, fReference);
}
} // namespace

const ObstacleTuning& ObsUtil_GetTuning()
{
    return TuningData::GetInstance()->m_kGeneral.m_kObstacleTuning;
}

const JumpTuning& ObsUtil_GetJump(const Character& kCharacter, int iBlock)
{
    return kCharacter.GetActiveCharacterTuning().kJumps.at(iBlock);
}

float ObsUtil_GetGroundHeight(const Vec3& kPoint, float fReferenceHeight)
{
    return GetField().GetGroundHeight({kPoint.x, fReferenceHeight, kPoint.z});
}

bool ObsUtil_DropOntoGround(Vec3& kPoint, bool bSwitchableTerrain)
{
    TerrainInfo kTerrain;
    // The start is passed as a copy because the pick writes the ground height into kPoint.y. False
    // means either no ground or ground that is not a prop.
    return GetField().PickTerrain(nullptr, Vec3(kPoint), 0.0f, kPoint.y, nullptr, &kTerrain,
                                  bSwitchableTerrain) &&
           kTerrain.greenMid;
}

int ObsUtil_ChooseJumpBlock(const Character& kCharacter, float fHeight, float fDistance)
{
    // Blocks are tried in rising order, so the first that reaches is the smallest. When none does,
    // iBlock ends as NO_JUMP_BLOCK.
    int iBlock = JUMP_SHORT;
    while (iBlock < NO_JUMP_BLOCK && !ObsUtil_GetJump(kCharacter, iBlock).CanReach(fHeight, fDistance))
        ++iBlock;
    return iBlock;
}

int ObsUtil_ChooseJumpBetween(const Vec3& kTarget, const Vec3& kStart, const Character& kCharacter)
{
    return ObsUtil_ChooseJumpBlock(kCharacter, kTarget.y - kStart.y, Util_DistanceXZ(kStart, kTarget));
}

ObsEntryTest ObsUtil_TestPointEntry(const ObsPathPoint& kPoint, const Character& kCharacter,
                                    ObsTakeOff& kTakeOff, bool bForce)
{
    if (!kPoint.IsEnteredByJump())
        return ObsUtil_RunInTest(kCharacter, kPoint);
    return IsWithinJumpingHeight(kPoint, kCharacter)
               ? ObsUtil_JumpInTest(kPoint, kCharacter, kTakeOff, bForce)
               : OET_CANNOT;
}

ObsEntryTest ObsUtil_RunInTest(const Character& kCharacter, const ObsPathPoint& kPoint)
{
    constexpr float LAST_STRIDE = 50.0f;
    constexpr float MAX_STEP = 2.0f * OBS_FOOTING;
    const Vec3& kFrom = kCharacter.GetPosition();
    const float fDistance = Util_DistanceXZ(kPoint.kPosition, kFrom);
    const Vec3 kBeforePoint = kPoint.kPosition + Util_DirectionXZ(kPoint.kPosition, kFrom) * LAST_STRIDE;
    // The step is measured 50 units before the point, on the character's side. Once he is closer,
    // that spot would lie behind him, so his own height is used instead.
    const float fGround = fDistance > LAST_STRIDE ? ObsUtil_GetGroundHeight(kBeforePoint, kFrom.y) : kFrom.y;
    if (std::abs(kPoint.kPosition.y - fGround) > MAX_STEP)
        return OET_CANNOT;
    return fDistance <= kPoint.fRunLockDistance ? OET_RUN_IN : OET_NOT_YET;
}

ObsEntryTest ObsUtil_JumpInTest(const ObsPathPoint& kPoint, const Character& kCharacter, ObsTakeOff& kTakeOff,
                                bool bForce)
{
    const float fDistance = Util_DistanceXZ(kCharacter.GetPosition(), kPoint.kPosition);
    for (int iBlock = JUMP_SMALL; iBlock <= JUMP_LARGE && fDistance >= MIN_JUMP_DISTANCE; ++iBlock)
    {
        const JumpTuning& kJump = ObsUtil_GetJump(kCharacter, iBlock);
        const float fRunUp = GetRunUp(kCharacter, kJump);
        const float fHeight =
            GetHeightAboveTakeOff(kPoint.kPosition, kCharacter, fRunUp, kJump.fMinLandDistance < fDistance);
        // The landing share of the block's height must exceed the rise: with fOntoPct 0.8 and
        // fMaxHeight 150, it serves rises below 120. Forcing exempts the largest block alone.
        if (kJump.fOntoPct * kJump.fMaxHeight <= fHeight && !(bForce && iBlock == JUMP_LARGE))
            continue;

        // The jump rises just enough to come down onto the point.
        const float fApex = std::min(std::max(fHeight / kJump.fOntoPct, kJump.fMinHeight), kJump.fMaxHeight);
        // The fall takes sqrt(2h / g): an apex of 100 over a rise of 55 with gravity 1000 gives
        // 0.3 seconds. A forced jump may peak below the point, and the floor of 0 keeps the root
        // valid.
        const float fFallTime = std::sqrt(2.0f * std::max(fApex - fHeight, 0.0f) / kJump.fGravityConst);
        const float fBesidesRise = fRunUp + kJump.fHighFarGroundSpeed * fFallTime;
        const float fLongest = (fBesidesRise + kJump.fMaxDistanceAtPeak) * JUMP_MARGIN;
        const float fShortest = (fBesidesRise + kJump.fMinDistanceAtPeak) * JUMP_MARGIN;
        // Too far means waiting for this block, the smallest that gets high enough; larger ones
        // are not considered. Too close moves on to the next block instead.
        if (fDistance >= fLongest)
            return OET_NOT_YET;
        if (fDistance <= fShortest)
            continue;

        const float fHeightRange = kJump.fMaxHeight - kJump.fMinHeight;
        // A jump whose height cannot vary needs no effort, and dividing by nothing would keep him from ever
        // taking off.
        const float fEffort = fHeightRange == 0.0f ? 0.0f : (fApex - kJump.fMinHeight) / fHeightRange;
        // fApex is held between the two heights, so the effort runs from 0 to 1. At half effort,
        // distances of 300 and 400 give a take-off at 350.
        const float fTakeOff = engine::Lerp(fShortest, fLongest, fEffort);
        // The distance left after this frame's step is compared, so he does not overrun the mark.
        // For a take-off at 200 the limit is 230: at 240 units with a step of 20 he jumps now.
        if (fTakeOff * TAKE_OFF_MARGIN <= fDistance - kCharacter.m_fCurrentSpeed * GetApp()->GetTimeStep())
            return OET_NOT_YET;
        kTakeOff = {iBlock, fTakeOff};
        return OET_JUMP_IN;
    }
    return OET_CANNOT;
}

ObsEntryTest ObsUtil_JumpOverTest(const ObsPathPoint& kPoint, const Character& kCharacter,
                                  ObsTakeOff& kTakeOff, bool bForce)
{
    const float fDistance = Util_DistanceXZ(kCharacter.GetPosition(), kPoint.kPosition);
    if (!IsWithinJumpingHeight(kPoint, kCharacter) || fDistance < MIN_JUMP_DISTANCE)
        return OET_CANNOT;

    for (int iBlock : {JUMP_MEDIUM, JUMP_LARGE})
    {
        const JumpTuning& kJump = ObsUtil_GetJump(kCharacter, iBlock);
        const float fRunUp = GetRunUp(kCharacter, kJump);
        const float fHeight =
            GetHeightAboveTakeOff(kPoint.kPosition, kCharacter, fRunUp, kJump.fMinDistanceAtPeak < fDistance);
        if (kJump.fClearancePct * kJump.fMaxHeight <= fHeight && !(bForce && iBlock == JUMP_LARGE))
            continue;
        if (fDistance >= (fRunUp + kJump.fMaxDistanceAtPeak) * JUMP_MARGIN)
            return OET_NOT_YET;
        // With a run-up of 90 and peak distances from 60 to 110, the jump is taken between 150 and
        // 220 units, and the recorded distance is 200.
        if (fDistance > fRunUp + kJump.fMinDistanceAtPeak)
        {
            kTakeOff = {iBlock, fRunUp + kJump.fMaxDistanceAtPeak};
            return OET_JUMP_IN;
        }
    }
    return OET_CANNOT;
}

bool ObsUtil_CanJumpOnto(const Vec3& kFrom, const Vec3& kTarget, const Character& kCharacter)
{
    constexpr float SCRAMBLE_HEIGHT = 25.0f;
    const JumpTuning& kJump = ObsUtil_GetJump(kCharacter, JUMP_LARGE);
    const Vec3 kTakeOff = kTarget - Util_DirectionXZ(kFrom, kTarget) * kJump.fMinLandDistance;
    const float fGround = ObsUtil_GetGroundHeight(kTakeOff, kTarget.y);
    // The take-off ground may lie at most one jump height above the start. From there, fOntoPct
    // 0.8 and fMaxHeight 150 admit targets less than 145 up, the last 25 by scrambling.
    return fGround - kFrom.y <= kJump.fMaxHeight &&
           kJump.fOntoPct * kJump.fMaxHeight > kTarget.y - fGround - SCRAMBLE_HEIGHT;
}

Vec3 ObsUtil_ProjectOnHeading(const Vec3& kPoint, const Character& kCharacter)
{
    const Vec3& kFacing = kCharacter.GetForward();
    // A point behind him gives a result behind him, as the dot product is negative there.
    return kCharacter.GetPosition() + kFacing * engine::Dot(kPoint - kCharacter.GetPosition(), kFacing);
}

bool ObsUtil_IsBeyondLooseBall(const Vec3& kPoint, const Character& kCharacter)
{
    const ObstacleTraversalState& kTraversal = kCharacter.m_kTraversal;
    return kTraversal.bLooseBallInRange &&
           Util_DistanceSquaredXZ(kCharacter.GetPosition(), kPoint) > kTraversal.fLooseBallDistSq;
}

float ObsUtil_JumpTurnTime(const Character& kCharacter, int iBlock)
{
    // The turn must be over before the feet leave the ground.
    constexpr float SPARE_TIME = 0.04f;
    constexpr float SHARE = 0.8f;
    // A lead time of 0.29 seconds leaves 0.25, of which the turn gets 0.2.
    return (ObsUtil_GetJump(kCharacter, iBlock).fObsIntoAnimTime - SPARE_TIME) * SHARE;
}

float ObsUtil_AimTurnRate(const Character& kCharacter, bool bAirborne)
{
    constexpr float USUAL = 0.1f;
    constexpr float SMALL_DOG_ON_THE_GROUND = 0.08f;
    return !bAirborne && kCharacter.GetSize() == SIZE_SMALL ? SMALL_DOG_ON_THE_GROUND : USUAL;
}

void ObsUtil_SetApproach(ObstacleCandidate& kCandidate, const Vec3& kApproach, const Vec3& kTarget)
{
    kCandidate.kApproachPoint = kApproach;
    kCandidate.kTargetPoint = kTarget;
    kCandidate.kDirection = engine::Normalize(kTarget - kApproach);
}

bool ObsUtil_ParseIntList(std::vector<int>& kList, std::string_view kText)
{
    const auto SkipBlanks = [&kText]
    { kText.remove_prefix(std::min(kText.find_first_not_of(' '), kText.size())); };
    kList.clear();
    while (true)
    {
        SkipBlanks();
        int iValue = 0;
        const size_t uiDigits = std::min(kText.find_first_not_of("0123456789"), kText.size());
        // A number too large to be an id is bad data, not a different id.
        if (uiDigits > 0 && std::from_chars(kText.data(), kText.data() + uiDigits, iValue).ec != std::errc())
            return false;
        kText.remove_prefix(uiDigits);
        SkipBlanks();

        const bool bFieldEnds = kText.empty() || kText.front() == ',';
        // A field without digits counts as 0 if a comma or the end follows: "3,,5" gives 3, 0, 5
        // and "3," gives 3, 0. "4x" keeps the 4 and then fails; a minus sign fails at once.
        if (uiDigits > 0 || bFieldEnds)
            kList.push_back(iValue);
        if (kText.empty() || !bFieldEnds)
            return bFieldEnds;
        kText.remove_prefix(1);
    }
}

bool ObsUtil_ReadMask(const engine::SceneObject& kNode, const char* pcKey, SizeClassMask& uiMask)
{
    // The integer starts with the caller's mask and is written back whether or not the key is
    // found.
    int iMask = static_cast<int>(uiMask);
    const bool bFound = Util_ExtractIntegerExtraData(&kNode, pcKey, iMask);
    uiMask = static_cast<SizeClassMask>(iMask);
    return bFound;
}

int ObsUtil_ReadArfPoints(const engine::SceneObject& kNode)
{
    int iPoints = 0;
    Util_ExtractIntegerExtraData(&kNode, "ArfPoints", iPoints);
    return std::max(iPoints, 0);
}

std::vector<engine::Node*> ObsUtil_CollectChildNodes(const ObstacleInitList& kNodes)
{
    std::vector<engine::Node*> kParents;
    for (engine::SceneObject* pkObject : kNodes)
        kParents.push_back(pkObject->AsNode());
    return Util_CollectChildNodes(kParents);
}

std::vector<Vec3> ObsUtil_CollectMarkerPoints(const ObstacleInitList& kNodes)
{
    std::vector<Vec3> kPoints;
    for (const engine::Node* pkChild : ObsUtil_CollectChildNodes(kNodes))
    {
        if (int iID = 0; Util_ExtractIntegerExtraData(pkChild, "ID", iID) && iID == OBS_MARKER_ID)
            kPoints.push_back(pkChild->GetWorldTranslate());
    }
    return kPoints;
}
