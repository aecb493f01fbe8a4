/*
 * Lets a character jump over or onto a single obstacle and off again, and guides him to it.
 * Initialize and Finalize find the ground point, the barred wedges and the body sphere, and Update
 * carries them along with a moving driver. Each frame TryEnter checks range, occupancy, heading
 * and wedges before BuildUseBehaviors queues the whole sequence from run-up to landing. ForceEnter
 * uses the same builder for a character who arrives from another obstacle, without the tests and
 * the run-up. For characters still searching, GetEntryCandidate offers an approach and
 * GetApproachPoint then steers them along it.
 */
#include "Obstacle/ObstacleBasic.h"

#include "Obstacle/ObstacleEntries.h"
#include "Obstacle/ObstacleUtil.h"
#include "behaviors/Behavior.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>
#include <bitset>

namespace
{
// The smallest radius in which characters are noticed; the base class widens it for larger node
// trees.
constexpr float DEFAULT_RADIUS = 500.0f;
// The terrain probe starts this far above the obstacle, so that ground somewhat higher than its
// origin is still found.
constexpr float GROUND_PROBE_HEIGHT = 200.0f;
constexpr float BODY_MARGIN = 50.0f;
constexpr float DEFAULT_BODY_RADIUS = 100.0f;
/// The longest jump from an associated obstacle onto this one.
constexpr float MAX_HOP = 350.0f;
constexpr float NO_LIMIT = -1.0f;
// Must be a power of two, since ReadWedges masks group numbers with one less than this.
constexpr int NUM_WEDGE_GROUPS = 32;
constexpr float WEDGE_TOLERANCE = 0.0001f;
// Markers nearer than this are not worth steering to; he is as good as there.
constexpr float MIN_MARKER_DISTANCE = 150.0f;

float CrossXZ(const Vec3& kA, const Vec3& kB)
{
    return kA.x * kB.z - kA.z * kB.x;
}

/// Grows with the angle between two directions, from 0 to 2.
float GetTurnCost(const Vec3& kFrom, const Vec3& kTo)
{
    // For unit vectors the sine alone cannot tell 30 degrees from 150, as both give 0.5. Past a
    // right angle it is taken from 2, so 30 degrees costs 0.5, 90 costs 1 and 150 costs 1.5.
    const float fSine = std::abs(CrossXZ(kTo, kFrom));
    return engine::Dot(kFrom, kTo) < 0.0f ? 2.0f - fSine : fSine;
}

float GetGroundReach(const engine::BoundingVolume& kBox)
{
    float fReach = 0.0f;
    // Four corners are enough: the other four are their mirror images through the centre and reach
    // equally far. An unturned box with extents of 30 and 40 on the ground reaches 50.
    for (const Vec3& kSigns : {Vec3(1, 1, 1), Vec3(1, 1, -1), Vec3(1, -1, 1), Vec3(1, -1, -1)})
        fReach = std::max(fReach, engine::Length(engine::Flatten(kBox.axes * (kSigns * kBox.extents))));
    return fReach;
}

/// The volume of a collision node when it is a sphere or a box.
std::optional<engine::BoundingVolume> GetBodyVolume(const engine::SceneObject* pkNode)
{
    using enum engine::BoundingVolume::Shape;
    if (!pkNode || !pkNode->GetCollisionData())
        return std::nullopt;
    const engine::BoundingVolume kVolume = pkNode->GetWorldVolume();
    return kVolume.shape == Sphere || kVolume.shape == Box ? std::optional(kVolume) : std::nullopt;
}

std::optional<int> ReadGroupNumber(const engine::Node* pkNode)
{
    // An optional keeps nodes without a number apart from every group, which the partner search in
    // ReadWedges relies on.
    int iGroup = 0;
    return Util_ExtractIntegerExtraData(pkNode, "GroupNumber", iGroup) ? std::optional(iGroup) : std::nullopt;
}

/// A guard who has arrived facing the wrong way spins round on the spot.
void TurnToFace(Character& kCharacter, const Vec3& kDirection)
{
    constexpr float NEARLY_SIDEWAYS = 0.7f;
    if (engine::Dot(kCharacter.GetForward(), kDirection) >= 0.0f)
        return;
    // The direction is already known to lie behind him, so a large sideways part means a turn
    // little over 90 degrees. At 120 degrees to the right it is 0.87 and picks ReadyRight90; at
    // 160 degrees it is 0.34 and picks ReadyRight135. Straight behind gives 0 and goes to the
    // left.
    const float fToRight = engine::Dot(kDirection, kCharacter.GetSide());
    const char* pcTurn = fToRight > NEARLY_SIDEWAYS    ? "ReadyRight90"
                         : fToRight > 0.0f             ? "ReadyRight135"
                         : fToRight < -NEARLY_SIDEWAYS ? "ReadyLeft90"
                                                       : "ReadyLeft135";
    kCharacter.PushBehavior(kCharacter.GetNamedBehavior(pcTurn));
}
} // namespace

