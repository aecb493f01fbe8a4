// Between world positions and yards. Nothing here takes the field for a flat rectangle.
#include "world/field/FieldManager.h"

#include "core/framework/QmDebugSystem.h"
#include "world/WorldMath.h"

#include <algorithm>

namespace
{
constexpr float SPACING = FieldMarker::SPACING;
// The across line reaches past the flags on both sides. It spans 107 yards, with the left sideline
// at 0.25 and the right one at 0.75, so 26.75 yards beyond each sideline can still be expressed.
constexpr float LEFT_FLAG_FRACTION = 0.25f;
constexpr float ACROSS_YARDS = 2.0f * FIELD_WIDTH;
// Both values are negative, so IsInBounds rejects it.
constexpr FieldCoord OFF_THE_FIELD{-1.0f, -1.0f};
// Lies outside the 0 to 1 of an across line; LocateBetween clamps the lateral taken from it to the
// line's left end.
constexpr float NO_SOLUTION = -0.1234f;
constexpr float NO_GROUND = 100000.0f;

float ToLateral(float fAcross)
{
    // 0.25 gives 0, 0.5 gives 26.75 and 0.75 gives 53.5 yards. ToAcross is the exact inverse, so
    // change the two together.
    return (fAcross - LEFT_FLAG_FRACTION) * ACROSS_YARDS;
}

float ToAcross(float fLateral)
{
    return fLateral / ACROSS_YARDS + LEFT_FLAG_FRACTION;
}

/// In double precision: on a nearly straight field the terms all but cancel.
double GroundCross(const Vec3& kU, const Vec3& kV)
{
    // Heights are ignored. The sign tells on which side of one vector the other lies, and zero
    // means that they are parallel.
    return double{kU.x} * kV.z - double{kU.z} * kV.x;
}

/// The root of a t^2 + b t + c that lies on the across line, or else nearest to its middle.
double SolveAcross(double dA, double dB, double dC)
{
    constexpr double NEARLY_LINEAR = 0.0001;

    // Without a linear term the roots are plus and minus the same number, and only the positive
    // one can lie on the line: a = 4 and c = -1 give 0.5.
    if (dB == 0.0)
        return dA != 0.0 && -dC / dA > 0.0 ? std::sqrt(-dC / dA) : NO_SOLUTION;
    // The root near the line, not -b/a far off the field: points by the sideline were placed miles away.
    if (std::abs(4.0 * dA * dC) / (dB * dB) <= NEARLY_LINEAR)
        return -dC / dB;

    // A value of exactly zero sets off the assertion below but still goes on, since both roots are
    // then the same.
    const double dDiscriminant = dB * dB - 4.0 * dA * dC;
    // Below nothing there is no root to take, and the square root of it would carry no number onward.
    if (!QM_ASSERT_IN("FieldManager::WorldToFieldCoordCore", dDiscriminant > 0.0, "Discriminent > 0.0f") &&
        dDiscriminant < 0.0)
        return NO_SOLUTION;
    const double dFirst = (std::sqrt(dDiscriminant) - dB) / (2.0 * dA);
    const double dSecond = (-dB - std::sqrt(dDiscriminant)) / (2.0 * dA);
    const double dOffMiddle = std::abs(dFirst - 0.5);
    // The first root wins whenever it lies on the line, even if the second does too. Otherwise the
    // one nearer to 0.5 is taken: for 1.8 and 0.4, the first is 1.3 off the middle and the second
    // 0.1, so 0.4 is returned.
    return dOffMiddle > 0.5 && std::abs(dSecond - 0.5) <= dOffMiddle ? dSecond : dFirst;
}

/// Finds the line between like points of the two markers that runs through the point.
FieldCoord LocateBetween(const FieldMarker& kLow, const FieldMarker& kHigh, const Vec3& kPoint)
{
    const Vec3 kToPoint = kPoint - kLow.kStart;
    const Vec3 kToHigh = kHigh.kStart - kLow.kStart;
    // With p to the point, h to the high marker's start, and A and B the low and high across
    // vectors, the point is on the connecting line when cross(p - tA, h + t(B - A)) = 0. Sorted by
    // powers of t, that gives these three terms. For A = B = (10, 0), h = (0, -5) and p = (4, -2)
    // they are 0, 50 and -20, so t is 0.4.
    const auto fAcross = static_cast<float>(
        SolveAcross(GroundCross(kHigh.kAcross, kLow.kAcross),
                    GroundCross(kToPoint, kHigh.kAcross - kLow.kAcross) - GroundCross(kLow.kAcross, kToHigh),
                    GroundCross(kToPoint, kToHigh)));

    const Vec3 kFrom = kLow.GetPoint(fAcross);
    const float fGap = glm::length(engine::Flatten(kHigh.GetPoint(fAcross) - kFrom));
    // Marks whose flags stand on one another leave no gap: the point is put on the lower mark, not endlessly
    // far.
    const float fAlong = fGap > 0.0f ? glm::length(engine::Flatten(kPoint - kFrom)) / fGap : 0.0f;
    // The fraction is clamped only for the lateral, which so stays between -26.75 and 80.25 yards;
    // the yard was measured with the unclamped one. A point 200 units into a gap of 500 adds 0.4
    // of SPACING.
    return {ToLateral(std::clamp(fAcross, 0.0f, 1.0f)), kLow.fYard + SPACING * fAlong};
}
/// A field without markers is all one point, the origin, with no heading, and a corridor and camera offsets
/// of the usual width.
const FieldMarker& GetNoMarker()
{
    // Static because MarkerSpan is handed out with this marker in it, and it must outlive the
    // call.
    static const FieldMarker NO_MARKER = []
    {
        FieldMarker kMarker;
        kMarker.kLeft.fCorridorLimit = FieldMarker::DEFAULT_CORRIDOR_LEFT;
        kMarker.kRight.fCorridorLimit = FieldMarker::DEFAULT_CORRIDOR_RIGHT;
        // Equals the full width, so GetCameraOffsets returns offsets unscaled and never divides by
        // zero here.
        kMarker.fFlagDistance = FIELD_WIDTH * UNITS_PER_YARD;
        return kMarker;
    }();
    return NO_MARKER;
}
} // namespace

