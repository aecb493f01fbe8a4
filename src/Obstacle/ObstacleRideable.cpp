/*
 * Puts a character on an obstacle that moves with its driver and gets him off again. Normal and
 * forced entry both go through Board, which compares his facing with the travel direction and
 * queues either a ride or the behaviors of a basic obstacle. During a ride, UpdateUser waits for
 * the end of the line or a wish to steer off, and either one leads to JumpOff. The path flags in
 * the character's traversal state keep that from being queued twice.
 */
#include "Obstacle/ObstacleRideable.h"

#include "Obstacle/ObstacleEntries.h"
#include "behaviors/BehaviorMath.h"
#include "characters/npc/NonPlayableCharacter.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"

namespace
{
/// The cosine of 45 degrees.
constexpr float GOING_THE_SAME_WAY = 0.707f;
constexpr const char* MSG_END_OF_THE_LINE = "EndOfTheLine";

/// At the mansion a quarterback has no room to jump off sideways.
bool MaySteerOff(const Character& kRider)
{
    return !kRider.IsCharacterType(CharacterType::Human) ||
           UI_OutputData::GetInstance().m_iFieldID != FieldIDs::MANSION;
}
} // namespace

bool ObstacleRideable::Initialize(const ObstacleInitList& kInitList)
{
    if (!ObstacleBasic::Initialize(kInitList))
        return false;
    Util_ExtractFloatExtraData(m_pkBasisNode, "ArfScale", m_fArfScale);
    Util_ExtractIntegerExtraData(m_pkBasisNode, "ArfExitBonus", m_iArfExitBonus);
    // Set after the base class has run, so they hold whatever it left in them.
    m_bHasGround = m_bMoveWithDriver = m_bUseDriverCollision = m_bUseArtificialTerrain = true;
    return true;
}

bool ObstacleRideable::Finalize()
{
    if (!ObstacleBasic::Finalize() || m_bUseSwitchableTerrain)
        return false;
    // UpdateUser casts the driver to this type without a check, so a rideable with any other
    // driver must fail here.
    auto* pkNPC = dynamic_cast<NonPlayableCharacter*>(m_pkDriver);
    if (!QM_ASSERT_AS(pkNPC, "pkNPC != NULL"))
        return false;
    pkNPC->MakeRideable();
    return true;
}

void ObstacleRideable::Update(float fTime, float fStep)
{
    ObstacleBasic::Update(fTime, fStep);
    // If both messages arrive in one frame, the rider on board wins and the obstacle stays closed.
    if (FindMessage("RiderOnBoard"))
        m_bActive = false;
    else if (FindMessage(MSG_END_OF_THE_LINE, m_pkDriver))
        m_bActive = true;
}

Vec3 ObstacleRideable::GetTravelDirection() const
{
    return m_pkDriver->m_bMoveBackwards ? -m_pkDriver->GetForward() : m_pkDriver->GetForward();
}

bool ObstacleRideable::TryEnter(Character* pkCharacter)
{
    return IsBeingApproached(pkCharacter) && Board(pkCharacter, false);
}

void ObstacleRideable::ForceEnter(Character* pkCharacter)
{
    Board(pkCharacter, true);
}

bool ObstacleRideable::Board(Character* pkCharacter, bool bForced)
{
    // A dog facing 30 degrees off the travel direction gives 0.87 and rides; at 60 degrees he
    // gives 0.5 and uses it as a basic obstacle.
    const bool bRide = engine::Dot(pkCharacter->GetForward(), GetTravelDirection()) >= GOING_THE_SAME_WAY;
    if (!(bRide ? BuildRideBehaviors(pkCharacter, bForced) : BuildUseBehaviors(pkCharacter, bForced)))
        return false;
    GiveArtificialTerrain(pkCharacter);
    return true;
}

bool ObstacleRideable::BuildRideBehaviors(Character* pkCharacter, bool bForced)
{
    ObsTakeOff kTakeOff;
    // The ride moves on: what is out of reach now may not be in a moment.
    if (!bForced && !TestJumpOn(pkCharacter, kTakeOff, false))
        return false;

    ObstacleEntryList kList(*this, *pkCharacter, ObstacleRequest::Push, false, true);
    // A forced entry skips the jump test, so kTakeOff is not filled in and must not be used.
    if (!bForced)
        kList.RunAndJump(m_kGroundPoint, kTakeOff, true);
    kList.Add(ObsEntry_TurnWhileMoving(true, m_kGroundPoint + GetTravelDirection() * OBS_FAR_AHEAD,
                                       ObsUtil_AimTurnRate(*pkCharacter, true)));
    kList.Add({OBC_GO_FOR_A_RIDE});
    pkCharacter->m_kTraversal.pkRideDriver = m_pkDriver;
    CopyCollisionExcludes(pkCharacter);
    return true;
}

bool ObstacleRideable::UpdateUser(Character* pkCharacter)
{
    ObstacleBasic::UpdateUser(pkCharacter);
    ObstacleTraversalState& kTraversal = pkCharacter->m_kTraversal;
    // The wish is taken out before the riding test, so one made before the ride began cannot throw
    // him off later.
    const PathChoice eWish = std::exchange(kTraversal.eDeviation, PathChoice::None);
    if (!(kTraversal.uiPathFlags & PF_RIDING) || (kTraversal.uiPathFlags & PF_DEVIATED))
        return false;

    // The end of the line goes before steering: if both fall in one frame, he jumps straight ahead
    // and gets the bonus.
    if (pkCharacter->FindMessage(MSG_END_OF_THE_LINE, m_pkDriver))
    {
        static_cast<NonPlayableCharacter*>(m_pkDriver)->StartRide();
        JumpOff(pkCharacter, PathChoice::None);
        return true;
    }
    if ((eWish != PathChoice::Left && eWish != PathChoice::Right) || !MaySteerOff(*pkCharacter))
        return false;
    JumpOff(pkCharacter, eWish);
    return true;
}

void ObstacleRideable::JumpOff(Character* pkCharacter, PathChoice eSide)
{
    std::uint32_t& uiPathFlags = pkCharacter->m_kTraversal.uiPathFlags;
    // PF_DEVIATED makes UpdateUser stop before a second jump. The sideways flag is cleared first,
    // so that one from an earlier jump does not survive a jump straight ahead.
    uiPathFlags = (uiPathFlags & ~PF_SIDEWAYS_JUMP_OFF) | PF_DEVIATED;
    Vec3 kDirection = pkCharacter->GetForward();
    if (eSide != PathChoice::None)
    {
        const float fAngle = ObsUtil_GetTuning().m_fDefDeviationAngle;
        kDirection = engine::RotationY(eSide == PathChoice::Left ? -fAngle : fAngle) * kDirection;
        uiPathFlags |= PF_SIDEWAYS_JUMP_OFF;
    }

    const Vec3 kFarPoint = m_kGroundPoint + kDirection * OBS_FAR_AHEAD;
    const ExitJump kExit = AimExitJump(pkCharacter, m_kGroundPoint, kDirection,
                                       {kFarPoint, ObsUtil_GetExitBlock(m_bUseShortExitJump)});
    ObstacleEntryList kList(*this, *pkCharacter);
    kList.JumpOff(kExit);
    kList.Award(eSide == PathChoice::None ? m_iArfExitBonus : 0);
    kList.FinishJumpOff(kExit, kFarPoint);
}
