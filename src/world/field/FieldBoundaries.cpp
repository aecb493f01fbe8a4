// Building the row of markers and the goal posts from the flags that stand in the field's scene.
#include "world/field/FieldManager.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/SceneUtil.h"
#include "engine/scene/Node.h"
#include "world/WorldMath.h"
#include "world/field/FieldConfig.h"

namespace
{
// Marks run from 0 at the south end line to 24 at the north one, 25 in all.
constexpr int LAST_MARK = 24;
constexpr int MIDFIELD_MARK = LAST_MARK / 2;
constexpr int GOAL_LINE_MARK = 2;
constexpr float FIRST_EXTENSION_DISTANCE = 500.0f;

/// Counted from the nearer end, so that both halves name their marks alike.
int GetMarksFromEnd(int iMark)
{
    // Marks 3 and 21 both give 3.
    return std::min(iMark, LAST_MARK - iMark);
}

/// "SG10" at the south end line, "SG0" at its goal line, "S45", "50", "N45" and so on.
std::string GetMarkName(int iMark)
{
    // Negative inside a goal area, zero on the goal line. Mark 0 gives -2 and "SG10", mark 2 gives
    // 0 and "SG0", mark 12 gives 10 and plain "50", and mark 21 gives 1 and "N5".
    const int iPastGoalLine = GetMarksFromEnd(iMark) - GOAL_LINE_MARK;
    const std::string kHalf = iMark < MIDFIELD_MARK ? "S" : iMark > MIDFIELD_MARK ? "N" : "";
    return kHalf + (iPastGoalLine <= 0 ? "G" : "") +
           std::to_string(std::abs(iPastGoalLine) * FieldMarker::SPACING);
}

// Reports a missing node itself, so callers need only test for null.
engine::SceneObject* Require(engine::SceneObject& kParent, const std::string& kName,
                             const FieldConfig& kConfig)
{
    engine::SceneObject* pkFound = kParent.FindByName(kName);
    if (!pkFound)
        QM_REPORT("No '%s' node found in %s\n", kName.c_str(), kConfig.fieldFile.c_str());
    return pkFound;
}

FieldMarker::Side ReadSide(const engine::SceneObject& kFlag, const engine::SceneObject* pkCorridorFlag)
{
    FieldMarker::Side kSide;
    kSide.kFlag = kFlag.GetWorldTranslate();
    Util_ExtractBooleanExtraData(&kFlag, "WallFlag", kSide.bWall);
    // The offset is set only when the flag carries one. Left empty, it lets GetCameraOffsets fall
    // back on its caller's default, which a stored zero would not.
    if (float fOffset = 0.0f; Util_ExtractFloatExtraData(&kFlag, "CameraOffset", fOffset))
        kSide.fCameraOffset = fOffset;
    if (pkCorridorFlag)
        kSide.kCorridorFlag = pkCorridorFlag->GetWorldTranslate();
    return kSide;
}

/// Marks beyond an end line, nearest first. Each lies twice as far out as the one before.
std::vector<FieldMarker> Extend(const FieldMarker& kEndLine, bool bNorth, float fCorridorPlayOffset)
{
    const float fSign = bNorth ? 1.0f : -1.0f;
    // The cross product with the vertical gives a horizontal direction square to the end line, and
    // the sign turns it away from the field.
    Vec3 kOffset = fSign * FIRST_EXTENSION_DISTANCE * engine::UnitCross(engine::UNIT_Y, kEndLine.kAcross);

    std::vector<FieldMarker> kMarkers;
    for (int iStep = 1; iStep <= FieldMarker::NUM_EXTENSIONS; ++iStep, kOffset *= 2.0f)
    {
        // Yards grow evenly while the distance doubles: 5, 10 and 15 yards lie 500, 1000 and 2000
        // units out. GetMarkerSpan finds a marker by dividing by SPACING, so the even yards must
        // stay.
        const int iYards = iStep * FieldMarker::SPACING;
        FieldMarker& kMarker = kMarkers.emplace_back();
        kMarker.kName = (bNorth ? "NE" : "SE") + std::to_string(iYards);
        kMarker.fYard = kEndLine.fYard + fSign * static_cast<float>(iYards);
        // Flags and walls are carried over but corridor flags are not, so FillInSparseCorridor
        // never takes an extension as the end of a stretch.
        kMarker.kLeft.kFlag = kEndLine.kLeft.kFlag + kOffset;
        kMarker.kLeft.bWall = kEndLine.kLeft.bWall;
        kMarker.kRight.kFlag = kEndLine.kRight.kFlag + kOffset;
        kMarker.kRight.bWall = kEndLine.kRight.bWall;
        kMarker.Finalize(fCorridorPlayOffset);
    }
    return kMarkers;
}

/// Where the line between two corridor flags crosses a marker, as a fraction of its across line.
std::optional<float> FindCrossing(const FieldMarker::Side& kFrom, const FieldMarker::Side& kTo,
                                  const FieldMarker& kMarker)
{
    // The fraction runs from 0 at kStart to 1 at the far end, the same scale as fCorridorLimit.
    float fFraction = 0.0f;
    // An unpaired mark has no flag on this side to draw the line from, so the side keeps its limit.
    if (kFrom.kCorridorFlag && kTo.kCorridorFlag &&
        QmMath::Line2d::FindIntersection(Util_MakeLine2D(*kTo.kCorridorFlag, *kFrom.kCorridorFlag),
                                         Util_MakeLine2D(kMarker.GetPoint(1.0f), kMarker.kStart), fFraction))
    {
        return fFraction;
    }
    return std::nullopt;
}

// Moves both limits inward from the crossings by the play offset. Crossings at 0.3 and 0.7 with an
// offset worth 0.05 give 0.35 and 0.65. A side without a crossing keeps the limit it had.
void FitCorridorBetween(const FieldMarker& kFrom, const FieldMarker& kTo, FieldMarker& kMarker,
                        float fPlayOffset)
{
    float& fLeft = kMarker.kLeft.fCorridorLimit;
    float& fRight = kMarker.kRight.fCorridorLimit;
    if (const std::optional<float> fCrossing = FindCrossing(kFrom.kLeft, kTo.kLeft, kMarker))
        fLeft = *fCrossing + kMarker.ToFraction(fPlayOffset);
    if (const std::optional<float> fCrossing = FindCrossing(kFrom.kRight, kTo.kRight, kMarker))
        fRight = *fCrossing - kMarker.ToFraction(fPlayOffset);
    // Where the corridor is narrower than twice the offset, the limits pass each other and both
    // settle in the middle: crossings at 0.48 and 0.52 with an offset of 0.05 give 0.53 and 0.47,
    // so both become 0.50.
    if (fRight < fLeft)
        fLeft = fRight = (fLeft + fRight) / 2.0f;
}
} // namespace

