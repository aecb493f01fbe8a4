// Flights, bounces and their consequences, with the ball stepped alone while the teams stand still.
#include "Obstacle/ObstacleManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "match/Practice.h"
#include "support/MatchFixture.h"
#include "world/WorldMath.h"
#include "world/collision/CollisionManager.h"

namespace
{
// Release puts the ball in the air in a play that waits for it, and Fly then steps nothing but the
// ball and the collisions. The play manager and the match get no step from Fly, so a test that
// needs them to move on has to call RunUntil itself.
class BallTest : public MatchFixture
{
protected:
    /// Frees the ball at a point, with the play waiting for it to come down.
    void Release(const Vec3& kPoint, Ball::FlightKind eKind = Ball::FLIGHT_PASS)
    {
        // Lining up is slow and plays on to a new down, so it is skipped while a play is already
        // in BallPassed. Repeated calls within a test can therefore share one down, with whatever
        // flags and events it has gathered.
        if (!m_harness || Play().GetState() != PlayState::BallPassed)
        {
            LineUp();
            Play().RequestState(PlayState::BallPassed);
            // Gives the play manager one step to act on the request, as Fly never updates it.
            Play().Update(World().GetGameClock(), STEP);
        }
        MatchBall().PlaceForPlay();
        MatchBall().SetFlightKind(eKind);
        MatchBall().GetSceneRoot()->SetTranslate(kPoint);
        MatchBall().GetSceneRoot()->UpdateTransforms();
    }

    void Fly(float fSeconds)
    {
        // Rounding matters: fSeconds / STEP may come out just below a whole number, and cutting it
        // off would lose a step. Fly(STEP) is one step.
        for (long iFrame = std::lround(fSeconds / STEP); iFrame > 0; --iFrame)
        {
            m_fClock += STEP;
            // The order counts: the ball moves, the collision manager gathers contacts along the
            // way, and PostUpdate answers them.
            MatchBall().Update(m_fClock, STEP);
            World().GetCollisionManager()->Update(m_fClock, STEP);
            MatchBall().PostUpdate(m_fClock, STEP);
        }
    }

