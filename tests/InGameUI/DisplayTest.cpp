/*
 * Checks the scoreboard's wording and the kick meter's arithmetic through static functions, with
 * no game running.
 */
#include "InGameUI/hud/HUD.h"

#include <gtest/gtest.h>

TEST(Scoreboard, TheClockRoundsUpAndGivesWayToOvertime)
{
    EXPECT_EQ(HUD::FormatClock(0, 59.2f), " 1:00");
    EXPECT_EQ(HUD::FormatClock(1, 0.01f), " 0:01");
    EXPECT_EQ(HUD::FormatClock(3, 0.0f), " 0:00");
    EXPECT_EQ(HUD::FormatClock(2, 900.0f), "15:00");
    EXPECT_EQ(HUD::FormatClock(4, 30.0f), " OT");
}

TEST(Scoreboard, WordsTheDownAndTheSpot)
{
    const struct
    {
        int iDown;
        float fLine;
        float fFirstDownLine;
        const char* pcDown;
        const char* pcSpot;
    } CASES[] = {
        {0, 80.0f, 90.0f, "1st and 10", "30"},   {3, 60.0f, 53.0f, "3rd and  7", "50"},
        {2, 40.0f, 40.5f, "2nd & inches", "30"}, {1, 105.0f, 112.0f, "1st and goal", " 5"},
        {4, 10.4f, 0.4f, "4th and goal", " 1"},  {5, 40.0f, 45.0f, "4th and  5", "30"},
    };
    for (const auto& kCase : CASES)
    {
        EXPECT_EQ(HUD::FormatDown(kCase.iDown, kCase.fLine, kCase.fFirstDownLine), kCase.pcDown);
        EXPECT_EQ(HUD::FormatBallSpot(kCase.fLine), kCase.pcSpot);
    }
}

TEST(KickMeterResults, AccuracyIsMeasuredInTheWindowThatTheAimChooses)
{
    // Aims up to 10 degrees either way share the window centred on 0.5 with a half width of 0.28,
    // so a stop at 0 gives -0.5 / 0.28 = -1.786.
    const struct
    {
        float fAimDegrees;
        float fStop;
        float fAccuracy;
    } CASES[] = {
        {0.0f, 0.5f, 0.0f},    {10.0f, 0.78f, 1.0f}, {-10.0f, 0.0f, -1.786f},
        {-11.0f, 0.24f, 0.0f}, {25.0f, 0.76f, 0.0f}, {25.0f, 0.64f, -0.5f},
    };
    for (const auto& kCase : CASES)
    {
        const KickMeter::Window kWindow = KickMeter::GetWindow(engine::ToRadians(kCase.fAimDegrees));
        EXPECT_NEAR(KickMeter::ComputeAccuracy(kCase.fStop, kWindow), kCase.fAccuracy, 0.001f);
    }
}

TEST(KickMeterResults, PowerIsZeroAtTheSweetSpotAndOneAtEitherMark)
{
    // The scale differs on each side of 0.7 and is not clamped: 0.3 above it, 0.4 below, hence
    // -0.7 / 0.4 = -1.75 at zero.
    for (const auto& [fLength, fPower] : {std::pair(0.7f, 0.0f), {1.0f, 1.0f}, {0.3f, -1.0f}, {0.0f, -1.75f}})
        EXPECT_NEAR(KickMeter::ComputePower(fLength), fPower, 0.001f);
}
