/*
 * Works out where a receiver's route leads and where he barks, then drapes a ribbon, bark marks
 * and an order number over the terrain there. TraceRoute computes the path without touching the
 * overlays; Place hands its corners to LayRibbon and its bark point to the decals, and both find
 * the grass through DropOntoGround. The shared set keeps a bark time and rank per row. The number
 * shown depends on the times of all rows together, so SetReceiver has to run for each row before
 * Place and SetVisible. Until Create has loaded the art, the drawing calls pass over the missing
 * pieces.
 */
#include "match/PlayOverlays.h"

#include "behaviors/BehaviorMath.h"
#include "core/config/GameplayConfiguration.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "match/MatchContext.h"

#include <algorithm>

namespace
{
constexpr int ROUTE_SEGMENTS = 100;
// The texture repeats by segment, not by distance: 100 segments at 0.25 give 25 repeats on any
// route, packed closer on a short one.
constexpr float TEXTURE_PER_SEGMENT = 0.25f;
constexpr float RIBBON_HALF_WIDTH = 20.0f;
/// A receiver turns into his next leg this far before its corner.
constexpr float ARRIVAL_RADIUS = 100.0f;
/// How long after his bark the post-bark point is taken, at the end of a timed move and along a run.
constexpr float POST_BARK_TIMED = 1.0f;
constexpr float POST_BARK_RUN = 1.3f;
/// The ground may rise this much from one vertex to the next; anything higher is a roof or a bridge.
constexpr float MAX_CLIMB = 100.0f;
// The ribbon's vertices carry this 5 and its node another 10, so it lies 15 above the ground,
// level with the bark point and number, while the bark lines stay at 5.
constexpr float GROUND_CLEARANCE = 5.0f;
constexpr float MARK_LIFT = 10.0f;

constexpr Color BLUE{0.133f, 0.431f, 0.925f};
constexpr Color RED{0.925f, 0.133f, 0.133f};
constexpr Color ORANGE{0.894f, 0.527f, 0.054f};
constexpr Color MAGENTA{0.894f, 0.133f, 0.894f};
constexpr Color GREY{0.7f, 0.7f, 0.7f};
constexpr std::array USER_COLORS = {BLUE, RED, ORANGE, MAGENTA};
// Looked up by rank less one. Create also uses it by row, for the colours before anyone sets one.
constexpr std::array RANK_COLORS = {RED, ORANGE, MAGENTA};

std::unique_ptr<PlayOverlays> s_spInstance;

// The height passed in matters: the probe starts from it, so it limits which surfaces can be
// found. The pick writes its result into the y of the local copy.
Vec3 DropOntoGround(Vec3 kPoint)
{
    const Vec3 kProbe = kPoint + Vec3(0.0f, MAX_CLIMB - FieldManager::PICK_STEP_HEIGHT, 0.0f);
    TheField().PickTerrain(nullptr, kProbe, 0.0f, kPoint.y);
    return kPoint;
}

Vec3 Raise(const Vec3& kPoint, float fHeight)
{
    return kPoint + engine::UNIT_Y * fHeight;
}

/// Two rows of vertices: the left edge, then the right one.
Ref<engine::Mesh> CreateRibbon(const Ref<engine::Texture>& spTexture, const Color& kColor)
{
    // One vertex more than segments, so 101 to a row and 202 in all. The right partner of vertex i
    // is always ROW + i, which LayRibbon relies on.
    constexpr std::uint32_t ROW = ROUTE_SEGMENTS + 1;
    engine::Geometry kStrip;
    kStrip.positions.resize(2 * ROW, engine::ZERO);
    kStrip.normals.resize(2 * ROW, engine::UNIT_Y);
    for (std::uint32_t i = 0; i < 2 * ROW; ++i)
    {
        const bool bRightEdge = i >= ROW;
        kStrip.uvs.emplace_back(static_cast<float>(i % ROW) * TEXTURE_PER_SEGMENT, bRightEdge ? 1.0f : 0.0f);
    }
    // Two triangles join the rows at each segment; segment 0 uses 0, 101, 1 and 1, 101, 102.
    for (std::uint32_t i = 0; i < ROUTE_SEGMENTS; ++i)
        kStrip.indices.insert(kStrip.indices.end(), {i, ROW + i, i + 1, i + 1, ROW + i, ROW + i + 1});

    auto spRibbon = MakeRef<engine::Mesh>("PlayOverlayMesh_0", std::move(kStrip));
    engine::Material& kMaterial = spRibbon->GetMaterial();
    kMaterial.baseMap = spTexture;
    // A new material of ours is lit white; the ribbon shows its glow alone, the same in sun and shade.
    kMaterial.ambient = kMaterial.diffuse = engine::BLACK;
    kMaterial.emissive = kColor;
    kMaterial.blend = engine::BlendMode::Alpha;
    kMaterial.sorted = false;
    // Without depth writes the see-through ribbon cannot hide what is drawn behind it later.
    kMaterial.depthWrite = false;
    kMaterial.twoSided = true;
    return spRibbon;
}

// Spreads the fixed number of cross-sections evenly over the whole length of the route. Needs at
// least two corners and no two neighbours alike: a leg of no length would divide by zero below.
// Place checks the count and TraceRoute leaves out corners that did not move.
void LayRibbon(engine::Mesh& kRibbon, const std::vector<Vec3>& kCorners)
{
    // Distance covered on reaching each corner. Legs of 300 and 100 give 0, 300, 400.
    std::vector<float> kReached = {0.0f};
    for (size_t i = 1; i < kCorners.size(); ++i)
        kReached.push_back(kReached.back() + engine::Distance(kCorners[i - 1], kCorners[i]));

    std::vector<Vec3>& kVertices = kRibbon.EditGeometry().positions;
    float fHeight = kCorners.front().y;
    size_t uiLeg = 0;
    for (int i = 0; i <= ROUTE_SEGMENTS; ++i)
    {
        const float fAlong = kReached.back() * static_cast<float>(i) / ROUTE_SEGMENTS;
        // The distance only grows, so the leg never has to step back. With legs of 300 and 100,
        // section 75 lies at 300 and still ends leg 0; section 76 lies at 304 and is 0.04 into leg
        // 1. The bound keeps the last leg for the end of the route.
        while (uiLeg + 2 < kCorners.size() && fAlong > kReached[uiLeg + 1])
            ++uiLeg;
        const Vec3 kAhead = Util_DirectionXZ(kCorners[uiLeg], kCorners[uiLeg + 1]);
        // A quarter turn in the ground plane: running along +z puts the left edge at +x.
        const Vec3 kToLeft = Vec3(kAhead.z, 0.0f, -kAhead.x) * RIBBON_HALF_WIDTH;
        const float fShare = (fAlong - kReached[uiLeg]) / (kReached[uiLeg + 1] - kReached[uiLeg]);
        const Vec3 kCenter =
            Raise(engine::Flatten(engine::Lerp(kCorners[uiLeg], kCorners[uiLeg + 1], fShare)), fHeight);

        const Vec3 kLeft = DropOntoGround(kCenter + kToLeft);
        kVertices[i] = Raise(kLeft, GROUND_CLEARANCE);
        kVertices[ROUTE_SEGMENTS + 1 + i] = Raise(DropOntoGround(kCenter - kToLeft), GROUND_CLEARANCE);
        // The next section probes from the ground found here, so the ribbon can climb a long slope
        // step by step although each step is limited.
        fHeight = kLeft.y;
    }
    kRibbon.SetTranslate(Raise(engine::ZERO, MARK_LIFT));
    kRibbon.UpdateTransforms();
}
} // namespace

