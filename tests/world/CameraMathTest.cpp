// The parts of the camera that need no match: framing, the screen's edge and the tuning file.
#include "engine/scene/Camera.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"
#include "world/camera/CameraFraming.h"
#include "world/camera/CameraTuningData.h"
#include "world/camera/CameraViews.h"

#include <gtest/gtest.h>

namespace
{
TEST(CameraFramingTest, TheCameraRisesJustFarEnoughAndLeavesOutWhatCannotFit)
{
    constexpr Vec2 BORDER(0.1f);
    constexpr CameraPose VIEW{{0.0f, 500.0f, -800.0f}, {0.0f, 0.0f, 0.0f}};
    constexpr Vec3 WIDE(1300.0f, 0.0f, 0.0f);
    const auto spLens = MakeRef<engine::Camera>();

    CameraFraming kFraming(*spLens, VIEW, 600.0f);
    kFraming.Require(VIEW.kViewpoint, BORDER);
    kFraming.SetCentre(VIEW.kViewpoint, 1.0f);
    EXPECT_EQ(kFraming.Solve(10.0f).kLocation, VIEW.kLocation);
    EXPECT_TRUE(kFraming.TryAdd(WIDE, BORDER));
    // This point is at x -5200, too far to fit below the height limit of 600. It is refused and
    // must leave no trace in the framing.
    EXPECT_FALSE(kFraming.TryAdd(-4.0f * WIDE, BORDER));

    // Not even a senseless granularity keeps the search from ending.
    const CameraPose kPose = kFraming.Solve(-1.0f);
    // Halfway between the old viewpoint at x 0 and the point at 1300, so the refused point has had
    // no pull on it.
    EXPECT_EQ(kPose.kViewpoint, WIDE / 2.0f);
    EXPECT_TRUE(CameraFraming::IsInPicture(*spLens, kPose, WIDE, BORDER));
    // A border wider by 0.01 already fails, which shows that the camera rose no further than it
    // had to.
    EXPECT_FALSE(CameraFraming::IsInPicture(*spLens, kPose, WIDE, BORDER + 0.01f));
}

TEST(CameraFramingTest, ACameraLevelWithItsViewpointStaysWhereItCanBeSolved)
{
    constexpr CameraPose LEVEL{{0.0f, 0.0f, -800.0f}, {0.0f, 0.0f, 0.0f}};
    const auto spLens = MakeRef<engine::Camera>();
    CameraFraming kFraming(*spLens, LEVEL, 600.0f);
    kFraming.Require(Vec3(4000.0f, 0.0f, 0.0f), Vec2(0.1f));
    kFraming.SetCentre(LEVEL.kViewpoint, 1.0f);
    const CameraPose kPose = kFraming.Solve(10.0f);
    EXPECT_EQ(engine::Flatten(kPose.kLocation), LEVEL.kLocation);
    // The required point can't be refused as with TryAdd, so the camera ends at the height limit,
    // straight above where it was.
    EXPECT_EQ(kPose.kLocation.y, 600.0f);
}

TEST(CameraSwingTest, TheCameraTurnsAroundItsViewpointEvenToTheOppositeSide)
{
    constexpr Vec3 EAST(1.0f, 0.0f, 0.0f);
    constexpr Vec3 NORTH(0.0f, 0.0f, 1.0f);
    const Vec3 kHalfway = CameraViews::SwingDirection(EAST, NORTH, 0.5f);
    EXPECT_NEAR(glm::distance(kHalfway, engine::Normalize(EAST + NORTH)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(CameraViews::SwingDirection(EAST, NORTH, 1.0f), NORTH), 0.0f, 1e-5f);

    // Straight round to the far side it passes across, at its full distance from the viewpoint.
    const Vec3 kAcross = CameraViews::SwingDirection(EAST, -EAST, 0.5f);
    // A plain blend of two opposite directions is zero at the halfway mark, which has no direction
    // at all. The swing must keep length 1 and stand at right angles to the start.
    EXPECT_NEAR(glm::length(kAcross), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(kAcross, EAST), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(CameraViews::SwingDirection(EAST, -EAST, 1.0f), -EAST), 0.0f, 1e-5f);
}

TEST(CameraScreenTest, PointsOffTheScreenArePushedOntoItsBorder)
{
    // The expected values fit a line from the screen's centre through the point to the edge, then
    // a clamp to 0.05 to 0.95 across and 0.08 to 0.9 down. For {1, 2.5} the line meets the edge at
    // {0.625, 1}, which the clamp makes {0.625, 0.9}. The centre itself has no direction and goes
    // to y 0.9.
    for (auto [kPoint, kExpected] : {std::pair<Vec2, Vec2>{{2.0f, 0.5f}, {0.95f, 0.5f}},
                                     {{0.5f, -3.0f}, {0.5f, 0.08f}},
                                     {{-1.0f, -1.0f}, {0.05f, 0.08f}},
                                     {{1.0f, 2.5f}, {0.625f, 0.9f}},
                                     {{0.5f, 0.5f}, {0.5f, 0.9f}}})
    {
        // Changes the point in place, which is why the loop takes its pairs by value.
        CameraManager::ClampScreenPointToEdge(kPoint);
        EXPECT_EQ(kPoint, kExpected);
    }
}

TEST(CameraTuningTest, OnlyTheSetsOfTheControlTypeApplyAndLaterOnesWin)
{
    const ScratchMedia kMedia;
    const ReportCapture kReports;
    kMedia.Write("CameraTuning.xml", R"(<Camera Type="CameraTuning" Version="1">
        <CameraTuningData><m_fJukeDuration>9</m_fJukeDuration></CameraTuningData>
        <CameraTuningData ControlType="IR"><m_fJukeDuration>8</m_fJukeDuration></CameraTuningData>
        <CameraTuningData ControlType="Pointer">
            <m_fDogDistBehind>1</m_fDogDistBehind> <m_fTD_TurnRate>2</m_fTD_TurnRate>
            <m_fMultiTargetPursuer2DetectDist Priority="3">4</m_fMultiTargetPursuer2DetectDist>
            <m_fMultiTargetAllyDetectDist Priority="10">5</m_fMultiTargetAllyDetectDist>
            <m_fMultiTargetNPCDetectDist Priority="">6</m_fMultiTargetNPCDetectDist>
        </CameraTuningData>
        <CameraTuningData ControlType="Pointer"><m_fDogDistBehind>3</m_fDogDistBehind></CameraTuningData>
        </Camera>)");

    CameraTuningData kTuning;
    kTuning.LoadFromXML("Pointer");
    // Neither the 9 of the set without a type nor the 8 of the other type has come through.
    EXPECT_EQ(kTuning.m_fJukeDuration, 0.0f);
    EXPECT_EQ(kTuning.m_fDogDistBehind, 3.0f);
    // The second matching set lacks this element: that costs a report, counted below, but the 2
    // from the first set stays.
    EXPECT_EQ(kTuning.m_fTD_TurnRate, 2.0f);
    // The Priority attribute is the index into the array, and the element's name decides the kind
    // stored there.
    EXPECT_EQ(kTuning.m_aePriorities[3], CameraTargetKind::Pursuer);
    EXPECT_EQ(std::ranges::count(kTuning.m_aePriorities, CameraTargetKind::None), 9);
    EXPECT_EQ(kReports.Count("No 'ControlType'"), 1);
    EXPECT_EQ(kReports.Count("No m_fTD_TurnRate element"), 1);
    // An empty priority is told as a missing one, and only so: once here, once for the element missing below.
    EXPECT_EQ(kReports.Count("No m_fMultiTargetNPCDetectDist element"), 2);
    EXPECT_EQ(kReports.Count("is not a whole number"), 0);
}
} // namespace
