/*
 * Checks where a traced route puts a receiver at his bark and afterwards, and how the overlays
 * rank receivers by bark time. The route tests are tables of cases that run through one helper,
 * which starts each trace at the origin facing +Z and compares one chosen point of the result.
 */
#include "match/PlayOverlays.h"

#include <gtest/gtest.h>

#include <span>

namespace
{
// Units a second; with 100 units to a yard he runs two yards a second.
constexpr float SPEED = 200.0f;

RoutePoint RunTo(float fX, float fZ, float fSpeedMult = 1.0f, float fY = 0.0f)
{
    return {.kPoint = {fX, fY, fZ}, .fSpeedMult = fSpeedMult};
}

/// A route, the moment of the bark, and the point of the trace that it should give.
struct TraceCase
{
    const char* pcName;
    std::vector<RoutePoint> kRoute;
    float fBarkTime;
    Vec3 kPoint;
};

// The member pointer picks the point to compare, so that both tables share this loop.
void ExpectEachTracedTo(std::span<const TraceCase> kCases, Vec3 RouteTrace::*pkPoint)
{
    for (const TraceCase& kCase : kCases)
    {
        const RouteTrace kTrace =
            TraceRoute(kCase.kRoute, engine::ZERO, engine::UNIT_Z, kCase.fBarkTime, SPEED);
        EXPECT_LT(engine::Distance(kTrace.*pkPoint, kCase.kPoint), 0.01f) << kCase.pcName;
    }
}

TEST(RouteTrace, FindsWhereTheReceiverIsAtHisBark)
{
    // The step is taken by the old facing and the turn counts from the next one: left of +Z is +X,
    // so he goes to 50, then 100 ahead along +X to 150.
    const RoutePoint kStepAndTurnLeft{
        .fDelay = 0.5f, .fTurn = engine::HALF_PI, .fMoveTime = 0.5f, .fMoveLeft = 50.0f};
    const RoutePoint kStepAhead{.fDelay = 1.0f, .fMoveForward = 100.0f};
    // A run ends 100 units short of its point, so one to 300 stops at 200 after a second, and the
    // second leg starts there. A point within those 100 units is passed over in no time. On the
    // slope the leg is 500 long (300 up, 400 along); 200 of it is two fifths, which gives 160
    // along, and the height is left out.
    const TraceCase CASES[] = {
        {"on the way", {RunTo(0, 500)}, 1.0f, {0, 0, 200}},
        {"at half speed", {RunTo(0, 500, 0.5f)}, 1.0f, {0, 0, 100}},
        {"after the end, a yard short of the point", {RunTo(0, 500)}, 9.0f, {0, 0, 400}},
        {"on the second leg", {RunTo(0, 300), RunTo(900, 200)}, 2.0f, {200, 0, 200}},
        {"a leg without speed holds him where it starts",
         {RunTo(0, 300, 0.0f), RunTo(0, 900)},
         1.0f,
         {0, 0, 0}},
        {"a leg without speed already in reach takes no time",
         {RunTo(0, 50, 0.0f), RunTo(0, 900)},
         1.0f,
         {0, 0, 200}},
        {"a point already in reach is not run back to",
         {RunTo(0, 50, 0.5f), RunTo(0, 900)},
         1.0f,
         {0, 0, 200}},
        {"timed moves turn him", {kStepAndTurnLeft, kStepAhead}, 1.5f, {150, 0, 0}},
        {"up a slope the leg is as long as it is steep", {RunTo(0, 400, 1.0f, 300.0f)}, 1.0f, {0, 0, 160}},
        {"a bark before the snap lies behind him, and a leg in reach gives no point at infinity",
         {RunTo(0, 50), RunTo(0, 900)},
         -1.0f,
         {0, 0, -200}},
        {"no route", {}, 1.0f, {0, 0, 0}},
    };
    ExpectEachTracedTo(CASES, &RouteTrace::kBarkPoint);
}

TEST(RouteTrace, FindsWhereTheRouteGoesOnAfterTheBark)
{
    const RoutePoint kStepAhead{.fDelay = 0.5f, .fMoveTime = 0.5f, .fMoveForward = 100.0f};
    // The moment meant here lies later than the bark. At 0.5 he is at 100 on the first leg, yet
    // the answer is 200, where the second leg starts. In the third case the run would last until
    // 2, and the bark point is returned instead.
    const TraceCase CASES[] = {
        {"the start of the run that passes the moment", {RunTo(0, 300), RunTo(900, 200)}, 0.5f, {0, 0, 200}},
        {"the end of the timed move that passes it", {kStepAhead, kStepAhead, kStepAhead}, 0.5f, {0, 0, 200}},
        {"the bark point when the route ends first", {RunTo(0, 500)}, 1.0f, {0, 0, 200}},
        {"the start of a leg without speed", {RunTo(0, 300), RunTo(0, 900, 0.0f)}, 0.5f, {0, 0, 200}},
    };
    ExpectEachTracedTo(CASES, &RouteTrace::kPostBarkPoint);
}

TEST(PlayOverlays, NumbersTheReceiversByTheirBarks)
{
    // The order is the number of receivers who bark earlier, so equal times share a number and the
    // next one is skipped: 1, 1, 3 gives 0, 0, 2.
    const std::pair<std::array<float, 3>, std::array<int, 3>> CASES[] = {{{4, 2, 3}, {2, 0, 1}},
                                                                         {{1, 1, 3}, {0, 0, 2}}};
    for (const auto& [afBarkTimes, aiOrder] : CASES)
    {
        PlayOverlays kOverlays;
        for (int i = 0; i < PlayOverlays::NUM_ROWS; ++i)
            kOverlays.SetReceiver(i, afBarkTimes[i], i + 1);
        EXPECT_EQ(
            (std::array{kOverlays.GetBarkOrder(0), kOverlays.GetBarkOrder(1), kOverlays.GetBarkOrder(2)}),
            aiOrder);
    }
}
} // namespace