bool ObstacleBasic::Wedge::Contains(const Vec3& kDirection, float fTolerance) const
{
    // The direction must lie on the inner side of both edges. With kA along +x and kB along -z,
    // (0.7, 0, -0.7) gives -0.7 and 0.7 and is inside. An edge itself is never inside, and the
    // wedge always spans less than half a turn.
    return CrossXZ(kA, kDirection) < -fTolerance && CrossXZ(kB, kDirection) > fTolerance;
}

ObstacleBasic::ObstacleBasic(int iID, ObstacleType eType) : Obstacle(iID, eType)
{
    // Must be set before Initialize, where ComputeRadius only widens: a reach of 320 leaves 500,
    // one of 650 gives 650.
    m_fRadius = DEFAULT_RADIUS;
}

bool ObstacleBasic::Initialize(const ObstacleInitList& kInitList)
{
    if (!Obstacle::Initialize(kInitList))
        return false;

    // The probe replaces only the height. On artificial terrain it is skipped and the obstacle's
    // position serves as ground. The base Initialize must have run, as it reads the position and
    // both terrain options used here.
    m_kGroundPoint = m_kPosition;
    m_bHasGround =
        m_bUseArtificialTerrain || WorldManager::GetInstance()->GetFieldManager()->PickTerrain(
                                       nullptr, m_kPosition + engine::UNIT_Y * GROUND_PROBE_HEIGHT, 0.0f,
                                       m_kGroundPoint.y, nullptr, nullptr, m_bUseSwitchableTerrain);

    m_iArfPoints = ObsUtil_ReadArfPoints(*m_pkBasisNode);
    ObsUtil_ReadMask(*m_pkBasisNode, "CanJumpOver", m_uiCanJumpOver);
    ObsUtil_ReadMask(*m_pkBasisNode, "JumpOverOverride", m_uiJumpOverOverride);
    ObsUtil_ReadMask(*m_pkBasisNode, "CanJumpOn", m_uiCanJumpOn);
    ObsUtil_ReadMask(*m_pkBasisNode, "JumpOnOverride", m_uiJumpOnOverride);
    Util_ExtractBooleanExtraData(m_pkBasisNode, "UseShortExitJump", m_bUseShortExitJump);
    ReadWedges(kInitList);
    return true;
}

