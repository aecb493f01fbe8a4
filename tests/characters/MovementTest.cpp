// Speed, turning, jumps, steering and flocks.
#include "Soloist.h"

#include "behaviors/BehaviorMath.h"
#include "characters/CharacterTuning.h"
#include "characters/Detours.h"
#include "engine/animation/Actor.h"
#include "engine/scene/Node.h"
#include "world/Shadow.h"

using engine::BoundingVolume;
using engine::UNIT_X;
using engine::UNIT_Z;

namespace
{
using MovementTest = Soloist;

TEST_F(MovementTest, ASprintBuildsUpRunsItsCourseAndFallsBack)
{
    const float base = m_dog->m_fBaseSpeed;
    SetRunning(0.0f);
    m_dog->SetDesiredSpeedByType(SPEED_TYPE_SPRINT, false);
    // From a standstill, a tenth of a second gives a tenth of the acceleration figure as speed.
    RunFor(0.1f);
    EXPECT_NEAR(m_dog->m_fCurrentSpeed, 0.1f * m_dog->m_kRatings.fAcceleration, 1.0f);

    // Asking for the base speed does not cut the sprint short. By the next check 0.1 +
    // (fSprintTime - 0.2) seconds have gone by, so a tenth of a second of sprint is left.
    m_dog->SetDesiredSpeed(base, false);
    RunFor(m_dog->m_kRatings.fSprintTime - 0.2f);
    EXPECT_EQ(m_dog->GetSpeedClass(m_dog->m_fCurrentSpeed), SPEED_SPRINTING);
    // This second runs 0.9 past the end of the sprint, which must be time enough to fall back to
    // exactly the base speed.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(m_dog->m_fCurrentSpeed, base);

    const Vec3 before = m_dog->GetPosition();
    RunFor(1.0f);
    EXPECT_LT(engine::Distance(m_dog->GetPosition(), before + UNIT_Z * base), 5.0f);
}

TEST_F(MovementTest, EveryoneKnowsHowFarTheCarrierIsAndWhoFacesWhom)
{
    Human& carrier = Quarterback();
    World().SetBallCarrier(&carrier);
    // The carrier is also 50 higher, which would make the straight distance about 304. The
    // expected 300 shows that height is left out.
    Place(carrier, m_start + UNIT_Z * 300.0f + engine::UNIT_Y * 50.0f, -UNIT_Z);
    StepAlone(*m_dog);
    EXPECT_FLOAT_EQ(m_dog->m_kCarrierGeometry.fDistance, 300.0f);
    EXPECT_NEAR(m_dog->m_kCarrierGeometry.fFacingCosine, 1.0f, 1e-4f);
    EXPECT_NEAR(m_dog->m_kCarrierGeometry.fCarrierFacingCosine, 1.0f, 1e-4f);

    // The carrier now stands square to the dog's heading, hence a cosine of 0, and looks directly
    // away from the dog, hence -1.
    Place(carrier, m_start + UNIT_X * 300.0f, UNIT_X);
    StepAlone(*m_dog);
    EXPECT_NEAR(m_dog->m_kCarrierGeometry.fFacingCosine, 0.0f, 1e-4f);
    EXPECT_NEAR(m_dog->m_kCarrierGeometry.fCarrierFacingCosine, -1.0f, 1e-4f);

    // A dog that carries the ball itself is at distance 0 from the carrier.
    World().SetBallCarrier(m_dog);
    StepAlone(*m_dog);
    EXPECT_EQ(m_dog->m_kCarrierGeometry.fDistance, 0.0f);
    World().SetBallCarrier(nullptr);
}

TEST_F(MovementTest, SlopesCountFromTheLowerBoundToTheUpperOne)
{
    const SpeedTuning& speed = m_dog->GetActiveCharacterTuning().kSpeed;
    // Builds a ground normal of length one whose Z part is the descent: for 0.9 the Y part is
    // about 0.436. A normal that leans the way the dog runs means falling ground, so positive
    // values are downhill and negative ones uphill. The speed is passed by reference and changed
    // in place.
    const auto targetOn = [&](float descent)
    {
        float target = 100.0f;
        m_dog->GetSlopeSpeedFactor(UNIT_Z, 100.0f, {0.0f, std::sqrt(1.0f - descent * descent), descent},
                                   target);
        return target;
    };
    // Exactly on the lower bound the slope has no effect yet, while 0.9 either way is steep enough
    // for the full modifier.
    EXPECT_FLOAT_EQ(targetOn(-speed.fUphillMinAffectAngle), 100.0f);
    EXPECT_FLOAT_EQ(targetOn(-0.9f), 100.0f * speed.fRunUphillSpeedModifier);
    EXPECT_FLOAT_EQ(targetOn(0.9f), 100.0f * speed.fRunDownhillSpeedModifier);

    // Bounds tuned equal are a step: past it the whole effect applies.
    SpeedTuning& tuned = const_cast<SpeedTuning&>(speed);
    // The dog's live tuning is written in place through the cast, so this copy has to go back at
    // the end or later readers of the same tuning would see equal bounds.
    const SpeedTuning kept = tuned;
    // The span between the bounds is now zero, so blending across it would mean dividing by zero.
    tuned.fUphillMaxAffectAngle = tuned.fUphillMinAffectAngle;
    EXPECT_FLOAT_EQ(targetOn(-0.9f), 100.0f * speed.fRunUphillSpeedModifier);
    tuned = kept;
}

TEST_F(MovementTest, ADogSteersOnlyWhileItMovesButCanAlwaysBeToldToFace)
{
    // A steering request alone must not turn a dog that stands still.
    m_dog->m_kRequest.kSteering = UNIT_X;
    RunFor(1.0f);
    EXPECT_EQ(m_dog->GetForward(), UNIT_Z);

    // The goal is remembered, and turned to at the tuned rate.
    SetRunning(m_dog->m_fBaseSpeed);
    // The steering request is not made again, so this turn can only come from the one made while
    // standing. After 0.1 seconds the angle covered is a tenth of the turn rate.
    RunFor(0.1f);
    EXPECT_NEAR(Util_SignedAngleXZ(UNIT_Z, m_dog->GetForward()), 0.1f * m_dog->GetTurnRate(), 0.01f);
    RunFor(1.0f);
    EXPECT_LT(engine::Distance(m_dog->GetForward(), UNIT_X), 0.001f);

    m_dog->SetSpeed(0.0f);
    // Facing, unlike steering, works at speed zero. The goal is a half turn from the present
    // heading, so the dog gets a longer run to finish it.
    m_dog->m_kRequest.kFacing = -UNIT_X;
    RunFor(1.5f);
    EXPECT_LT(engine::Distance(m_dog->GetForward(), -UNIT_X), 0.001f);
}

TEST_F(MovementTest, AQuickTurnLandsOnAGoalOnEitherSideBehindOrAhead)
{
    m_dog->SetSpeed(0.0f);
    // The goals lie on both sides, within and beyond a right angle. At 180 neither side is
    // shorter, yet the turn must still end on the goal.
    for (const float degrees : {-150.0f, -100.0f, -30.0f, 30.0f, 100.0f, 150.0f, 180.0f})
    {
        Place(*m_dog, m_start, UNIT_Z);
        const Vec3 goal = engine::RotationY(engine::ToRadians(degrees)) * UNIT_Z;
        // A rate this high lets a single step cover any of the angles, so the check shows that the
        // turn stops on its goal and does not swing past it.
        m_dog->m_kTurn.fDesiredRate = 1000.0f;
        m_dog->m_kRequest.kFacing = goal;
        StepAlone(*m_dog);
        EXPECT_LT(engine::Distance(m_dog->GetForward(), goal), 0.001f) << degrees;
    }
}

TEST_F(MovementTest, ATurnLockHoldsForItsSpan)
{
    SetRunning(m_dog->m_fBaseSpeed);
    m_dog->m_uiOverrideFlags |= OVERRIDE_TURN_LOCK;
    // The lock runs from 0 to 0.5 seconds. The first check comes at 0.4, still inside it, and the
    // second at 1.4, which leaves 0.9 seconds for the turn that was asked for during the lock.
    m_dog->m_kTurnLock = {.fStart = 0.0f, .fLength = 0.5f};
    m_dog->m_kRequest.kSteering = UNIT_X;
    RunFor(0.4f);
    EXPECT_EQ(m_dog->GetForward(), UNIT_Z);
    RunFor(1.0f);
    EXPECT_LT(engine::Distance(m_dog->GetForward(), UNIT_X), 0.001f);
}

TEST_F(MovementTest, AJumpReachesItsBlocksHeightOrItsLandingPoint)
{
    const JumpTuning& block = m_dog->GetActiveCharacterTuning().kJumps[2];
    // Steps the dog until it lands and returns the greatest height above the start. The limit of
    // 100 frames ends the loop even if the jump never does, and the height check after it then
    // catches a dog still in the air.
    const auto fly = [&]
    {
        float apex = 0.0f;
        for (int frame = 0; frame < 100 && m_dog->m_kJump.bJumping; ++frame)
        {
            StepAlone(*m_dog);
            apex = std::max(apex, m_dog->GetPosition().y - m_start.y);
        }
        EXPECT_NEAR(m_dog->GetPosition().y, m_start.y, 0.5f);
        return apex;
    };

    SetRunning(m_dog->m_fBaseSpeed);
    m_dog->StartJump(2, nullptr);
    EXPECT_NEAR(fly(), block.fMaxHeight, 2.0f);

    // This is a copy of the position plus an offset, so the point stays put while the dog flies
    // towards it.
    const Vec3 landing = m_dog->GetPosition() + UNIT_Z * 300.0f;
    m_dog->StartJump(2, &landing);
    fly();
    // With a landing point given, the dog comes down fLandShortBy before it, not on it.
    EXPECT_LT(engine::Distance(m_dog->GetPosition(), landing - UNIT_Z * block.fLandShortBy), 25.0f);

    // Straight up, it must come all the way down too.
    m_dog->SetSpeed(0.0f);
    m_dog->SetJumpTrajectory(JumpState::DEFAULT_GRAVITY, 420.0f);
    fly();
}

TEST_F(MovementTest, AStandingDogLeapsForAFarPointAsHighAsAStretchedJumpMay)
{
    const JumpTuning& top = m_dog->GetActiveCharacterTuning().kJumps[CharacterTuning::NUM_JUMPS - 1];
    // A body thrown up at speed v under gravity g rises v * v / (2 * g), so reaching height h
    // takes the square root of 2 * g * h. Here h is one and a half times the block's usual height.
    const float stretchedUpSpeed = std::sqrt(2.0f * top.fGravityConst * 1.5f * top.fMaxHeight);
    // The point stays 100 beyond the longest landing distance even after the shortfall is taken
    // off, so the jump has to use its full stretch.
    const Vec3 far = m_start + UNIT_Z * (top.fMaxLandDistance + top.fLandShortBy + 100.0f);
    // Block 9 must give the same upward speed as the last block of the tuning.
    for (int block : {CharacterTuning::NUM_JUMPS - 1, 9})
    {
        SCOPED_TRACE(block);
        m_dog->SetSpeed(0.0f);
        m_dog->StartJump(block, &far);
        EXPECT_NEAR(m_dog->m_kJump.fVerticalSpeed, stretchedUpSpeed, 0.01f);
    }
}

TEST_F(MovementTest, ADogNeverRunsOffTheEdgeOfTheGround)
{
    // The heading is slanted, so the dog meets an edge at an angle and not head on.
    Place(*m_dog, m_start, engine::Normalize(Vec3(1.0f, 0.0f, 0.6f)));
    SetRunning(m_dog->m_fBaseSpeed);
    for (int second = 0; second < 40; ++second)
    {
        RunFor(1.0f);
        float height = 0.0f;
        // Ground is looked for under the dog after each second. The assertion ends the test at the
        // first miss, and the second printed tells when the dog left the field.
        ASSERT_TRUE(Field().PickTerrain(nullptr, m_dog->GetPosition(), 100.0f, height)) << second;
    }
}

TEST_F(MovementTest, WithNoGroundOnEitherSideADogIsBlockedWhereItStands)
{
    // So far from the start there is no ground under the dog or to either side of it, so no way to
    // slide along an edge.
    Place(*m_dog, m_start + UNIT_X * 100000.0f, UNIT_Z);
    const Vec3 stranded = m_dog->GetPosition();
    SetRunning(m_dog->m_fBaseSpeed);
    RunFor(0.2f);

    // The comparison is exact: the dog may not creep even slightly while it has nowhere to go.
    EXPECT_EQ(m_dog->GetPosition(), stranded);
    EXPECT_TRUE(m_dog->m_kHit.bBlocked);
    // Blocked and stopped are separate marks, and lack of ground sets only the first.
    EXPECT_FALSE(m_dog->m_kHit.bStopped);
}

TEST_F(MovementTest, PointsBesideARunnerAreInsideItsTurningCircles)
{
    const Vec3 beside = m_start + UNIT_X * 80.0f;
    // The same point, 80 to the side, is outside the circles of a standing dog and inside those of
    // one at base speed, so the circles widen with speed.
    EXPECT_FALSE(m_dog->IsPointInsideTurnCircle(beside, 35.0f));
    m_dog->SetSpeed(m_dog->m_fBaseSpeed);
    EXPECT_TRUE(m_dog->IsPointInsideTurnCircle(beside, 35.0f));

    const Vec3 ahead = m_start + UNIT_Z * 600.0f;
    EXPECT_TRUE(m_dog->ChooseTurnDirection(ahead, UNIT_Z, 0.5f));
    // Only the direction differs from the call before, and that alone turns the answer from true
    // to false.
    EXPECT_FALSE(m_dog->ChooseTurnDirection(ahead, UNIT_X, 0.5f));
    EXPECT_FALSE(m_dog->ChooseTurnDirection(beside, UNIT_X, 3.0f));

    // One that cannot turn at all reaches nothing to its side, not everything.
    const Vec3 wide = m_start + UNIT_X * 200.0f;
    m_dog->SetSpeed(0.0f);
    EXPECT_TRUE(m_dog->ChooseTurnDirection(wide, UNIT_Z, 0.5f));
    // Speed and rate are now both zero. A radius taken as speed over rate would be 0 / 0, which is
    // not a number and fails each ordered comparison, so this case needs an answer of its own.
    m_dog->m_kTurn.fRate = 0.0f;
    EXPECT_FALSE(m_dog->ChooseTurnDirection(wide, UNIT_Z, 0.5f));
    EXPECT_FALSE(m_dog->IsPointInsideTurnCircle(beside, 35.0f));
}

TEST_F(MovementTest, ARunnerSteersAroundWhoeverIsInTheWayUntilTheWayIsClear)
{
    Dog& other = DogAt(PlayerPosition::DB1);
    // The other dog stands 400 ahead and 20 towards +X, which is the left of a dog facing +Z.
    // Going round on the -X side is therefore shorter.
    Place(other, m_start + Vec3(20.0f, 0.0f, 400.0f), -UNIT_Z);
    m_dog->m_kAvoid.pkCharacter = &other;
    m_dog->SteerToPoint(m_start + UNIT_Z * 1000.0f);
    EXPECT_LT(m_dog->m_kAvoid.kSteeringPoint.x, m_start.x - 50.0f) << "the shorter way is to the right";
    EXPECT_EQ(m_dog->m_kFlock.aeSlots[1], FlockSlot::Blocked);

    // The new goal lies mostly sideways, so the other dog is no longer in the way. The steering
    // point becomes the goal itself, the obstacle is forgotten and slot 1 is given back.
    const Vec3 aside = m_start + Vec3(1000.0f, 0.0f, 100.0f);
    m_dog->SteerToPoint(aside);
    EXPECT_EQ(m_dog->m_kAvoid.kSteeringPoint, aside);
    EXPECT_EQ(m_dog->m_kAvoid.pkCharacter, nullptr);
    EXPECT_EQ(m_dog->m_kFlock.aeSlots[1], FlockSlot::Free);
}

TEST_F(MovementTest, ADogAmongTheBoxesOfAUnionEscapesStraightAhead)
{
    // The union holds a single box, which lies between the dog and its goal on the +X side.
    const auto hedge =
        BoundingVolume::MakeUnion({BoundingVolume::MakeBox(m_start + UNIT_X * 100.0f, Vec3(50.0f))});
    m_dog->AvoidBoundingVolume(hedge, m_start + UNIT_X * 1000.0f);
    // The steering point is put 500 straight ahead of the dog, at a right angle to the goal it was
    // given.
    EXPECT_EQ(m_dog->m_kAvoid.kSteeringPoint, m_start + UNIT_Z * 500.0f);

    // At 400 ahead the dog has not reached the escape point, but it is clear of the box, and that
    // is enough to end the escape.
    Place(*m_dog, m_start + UNIT_Z * 400.0f, UNIT_Z);
    m_dog->AvoidBoundingVolume(hedge, m_start + UNIT_X * 1000.0f);
    EXPECT_FALSE(m_dog->m_kAvoid.bEscaping);
}

TEST_F(MovementTest, AFollowerTakesASlotAndAFlockOfTwoDissolves)
{
    Dog& leader = DogAt(PlayerPosition::WR2);
    Place(leader, m_start - UNIT_X * 100.0f, UNIT_Z);
    // The two are linked by hand into a ring: the leader points to the follower and the follower
    // back to the leader.
    leader.m_kFlock = {.pkNext = m_dog, .bLeader = true};
    m_dog->m_kFlock.pkNext = &leader;
    m_dog->FlockWithCharacter(m_clock);
    const Vec3 slot = leader.GetPosition() + Vec3(90.0f, 0.0f, 180.0f);
    EXPECT_EQ(m_dog->m_kAvoid.kSteeringPoint, slot);
    // While the dog follows, a request to steer elsewhere leaves its slot as the steering point.
    m_dog->SteerToPoint(engine::ZERO);
    EXPECT_EQ(m_dog->m_kAvoid.kSteeringPoint, slot);

    // When one of two leaves, no flock remains to hand back, so the result is null.
    EXPECT_EQ(leader.LeaveFlock(), nullptr);
    Place(leader, m_start - UNIT_X * 340.0f, UNIT_Z);
    // The check runs on the dog that was the follower, with the former leader 340 away, and the
    // leader must end up with neither a link nor the leader mark.
    m_dog->CheckFlockDistance();
    EXPECT_EQ(leader.m_kFlock.pkNext, nullptr);
    EXPECT_FALSE(leader.m_kFlock.bLeader);
}

TEST_F(MovementTest, ADogWhoseObstacleWasTakenAwayGoesBackToSearching)
{
    // Sets up the state to recover from: the obstacle is gone while the point chosen for it is
    // still held.
    m_dog->m_kSearch.kCandidate.pkObstacle = nullptr;
    m_dog->m_kSearch.kTargetPoint = m_start + UNIT_Z * 300.0f;
    // Leaving with a null obstacle must still drop the target point, or the dog would keep heading
    // for something that no longer exists.
    m_dog->ExitObstacle(nullptr, true);
    EXPECT_FALSE(m_dog->m_kSearch.kTargetPoint);
    m_dog->m_kSearch.fTimer = 0.0f;
    EXPECT_FALSE(m_dog->TickObstacleSearchTimer(STEP));
}

TEST_F(MovementTest, AScriptBorrowsADogAndPutsItBack)
{
    // The dog is moved 500 to the side and given its behavior in one call. The position it had
    // before must be kept, since EndScript takes no place to return to.
    m_dog->StartScript(m_clock, engine::IDENTITY, m_start + UNIT_X * 500.0f,
                       m_dog->GetNamedBehavior("Celebrate"));
    RunFor(1.5f);
    EXPECT_EQ(m_dog->GetAnimMachine()->GetCurrentStateName(), "DogCelebrate");
    EXPECT_LT(engine::Distance(m_dog->GetPosition(), m_start + UNIT_X * 500.0f), 1.0f);

    m_dog->EndScript(m_clock);
    EXPECT_EQ(m_dog->GetPosition(), m_start);
    ASSERT_NE(m_dog->GetShadow(), nullptr);
    // Only the distance across the ground is compared, so the shadow's own height does not matter.
    EXPECT_LT(Util_DistanceXZ(m_dog->GetShadow()->GetPosition(), m_start), 1.0f) << "the shadow comes too";
}

// The names are used as template arguments. A string literal cannot be given directly for a
// pointer parameter, but an array with static storage can.
constexpr char SPACE_FIELD[] = "Space";
constexpr char SNOW_FIELD[] = "Snow";

/// The field with a glass floor, where a character may be drawn below it or above its scenery.
class OnTheSpaceField : public OnField<Soloist, SPACE_FIELD>
{
};

TEST_F(OnTheSpaceField, ADogTakenOutOfTheWorldOverAMesaComesBackDrawnOverIt)
{
    const engine::Node* dynamic = World().GetDynamicObjectAttach();
    // The region is set directly, and the next step then moves the dog's root to another parent.
    m_dog->m_iSpecialAssignmentRegion = 1;
    StepAlone(*m_dog);
    const engine::Node* heaven = m_dog->GetSceneRoot()->GetParent();
    ASSERT_NE(heaven, dynamic) << "over a mesa he is drawn after the scenery";

    // As a team does when the ball changes hands.
    m_dog->RemoveFromWorld();
    m_dog->AddToWorld();
    // The step after the return is what lets the dog be placed again. Its root must come back
    // under the same parent as before, not stay among the dynamic objects.
    StepAlone(*m_dog);
    EXPECT_EQ(m_dog->GetSceneRoot()->GetParent(), heaven);

    m_dog->ResetToStart(false);
    EXPECT_EQ(m_dog->GetSceneRoot()->GetParent(), dynamic) << "a reset brings him back among the others";
}

/// A field of snow banks, whose slopes a dog leans with.
class OnTheSnowField : public OnField<Soloist, SNOW_FIELD>
{
protected:
    struct Rise
    {
        Vec3 point;
        float slope; ///< height gained per unit ahead
    };