    // The tests' own clock, apart from the game's. It carries on through all flights of a test and
    // also stamps the contact that one test makes by hand.
    float m_fClock = 1000.0f;
};

TEST_F(BallTest, APassArrivesOnTimeNoseFirstAndIsIncompleteWhenItLands)
{
    constexpr Vec3 TARGET(1500.0f, 100.0f, 4000.0f);
    ASSERT_NO_FATAL_FAILURE(Release({0.0f, 180.0f, 3000.0f}));
    EXPECT_FALSE(MatchBall().Throw(TARGET, 1.0f, false, false));
    Fly(1.0f - STEP); // the throw itself takes the first step
    EXPECT_LT(glm::distance(MatchBall().GetPosition(), TARGET), 40.0f);
    // Column 2 of the rotation is the ball's long axis. A dot product above 0.999 keeps it within
    // about 2.6 degrees of the flight.
    EXPECT_GT(glm::dot(MatchBall().GetSceneRoot()->GetWorldRotate()[2],
                       engine::Normalize(MatchBall().GetVelocity())),
              0.999f);
    EXPECT_EQ(Play().GetBallEvents(), 0u);

    Fly(0.4f);
    EXPECT_TRUE(MatchBall().HasTouchedDown());
    EXPECT_EQ(Play().GetBallEvents(), PLAY_EVENT_PASS_LANDED);
}

TEST_F(BallTest, APassBendsTowardItsReceiverButOnlySoFast)
{
    constexpr Vec3 TARGET(0.0f, 60.0f, 4400.0f);
    ASSERT_NO_FATAL_FAILURE(Release({0.0f, 180.0f, 3000.0f}));
    Dog& kReceiver = DogAt(PlayerPosition::WR1);
    Place(kReceiver, {2000.0f, 0.0f, TARGET.z}, engine::UNIT_Z);
    kReceiver.SetSpeed(0.0f);

    MatchBall().Throw(TARGET, 1.0f, false, false);
    MatchBall().SetCarrier(&kReceiver);
    Fly(0.5f);
    // The receiver stands 2000 to the side, yet after half a second the target has moved only 250
    // toward him, about 500 a second.
    EXPECT_NEAR(MatchBall().GetTargetPoint().x, 250.0f, 5.0f);
    EXPECT_GT(MatchBall().GetVelocity().x, 0.0f);
}

TEST_F(BallTest, APassToAReceiverBeyondTheTerrainAimsAtHisHands)
{
    constexpr Vec3 TARGET(60000.0f, 60.0f, 61400.0f);
    ASSERT_NO_FATAL_FAILURE(Release({TARGET.x, 180.0f, TARGET.z - 1400.0f}));
    float fGround = 0.0f;
    // Guards the premise: with ground at this point, the test would say nothing about a target
    // beyond the terrain.
    ASSERT_FALSE(Field().PickTerrain(nullptr, TARGET, 0.0f, fGround)) << "there is ground out there";
    Dog& kReceiver = DogAt(PlayerPosition::WR1);
    Place(kReceiver, {TARGET.x, 0.0f, TARGET.z}, engine::UNIT_Z);
    kReceiver.SetSpeed(0.0f);

    MatchBall().Throw(TARGET, 1.0f, false, false);
    MatchBall().SetCarrier(&kReceiver);
    Fly(0.5f);
    EXPECT_NEAR(MatchBall().GetTargetPoint().y, kReceiver.GetBallAttachPosition().y, 1.0f)
        << "the pass climbs away";
}

TEST_F(BallTest, BouncesDieAwayAndLeaveTheBallLyingOnTheGround)
{
    ASSERT_NO_FATAL_FAILURE(Release({0.0f, 1000.0f, 4000.0f}, Ball::FLIGHT_PUNT));
    MatchBall().Throw({0.0f, 0.0f, 4300.0f}, 0.0f, false, false);
    float fImpactSpeed = 0.0f;
    while (!MatchBall().HasTouchedDown())
    {
        // Holds the speed from just before the step that touches down, for comparison with the
        // speed after the bounce.
        fImpactSpeed = glm::length(MatchBall().GetVelocity());
        Fly(STEP);
    }
    EXPECT_GT(MatchBall().GetVelocity().y, 0.0f);
    // The first bounce keeps between 0.195 and 0.365 of the speed.
    EXPECT_NEAR(glm::length(MatchBall().GetVelocity()) / fImpactSpeed, 0.28f, 0.085f);
    EXPECT_EQ(Play().GetBallEvents(), PLAY_EVENT_PUNT_LANDED);

    Fly(3.0f);
    EXPECT_FALSE(MatchBall().IsInFlight());
    EXPECT_NEAR(MatchBall().GetPosition().y, 5.0f, 0.1f);
    EXPECT_EQ(Play().GetEndOfPlayFlags(), 0u);
}

TEST_F(BallTest, AKickThatLeavesTheFieldEndsThePlayWhereItWentOut)
{
    ASSERT_NO_FATAL_FAILURE(Release({2000.0f, 50.0f, 4000.0f}, Ball::FLIGHT_KICK));
    EXPECT_TRUE(MatchBall().Throw({4000.0f, 0.0f, 4000.0f}, 1.5f, false, false));
    Fly(5.0f);
    EXPECT_TRUE(Play().GetEndOfPlayFlags() & EOP_BALL_OUT_OF_PLAY);
    ASSERT_TRUE(MatchBall().GetOutOfBoundsPoint());
    const FieldCoord kOut = Field().WorldToFieldCoordCore(*MatchBall().GetOutOfBoundsPoint());
    EXPECT_NEAR(kOut.fLateral, 0.0f, 0.5f);

    // Nobody holds it, and the next play starts level with where it went out.
    const float fLine = Match().GetLineOfScrimmage().fLongitudinal;
    // If the ball went out near the old line, the last check would pass even without the line
    // being moved.
    ASSERT_GT(std::abs(kOut.fLongitudinal - fLine), 5.0f);
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlaySelect; }));
    EXPECT_NEAR(Match().GetLineOfScrimmage().fLongitudinal, kOut.fLongitudinal, 0.5f);
}