// Walks the legs with a running clock. A leg with a delay is a timed move relative to his facing;
// any other is a run towards a point. The bark and post-bark points are each set once, by the
// first leg that reaches their time.
RouteTrace TraceRoute(std::span<const RoutePoint> kRoute, const Vec3& kStart, Vec3 kFacing, float fBarkTime,
                      float fSpeed)
{
    RouteTrace kTrace{{kStart}};
    std::optional<Vec3> kBarkPoint;
    std::optional<Vec3> kPostBarkPoint;
    float fTime = 0.0f;
    for (const RoutePoint& kLeg : kRoute)
    {
        const Vec3 kFrom = kTrace.kCorners.back();
        Vec3 kTo = kFrom;
        if (kLeg.fDelay > 0.0f)
        {
            // Delay and move count as one block, so a bark that falls inside it is placed at the
            // end of the move and not part of the way along.
            fTime += kLeg.fDelay + kLeg.fMoveTime;
            kTo += kFacing * kLeg.fMoveForward + Vec3(kFacing.z, 0.0f, -kFacing.x) * kLeg.fMoveLeft;
            // The turn comes after the move: it affects later timed moves, not this one.
            kFacing = engine::RotationY(-kLeg.fTurn) * kFacing;
            if (!kBarkPoint && fTime >= fBarkTime)
                kBarkPoint = kTo;
            if (!kPostBarkPoint && fTime > fBarkTime + POST_BARK_TIMED)
                kPostBarkPoint = kTo;
        }
        else
        {
            // A point he is already within reach of is no reason to run back, nor back in time.
            const float fLength = std::max(engine::Distance(kFrom, kLeg.kPoint) - ARRIVAL_RADIUS, 0.0f);
            // Nothing left to run takes no time, even without speed, where 0 / 0 would stop the clock for
            // good.
            const float fLegTime = fLength > 0.0f ? fLength / (kLeg.fSpeedMult * fSpeed) : 0.0f;
            // For a point 600 away he runs 500, which takes 2 seconds at a speed of 250. A bark
            // time of 1.5 then falls at 0.75 of the leg, 375 from its start.
            kTo += engine::Normalize(kLeg.kPoint - kFrom) * fLength;
            // A leg that takes no time holds no moment to bark in: a bark time before the snap would put
            // the point at infinity.
            if (!kBarkPoint && fLegTime != 0.0f && fTime + fLegTime > fBarkTime)
                kBarkPoint = engine::Lerp(kFrom, kTo, (fBarkTime - fTime) / fLegTime);
            fTime += fLegTime;
            // Takes the start of the leg on which the time runs out. With a bark at 1.5 the limit
            // is 2.8, so a leg lasting from 2 to 3 seconds gives the corner where it began.
            if (!kPostBarkPoint && fTime > fBarkTime + POST_BARK_RUN)
                kPostBarkPoint = kFrom;
        }
        // Waiting in place adds no corner, which keeps the neighbours distinct for LayRibbon.
        if (Util_DistanceSquaredXZ(kFrom, kTo) > 0.0f)
            kTrace.kCorners.push_back(kTo);
    }
    // A route that ends before the bark time leaves him at its last corner, and a missing
    // post-bark point falls back to the bark point.
    kTrace.kBarkPoint = engine::Flatten(kBarkPoint.value_or(kTrace.kCorners.back()));
    kTrace.kPostBarkPoint = kPostBarkPoint ? engine::Flatten(*kPostBarkPoint) : kTrace.kBarkPoint;
    return kTrace;
}