void ObstacleBasic::ReadWedges(const ObstacleInitList& kInitList)
{
    // Two child nodes with the same group number form the two edges of a wedge.
    const std::vector<engine::Node*> kChildren = ObsUtil_CollectChildNodes(kInitList);
    std::bitset<NUM_WEDGE_GROUPS> kDone;
    for (auto kIt = kChildren.begin(); kIt != kChildren.end(); ++kIt)
    {
        const std::optional<int> kGroup = ReadGroupNumber(*kIt);
        if (!kGroup)
            continue;
        const int iBit = *kGroup & (NUM_WEDGE_GROUPS - 1);
        if (iBit != *kGroup)
            QM_REPORT_IN("ObstacleBasic::Initialize", "'%s' invalid group number %d on '%s'\n",
                         m_kName.c_str(), *kGroup, (*kIt)->GetName().c_str());
        // Once a group has its wedge, further nodes of it are ignored. Without this the second
        // node could pair up again with a third.
        if (kDone[iBit])
            continue;

        // The search starts behind the current node, so it cannot find itself, and compares whole
        // numbers rather than bits. A node left without a partner makes no wedge.
        const auto kPartner = std::ranges::find(kIt + 1, kChildren.end(), kGroup, ReadGroupNumber);
        if (kPartner == kChildren.end())
            continue;
        kDone.set(iBit);
        AddWedge(**kIt, **kPartner);
    }
}

void ObstacleBasic::AddWedge(const engine::Node& kFirst, const engine::Node& kSecond)
{
    int iID = -1;
    Util_ExtractIntegerExtraData(&kFirst, "ID", iID);
    // The node with ID 0 becomes edge A. If the first node does not carry it, the second is taken
    // as A, whatever its own ID. The order matters because Contains tells the inside from the
    // outside by it, and because the flags are read from A only.
    const engine::Node& kNodeA = iID == 0 ? kFirst : kSecond;
    const engine::Node& kNodeB = iID == 0 ? kSecond : kFirst;

    Wedge& kWedge = m_kWedges.emplace_back();
    Util_ExtractBooleanExtraData(&kNodeA, "ForExit", kWedge.bForExit);
    Util_ExtractBooleanExtraData(&kNodeA, "ForEntry", kWedge.bForEntry);
    // The local edges are world directions at first; TakeWedgesIntoDriverFrame converts them if
    // the obstacle moves with a driver.
    kWedge.kA = kWedge.kLocalA = Util_DirectionXZ(m_kPosition, kNodeA.GetWorldTranslate());
    kWedge.kB = kWedge.kLocalB = Util_DirectionXZ(m_kPosition, kNodeB.GetWorldTranslate());
}

bool ObstacleBasic::Finalize()
{
    if (!Obstacle::Finalize())
        return false;
    // Must follow the base Finalize, which may have swapped in the driver's collision node.
    ComputeBodySphere();
    return true;
}

void ObstacleBasic::ComputeBodySphere()
{
    // The margin makes characters react before they touch the shape. A box is treated as a circle
    // round its farthest corner on the ground: a reach of 50 gives a radius of 100. Without a
    // sphere or box the default radius is used as it is.
    const std::optional<engine::BoundingVolume> kVolume = GetBodyVolume(m_pkCollisionNode);
    if (!kVolume)
        m_kBody = {m_kPosition, DEFAULT_BODY_RADIUS};
    else if (kVolume->shape == engine::BoundingVolume::Shape::Sphere)
        m_kBody = {kVolume->center, kVolume->radius + BODY_MARGIN};
    else
        m_kBody = {kVolume->center, GetGroundReach(*kVolume) + BODY_MARGIN};
}

void ObstacleBasic::Update(float fTime, float fStep)
{
    // The base class moves m_kPosition first; everything below is derived from the new position
    // and rotation.
    Obstacle::Update(fTime, fStep);
    if (!m_pkDriver || !m_bMoveWithDriver)
        return;
    // Exchanging the flag makes this happen once only. Converting the local edges a second time
    // would turn them by the inverse rotation again.
    if (std::exchange(m_bNeedsLocalWedges, false) && !m_kWedges.empty())
        TakeWedgesIntoDriverFrame();

    m_kGroundPoint = m_kPosition;
    const std::optional<engine::BoundingVolume> kVolume = GetBodyVolume(m_pkCollisionNode);
    // A prop without a solid shape must not leave its body behind at the spot where it started.
    m_kBody.m_kCenter = kVolume ? kVolume->center : m_kPosition;
    // The edges are rebuilt from the local ones each frame instead of being turned further, so
    // rounding errors do not add up.
    for (Wedge& kWedge : m_kWedges)
    {
        kWedge.kA = GetDriverRotation() * kWedge.kLocalA;
        kWedge.kB = GetDriverRotation() * kWedge.kLocalB;
    }
}

