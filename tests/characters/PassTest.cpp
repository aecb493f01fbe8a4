// Leading a receiver, and what happens when the ball gets there.
#include "Soloist.h"

#include "characters/CharacterTuning.h"
#include "core/config/CharacterConfiguration.h"

#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "world/collision/CollisionMessageData.h"

using engine::UNIT_X;
using engine::UNIT_Z;

namespace
{
// Checks a pass from both ends: where a throw is aimed at a waiting or running receiver, and what
// follows when the ball reaches a dog. The first tests give the lone dog a route and ask for a
// prediction without throwing a ball. The later ones play a real match up to the quarterback's
// possession, rig the catch chances and send the ball by hand, then read the outcome from the play
// state and the ball carrier. Tests that alter configuration or practice rules put the old value
// back themselves.
class PassLeadTest : public Soloist
{
protected:
    /// The throw from that far behind the dog.
    PassSolution Solve(float distance, int lowestType = ThrowTable::FIRST_TYPE)
    {
        return m_dog->PredictReceiverPath(m_start - UNIT_Z * distance, m_throws, lowestType);
    }

    const ThrowTable m_throws = Human::ComputeThrowRanges(980.0f);
};

TEST_F(PassLeadTest, AWaitingDogGetsTheFlattestThrowThatCarries)
{
    // The delay of 100 outlasts the flights asked for here, so the dog stays put and the target
    // must be his own position.
    m_dog->m_kRoute = {.kPoints = {{.fDelay = 100.0f}}, .iIndex = 0};
    EXPECT_NEAR(Solve(500.0f).fFlightTime, 10.0f / 30.0f, 0.001f);
    EXPECT_EQ(Solve(500.0f).kTarget, Vec2(m_start.x, m_start.z));

    // The type climbs with distance until type 4, the last one: 5000 and 9000 both get it.
    for (const auto& [distance, type] :
         {std::pair(500.0f, 1), {1000.0f, 2}, {3000.0f, 3}, {5000.0f, 4}, {9000.0f, 4}})
        EXPECT_EQ(Solve(distance).iThrowType, type) << distance;
    // The lowest type is a floor, clamped to the table: 3 lifts a throw that would be type 1,
    // while 0 becomes 1 and 99 becomes 4.
    for (const auto& [lowest, type] : {std::pair(3, 3), {0, 1}, {99, 4}})
        EXPECT_EQ(Solve(500.0f, lowest).iThrowType, type) << lowest;
    EXPECT_FLOAT_EQ(Solve(9000.0f).fFlightTime, 9000.0f / m_throws[4].fHorizontalSpeed);
}

TEST_F(PassLeadTest, ADogAtHandIsThrownToAtOnce)
{
    // However close the dog is, the flight still lasts a thirtieth of a second, not zero.
    m_dog->m_kRoute = {.kPoints = {{.fDelay = 100.0f}}, .iIndex = 0};
    for (const float distance : {1.0f, 20.0f, 35.0f})
    {
        const PassSolution pass = Solve(distance);
        EXPECT_NEAR(pass.fFlightTime, 1.0f / 30.0f, 0.001f) << distance;
        EXPECT_EQ(pass.iThrowType, 1) << distance;
    }
}

TEST_F(PassLeadTest, ARunnerIsLedRoundTheCornerOfItsRoute)
{
    // This also steps the dog one frame, so he may already be slightly past m_start, from which
    // the route and the throw are measured.
    SetRunning(m_dog->m_fBaseSpeed);
    const Vec3 corner = m_start + UNIT_Z * 300.0f;
    m_dog->m_kRoute = {.kPoints = {{.kPoint = corner}, {.kPoint = corner + UNIT_X * 3000.0f}}, .iIndex = 0};

    const PassSolution pass = Solve(2000.0f);
    // The target is a ground point whose y holds the world z. It must lie well along the second
    // leg (x) while still near the corner's z, so a straight-line lead along z would fail.
    EXPECT_GT(pass.kTarget.x, corner.x + 200.0f);
    EXPECT_NEAR(pass.kTarget.y, corner.z, 150.0f);
    const float distance = glm::distance(pass.kTarget, Vec2(m_start.x, m_start.z - 2000.0f));
    // The flight time has to agree with the distance to the led target, not to the dog, within one
    // and a half frames.
    EXPECT_NEAR(pass.fFlightTime, distance / m_throws[pass.iThrowType].fHorizontalSpeed, 1.5f * STEP);
}

TEST_F(PassLeadTest, TheCatchPointIsAtMouthHeightEvenWhereThereIsNoGround)
{
    EXPECT_FALSE(m_dog->HasCatchPoint());
    m_dog->SetCatchPoint({50000.0f, 0.0f});
    // With no ground at x = 50000 the height comes from the dog's own level, plus 30 for a dog of
    // his size.
    EXPECT_EQ(m_dog->GetCatchPoint(), Vec3(50000.0f, m_start.y + 30.0f, 0.0f));
    m_dog->SetCatchPoint(Vec2(Dog::NO_CATCH_POINT));
    EXPECT_FALSE(m_dog->HasCatchPoint());
}

TEST_F(PassLeadTest, ARunnerOffTheGroundIsLedAtHisPlainPace)
{
    SetRunning(m_dog->m_fBaseSpeed);
    const Vec3 nowhere(50000.0f, m_start.y, 0.0f);
    // Placed after SetRunning, which steps a frame, so the prediction starts exactly at this spot.
    Place(*m_dog, nowhere, UNIT_Z);
    m_dog->m_kRoute = {.kPoints = {{.kPoint = nowhere + UNIT_Z * 3000.0f}}, .iIndex = 0};
    const PassSolution pass = m_dog->PredictReceiverPath(nowhere - UNIT_Z * 1000.0f, m_throws, 1);
    EXPECT_GT(pass.kTarget.y, nowhere.z);
    EXPECT_GT(pass.fFlightTime, 0.0f);
}

TEST_F(PassLeadTest, ABreedBeyondLargeReachesAsHighAsALargeDog)
{
    CharacterSize& size = m_dog->GetConfig()->m_kModel.m_eSize;
    const CharacterSize own = size;
    // One past the last real size. The old size returns before the height is read, so 35 instead
    // of this dog's usual 30 also shows that the height is settled in SetCatchPoint.
    size = NUM_CHARACTER_SIZES;
    m_dog->SetCatchPoint({50000.0f, 0.0f});
    size = own;
    EXPECT_EQ(m_dog->GetCatchPoint().y, m_start.y + 35.0f);
}

class CatchTest : public MatchFixture
{
protected:
    enum Receiving
    {
        RUNNING, ///< The ball is led by the dog's velocity at the throw.
        STANDING ///< The ball goes to where the dog's mouth is; the test holds the dog there.
    };