// If the file does not load, the scene stays null and the part list empty, and every other method
// of the decal then does nothing.
void PlayOverlays::Decal::Load(const std::string& kFile)
{
    m_spScene = QmFileLoader::LoadNIF(kFile);
    if (!m_spScene)
        return;

    // From here on its vertices are kept in world space.
    m_spScene->Update(0.0f);
    for (engine::Mesh* pkMesh : m_spScene->FindAll<engine::Mesh>())
    {
        // The mesh pointer is borrowed from m_spScene, which must live as long as the parts. The
        // flat copy is the unchanging source for each placement.
        Part& kPart = m_kParts.emplace_back(Part{pkMesh, pkMesh->GetGeometry().positions});
        for (Vec3& kPosition : kPart.kFlatPositions)
            kPosition = engine::Flatten(pkMesh->GetWorldTransform() * kPosition);
    }
    // Only after the world positions are baked may the transforms go; left in place, they would be
    // applied a second time to vertices that Place writes in world space.
    m_spScene->Visit([](engine::SceneObject& kObject) { kObject.SetLocalTransform({}); });
    TheWorld().AddObjectToWorld(m_spScene, true);
}

void PlayOverlays::Decal::Place(const Vec3& kCenter, const Mat3& kRotation, float fLift)
{
    for (const Part& kPart : m_kParts)
    {
        // Starts from the flat copy each time, so repeated placements do not add up. Each vertex
        // finds its own ground, which bends the model over uneven terrain.
        std::ranges::transform(kPart.kFlatPositions, kPart.pkMesh->EditGeometry().positions.begin(),
                               [&](const Vec3& kFlat)
                               { return Raise(DropOntoGround(kCenter + kRotation * kFlat), fLift); });
    }
    if (m_spScene)
        m_spScene->UpdateTransforms();
}