void ObstacleBasic::TakeWedgesIntoDriverFrame()
{
    // Removes the driver's present rotation from the edges. Update multiplies it back in, so they
    // come out unchanged in this frame and turn with him from then on.
    const std::optional<Mat3> kInverse = engine::Inverse(GetDriverRotation());
    if (!kInverse)
        return QM_REPORT_IN("ObstacleBasic::Update", "Failed to invert the rotation matrix on NPC %d\n",
                            m_pkDriver->GetUniqueID());
    for (Wedge& kWedge : m_kWedges)
    {
        kWedge.kLocalA = *kInverse * kWedge.kLocalA;
        kWedge.kLocalB = *kInverse * kWedge.kLocalB;
    }
}

void ObstacleBasic::ClearUser(const Character* pkCharacter)
{
    // A character who is not the user changes nothing, so one who gives up late cannot free an
    // obstacle that another is using.
    if (!pkCharacter || pkCharacter == m_pkUser)
        m_pkUser = nullptr;
}

bool ObstacleBasic::IsCharacterInside(const Character* pkCharacter) const
{
    // Unlike the range test this counts height too, so someone high above the body is not inside.
    return engine::Distance(pkCharacter->GetPosition(), m_kBody.m_kCenter) < m_kBody.m_fRadius;
}

bool ObstacleBasic::CrossesBody(const Vec3& kStart, const Vec3& kDirection, float fLimit) const
{
    return QmMath::HorizCircularBound::Find2dIntersection(kDirection, kStart, m_kBody, fLimit);
}

bool ObstacleBasic::IsOutsideEntryWedges(const Vec3& kPoint) const
{
    // Wedges for entry mark the sides from which he may not come in. The direction needs no unit
    // length, since with zero tolerance only the signs matter. Without wedges every side is open.
    return std::ranges::none_of(m_kWedges,
                                [&](const Wedge& kWedge) {
                                    return kWedge.bForEntry && kWedge.Contains(kPoint - m_kGroundPoint, 0.0f);
                                });
}

Vec3 ObstacleBasic::LeaveExitWedges(Vec3 kDirection, Vec3 Wedge::*pkEdge) const
{
    // Each wedge is left at most once, which also ends the search when they bar every direction.
    for (size_t i = 0; i < m_kWedges.size(); ++i)
    {
        // Stepping onto the edge of one wedge may lead into a neighbour, hence the repeated
        // search. The tolerance keeps an edge just taken from counting as inside its own wedge, or
        // inside one that shares the edge.
        const auto kBarring =
            std::ranges::find_if(m_kWedges, [&](const Wedge& kWedge)
                                 { return kWedge.bForExit && kWedge.Contains(kDirection, WEDGE_TOLERANCE); });
        if (kBarring != m_kWedges.end())
            kDirection = *kBarring.*pkEdge;
    }
    return kDirection;
}

bool ObstacleBasic::AdjustExitDirection(Vec3& kDirection) const
{
    const Vec3 kPastA = LeaveExitWedges(kDirection, &Wedge::kA);
    // An unchanged vector means that no wedge bars the way, so exact comparison is right here.
    if (kPastA == kDirection)
        return false;
    // The other way round is tried from the original direction as well, and the smaller turn wins.
    // Of 30 degrees past A and 60 past B, the costs 0.5 and 0.87 pick A.
    const Vec3 kPastB = LeaveExitWedges(kDirection, &Wedge::kB);
    kDirection = GetTurnCost(kDirection, kPastA) < GetTurnCost(kDirection, kPastB) ? kPastA : kPastB;
    return true;
}