    /// Runs a pass play, and sends the ball at a dog whose hands are this good. Nobody else can touch it.
    Dog& PassTo(PlayerPosition::Enum position, float chanceToCatch, float chanceToTip,
                Receiving receiving = RUNNING)
    {
        LineUp();
        EXPECT_TRUE(RunToState(PlayState::QBPossession));
        Step(10);
        Dog& dog = DogAt(position);
        for (Character* player : World().GetAllPlayers())
        {
            auto& tuning = const_cast<CharacterTuning&>(player->GetBallCarrierTuning());
            // Receiving, defending and going for an interception each have their own row, so all
            // three are set; otherwise another dog could still catch or tip the ball.
            for (CatchTuning* row : {&tuning.kCatch, &tuning.kDefense_Catch,
                                     &tuning.kIF_OPPONENT_HAS_BALL.kIntendedInterception})
            {
                row->fChanceToCatch = player == &dog ? chanceToCatch : 0.0f;
                row->fChanceToTip = player == &dog ? chanceToTip : 0.0f;
            }
        }

        Play().RequestState(PlayState::PossessionToPassed);
        EXPECT_TRUE(RunToState(PlayState::BallPassed, 2.0f));
        Step(2);
        dog.m_uiOverrideFlags &= ~OVERRIDE_NO_CATCH;
        // A runner is led by velocity times flight time: at a speed of 500 the ball goes 200 ahead
        // of his mouth.
        const Vec3 lead = receiving == RUNNING ? dog.GetVelocity() * FLIGHT_SECONDS : Vec3(0.0f);
        MatchBall().Throw(dog.GetBallAttachPosition() + lead, FLIGHT_SECONDS, true, false);
        MatchBall().SetCarrier(&dog);
        return dog;
    }

