/*
 * Checks the inside test and the line crossing of mesa outlines on bare shape objects, without a
 * match or a scene. One outline 300 units wide is built as a square in both windings and as a
 * circle, and along the z axis through the centre all three must give the same answers. Lines off
 * the centre then show which way the side direction of a crossing points.
 */
#include "Obstacle/MesaShapeData.h"

#include <gtest/gtest.h>

namespace
{
constexpr Vec3 CENTER{0.0f, 60.0f, 0.0f};
constexpr float PROBE = 2000.0f;

// A winding of -1 mirrors the corners in x, which gives the same square with its edges running the
// other way round.
MesaArbitraryData MakeSquare(float fWinding)
{
    const Vec3 akCorners[] = {{-150 * fWinding, 0, -150},
                              {150 * fWinding, 0, -150},
                              {150 * fWinding, 0, 150},
                              {-150 * fWinding, 0, 150}};
    MesaArbitraryData kSquare(CENTER, PROBE);
    for (int i = 0; i < 4; ++i)
        kSquare.AddEdge(akCorners[i], akCorners[(i + 1) % 4]);
    return kSquare;
}

TEST(MesaShape, ASquareAndACircleOfOneWidthAgreeAlongTheirAxis)
{
    const MesaArbitraryData kClockwise = MakeSquare(1.0f);
    const MesaArbitraryData kCounterClockwise = MakeSquare(-1.0f);
    const MesaCircularData kCircle(CENTER, PROBE, CENTER + Vec3(150.0f, 0.0f, 0.0f));
    for (const MesaShapeData* pkShape :
         std::array<const MesaShapeData*, 3>{&kClockwise, &kCounterClockwise, &kCircle})
    {
        EXPECT_TRUE(pkShape->IsInside({0, 60, 150})) << "the edge counts";
        EXPECT_FALSE(pkShape->IsInside({151, 60, 0}));
        EXPECT_FALSE(pkShape->FindIntersection({0, 0, -400}, -engine::UNIT_Z, 400.0f));

        // The entry lies 250 units from the start and the exit 550, yet a limit of 400 still finds
        // the exit and one of 250 does not. What fits the limit is the chord of 300, not the
        // distance from the start.
        const std::optional kThrough = pkShape->FindIntersection({0, 0, -400}, engine::UNIT_Z, 400.0f);
        ASSERT_TRUE(kThrough);
        EXPECT_LT(engine::Distance(kThrough->kEntryPoint, {0, 60, -150}), 0.1f);
        EXPECT_TRUE(kThrough->bHasExit);
        EXPECT_NEAR(kThrough->fChordLength, 300.0f, 0.1f);
        EXPECT_FALSE(pkShape->FindIntersection({0, 0, -400}, engine::UNIT_Z, 250.0f)->bHasExit)
            << "too far to matter";
    }
    // From the centre the only edge ahead is crossed outward, which gives no result.
    EXPECT_FALSE(kClockwise.FindIntersection(CENTER, engine::UNIT_Z, 400.0f)) << "leaving is not entering";
}

TEST(MesaShape, ACrossingKnowsWhichSideOfItsChordTheMiddleLies)
{
    const MesaArbitraryData kSquare = MakeSquare(1.0f);
    for (const float fX : {100.0f, -100.0f})
    {
        // At x = 100 the middle lies towards negative x, so the side is (-1, 0, 0); at x = -100 it
        // is (1, 0, 0).
        const std::optional kThrough = kSquare.FindIntersection({fX, 0, -400}, engine::UNIT_Z, 400.0f);
        ASSERT_TRUE(kThrough && kThrough->bHasExit);
        EXPECT_LT(engine::Distance(kThrough->kSideDirection, {-fX / 100.0f, 0, 0}), 1e-4f) << fX;
    }
    // With the middle on the chord itself, the side is taken to the right of a run north.
    EXPECT_LT(engine::Distance(kSquare.FindIntersection({0, 0, -400}, engine::UNIT_Z, 400.0f)->kSideDirection,
                               engine::UNIT_X),
              1e-4f);
    EXPECT_EQ(kSquare.FindIntersection({100, 0, -400}, engine::UNIT_Z, 250.0f)->kSideDirection, Vec3(0.0f))
        << "only a usable exit has a side";
}
} // namespace
