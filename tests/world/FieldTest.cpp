// Yards, terrain and goal posts, on small fields made for the purpose.
#include "core/framework/QmFileLoader.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/Node.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldConfig.h"
#include "world/field/FieldManager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
/// Where a field has a coordinate in the world.
using Shape = Vec3 (*)(FieldCoord);

// Lateral 0 lies at +X and the far side at -X, so the lateral yard grows against the X axis. The
// field's middle is at x = 0, and yard 0 at z = 0.
Vec3 Straight(FieldCoord kAt)
{
    return Vec3(FIELD_WIDTH / 2.0f - kAt.fLateral, 0.0f, kAt.fLongitudinal) * UNITS_PER_YARD;
}

/// A quarter of a turn to the right from end to end.
Vec3 Bent(FieldCoord kAt)
{
    // The middle line runs 9000 units from the origin, and every mark lies on a spoke through it.
    // Yard 60 is turned by 45 degrees, yard 120 by 90. The z of the straight field is not used, as
    // the turn stands for it.
    constexpr float RADIUS = 9000.0f;
    const Vec3 kSpoke(RADIUS + Straight(kAt).x, 0.0f, 0.0f);
    return engine::RotationY(engine::HALF_PI * kAt.fLongitudinal / FIELD_LENGTH) * kSpoke;
}

/// Half as wide at the north end, and with its marks ever more askew.
Vec3 Tapered(FieldCoord kAt)
{
    // At the north end a point with x = 1000 comes to x = 500 and is moved 200 units along z, so
    // neighbouring marks are neither equally wide nor parallel.
    const float fAlong = kAt.fLongitudinal / FIELD_LENGTH;
    const Vec3 kPoint = Straight(kAt);
    return {kPoint.x * (1.0f - fAlong / 2.0f), 0.0f, kPoint.z + kPoint.x * fAlong / 5.0f};
}

/// With its marks turned ever so slightly further from end to end: they are all but parallel.
Vec3 Askew(FieldCoord kAt)
{
    // A flag at x = 1000 is moved by just 1 unit over the whole length. Lines this close to
    // parallel meet very far away, which is where a way back from world to yards through their
    // meeting point would lose its precision.
    const Vec3 kPoint = Straight(kAt);
    return {kPoint.x, 0.0f, kPoint.z + kPoint.x * kAt.fLongitudinal / FIELD_LENGTH / 1000.0f};
}

// From south to north, five yards apart, so that entry i stands at yard 5 * i: SG0 at 10, S10 at
// 20, 50 at 60, NG0 at 110 and NG10 at 120. PlantFlags depends on this order.
constexpr const char* MARKS[] = {"SG10", "SG5", "SG0", "S5", "S10", "S15", "S20", "S25", "S30",
                                 "S35",  "S40", "S45", "50", "N45", "N40", "N35", "N30", "N25",
                                 "N20",  "N15", "N10", "N5", "NG0", "NG5", "NG10"};
// The height of the four goal post nodes; the kicks are aimed 10 units above or below it.
constexpr float CROSSBAR = 300.0f;
constexpr ColorA GRASS(0.0f, 1.0f, 0.0f, 1.0f);
constexpr ColorA DEEP_WATER(0.35f, 1.0f, 0.0f, 1.0f);

// Builds a field as two trees in memory, the scene with its flags and the collision surfaces, then
// writes them out and has the FieldManager read them back. What a test changes in the trees takes
// effect at its next Load.
class FieldTest : public testing::Test
{
protected:
    FieldTest()
    {
        // Without this group, and without the first-down pictures below, a load makes reports of
        // its own, which would upset the tests that count them.
        Add(*m_spScene, "QmAI_Group");
        for (const char* pcFolder : {"GenericField", "Test"})
            m_kMedia.Write(std::string(pcFolder) + "/FirstdownOverlay.NIF",
                           engine::EncodePictureModel(engine::Image::Filled(2, 2, {255, 255, 0, 255})));
    }

    // Runs while m_kField, a member, still exists. The two managers are singletons and would
    // otherwise take what they hold into the next test.
    ~FieldTest() override
    {
        EffectManager::Terminate();
        ParticleManager::Terminate();
    }

    // The parent keeps the node alive, so the reference holds for as long as the node stays
    // attached.
    static engine::Node& Add(engine::Node& kParent, const std::string& kName, const Vec3& kPosition = {})
    {
        const auto spNode = MakeRef<engine::Node>(kName);
        spNode->SetTranslate(kPosition);
        kParent.AttachChild(spNode);
        return *spNode;
    }

