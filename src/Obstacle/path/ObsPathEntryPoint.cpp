/*
 * Judges how a character stands to an end of the path and where he may go on leaving it.
 * Initialize turns the child nodes into two unit rays, a radius and a list of exit targets;
 * TestWindow then works in the ground plane with the rays and the radius alone. The height of the
 * window centre is left open until MeasureWindowCenter is called, so that must come before the
 * centre is used as a destination.
 */
#include "Obstacle/path/ObsPathEntryPoint.h"

#include "Obstacle/ObstacleUtil.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace
{
/// The "ID" of a point's child nodes.
enum ChildRole
{
    LEFT_WINDOW = -1,
    RIGHT_WINDOW = -2,
    EXIT_TARGET = -3
};

constexpr float MIN_APPROACH_RADIUS = 60.0f;
constexpr float LINED_UP_JUMP = 500.0f;
constexpr float LINED_UP_RUN = 200.0f;
constexpr float LINED_UP_ANGLE = engine::ToRadians(30.0f);

void ReadWindowNode(const engine::Node& kNode, char cSide, std::optional<Vec3>& kPosition)
{
    if (kPosition)
        QM_REPORT("Found multiple '%c' window nodes on point\n", cSide);
    kPosition = kNode.GetWorldTranslate();
}
} // namespace

// The direction is computed from kPosition, which therefore has to stay declared ahead of
// kDirection in the struct.
ObsPathEntryPoint::ExitTarget::ExitTarget(const ObsPathPoint& kPoint, const engine::Node& kNode)
    : kPosition(kNode.GetWorldTranslate()), kDirection(Util_DirectionXZ(kPoint.kPosition, kPosition))
{
    kPosition.y = ObsUtil_GetGroundHeight(kPosition, kPosition.y);
    QM_ASSERT_AS(ObsUtil_ReadMask(kNode, "Eligibility", uiEligibility), "bExtRes");
    Util_ExtractBooleanExtraData(&kNode, "DirectionOnly", bDirectionOnly);
}

bool ObsPathEntryPoint::Initialize(std::span<engine::Node* const> kChildren)
{
    std::optional<Vec3> kLeft;
    std::optional<Vec3> kRight;
    for (const engine::Node* pkChild : kChildren)
    {
        int iRole = 0;
        QM_ASSERT_AS(Util_ExtractIntegerExtraData(pkChild, "ID", iRole), "bRes");
        if (iRole == LEFT_WINDOW)
            ReadWindowNode(*pkChild, 'L', kLeft);
        else if (iRole == RIGHT_WINDOW)
            ReadWindowNode(*pkChild, 'R', kRight);
        else if (iRole == EXIT_TARGET)
            m_kExitTargets.emplace_back(m_kPoint, *pkChild);
    }
    // Exit targets have already been collected here, but the radius stays zero, so TestWindow and
    // IsApproachable both answer false.
    if (!kLeft || !kRight)
        return false;

    m_kToLeft = engine::Flatten(*kLeft - m_kPoint.kPosition);
    m_kToRight = engine::Flatten(*kRight - m_kPoint.kPosition);
    // The longer ray sets the radius. With a radius of 200 and rays 60 degrees apart, the unit
    // rays add up to a length of 1.73, which puts the centre about 173 from the point.
    m_fWindowRadius = std::max(engine::Unitize(m_kToLeft), engine::Unitize(m_kToRight));
    m_kWindowCenter = m_kPoint.kPosition + (m_kToLeft + m_kToRight) * (m_fWindowRadius / 2.0f);
    m_kWindowCenter.y = UNMEASURED_HEIGHT;
    return true;
}

void ObsPathEntryPoint::MeasureWindowCenter(bool bSwitchableTerrain)
{
    if (m_kWindowCenter.y != UNMEASURED_HEIGHT)
        return;
    ObsUtil_DropOntoGround(m_kWindowCenter, bSwitchableTerrain);
    // With no ground under the window he would be sent to a point in the sky: the end's own height will do.
    if (m_kWindowCenter.y == UNMEASURED_HEIGHT)
        m_kWindowCenter.y = m_kPoint.kPosition.y;
}

bool ObsPathEntryPoint::TestWindow(const Character& kCharacter, ObsEntryWindow& kResult) const
{
    kResult = {};
    const Vec3 kOut = engine::Flatten(kCharacter.GetPosition() - m_kPoint.kPosition);
    const float fDistance = engine::Length(kOut);
    // For kOut = (0, 1) in x and z, a left ray of (-0.6, 0.8) gives 0.6 and a right ray of (0.6,
    // 0.8) gives -0.6: he is between them.
    const auto SideOf = [&kOut](const Vec3& kRay) { return kOut.x * kRay.z - kOut.z * kRay.x; };
    const Vec3& kFacing = kCharacter.GetForward();
    // Somebody exactly on the point gets zero for both sides and is refused, which keeps the
    // division by fDistance below from meeting zero.
    if (fDistance >= m_fWindowRadius || SideOf(m_kToLeft) <= 0.0f || SideOf(m_kToRight) >= 0.0f ||
        engine::Dot(kFacing, kOut) > 0.0f)
        return false;

    const Vec3 kOutward = kOut / fDistance;
    // With him at (0, 1) from the point and facing (0.6, -0.8), the sine is -0.6 and the angle
    // about -37 degrees, too oblique to be lined up. The clamp keeps a rounding error beyond 1
    // from making asin return NaN.
    const float fSine = kFacing.z * kOutward.x - kFacing.x * kOutward.z;
    kResult = {.bMayEnter = true,
               .pkEntryPoint = this,
               .fAngle = std::asin(std::clamp(fSine, -1.0f, 1.0f)),
               .fDistance = fDistance};
    kResult.bLinedUp = fDistance < (m_kPoint.IsEnteredByJump() ? LINED_UP_JUMP : LINED_UP_RUN) &&
                       std::abs(kResult.fAngle) < LINED_UP_ANGLE;
    return true;
}

bool ObsPathEntryPoint::IsApproachable() const
{
    return m_fWindowRadius > MIN_APPROACH_RADIUS;
}

const ObsPathEntryPoint::ExitTarget* ObsPathEntryPoint::FindExitTarget(const Character& kCharacter) const
{
    // Later nodes take precedence, so a target for everybody hides those read before it.
    for (const ExitTarget& kTarget : std::views::reverse(m_kExitTargets))
    {
        if (AdmitsSizeOf(kTarget.uiEligibility, kCharacter))
            return &kTarget;
    }
    return nullptr;
}