FieldManager::MarkerSpan FieldManager::GetMarkerSpan(float fYard) const
{
    if (m_kMarkers.size() < 2)
        return {GetNoMarker(), GetNoMarker(), 0.0f};
    // The last index that still has a marker after it, for the pair returned below.
    const float fLast = static_cast<float>(m_kMarkers.size() - 2);
    // Yard 0 sits behind the southern extensions, hence the shift. Yard 37 gives 7 whole steps, so
    // the pair is 35 and 40 with a fraction of 0.4.
    const float fIndex = FieldMarker::NUM_EXTENSIONS + std::trunc(fYard / SPACING);
    // Clamped while still a float, because converting a negative or oversized float to size_t is
    // undefined. Past the last marker the fraction exceeds 1, and the blends then extrapolate.
    const auto uiIndex = static_cast<size_t>(fIndex > 0.0f ? std::min(fIndex, fLast) : 0.0f);
    return {m_kMarkers[uiIndex], m_kMarkers[uiIndex + 1], (fYard - m_kMarkers[uiIndex].fYard) / SPACING};
}

std::pair<float, float> FieldManager::MarkerSpan::GetCorridor() const
{
    return {std::lerp(kLow.kLeft.fCorridorLimit, kHigh.kLeft.fCorridorLimit, fFraction),
            std::lerp(kLow.kRight.fCorridorLimit, kHigh.kRight.fCorridorLimit, fFraction)};
}

Vec3 FieldManager::MarkerSpan::GetPoint(float fLateral) const
{
    return glm::mix(kLow.GetPoint(ToAcross(fLateral)), kHigh.GetPoint(ToAcross(fLateral)), fFraction);
}

FieldCoord FieldManager::WorldToFieldCoordCore(const Vec3& kPoint) const
{
    // The sign flips from one side of a marker's line to the other, so a product of zero or less
    // means that the point lies between the two markers or on one of them. The first such pair
    // from the south is used; with fewer than two markers there is none.
    const auto GetSide = [&](const FieldMarker& kMarker)
    { return GroundCross(kPoint - kMarker.kStart, kMarker.kAcross); };
    const auto kLow = std::ranges::adjacent_find(m_kMarkers, [&](const FieldMarker& kA, const FieldMarker& kB)
                                                 { return GetSide(kA) * GetSide(kB) <= 0.0; });
    return kLow != m_kMarkers.end() ? LocateBetween(kLow[0], kLow[1], kPoint) : OFF_THE_FIELD;
}

Vec3 FieldManager::FieldToWorld(const FieldCoord& kCoord) const
{
    // The other overload may write to its coordinate, so it gets a copy.
    FieldCoord kCopy = kCoord;
    return FieldToWorld(kCopy, false);
}

// The coordinate is also an output: when clamping, the caller gets back the lateral that was
// actually used.
Vec3 FieldManager::FieldToWorld(FieldCoord& kCoord, bool bClampToCorridor, bool bUseCameraViewPick) const
{
    const MarkerSpan kSpan = GetMarkerSpan(kCoord.fLongitudinal);
    if (bClampToCorridor)
    {
        const auto [fLeft, fRight] = kSpan.GetCorridor();
        // std::clamp is undefined when its lower bound exceeds the upper, so limits that have
        // crossed give the middle instead.
        kCoord.fLateral = fLeft > fRight ? GetCorridorCenter(kCoord)
                                         : std::clamp(kCoord.fLateral, ToLateral(fLeft), ToLateral(fRight));
    }

    // The height blended from the flags is discarded, as the lookups below supply the real one.
    Vec3 kPoint = WithHeight(kSpan.GetPoint(kCoord.fLateral), NO_GROUND);
    if (bUseCameraViewPick)
        PickCameraHeight(kPoint, kPoint.y, true, false);
    else
        kPoint.y = GetGroundHeight(kPoint);
    return kPoint;
}