bool ObstacleBasic::CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                             ObstacleHitInfo& kHit)
{
    // The jump line must meet the body within MAX_HOP, and there must be ground to land on.
    if (!IsEligible(pkCharacter) || !m_bHasGround || !CrossesBody(kStart, kDirection, MAX_HOP))
        return false;
    const int iBlock = ObsUtil_ChooseJumpBetween(m_kGroundPoint, kStart, *pkCharacter);
    if (iBlock == NO_JUMP_BLOCK)
        return false;
    // He lands on the ground point, not where his line meets the body. The horizontal distance is
    // what GetBestAssociatedEntry ranks the entries by.
    kHit = {this, m_kGroundPoint, Util_DistanceXZ(kStart, m_kGroundPoint), iBlock};
    return true;
}

bool ObstacleBasic::IsBeingApproached(Character* pkCharacter) const
{
    if (!IsCharacterInRange(pkCharacter))
        return false;
    // This comes before the heading test, so a character in range gives up an occupied obstacle
    // even if he is not running straight at it.
    if (m_pkUser)
    {
        TurnAway(pkCharacter);
        return false;
    }
    return CrossesBody(pkCharacter->GetPosition(), pkCharacter->GetForward(), NO_LIMIT);
}

bool ObstacleBasic::TryEnter(Character* pkCharacter)
{
    // BuildUseBehaviors must come last, since it queues behaviours and changes the character's
    // state; the tests before it keep that from happening in vain.
    if (!IsBeingApproached(pkCharacter) || !IsOutsideEntryWedges(pkCharacter->GetPosition()) ||
        !BuildUseBehaviors(pkCharacter, false))
        return false;
    GiveArtificialTerrain(pkCharacter);
    return true;
}

void ObstacleBasic::ForceEnter(Character* pkCharacter)
{
    BuildUseBehaviors(pkCharacter, true);
}

void ObstacleBasic::GiveArtificialTerrain(Character* pkCharacter) const
{
    // The character gets the node itself rather than a position, so the platform can go on moving
    // under him.
    if (!m_pkDriver || !m_bUseArtificialTerrain)
        return;
    ObstacleTraversalState& kTraversal = pkCharacter->m_kTraversal;
    kTraversal.uiPathFlags |= PF_ON_ARTIFICIAL_TERRAIN;
    kTraversal.pkArtificialTerrainObject = m_pkDriver->GetBallAttachNode();
    kTraversal.fArtificialTerrainRadius = m_fArtificialTerrainRadius;
}

// BuildUseBehaviors sets PF_CROSSED only for a jump over, so one who jumps onto the obstacle is
// not released here.
bool ObstacleBasic::UpdateUser(Character* pkCharacter)
{
    // The next dog may come once this one is over the top.
    if ((pkCharacter->m_kTraversal.uiPathFlags & PF_CROSSED) && pkCharacter->GetVelocity().y < 0.0f)
        ClearUser(pkCharacter);
    return false;
}

bool ObstacleBasic::TestJumpOn(Character* pkCharacter, ObsTakeOff& kTakeOff,
                               bool bTurnAwayWhenOutOfReach) const
{
    // A size that may not jump on is refused without being turned away.
    if (!AdmitsSizeOf(m_uiCanJumpOn, *pkCharacter))
        return false;
    const ObsEntryTest eResult =
        ObsUtil_TestPointEntry(ObsPathPoint::MakeEntrySpot(m_kGroundPoint, m_bHasGround), *pkCharacter,
                               kTakeOff, AdmitsSizeOf(m_uiJumpOnOverride, *pkCharacter));
    // Only OET_CANNOT turns him away, and only if the caller asks for it. Any other refusal leaves
    // him on course, so a later frame can test him again.
    if (eResult == OET_CANNOT && bTurnAwayWhenOutOfReach)
        TurnAway(pkCharacter);
    return eResult == OET_JUMP_IN;
}