TEST_F(BallTest, AKickPastThePostsMissesAndOneBetweenThemScores)
{
    // The miss goes first, so no flag from a good kick can be standing when it is checked, even if
    // both kicks share a down.
    for (const auto& [fAside, bGood] : {std::pair(900.0f, false), {0.0f, true}})
    {
        ASSERT_NO_FATAL_FAILURE(Release({0.0f, 20.0f, 4500.0f}));
        MatchBall().MarkKicked(DIRECTION_NORTH);
        MatchBall().Throw({fAside, 0.0f, 6700.0f}, 2.5f, false, false);
        Fly(3.0f);
        EXPECT_EQ((Play().GetEndOfPlayFlags() & EOP_FIELD_GOAL) != 0, bGood);
        EXPECT_TRUE(Play().GetBallEvents() & PLAY_EVENT_KICK_SHORT);
    }
}

TEST_F(BallTest, AnObstacleTurnsTheBallBack)
{
    drive::MatchSetup kSetup = PlainSetup();
    kSetup.field = "SkatePark";
    // The match has to be running before Release, whose LineUp would otherwise start one on the
    // plain field.
    ASSERT_NO_FATAL_FAILURE(StartMatch(kSetup));
    const auto& kObstacles = ObstacleManager::GetInstance()->GetObstacles();
    const auto kHurdle = std::ranges::find_if(
        kObstacles, [](const Obstacle* pkObstacle)
        { return pkObstacle->GetType() == ObstacleType::Basic && pkObstacle->GetCollisionNode(); });
    ASSERT_NE(kHurdle, kObstacles.end());

    const Vec3 kTarget = Raised((*kHurdle)->GetPosition(), 30.0f);
    ASSERT_NO_FATAL_FAILURE(Release(kTarget - 400.0f * engine::UNIT_Z));
    MatchBall().Throw(kTarget, 0.3f, false, false);
    Fly(0.35f);
    EXPECT_TRUE(MatchBall().HasTouchedDown());
    EXPECT_LT(MatchBall().GetVelocity().z, 0.0f);
    EXPECT_LT(MatchBall().GetPosition().z, kTarget.z);
    // The collision node has a velocity of its own, which must turn round along with the ball's.
    EXPECT_LT(MatchBall().GetCollisionNode()->GetWorldVelocity().z, 0.0f) << "swept on into the hurdle";
}

TEST_F(BallTest, ANonPlayerCharacterTurnsTheBallBackUpToTheLastIdOfTheBallsOwnRange)
{
    // The values sit on both sides of each limit: 16 to 3998 turn the ball back, 15 and 3999
    // don't. The first obstacle id does too, but with reports.
    for (const auto& [iID, bTurnsBack] : {std::pair{15, false},
                                          {16, true},
                                          {3998, true},
                                          {3999, false},
                                          {UniquePlayerTag::FIRST_OBSTACLE, true}})
    {
        m_reports.Clear();
        ASSERT_NO_FATAL_FAILURE(Release({0.0f, 500.0f, 3000.0f}));
        const auto spCreature = MakeRef<engine::Node>("Creature");
        MatchBall().Throw({0.0f, 500.0f, 3400.0f}, 0.5f, false, false);
        CollisionManager::AddCollisionInfo(iID, spCreature.Get());
        // Puts a contact straight into the ball's list instead of staging a collision. The ball
        // flies along +z and the normal points along -z, so a bounce shows as a negative z
        // velocity.
        MatchBall()
            .GetContacts(CollisionManager::GetCurrentGroup())
            .push_back(
                {.m_fTestTime = m_fClock, .m_pkOther = spCreature.Get(), .m_kOtherNormal = -engine::UNIT_Z});
        MatchBall().PostUpdate(m_fClock, STEP);
        EXPECT_EQ(MatchBall().GetVelocity().z < 0.0f, bTurnsBack) << "id " << iID;
        // An obstacle's contact belongs in the obstacle list; it still counts.
        EXPECT_EQ(m_reports.Count("Ball::HandleObstacleCollision"), iID == UniquePlayerTag::FIRST_OBSTACLE);
        // The comparison gives 1 or 0, so this asks for exactly one report for the obstacle and
        // none for the others.
        EXPECT_EQ(m_reports.Count("iCollGrp == 1"), iID == UniquePlayerTag::FIRST_OBSTACLE);
        // The node was registered by its bare pointer and dies at the end of this pass, so it must
        // be taken out first.
        CollisionManager::RemoveCollisionInfo(spCreature.Get());
    }
    // TearDown fails on reports that are left over, even those provoked here.
    m_reports.Clear();
}