Vec3 FieldManager::CorridorFieldToWorld(FieldCoord& kCoord) const
{
    // On entry the lateral counts from the middle of the corridor, on return from the left
    // sideline: with the middle at 26.75, -5 becomes 21.75. Passing the same coordinate in again
    // would shift it twice.
    kCoord.fLateral += GetCorridorCenter(kCoord);
    return FieldToWorld(kCoord);
}

float FieldManager::GetCorridorCenter(const FieldCoord& kCoord) const
{
    const auto [fLeft, fRight] = GetMarkerSpan(kCoord.fLongitudinal).GetCorridor();
    return ToLateral((fLeft + fRight) / 2.0f);
}

float FieldManager::GetFieldHeading(const FieldCoord& kCoord, int iDirection) const
{
    const MarkerSpan kSpan = GetMarkerSpan(kCoord.fLongitudinal);
    const float fHeading = Util_LerpAngle(kSpan.kLow.fHeading, kSpan.kHigh.fHeading, kSpan.fFraction);
    // Only DIRECTION_SOUTH turns the heading around; DIRECTION_NONE gets the northward one.
    return iDirection == DIRECTION_SOUTH ? Util_AddAngles(fHeading, engine::PI) : fHeading;
}

void FieldManager::GetCameraOffsets(const FieldCoord& kCoord, float fDefaultOffset, float& fLeft,
                                    float& fRight) const
{
    const MarkerSpan kSpan = GetMarkerSpan(kCoord.fLongitudinal);
    // Takes a pointer to the side, so that left and right share the same arithmetic.
    const auto GetOffset = [&](FieldMarker::Side FieldMarker::*pkSide)
    {
        // A yard across is shorter where the field is narrow.
        const auto AtMarker = [&](const FieldMarker& kMarker)
        {
            // With flags 2675 units apart, half the usual 5350, an offset of 4 becomes 8.
            return (kMarker.*pkSide).fCameraOffset.value_or(fDefaultOffset) * FIELD_WIDTH * UNITS_PER_YARD /
                   kMarker.fFlagDistance;
        };
        return std::lerp(AtMarker(kSpan.kLow), AtMarker(kSpan.kHigh), kSpan.fFraction);
    };
    fLeft = GetOffset(&FieldMarker::kLeft);
    fRight = GetOffset(&FieldMarker::kRight);
}

// The distance is in world units, so 500 means 5 yards. A point beyond the sideline has a negative
// lateral and counts as near, and a wall at either end of the span is enough.
bool FieldManager::IsLeftWallNear(const FieldCoord& kCoord, float fDistance) const
{
    const MarkerSpan kSpan = GetMarkerSpan(kCoord.fLongitudinal);
    return kCoord.fLateral <= fDistance / UNITS_PER_YARD &&
           (kSpan.kLow.kLeft.bWall || kSpan.kHigh.kLeft.bWall);
}

bool FieldManager::IsRightWallNear(const FieldCoord& kCoord, float fDistance) const
{
    const MarkerSpan kSpan = GetMarkerSpan(kCoord.fLongitudinal);
    return FIELD_WIDTH - kCoord.fLateral <= fDistance / UNITS_PER_YARD &&
           (kSpan.kLow.kRight.bWall || kSpan.kHigh.kRight.bWall);
}

bool FieldManager::IsEndWallNear(const FieldCoord& kCoord, float fDistance, bool bNorthEnd) const
{
    const float fYardsToEnd = bNorthEnd ? FIELD_LENGTH - kCoord.fLongitudinal : kCoord.fLongitudinal;
    // At exactly 0 or 120 yards the low marker of the span is the end line itself, so one marker
    // is enough to ask at either end.
    return fYardsToEnd <= fDistance / UNITS_PER_YARD &&
           GetMarkerSpan(bNorthEnd ? FIELD_LENGTH : 0.0f).kLow.HasWall();
}

// Must run before the first IsBallThroughUprights of a kick; otherwise that call would test a path
// from wherever the ball was last seen.
void FieldManager::StartGoalPostWatch(const Vec3& kBallPosition)
{
    m_kNorthEnd.kGoalPosts.lastBallPosition = kBallPosition;
    m_kSouthEnd.kGoalPosts.lastBallPosition = kBallPosition;
}

bool FieldManager::IsBallThroughUprights(const Vec3& kBallPosition, bool bSouthEnd)
{
    GoalPostData& kPosts = GetEnd(!bSouthEnd).kGoalPosts;
    // Each call tests the stretch since the previous call for the same end and then moves the
    // start forward. The ends keep separate positions, so asking about one does not shorten the
    // other's path.
    const Vec3 kLast = std::exchange(kPosts.lastBallPosition, kBallPosition);
    float fAlongPath = 0.0f;
    // The crossing is found on the ground plan, then the ball's height there is compared with the
    // left upright's node. Rising from 300 to 500 and crossing a quarter of the way along, the
    // ball is at 350. The direction of flight is not considered.
    return QmMath::Line2d::FindIntersection(Util_MakeLine2D(kPosts.rightUpright, kPosts.leftUpright),
                                            Util_MakeLine2D(kBallPosition, kLast), fAlongPath) &&
           std::lerp(kLast.y, kBallPosition.y, fAlongPath) > kPosts.leftUpright.y;
}