void PlayOverlays::Decal::SetVisible(bool bVisible)
{
    if (m_spScene)
        m_spScene->SetHidden(!bVisible);
}

void PlayOverlays::Decal::MakeMatte()
{
    for (const Part& kPart : m_kParts)
    {
        engine::Material& kMaterial = kPart.pkMesh->GetMaterial();
        kMaterial.ambient = kMaterial.diffuse = engine::BLACK;
        kMaterial.gloss = 0.0f;
        kMaterial.alpha = 1.0f;
        kMaterial.sorted = false;
    }
}

void PlayOverlays::Decal::SetColor(const Color& kColor)
{
    for (const Part& kPart : m_kParts)
        kPart.pkMesh->GetMaterial().emissive = kColor;
}

PlayOverlays& PlayOverlays::GetInstance()
{
    if (!s_spInstance)
        s_spInstance = std::make_unique<PlayOverlays>();
    return *s_spInstance;
}

// Destroys the set, so references from GetInstance end here. The next GetInstance makes an empty
// one that needs Create again.
void PlayOverlays::Release()
{
    s_spInstance.reset();
}

void PlayOverlays::Create()
{
    // The first ribbon stands for the whole set. When no texture could be loaded it stays null, so
    // a later call tries again.
    if (m_akRows.front().spRibbon)
        return;
    const std::string& kField = TheWorld().GetGameplayConfiguration()->GetFieldName();
    Ref<engine::Texture> spTexture = QmFileLoader::LoadTexture(kField + "/RoutePath.NIF", false, false);
    if (!spTexture)
        spTexture = QmFileLoader::LoadTexture("GenericField\\RoutePath.NIF");
    if (!spTexture)
        return;

    for (int i = 0; i < NUM_ROWS; ++i)
    {
        Row& kRow = m_akRows[i];
        kRow.spRibbon = CreateRibbon(spTexture, RANK_COLORS[i]);
        TheWorld().AddObjectToWorld(kRow.spRibbon, true);
        kRow.kBarkPoint.Load("GenericField/BarkPoint.nif");
        kRow.kBarkPoint.MakeMatte();
        kRow.kBarkPoint.SetColor(RANK_COLORS[i]);
        kRow.kBarkLines.Load("GenericField/BarkLines.nif");
        kRow.kBarkLines.MakeMatte();
    }
    // These belong to a place in the bark order, not to a row: index 0 holds the number 1.
    for (int i = 0; i < NUM_ROWS; ++i)
        m_akBarkNumbers[i].Load(engine::Format("GenericField/BarkNum%d.nif", i + 1));
}

void PlayOverlays::SetReceiver(int iRow, float fBarkTime, int iRank)
{
    m_akRows.at(iRow).fBarkTime = fBarkTime;
    m_akRows.at(iRow).iRank = iRank;
}