    static constexpr float FLIGHT_SECONDS = 0.4f;
};

TEST_F(CatchTest, AReceiverCarriesWhatItCatchesInItsMouth)
{
    Dog& receiver = PassTo(PlayerPosition::WR1, 1.0f, 0.0f);
    ASSERT_TRUE(RunToState(PlayState::ReceiverPossession, 1.0f));
    Step(5);
    EXPECT_TRUE(receiver.IsBallCarrier());
    EXPECT_LT(engine::Distance(MatchBall().GetWorldPosition(), receiver.GetBallAttachPosition()), 20.0f);
}

TEST_F(CatchTest, ADefendersCatchIsAnInterception)
{
    // A defender in coverage turns with its man, so it stands still for the ball rather than be led.
    Dog& defender = PassTo(PlayerPosition::DB1, 1.0f, 0.0f, STANDING);
    const Vec3 spot = defender.GetPosition();
    const Vec3 facing = defender.GetForward();
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // Placing him inside the condition repeats it at every check, so his coverage
            // behaviour can't carry him away from the ball.
            Place(defender, spot, facing);
            return Play().GetState() == PlayState::DefenderPossession;
        },
        1.0f));
    EXPECT_TRUE(defender.IsBallCarrier());
    EXPECT_TRUE(defender.OnTeamWithBall());
    EXPECT_EQ(ScoreManager::GetInstance()->GetStatistics(defender.GetTeam()->GetSide()).iInterceptions, 1);
}

TEST_F(CatchTest, ATippedBallPopsUpAndStaysInPlay)
{
    PassTo(PlayerPosition::WR1, 0.0f, 1.0f);
    // With no catch chance and a full tip chance the ball must be launched again, and the play has
    // to stay a pass in flight.
    ASSERT_TRUE(RunUntil([] { return MatchBall().IsLaunched(); }, 1.0f));
    Step();
    EXPECT_GT(MatchBall().GetVelocity().y, 0.0f);
    EXPECT_EQ(Play().GetState(), PlayState::BallPassed);
}

TEST_F(CatchTest, ADogWithNoChanceLetsThePassFall)
{
    PassTo(PlayerPosition::WR1, 0.0f, 0.0f);
    EXPECT_TRUE(RunToState(PlayState::Incomplete, 3.0f));
    EXPECT_EQ(World().GetBallCarrier(), nullptr);
}

TEST(CatchRoll, TheRollIsACatchUpToTheCatchChanceAndATipWithinTheTipChanceBeyondIt)
{
    struct Case
    {
        float catchChance;
        float tipChance;
        float roll;
        Dog::CatchRoll expected;
    };
    // With chances 0.2 and 0.3, a roll up to 0.2 is a catch, 0.35 falls within the next 0.3 and is
    // a tip, and 0.6 is beyond both. The catch bound is inclusive (1.0 against 1.0), yet a roll of
    // 0 with no catch chance is a miss even when there is a tip chance.
    for (const Case& c :
         {Case{0.2f, 0.3f, 0.1f, Dog::CatchRoll::Catch}, Case{0.2f, 0.3f, 0.35f, Dog::CatchRoll::Tip},
          Case{0.2f, 0.3f, 0.6f, Dog::CatchRoll::Miss}, Case{1.0f, 0.0f, 1.0f, Dog::CatchRoll::Catch},
          Case{0.0f, 0.3f, 0.0f, Dog::CatchRoll::Miss}, Case{0.0f, 0.0f, 0.0f, Dog::CatchRoll::Miss}})
    {
        SCOPED_TRACE(testing::Message() << c.catchChance << " " << c.tipChance << " " << c.roll);
        CatchTuning chances = CatchTuning::Default();
        chances.fChanceToCatch = c.catchChance;
        chances.fChanceToTip = c.tipChance;
        EXPECT_EQ(Dog::JudgeCatchRoll(c.roll, chances), c.expected);
    }
}