    /// A point of the field where the ground rises evenly ahead (+Z) and lies level across.
    static std::optional<Rise> FindRiseAhead()
    {
        constexpr float REACH = 30.0f;
        const auto height = [](float x, float z) { return Field().GetGroundHeight({x, 0.0f, z}); };
        for (float x = -3000.0f; x <= 3000.0f; x += 50.0f)
        {
            for (float z = -6000.0f; z <= 6000.0f; z += 50.0f)
            {
                // The rise is measured over 60 units, from 30 behind the point to 30 ahead.
                const float rise = height(x, z + REACH) - height(x, z - REACH);
                const float nearRise = height(x, z + REACH / 3.0f) - height(x, z - REACH / 3.0f);
                const float across = height(x + REACH, z) - height(x - REACH, z);
                // On an even slope the rise over the inner 20 units is a third of the whole. For a
                // rise of 6 the inner one must lie between 1.9 and 2.1, which rules out a bump or
                // a kink at the point.
                const bool bEven = std::abs(nearRise * 3.0f - rise) < 0.05f * rise;
                // The rise must be between 1.2 and 24 over the 60 units, a slope of 0.02 to 0.4.
                // This also refuses ground that falls ahead, and the last condition keeps any
                // sideways tilt under a tenth of the rise.
                if (rise > 0.04f * REACH && rise < 0.8f * REACH && bEven && std::abs(across) < 0.1f * rise)
                    return Rise{{x, height(x, z), z}, rise / (2.0f * REACH)};
            }
        }
        return std::nullopt;
    }
};

TEST_F(OnTheSnowField, ADogFacingUpASlopeTipsItsNoseUpAndKeepsItsHeading)
{
    const std::optional<Rise> bank = FindRiseAhead();
    // The bank is dereferenced below, so the test must end here if the search found none.
    ASSERT_TRUE(bank) << "no even slope on the field";
    Place(*m_dog, bank->point, UNIT_Z);
    RunFor(1.0f);

    // Turning +Z by the model's world rotation gives the direction of the nose. Its Y part is the
    // sine of the pitch: a slope of 0.4 is about 21.8 degrees and gives roughly 0.37.
    const Vec3 nose = m_dog->GetActorManager()->GetModel()->GetWorldRotate() * UNIT_Z;
    const float pitch = std::sin(std::atan(bank->slope));
    EXPECT_NEAR(nose.y, pitch, 0.2f * pitch) << "the nose follows the rise";
    EXPECT_NEAR(nose.x, 0.0f, 0.01f) << "the lean does not turn him";

    // A limit written negative still holds the lean to that much, the same way up.
    MiscTuning& limits = const_cast<MiscTuning&>(m_dog->GetActiveCharacterTuning().kMisc);
    const MiscTuning kept = limits;
    // Half of the bank's own angle, so the limit is certain to take effect on this ground.
    const float limit = 0.5f * std::atan(bank->slope);
    limits.fMaxFrontRearGroundLean = -limit;
    RunFor(1.0f);
    EXPECT_NEAR((m_dog->GetActorManager()->GetModel()->GetWorldRotate() * UNIT_Z).y, std::sin(limit),
                0.2f * std::sin(limit));
    // The limits were changed in the live tuning and must be restored before anything else reads
    // them.
    limits = kept;
}

TEST(Detours, ASphereIsPassedAtItsRadiusPlusTheClearance)
{
    const auto detourAround = [](float offset)
    {
        return FindSphereDetour(BoundingVolume::MakeSphere({offset, 0.0f, 500.0f}, 100.0f), engine::ZERO,
                                UNIT_Z * 1000.0f);
    };
    ASSERT_TRUE(detourAround(150.0f));
    // The path along Z passes 150 from the centre, and the detour moves it to x = -10, which is
    // 160 from the centre: the radius of 100 plus a clearance of 60. At an offset of 170 the path
    // is already wide enough, so there is no detour.
    EXPECT_LT(engine::Distance(detourAround(150.0f)->kPoint, {-10.0f, 0.0f, 500.0f}), 0.01f);
    EXPECT_FALSE(detourAround(170.0f));
}

TEST(Detours, FootprintsAndCapsulesWorkAlongEveryAxis)
{
    for (const Vec3& axis : {UNIT_X, -UNIT_X, engine::UNIT_Y, -engine::UNIT_Y, UNIT_Z, -UNIT_Z})
    {
        const BoundingVolume box =
            CapsuleToBox(BoundingVolume::MakeCapsule(-axis * 50.0f, axis * 50.0f, 30.0f));
        // The capsule reaches 50 from its middle and has a radius of 30. The box adds twice the
        // radius each way, 50 + 60 = 110 along and 60 across. The length stays in the first extent
        // whichever way the capsule points.
        EXPECT_EQ(box.extents, Vec3(110.0f, 60.0f, 60.0f));
        const Footprint footprint = GetFootprint(box, 0.0f);
        // This point is within 60 on both axes, so it is inside even when the capsule stands
        // upright and the footprint is at its smallest. The two points below lie beyond 110 and
        // are outside for each direction.
        EXPECT_TRUE(IsPointInFootprint({50.0f, 0.0f, -50.0f}, footprint));
        EXPECT_FALSE(IsPointInFootprint({120.0f, 0.0f, 0.0f}, footprint));
        EXPECT_FALSE(IsPointInFootprint({0.0f, 0.0f, -120.0f}, footprint));
    }
}
TEST_F(MovementTest, APointListGivesThePointAtItsIndexAndNoneOnceWalkedPast)
{
    SteeringGoal goal{.eMode = SteeringGoal::Mode::PointList, .kPoints = {UNIT_X, UNIT_Z}, .uiIndex = 1};
    m_dog->SetSteeringGoal(goal);
    EXPECT_EQ(m_dog->GetSteeringGoal(), UNIT_Z);
    // Index 2 is one past the end of the two points, and the answer is then the zero vector.
    goal.uiIndex = 2;
    m_dog->SetSteeringGoal(goal);
    EXPECT_EQ(m_dog->GetSteeringGoal(), engine::ZERO);
}
} // namespace