// A field without route flags is allowed: it returns true with no markers, and GetMarkerSpan then
// answers with its stand-alone default. False means that the flags or posts are there but
// incomplete.
bool FieldManager::ParseBoundaries()
{
    engine::SceneObject* pkContainer = m_spFieldScene->FindByName("QmRouteFlags");
    // Which container exists decides the naming of the whole set, both the groups below and the
    // flags in ParseMarkers.
    const bool bOldNames = !pkContainer;
    if (bOldNames)
        pkContainer = m_spFieldScene->FindByName("RouteFlags");
    if (!pkContainer)
    {
        QM_REPORT("No route flags present in the field file (%s)\n", m_pkConfig->fieldFile.c_str());
        return true;
    }

    pkContainer->SetHidden(false);
    for (const char* pcGroup :
         {bOldNames ? "Left" : "QmRfLeft", bOldNames ? "Right" : "QmRfRight", "QmGoalPosts", "QmRfCorridor"})
    {
        if (engine::SceneObject* pkGroup = pkContainer->FindByName(pcGroup))
            pkGroup->SetHidden(true);
    }
    if (!ParseMarkers(*pkContainer, bOldNames) || !ParseGoalPosts(*pkContainer))
    {
        // A half-built row would put yards at the wrong index, so a failure in either step, goal
        // posts included, leaves no markers at all.
        m_kMarkers.clear();
        return false;
    }
    // Needs the finished row, since the extensions are built from its first and last marks.
    AddExtensionMarkers();
    FillInSparseCorridor();
    return true;
}