TEST(BallWear, ABiteDoesDamageWithinItsRangeWhateverTheRoll)
{
    // These seeds make the generator's next number its lowest and its highest.
    constexpr unsigned LOWEST_ROLL_SEED = 7314;
    // Both seeds hold only for the present generator; if engine::Random changes, they must be
    // found anew.
    constexpr unsigned HIGHEST_ROLL_SEED = 39888;
    engine::SeedRandom(LOWEST_ROLL_SEED);
    EXPECT_EQ(Ball::RollDamage(3.0f, 5.0f), 3.0f);
    engine::SeedRandom(HIGHEST_ROLL_SEED);
    EXPECT_EQ(Ball::RollDamage(3.0f, 5.0f), 5.0f);
}

TEST_F(BallTest, ASpecialBallWearsOutInTwoStagesAndAnOrdinaryOneNever)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    MatchBall().SetHitPoints(-1.0f);
    MatchBall().AddSpecialTimeDelta(-1000.0f);
    EXPECT_FALSE(MatchBall().UpdateSpecialTimer());

    World().GetOffenseTeam()->SelectBall(1);
    Ball& kSpecial = MatchBall();
    kSpecial.SetHitPoints(10.0f);
    // Starting from 10 points, 9 leave 1 and the ball intact. The next 5 use up the first stage:
    // the ball is worn but has points again. The huge blow spends it, and one more point changes
    // nothing. UpdateSpecialTimer returns true just on the two passes where the state changes.
    for (const auto& [fPoints, eState] : {std::pair(9.0f, Ball::STATE_INTACT),
                                          {5.0f, Ball::STATE_WORN},
                                          {1e6f, Ball::STATE_SPENT},
                                          {1.0f, Ball::STATE_SPENT}})
    {
        const int iBefore = kSpecial.GetSpecialState();
        kSpecial.AddSpecialTimeDelta(-fPoints);
        EXPECT_EQ(kSpecial.UpdateSpecialTimer(), iBefore != eState);
        EXPECT_EQ(kSpecial.GetSpecialState(), eState);
        EXPECT_EQ(kSpecial.GetHitPoints() > 0.0f, eState != Ball::STATE_SPENT);
    }
}

TEST_F(BallTest, ASpecialBallTakesNoDamageOnceALessonHasStarted)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    World().GetOffenseTeam()->SelectBall(1);
    Ball& kSpecial = MatchBall();
    kSpecial.SetHitPoints(10.0f);
    // With the instance gone, the check below can show that wearing the ball does not create one.
    Practice::DestroyInstance();
    kSpecial.AddSpecialTimeDelta(-4.0f);
    kSpecial.UpdateSpecialTimer();
    EXPECT_EQ(kSpecial.GetHitPoints(), 6.0f);
    EXPECT_FALSE(Practice::Exists()) << "the ball's wear is the world's business";

    World().SetPracticeStarted();
    kSpecial.AddSpecialTimeDelta(-4.0f);
    EXPECT_FALSE(kSpecial.UpdateSpecialTimer());
    EXPECT_EQ(kSpecial.GetHitPoints(), 6.0f);
}

TEST_F(BallTest, APassThatFallsWhileALessonHoldsTheWearRollsNoDamage)
{
    constexpr unsigned SEED = 5;
    constexpr Vec3 START(0.0f, 180.0f, 3000.0f);
    constexpr Vec3 TARGET(1500.0f, 100.0f, 4000.0f);
    const auto FlyIncomplete = [this, START, TARGET]
    {
        Release(START);
        // Seeded after Release, because lining up runs the game, which may draw numbers of its
        // own.
        engine::SeedRandom(SEED);
        MatchBall().Throw(TARGET, 1.0f, false, false);
        Fly(1.4f);
        EXPECT_TRUE(MatchBall().HasTouchedDown());
    };

    ASSERT_NO_FATAL_FAILURE(FlyIncomplete());
    // If the first flight draws n numbers, this is number n + 1. The second flight starts from the
    // same seed and draws one fewer, so one number must be skipped before the two agree.
    const int iAfterTheRoll = engine::Random();
    World().SetPracticeStarted();
    ASSERT_NO_FATAL_FAILURE(FlyIncomplete());
    engine::Random(); // the number that the damage would have taken
    EXPECT_EQ(engine::Random(), iAfterTheRoll);
}
} // namespace