TEST_F(CatchTest, TheReceivingSideTakesAKickOffWhereItsDogGathersIt)
{
    StartMatch();
    // Waiting for the pending kick-off first makes the next ball carrier the dog that gathered the
    // kick.
    ASSERT_TRUE(RunUntil([] { return Match().IsKickoffPending(); }, 60.0f));
    ASSERT_TRUE(RunUntil([] { return World().GetBallCarrier() != nullptr; }, 60.0f));
    const Character& returner = *World().GetBallCarrier();
    ASSERT_FALSE(returner.OnOffense());
    ASSERT_TRUE(Play().GetReturnSpot().has_value());
    // Compared in the frame the carrier appears, before the returner runs on from the spot.
    const FieldCoord gathered = Field().WorldToFieldCoordCore(returner.GetPosition());
    EXPECT_NEAR(Play().GetReturnSpot()->fLongitudinal, gathered.fLongitudinal, 1.0f);
    EXPECT_NEAR(Play().GetReturnSpot()->fLateral, gathered.fLateral, 1.0f);
}

TEST_F(CatchTest, OfTwoDogsThatReachALooseBallAtOnceTheFirstKeepsIt)
{
    LineUp();
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    Dog& receiver = DogAt(PlayerPosition::WR1);
    Dog& defender = DogAt(PlayerPosition::DB1);
    // The tie goes to the home side's dog, whether he is the receiver or the defender in this
    // match.
    Dog& first = receiver.GetTeam()->GetSide() == SIDE_HOME ? receiver : defender;

    const Vec3 spot = Field().FieldToWorld({20.0f, 60.0f});
    const auto putMouthAt = [&](Dog& dog, const Vec3& facing)
    {
        // The first placement lets the mouth's offset be measured for this facing; the second
        // shifts the dog back by it. A mouth 40 ahead of the spot puts the dog 40 behind it.
        // Facing opposite ways, both mouths meet over the ball.
        Place(dog, spot, facing);
        Place(dog, spot - engine::Flatten(dog.GetBallAttachPosition() - spot), facing);
    };
    DropLooseBall(spot);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            putMouthAt(receiver, UNIT_Z);
            putMouthAt(defender, -UNIT_Z);
            return MatchBall().IsHeld();
        },
        1.0f));
    EXPECT_EQ(World().GetBallCarrier(), &first);
}

TEST_F(CatchTest, InANoDefenseDrillOnlyTheCoverDogsStandOffBeforeThePass)
{
    LineUp();
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    Practice::GetInstance()->GetRules().bNoDefense = true;
    Dog& dog = DogAt(PlayerPosition::S);
    // A reference into the dog's configuration, so each assignment in the loop changes what he is;
    // the old position is restored at the end.
    PlayerPosition::Enum& position = dog.GetConfig()->m_kModel.m_eDefensePosition;
    const PlayerPosition::Enum own = position;

    using enum PlayerPosition::Enum;
    for (PlayerPosition::Enum asked : {S, LB, DB1, DB2, N, RDE, LDE, WR1, INVALID})
    {
        SCOPED_TRACE(PlayerPosition::EnumToString(asked));
        position = asked;
        const bool cover = asked == S || asked == LB || asked == DB1 || asked == DB2;
        EXPECT_EQ(dog.CanActivateTreat(), cover);
    }
    position = own;
    Practice::GetInstance()->GetRules().bNoDefense = false;
}

TEST_F(CatchTest, AHitDuringTheThrowWaitsUntilTheBallIsAway)
{
    LineUp();
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    MessageDispatcher::PostMessage("prethrow", &Quarterback());
    Step(2);

    Dog& rusher = DogAt(PlayerPosition::LB);
    rusher.BeginLunge();
    CollisionMessageData hit;
    hit.m_pkMsgChar = &rusher;
    // The rusher's velocity runs against the quarterback's facing, which makes this a hit from the
    // front.
    hit.m_kOtherVelocity = -Quarterback().GetForward() * 800.0f;
    // The message is handled in a later step, so a copy is posted and not the local.
    MessageDispatcher::PostMessage("Collision", &Quarterback(), hit.Clone());
    Step(3);
    // The throw has begun but the ball isn't released, so the hit must be held back; after the
    // release it takes effect without being posted again.
    EXPECT_FALSE(Quarterback().HasOverride(OVERRIDE_KNOCKED_BACK));

    MessageDispatcher::PostMessage("release", &Quarterback());
    Step(3);
    EXPECT_EQ(Play().GetState(), PlayState::BallPassed);
    EXPECT_TRUE(Quarterback().HasOverride(OVERRIDE_KNOCKED_BACK));
}
} // namespace