// Stops at the first missing flag and leaves the row partly filled; ParseBoundaries clears it.
bool FieldManager::ParseMarkers(engine::SceneObject& kContainer, bool bOldNames)
{
    const std::string kPrefix = bOldNames ? "" : "QmRf";
    for (int iMark = 0; iMark <= LAST_MARK; ++iMark)
    {
        // The reference holds for this pass only, because the next emplace_back may move the
        // markers.
        FieldMarker& kMarker = m_kMarkers.emplace_back();
        kMarker.kName = GetMarkName(iMark);
        kMarker.fYard = static_cast<float>(iMark * FieldMarker::SPACING);

        const engine::SceneObject* pkLeft = Require(kContainer, kPrefix + "L" + kMarker.kName, *m_pkConfig);
        const engine::SceneObject* pkRight = Require(kContainer, kPrefix + "R" + kMarker.kName, *m_pkConfig);
        if (!pkLeft || !pkRight)
            return false;
        // Corridor flags carry the "QmRfCorr" prefix under either naming, and may be absent:
        // FillInSparseCorridor works out the marks between flagged ones.
        kMarker.kLeft = ReadSide(*pkLeft, kContainer.FindByName("QmRfCorrL" + kMarker.kName));
        kMarker.kRight = ReadSide(*pkRight, kContainer.FindByName("QmRfCorrR" + kMarker.kName));
        if (kMarker.kLeft.kCorridorFlag.has_value() != kMarker.kRight.kCorridorFlag.has_value())
            QM_REPORT_IN("FieldManager::ParseBoundaries", "Unpaired corridor marker at yardmark %s\n",
                         kMarker.kName.c_str());
        kMarker.Finalize(m_pkConfig->corridorPlayOffset);

        if (GetMarksFromEnd(iMark) <= GOAL_LINE_MARK)
            GetEnd(iMark > MIDFIELD_MARK).kGoalAreaFlags = {kMarker.kLeft.kFlag, kMarker.kRight.kFlag};
    }
    return true;
}

void FieldManager::AddExtensionMarkers()
{
    // Both rows are built before either is inserted, while front and back are still the end lines.
    // The southern row comes nearest first and goes in reversed, so yards rise through the whole
    // vector: -10, -5, 0, 5. GetMarkerSpan counts on that order.
    const std::vector<FieldMarker> kSouth = Extend(m_kMarkers.front(), false, m_pkConfig->corridorPlayOffset);
    const std::vector<FieldMarker> kNorth = Extend(m_kMarkers.back(), true, m_pkConfig->corridorPlayOffset);
    m_kMarkers.insert(m_kMarkers.begin(), kSouth.rbegin(), kSouth.rend());
    m_kMarkers.insert(m_kMarkers.end(), kNorth.begin(), kNorth.end());
}

// Having no posts group is fine, but a group that lacks any of its four uprights fails the whole
// parse.
bool FieldManager::ParseGoalPosts(engine::SceneObject& kContainer)
{
    engine::SceneObject* pkPosts = kContainer.FindByName("QmGoalPosts");
    if (!pkPosts)
        return true;

    for (const bool bNorth : {false, true})
    {
        const std::string kEnd = bNorth ? "QmGpNorth" : "QmGpSouth";
        const engine::SceneObject* pkLeft = Require(*pkPosts, kEnd + "|QmGpL", *m_pkConfig);
        const engine::SceneObject* pkRight = Require(*pkPosts, kEnd + "|QmGpR", *m_pkConfig);
        if (!pkLeft || !pkRight)
            return false;
        GetEnd(bNorth).kGoalPosts.leftUpright = pkLeft->GetWorldTranslate();
        GetEnd(bNorth).kGoalPosts.rightUpright = pkRight->GetWorldTranslate();
    }
    return true;
}

// Walks from one flagged marker to the next and fits those in between. With flags at yards 20 and
// 35, the markers at 25 and 30 are fitted. Markers before the first flag or after the last keep
// their limits.
void FieldManager::FillInSparseCorridor()
{
    FieldMarker* pkPrevious = nullptr;
    for (FieldMarker& kFlagged : m_kMarkers)
    {
        if (!kFlagged.kLeft.kCorridorFlag)
            continue;
        if (pkPrevious)
        {
            // Leaves out both flagged ends, and is empty when they are neighbours. The pointers
            // hold because the vector does not grow here.
            for (FieldMarker& kBetween : std::span(pkPrevious + 1, &kFlagged))
                FitCorridorBetween(*pkPrevious, kFlagged, kBetween, m_pkConfig->corridorPlayOffset);
        }
        pkPrevious = &kFlagged;
    }
}