    // To be called once, before Load. The shape moves the flags but not the posts, which stand at
    // both ends of a straight field whatever the shape.
    void PlantFlags(Shape pfnShape)
    {
        float fYard = 0.0f;
        for (const std::string kMark : MARKS)
        {
            Add(m_kFlags, "QmRfL" + kMark, pfnShape({0.0f, fYard}));
            Add(m_kFlags, "QmRfR" + kMark, pfnShape({FIELD_WIDTH, fYard}));
            fYard += 5.0f;
        }
        engine::Node& kPosts = Add(m_kFlags, "QmGoalPosts");
        for (const auto& [kEnd, fZ] :
             {std::pair<std::string, float>{"QmGpSouth", 0.0f}, {"QmGpNorth", 12000.0f}})
        {
            // The left post is on the +X side, as is lateral 0, and the opening is 800 units wide.
            Add(kPosts, kEnd + "|QmGpL", {400.0f, CROSSBAR, fZ});
            Add(kPosts, kEnd + "|QmGpR", {-400.0f, CROSSBAR, fZ});
        }
        // The ground becomes the collision tree's first child, and it reaches far enough to lie
        // under every shape.
        AddSurface(0.0f, GRASS, 30000.0f);
    }

    /// A level square about the origin.
    void AddSurface(float fHeight, const ColorA& kColor, float fHalfSize = 100.0f)
    {
        engine::Geometry kSquare;
        // In this order the corners give triangles whose face is turned up.
        for (const Vec2& kCorner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            kSquare.positions.emplace_back(kCorner.x * fHalfSize, fHeight, kCorner.y * fHalfSize);
        kSquare.colors.assign(4, kColor);
        kSquare.indices = {0, 1, 2, 0, 2, 3};
        m_spCollision->AttachChild(MakeRef<engine::Mesh>("Surface", kSquare));
    }

    // Can be called again and again: it writes both trees afresh and ends the field's previous
    // state first. The extra entries stand before the fixture's own, so a test can put its element
    // ahead of the one given here.
    bool Load(const std::string& kMoreConfig = {})
    {
        m_kMedia.Write("Test/Field.nif", engine::EncodeModel(*m_spScene));
        m_kMedia.Write("Test/Collision.nif", engine::EncodeModel(*m_spCollision));
        m_kMedia.Write("Test/Config.xml", R"(<Config Type="FieldConfig" Version="2">)" + kMoreConfig + R"(
            <Field File="Field.nif" CorrPlayOffset="2"/> <Collision File="Collision.nif"/>
            <Sky File=""/> <Lighting File=""/> <Water File=""/> <Welcome Time="25"/>
            <TerrainTranslation><Terrain FieldCode="2" Type="12"/></TerrainTranslation></Config>)");
        m_kField.Terminate();
        return m_kField.Initialize("Test");
    }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
    Ref<engine::Node> m_spScene = MakeRef<engine::Node>("Field");
    Ref<engine::Node> m_spCollision = MakeRef<engine::Node>("Collision");
    // Its initialiser attaches to m_spScene, so it has to be declared after it.
    engine::Node& m_kFlags = Add(*m_spScene, "QmRouteFlags");
    FieldManager m_kField;
};

class FieldShapeTest : public FieldTest, public testing::WithParamInterface<Shape>
{
};

TEST_P(FieldShapeTest, YardsGoToTheWorldAndBack)
{
    PlantFlags(GetParam());
    ASSERT_TRUE(Load());
    // Yards off the sides are tried too, as a play can leave the field there.
    for (const float fLateral : {-26.75f, -26.5f, -10.0f, 0.0f, 13.0f, 26.75f, 53.5f, 60.0f})
    {
        for (const float fYard : {0.0f, 2.0f, 45.0f, 47.5f, 60.0f, 88.3f, 119.0f})
        {
            SCOPED_TRACE(testing::Message() << fLateral << ", " << fYard);
            const Vec3 kPoint = m_kField.FieldToWorld({fLateral, fYard});
            // On the bent field a gap between marks turns by 3.75 degrees. A straight line across
            // it strays from the arc by about radius * 0.000535, which is 7.5 units at a radius of
            // 14000.
            EXPECT_LT(glm::distance(kPoint, GetParam()({fLateral, fYard})),
                      8.0f); // marks join in straight lines
            const FieldCoord kBack = m_kField.WorldToFieldCoordCore(kPoint);
            EXPECT_NEAR(kBack.fLateral, fLateral, 0.02f);
            EXPECT_NEAR(kBack.fLongitudinal, fYard, 0.02f);
        }
    }
    EXPECT_EQ(m_kReports.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldShapeTest, testing::Values(Straight, Bent, Tapered, Askew));

TEST_F(FieldTest, BeyondTheLinesYardsAreSqueezedAndThenRunOut)
{
    PlantFlags(Straight);
    ASSERT_TRUE(Load());
    // Thirty yards before the south line come back as 17.5.
    EXPECT_NEAR(m_kField.WorldToFieldCoordCore(Straight({20.0f, -30.0f})).fLongitudinal, -17.5f, 0.01f);
    // Lateral 200 comes back as 80.25, one and a half times the field's width.
    EXPECT_NEAR(m_kField.WorldToFieldCoordCore(Straight({200.0f, 60.0f})).fLateral, 80.25f, 0.01f);
    // Too far out there is no yard at all, and the answer is the pair (-1, -1).
    EXPECT_EQ(m_kField.WorldToFieldCoordCore(Straight({20.0f, 201.0f})), (FieldCoord{-1.0f, -1.0f}));
}

/// Every mark's two flags planted on one spot, as a field made in haste might have them.
Vec3 Collapsed(FieldCoord kAt)
{
    // The lateral yard is dropped, so both flags of a mark fall on one spot and the mark's width
    // is 0.
    return Straight({0.0f, kAt.fLongitudinal});
}

TEST_F(FieldTest, MarksWithoutWidthStillGiveAYardThatCanBeUsed)
{
    PlantFlags(Collapsed);
    // The result is not asked for; the test is about the numbers alone. A share of a width of 0
    // would be infinite or not a number.
    Load();
    const FieldCoord kCoord =
        m_kField.WorldToFieldCoordCore(Collapsed({0.0f, 50.0f}) + Vec3(100.0f, 0.0f, 0.0f));
    EXPECT_TRUE(std::isfinite(kCoord.fLongitudinal));
    EXPECT_TRUE(std::isfinite(kCoord.fLateral));
}

TEST_F(FieldTest, TheHeadingFollowsABend)
{
    PlantFlags(Bent);
    ASSERT_TRUE(Load());
    // The direction from yard 61 to yard 63 stands for the bend's direction at 62.
    const Vec3 kAhead = engine::Normalize(Bent({20.0f, 63.0f}) - Bent({20.0f, 61.0f}));
    for (const auto& [eDirection, fSign] : {std::pair(DIRECTION_NORTH, 1.0f), {DIRECTION_SOUTH, -1.0f}})
    {
        // The third column of the turn is where +Z ends up. A heading along the straight line
        // between the marks at 60 and 65 is off by 0.375 degrees at yard 62, a cosine of 0.99998,
        // which is within the tolerance.
        const Vec3 kFacing = engine::RotationY(m_kField.GetFieldHeading({20.0f, 62.0f}, eDirection))[2];
        EXPECT_NEAR(glm::dot(kFacing, kAhead), fSign, 1e-4f);
    }
}

TEST_F(FieldTest, TheCorridorRunsBetweenItsFlagsAndKeepsPlaysInside)
{
    PlantFlags(Straight);
    // Corridor marks count the field's own yard lines: S10 is yard 20 and S30 yard 40. Each pair
    // is 10 yards wide.
    for (const auto& [kMark, kMiddle] :
         {std::pair<std::string, FieldCoord>{"S10", {10.0f, 20.0f}}, {"S30", {30.0f, 40.0f}}})
    {
        Add(m_kFlags, "QmRfCorrL" + kMark, Straight({kMiddle.fLateral - 5.0f, kMiddle.fLongitudinal}));
        Add(m_kFlags, "QmRfCorrR" + kMark, Straight({kMiddle.fLateral + 5.0f, kMiddle.fLongitudinal}));
    }
    ASSERT_TRUE(Load());
    // Yard 30 is halfway between the pairs, so the middle is halfway from 10 to 30.
    EXPECT_NEAR(m_kField.GetCorridorCenter({0.0f, 30.0f}), 20.0f, 0.01f);

    // At yard 30 the corridor runs from 15 to 25. With the CorrPlayOffset of 2 a play stays
    // between 17 and 23: 50 becomes 23, and 19 is left alone. Yard 80 has no corridor flags, and
    // the usual limit gives 12.7.
    for (const auto& [kAsked, fGiven] : {std::pair<FieldCoord, float>{{50.0f, 30.0f}, 23.0f},
                                         {{19.0f, 30.0f}, 19.0f},
                                         {{0.0f, 80.0f}, 12.7f}})
    {
        // The call writes the corrected yard back, hence a copy of what was asked.
        FieldCoord kSpot = kAsked;
        const Vec3 kPoint = m_kField.FieldToWorld(kSpot, true);
        EXPECT_NEAR(kSpot.fLateral, fGiven, 0.01f);
        EXPECT_NEAR(kPoint.x, Straight(kSpot).x, 1.0f);
    }
}

TEST_F(FieldTest, AnUnpairedCorridorFlagLeadsOnlyItsOwnSide)
{
    PlantFlags(Straight);
    Add(m_kFlags, "QmRfCorrLS10", Straight({5.0f, 20.0f}));
    Add(m_kFlags, "QmRfCorrRS10", Straight({15.0f, 20.0f}));
    Add(m_kFlags, "QmRfCorrLS30", Straight({25.0f, 40.0f}));
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_kReports.Count("FieldManager::ParseBoundaries ("), 1);
    EXPECT_EQ(m_kReports.Count("Unpaired corridor marker at yardmark S30"), 1);

    // Halfway between the two marks the left limit follows its flags; the right one keeps the usual width.
    for (const auto& [fAsked, fGiven] : {std::pair(0.0f, 17.0f), {FIELD_WIDTH, 40.8f}})
    {
        // The left flags lead from 5 to 25, which is 15 at yard 30, and 2 yards of offset make 17.
        // The right side has a single flag, so its usual 40.8 holds, the mirror of 12.7.
        FieldCoord kSpot{fAsked, 30.0f};
        m_kField.FieldToWorld(kSpot, true);
        EXPECT_NEAR(kSpot.fLateral, fGiven, 0.01f);
    }
}

TEST_F(FieldTest, OnlyAKickBetweenTheUprightsAndOverTheBarIsGood)
{
    PlantFlags(Straight);
    ASSERT_TRUE(Load());
    const auto Kick = [&](float fX, float fHeight, bool bSouthEnd = false)
    {
        // The ball falls by 100 units from one side of the posts' plane at z = 12000 to the other,
        // so it crosses the plane at just the height asked for.
        m_kField.StartGoalPostWatch({fX, fHeight + 50.0f, 11900.0f});
        return m_kField.IsBallThroughUprights({fX, fHeight - 50.0f, 12100.0f}, bSouthEnd);
    };
    EXPECT_TRUE(Kick(390.0f, CROSSBAR + 10.0f));
    EXPECT_FALSE(Kick(410.0f, CROSSBAR + 10.0f));
    EXPECT_FALSE(Kick(0.0f, CROSSBAR - 10.0f));
    // The same flight is no good when it is judged by the posts at the other end.
    EXPECT_FALSE(Kick(0.0f, CROSSBAR + 10.0f, true));
}

TEST(TerrainInfoTest, RedGivesTheFieldCode)
{
    // The first two values stand on both sides of a border: 0.05 still gives code 0, and 0.051
    // gives 1.
    for (const auto& [fRed, iCode] :
         {std::pair(0.05f, 0), {0.051f, 1}, {0.45f, 2}, {0.6f, 3}, {0.7f, 4}, {0.95f, 5}, {1.0f, 6}})
        EXPECT_EQ(TerrainInfo::FromColor(fRed, 1.0f, 0.0f).fieldCode, iCode) << fRed;
}

// Each surface lies above the plain ground, which takes over at height 0 where the surface is out
// of reach or refused. Grass is taken at 20 but not at 40, deep water at 90 but not at 120, and a
// flagged surface just on request.
TEST_F(FieldTest, TheHighestSurfaceWithinReachIsTheGround)
{
    struct Case
    {
        float fHeight;
        ColorA kColor;
        bool bAcceptFlagged;
        bool bTaken;
    };
    constexpr ColorA FLAGGED(0.0f, 1.0f, 0.8f, 1.0f);
    PlantFlags(Straight);
    for (const Case& kCase : {Case{20.0f, GRASS, false, true},
                              {40.0f, GRASS, false, false},
                              {90.0f, DEEP_WATER, false, true},
                              {120.0f, DEEP_WATER, false, false},
                              {20.0f, FLAGGED, false, false},
                              {20.0f, FLAGGED, true, true}})
    {
        AddSurface(kCase.fHeight, kCase.kColor);
        ASSERT_TRUE(Load());
        // No surface has this height, so an answer that was never written would show.
        float fHeight = -1.0f;
        EXPECT_TRUE(m_kField.PickTerrain(nullptr, {10.0f, 0.0f, 30.0f}, 0.0f, fHeight, nullptr, nullptr,
                                         kCase.bAcceptFlagged));
        EXPECT_NEAR(fHeight, kCase.bTaken ? kCase.fHeight : 0.0f, 0.02f) << kCase.fHeight;
        // Takes this case's surface out again, leaving the ground, the first child, for the next
        // case.
        m_spCollision->SetChild(1, nullptr);
    }
}

TEST_F(FieldTest, WhereThereIsNoGroundTheBallIsOutOfBounds)
{
    PlantFlags(Straight);
    ASSERT_TRUE(Load());
    float fHeight = 7.0f;
    // Starts with values that the answer must replace: the terrain is written even though the pick
    // fails, while the height stays as it was.
    TerrainInfo kInfo{.greenAbove = true, .fieldCode = 3};
    EXPECT_FALSE(m_kField.PickBallGround({40000.0f, 0.0f, 0.0f}, fHeight, &kInfo, nullptr));
    EXPECT_EQ(fHeight, 7.0f);
    EXPECT_TRUE(kInfo.greenLow && !kInfo.greenAbove);
    EXPECT_EQ(m_kField.GetTerrainTranslation(kInfo.fieldCode), TERRAIN_GRASS);
}

TEST_F(FieldTest, TheConfigurationClampsItsNumbersAndReportsBadTerrain)
{
    PlantFlags(Straight);
    ASSERT_TRUE(
        Load(R"(<KickoffSpot BallPos="70"/> <Fog Enabled="2" Dist="9000"><Color>0.5, 0, 1</Color></Fog>
        <TerrainTranslation><Terrain FieldCode="7" Type="1"/><Terrain FieldCode="1" Type="17"/>
        <Terrain FieldCode="3" Type="4"/><Terrain FieldCode="3" Type="5"/></TerrainTranslation>)"));
    const FieldConfig& kConfig = m_kField.GetConfig();
    // 70 is cut to 60, and the welcome time of 25 from the fixture's entry to 20. The touchback
    // spot was not given and shows its default.
    EXPECT_EQ(kConfig.kickoffSpot, 60.0f);
    EXPECT_EQ(kConfig.touchbackSpot, 30.0f);
    EXPECT_EQ(m_kField.GetWelcomeDelay(), 20.0f);
    // A value of 2 does not count as enabled.
    EXPECT_FALSE(kConfig.fogEnabled);
    EXPECT_EQ(kConfig.fogColor, Color(0.5f, 0.0f, 1.0f));
    // Of two entries for code 3 the later one holds. The fixture's own block, which would give
    // code 2 the type 12, comes second and is not read.
    EXPECT_EQ(kConfig.terrainTranslation, (std::array{0, 0, 0, 5, 0, 0, 0}));
    // The two bad entries are code 7, past the seven there are, and type 17.
    EXPECT_EQ(m_kReports.Count("out of bounds"), 2);
}

TEST_F(FieldTest, GroupsAreDrawnInTheOrderOfTheirKeys)
{
    PlantFlags(Straight);
    // Attached out of order on purpose. The key may stand inside the name, as in xyzDO_02, or be
    // in small letters, as in doSky; Props has none and is not listed.
    for (const char* pcName : {"DO_01_CHAR", "xyzDO_02", "doSky", "Props"})
        Add(*m_spScene, pcName);
    ASSERT_TRUE(Load());
    std::string kOrder;
    for (const auto& [kKey, pkGroup] : m_kField.GetRenderGroups())
        kOrder += pkGroup->GetName() + " ";
    EXPECT_EQ(kOrder, "doSky DO_01_CHAR xyzDO_02 ");
    EXPECT_EQ(m_kField.GetCharacterGroup()->GetName(), "DO_01_CHAR");
}

TEST_F(FieldTest, AMissingSceneOrFlagFailsTheLoadWithAReport)
{
    PlantFlags(Straight);
    EXPECT_FALSE(Load(R"(<Sky File="Absent.nif"/>)"));
    EXPECT_EQ(m_kReports.Count("Absent.nif"), 1);

    // This file exists, but above the media folder. The load must fail all the same, so being
    // there is not enough.
    m_kMedia.Write("../Outside.nif", engine::EncodeModel(*m_spScene));
    EXPECT_FALSE(Load(R"(<Sky File="../../Outside.nif"/>)"));

    // The post stays out for the second round, and the flag has to be reported nevertheless.
    for (const char* pcNode : {"QmGpNorth|QmGpR", "QmRfLN35"})
    {
        m_spScene->FindByName(pcNode)->Detach();
        EXPECT_FALSE(Load());
        EXPECT_EQ(m_kReports.Count(pcNode), 1);
    }
}

TEST_F(FieldTest, AFieldWithoutItsOwnFirstDownLineIsReportedAndBorrowsTheGenericOne)
{
    PlantFlags(Straight);
    std::filesystem::remove(m_kMedia.GetRoot() + "Test/FirstdownOverlay.NIF");
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_kReports.Count("Test/FirstdownOverlay.NIF' does not exist"), 1);
    // Nothing but the one report: borrowing the generic line makes no further complaint.
    EXPECT_EQ(m_kReports.Count(), 1);
    EXPECT_NE(m_kField.GetFirstDownOverlay(), nullptr);

    // With neither picture the field has no line, and moving it does nothing.
    std::filesystem::remove(m_kMedia.GetRoot() + "GenericField/FirstdownOverlay.NIF");
    // The field has to let go of the generic picture before unused textures are released.
    // Otherwise the cache would still offer it although its file is gone.
    m_kField.Terminate();
    QmFileLoader::ReleaseUnusedTextures();
    m_kReports.Clear();
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_kReports.Count("does not exist"), 2);
    EXPECT_EQ(m_kField.GetFirstDownOverlay(), nullptr);
    m_kField.SetFirstDownOverlayPosition(45.0f);
}