bool ObstacleBasic::BuildUseBehaviors(Character* pkCharacter, bool bForced)
{
    Character& kDog = *pkCharacter;
    ObsTakeOff kTakeOff;
    // Jumping over is preferred, and jumping on is tried only if that fails. Whichever test
    // succeeds leaves its take-off in kTakeOff for the run-up below.
    const bool bOver =
        !bForced && AdmitsSizeOf(m_uiCanJumpOver, kDog) &&
        ObsUtil_JumpOverTest(ObsPathPoint::MakeEntrySpot(m_kGroundPoint, m_bHasGround), kDog, kTakeOff,
                             AdmitsSizeOf(m_uiJumpOverOverride, kDog)) == OET_JUMP_IN;
    if (!bForced && !bOver && !TestJumpOn(pkCharacter, kTakeOff, true))
        return false;

    ObstacleEntryList kList(*this, kDog);
    // For a jump over, the target is the ground point moved onto his heading, so he keeps his
    // line; for a jump on, it is the ground point itself. A forced character is already in the air
    // and needs no run-up.
    if (!bForced)
        kList.RunAndJump(bOver ? ObsUtil_ProjectOnHeading(m_kGroundPoint, kDog) : m_kGroundPoint, kTakeOff,
                         !bOver);
    kList.SetAirborne(true);
    kList.Enter();
    kList.Award(m_iArfPoints);

    // Straight on from where he is now; this target stays only for a jump over.
    ExitJump kExit{kDog.GetPosition() + kDog.GetForward() * OBS_FAR_AHEAD,
                   ObsUtil_GetExitBlock(m_bUseShortExitJump)};
    if (bOver)
    {
        kDog.m_kTraversal.uiPathFlags |= PF_CROSSED;
    }
    else
    {
        // The wedges bend only the planned exit. AimExitJump looks for associates along his
        // unchanged heading and, if it finds one, replaces the plan altogether.
        Vec3 kOnward = kDog.GetForward();
        AdjustExitDirection(kOnward);
        kExit.kTarget = m_kGroundPoint + kOnward * OBS_FAR_AHEAD;
        kExit = AimExitJump(pkCharacter, m_kGroundPoint, kDog.GetForward(), kExit);
        kList.JumpOff(kExit, 0, START_RELEASE_OBSTACLE);
    }
    kList.FinishJumpOff(kExit, kExit.kTarget);
    CopyCollisionExcludes(pkCharacter);
    return true;
}

const Vec3* ObstacleBasic::GetMarkerPoint(int iIndex) const
{
    // The pointer leads into the obstacle's own list and must not outlive it.
    return iIndex >= 0 && iIndex < std::ssize(m_kMarkerPoints) ? &m_kMarkerPoints[iIndex] : nullptr;
}

bool ObstacleBasic::GetEntryInfo(Character*, ObstacleCandidate& kCandidate)
{
    // Uses the first marker whichever side he comes from. Without markers the candidate is left
    // alone and the result is false.
    if (!m_kMarkerPoints.empty())
        ObsUtil_SetApproach(kCandidate, m_kMarkerPoints.front(), m_kBody.m_kCenter);
    return !m_kMarkerPoints.empty();
}

bool ObstacleBasic::GetEntryCandidate(Character* pkCharacter, ObstacleCandidate& kCandidate)
{
    // An obstacle that gives no points is never offered to a searching character, though he can
    // still use it by running at it.
    if (m_iArfPoints == 0 || !AdmitsSizeOf(m_uiCanJumpOn, *pkCharacter))
        return false;

    const Vec3& kCenter = m_kBody.m_kCenter;
    float fBestScore = 0.0f;
    bool bOffered = false;
    // The markers share one best score, so the candidate ends up with the one most nearly ahead.
    // The |= does not stop at the first success, so each marker is tried.
    for (const Vec3& kMarker : m_kMarkerPoints)
        bOffered |= TestApproach(pkCharacter, kCandidate, kMarker, kCenter, fBestScore);
    if (m_kMarkerPoints.empty())
    {
        // Without markers the approach is the point of the body circle nearest to him: with the
        // centre 600 away and a radius of 150, it lies 450 ahead.
        const Vec3 kNearSide =
            kCenter - engine::Normalize(kCenter - pkCharacter->GetPosition()) * m_kBody.m_fRadius;
        // The jump test comes after TestApproach has filled the candidate, so the candidate may be
        // filled although the result is false. Callers must go by the result.
        bOffered = IsOutsideEntryWedges(kNearSide) &&
                   TestApproach(pkCharacter, kCandidate, kNearSide, kCenter, fBestScore) &&
                   ObsUtil_CanJumpOnto(kNearSide, kCenter, *pkCharacter);
    }
    if (bOffered)
        kCandidate.iArfPoints = m_iArfPoints;
    return bOffered;
}