float PlayOverlays::GetLastBarkTime() const
{
    constexpr float NONE_YET = -1.0f;
    float fLast = NONE_YET;
    for (const Row& kRow : m_akRows)
        fLast = std::max(fLast, kRow.fBarkTime);
    return fLast;
}

float PlayOverlays::GetFirstBarkTime() const
{
    // A bark this late in the play counts as none for the order.
    constexpr float NONE_YET = 100.0f;
    float fFirst = NONE_YET;
    for (const Row& kRow : m_akRows)
        fFirst = std::min(fFirst, kRow.fBarkTime);
    return fFirst;
}

int PlayOverlays::GetBarkOrder(int iRow) const
{
    const float fBarkTime = m_akRows.at(iRow).fBarkTime;
    if (fBarkTime == GetFirstBarkTime())
        return 0;
    return fBarkTime == GetLastBarkTime() ? NUM_ROWS - 1 : 1;
}

void PlayOverlays::Place(int iRow, const RouteTrace& kTrace, PlayDirection eDirection)
{
    Row& kRow = m_akRows.at(iRow);
    // Stored even when no art is loaded, so the positions can still be asked for.
    kRow.kBarkPosition = kTrace.kBarkPoint;
    kRow.kPostBarkPosition = kTrace.kPostBarkPoint;
    // A receiver who never leaves his start has a single corner and no leg to lay.
    if (kRow.spRibbon && kTrace.kCorners.size() > 1)
        LayRibbon(*kRow.spRibbon, kTrace.kCorners);

    // Turned to be read from behind the quarterback.
    const FieldCoord kSpot = TheField().WorldToFieldCoordCore(kTrace.kBarkPoint);
    const Mat3 kRotation = engine::RotationY(TheField().GetFieldHeading(kSpot, eDirection) + engine::PI);
    kRow.kBarkLines.Place(kTrace.kBarkPoint, kRotation, GROUND_CLEARANCE);
    kRow.kBarkPoint.Place(kTrace.kBarkPoint, kRotation, GROUND_CLEARANCE + MARK_LIFT);
    m_akBarkNumbers[GetBarkOrder(iRow)].Place(kTrace.kBarkPoint, kRotation, GROUND_CLEARANCE + MARK_LIFT);
}

void PlayOverlays::SetVisible(int iRow, bool bVisible)
{
    Row& kRow = m_akRows.at(iRow);
    if (kRow.spRibbon)
        kRow.spRibbon->SetHidden(!bVisible);
    kRow.kBarkPoint.SetVisible(bVisible);
    kRow.kBarkLines.SetVisible(bVisible);
    m_akBarkNumbers[GetBarkOrder(iRow)].SetVisible(bVisible);
}

// A controller number outside the colour table leaves the colour as it was.
void PlayOverlays::ColorByUser(int iRow, int iController)
{
    if (iController == NO_CONTROLLER)
        SetColor(iRow, GREY);
    else if (iController >= 0 && iController < std::ssize(USER_COLORS))
        SetColor(iRow, USER_COLORS[iController]);
}

void PlayOverlays::ColorByRank(int iRow, bool bHasUser)
{
    const int iRank = m_akRows.at(iRow).iRank;
    // Without a user, rank 3 alone keeps its colour, magenta. With one, ranks 1 to 3 show red,
    // orange and magenta, and a rank outside that range changes nothing.
    if (!bHasUser && iRank != NUM_ROWS)
        SetColor(iRow, GREY);
    else if (iRank >= 1 && iRank <= NUM_ROWS)
        SetColor(iRow, RANK_COLORS[iRank - 1]);
}

// The bark numbers are left out and keep the look of their model.
void PlayOverlays::SetColor(int iRow, const Color& kColor)
{
    Row& kRow = m_akRows.at(iRow);
    if (kRow.spRibbon)
        kRow.spRibbon->GetMaterial().emissive = kColor;
    kRow.kBarkPoint.SetColor(kColor);
    kRow.kBarkLines.SetColor(kColor);
}