TEST_F(FieldTest, MissingGroupsAreReportedByTheLoad)
{
    PlantFlags(Straight);
    m_spScene->FindByName("QmAI_Group")->Detach();
    Add(*m_spCollision, "CameraNorth");
    Load();
    for (const char* pcText :
         {"pkAvObj", "A Camera coll. group with no 'Character' group in 'Test/Collision.nif'",
          "'CameraNorth' group present without a 'CameraSouth' group in 'Test/Collision.nif'"})
    {
        // Both texts must be in the same line, so the complaint has to come from Initialize itself
        // and not from something that it calls.
        EXPECT_EQ(std::ranges::count_if(m_kReports.Lines(),
                                        [&](const std::string& kLine)
                                        {
                                            return kLine.find("FieldManager::Initialize (") !=
                                                       std::string::npos &&
                                                   kLine.find(pcText) != std::string::npos;
                                        }),
                  1)
            << pcText;
    }
}

TEST_F(FieldTest, AFieldWithoutRouteFlagsIsReportedAndHasNoMarkers)
{
    PlantFlags(Straight);
    // A new name hides the whole set at once, posts included. Unlike a single lost flag, this does
    // not fail the load.
    m_kFlags.SetName("Bunting");
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_kReports.Count("No route flags"), 1);
    m_kReports.Clear();

    // Nothing is on the field, and every yard is one point with no heading.
    EXPECT_EQ(m_kField.WorldToFieldCoordCore({}), (FieldCoord{-1.0f, -1.0f}));
    FieldCoord kSpot{10.0f, 50.0f};
    EXPECT_EQ(engine::Flatten(m_kField.FieldToWorld(kSpot, true)), Vec3(0.0f));
    // Without marks the corridor's middle is simply the middle of the field's width.
    EXPECT_NEAR(m_kField.GetCorridorCenter(kSpot), FIELD_WIDTH / 2.0f, 0.01f);
    EXPECT_EQ(m_kField.GetFieldHeading(kSpot, DIRECTION_NORTH), 0.0f);
    float fLeft = 0.0f;
    float fRight = 0.0f;
    // With no walls to keep away from, the offset comes back unchanged on both sides.
    m_kField.GetCameraOffsets(kSpot, 3.0f, fLeft, fRight);
    EXPECT_EQ(std::pair(fLeft, fRight), std::pair(3.0f, 3.0f));
    EXPECT_FALSE(m_kField.IsLeftWallNear(kSpot, 1000.0f));
}
} // namespace