const Vec3* ObstacleBasic::GetApproachPoint(Character* pkCharacter, const Vec3& kTarget)
{
    if (m_kMarkerPoints.empty())
        return nullptr;

    ObstacleCandidate& kCandidate = pkCharacter->m_kSearch.kCandidate;
    const Vec3& kPosition = pkCharacter->GetPosition();
    const Vec3& kInward = kCandidate.kDirection;
    // He is to line up a little before the approach point, so that he is already running inward
    // when he gets there.
    const Vec3 kLineUpPoint = kCandidate.kApproachPoint - kInward * (2.0f * OBS_FOOTING);
    // Being within OBS_FOOTING counts as arrived, and so does a point inside his turn circle,
    // which he could only run round. With no point returned there is nothing more to steer to.
    if (pkCharacter->IsPointInsideTurnCircle(kLineUpPoint, OBS_FOOTING) ||
        engine::Distance(kLineUpPoint, kPosition) < OBS_FOOTING)
    {
        TurnToFace(*pkCharacter, kInward);
        return nullptr;
    }

    const Vec3* pkMarker = FindMarkerOnTheWay(*pkCharacter, kTarget);
    // A marker on the way goes first. With none, and the target lying inward from him, he needs no
    // detour and gets no point.
    if (pkMarker || engine::Dot(kTarget - kPosition, kInward) >= 0.0f)
        return pkMarker;

    // He is past the approach point: on course if he is between it and the body, else he must go round.
    const float fPast = engine::Dot(kPosition - kCandidate.kApproachPoint, kInward);
    // With the approach point 300 from the target, a character 120 past it is on course if his
    // height fits the slope between them, and goes straight for the target.
    if (fPast > 0.0f && fPast < engine::Distance(kCandidate.kApproachPoint, kCandidate.kTargetPoint) &&
        std::abs(kCandidate.kApproachPoint.y + fPast * kInward.y - kPosition.y) < OBS_FOOTING)
        return &kCandidate.kTargetPoint;
    // The point is stored in the candidate because the caller gets a pointer, which a local
    // variable would not outlive.
    kCandidate.kDetourPoint = kLineUpPoint;
    return &kCandidate.kDetourPoint;
}

const Vec3* ObstacleBasic::FindMarkerOnTheWay(const Character& kCharacter, const Vec3& kTarget) const
{
    const Vec3 kToTarget = kTarget - kCharacter.GetPosition();
    const Vec3* pkNearest = nullptr;
    // Starting from the target's distance rules out markers beyond it. With the target 900 away
    // and markers at 120, 400 and 700, all ahead of him, the one at 400 wins, as 120 is below the
    // minimum.
    float fNearest = engine::Length(kToTarget);
    for (const Vec3& kMarker : m_kMarkerPoints)
    {
        const Vec3 kToMarker = kMarker - kCharacter.GetPosition();
        const float fDistance = engine::Length(kToMarker);
        // Markers more than a right angle off the way to the target are skipped, as are those
        // inside his turn circle, which he would only run round.
        if (fDistance > MIN_MARKER_DISTANCE && fDistance < fNearest &&
            engine::Dot(kToMarker, kToTarget) > 0.0f &&
            !kCharacter.IsPointInsideTurnCircle(kMarker, MIN_MARKER_DISTANCE))
        {
            fNearest = fDistance;
            pkNearest = &kMarker;
        }
    }
    return pkNearest;
}
