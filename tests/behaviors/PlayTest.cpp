// The shipped trees and plays, from the snap on.
#include "InGameUI/hud/HUD.h"
#include "behaviors/BehaviorMath.h"
#include "behaviors/Definitions.h"
#include "behaviors/DynamicBehavior.h"
#include "characters/CharacterTuning.h"
#include "characters/animation/AnimationStateMachine.h"
#include "characters/animation/SMState.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/sound/SoundManager.h"
#include "drive/players/Bot.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "match/Practice.h"
#include "support/MatchFixture.h"
#include "world/collision/CollisionMessageData.h"

#include <gmock/gmock.h>

namespace
{

using enum PlayerPosition::Enum;
constexpr float YARD = UNITS_PER_YARD;

// Measured on the ground: a difference in height does not count.
float GetYardsBetween(const Character& first, const Character& second)
{
    return Util_DistanceXZ(first.GetPosition(), second.GetPosition()) / YARD;
}

class BehaviorPlay : public MatchFixture
{
protected:
    /// Lines up with the user on offense; the bot plays until then.
    void LineUpUser(std::string_view offense, std::string_view defense, float settle = 0.5f)
    {
        drive::MatchSetup setup = PlainSetup();
        setup.hasPlayer = true;
        // A fatal assertion leaves only the function it stands in. The wrapper makes this helper
        // stop as well, and the tests wrap their calls to it for the same reason.
        ASSERT_NO_FATAL_FAILURE(StartMatch(setup));
        drive::Bot bot(1);
        // The bot acts inside the condition, once for each check. Kickoffs and conversion tries
        // also pass through play selection, so they are ruled out to get an ordinary down.
        const auto isUsersDown = [&]
        {
            bot.Act(Hand());
            return Match().GetState() == MatchState::PlaySelect && !Match().IsKickoffPending() &&
                   !Match().IsConversionTry() && World().GetOffenseTeam()->HasController(0);
        };
        ASSERT_TRUE(RunUntil(isUsersDown, 600.0f));
        // The bot may have left a button held, which would spoil the first click of the test.
        Hand().ReleaseButtons();
        // The computer tosses no treat on the line, which would hold the user's clicks back.
        for (UI_OutputData::TeamData& team : UI_OutputData::GetInstance().m_akTeams)
            team.m_aiTreats = {};
        ASSERT_NO_FATAL_FAILURE(LineUp(offense, defense));
        // Noted before the snap, because ToPlay measures from here for the rest of the play.
        m_line = Match().GetLineOfScrimmagePoint();
        Wait(settle);
    }

    /// Snaps for the user, who then leaves the mouse alone: routes and coverage run on undisturbed.
    void Snap(std::string_view offense, std::string_view defense)
    {
        ASSERT_NO_FATAL_FAILURE(LineUpUser(offense, defense));
        // The first click starts the cadence and the second snaps the ball.
        Click();
        ASSERT_EQ(Play().GetState(), PlayState::Cadence);
        Click();
        ASSERT_TRUE(RunToState(PlayState::QBPossession, 2.0f));
    }

    /// The user's punt, from the two clicks to the ball in the air.
    void PuntForTheUser()
    {
        ASSERT_NO_FATAL_FAILURE(LineUpUser("Big Dog Punt", "Punt Return"));
        Click();
        Wait(0.4f);
        Click();
        Wait(0.5f);
        // The flick that sends the punt off. The clicks before it started the cadence and stopped
        // the meter's first phase.
        Hand().Move({0, -60});
        ASSERT_TRUE(RunToState(PlayState::BallPassed, 3.0f));
    }

    /// A lunging rusher knocks him down from the front.
    static void KnockDown(Character& victim)
    {
        Dog& rusher = DogAt(LB);
        // He has to be lunging before the hit is posted. The two normals point in opposite
        // directions along the victim's view, which makes it a hit from the front.
        rusher.BeginLunge();
        auto hit = std::make_unique<CollisionMessageData>();
        hit->m_pkMsgChar = &rusher;
        hit->m_kOwnNormal = victim.GetForward();
        hit->m_kOtherNormal = -victim.GetForward();
        // Only posted here: callers step two frames before they look for the fall in the interrupt
        // stack.
        MessageDispatcher::PostMessage("Collision", &victim, std::move(hit));
    }

    /// The play states entered from now until the ball is dead, or for that long.
    std::vector<PlayState> RecordStates(float seconds)
    {
        std::vector<PlayState> states;
        // The change is noted before the check for the end, so the state that ends the play is in
        // the list too. The comparison relies on the order of the states, with those of a dead
        // ball from Incomplete on. Running out of time is no failure.
        RunUntil(
            [&]
            {
                if (Play().HasStateChanged())
                    states.push_back(Play().GetState());
                return Play().GetState() >= PlayState::Incomplete;
            },
            seconds);
        return states;
    }

    /// Knocks him down just after he has let go of the ball, which then lies loose well away from everybody;
    /// answers the play states that follow his getting up.
    std::vector<PlayState> KnockDownWithTheBallLoose(Human& thrower)
    {
        KnockDown(thrower);
        Step(2);
        EXPECT_TRUE(thrower.GetInterruptStack().HasChildren());
        // All the dogs go 40 yards ahead of him, while the ball is put 20 yards to the side, so
        // nobody picks it up before he is back on his feet.
        for (const auto position : {C, LT, RT, RB, WR1, WR2, S, LB, DB1, DB2, N, RDE, LDE})
            Place(DogAt(position), thrower.GetPosition() + thrower.GetForward() * (40.0f * YARD),
                  DogAt(position).GetForward());
        const Vec3 aside = thrower.GetPosition() + Vec3(20.0f * YARD, 0.0f, 0.0f);
        DropLooseBall(Field().FieldToWorld(Field().WorldToFieldCoordCore(aside)));
        EXPECT_TRUE(RunUntil([&] { return !thrower.GetInterruptStack().HasChildren(); }, 6.0f));
        // If somebody had the ball by now, the states that follow would prove nothing about the
        // thrower.
        EXPECT_EQ(Play().GetState(), PlayState::LooseBall);
        return RecordStates(3.0f);
    }

    /// While practice locks the input, neither a click nor the computer's wait starts the cadence.
    void ExpectHeldOnTheLine(const std::function<void()>& callCadence)
    {
        PracticeRules& rules = Practice::GetInstance()->GetRules();
        rules.bInputLock = true;
        callCadence();
        // Longer than the 2.5 seconds in which the cadence must begin once the lock is off, so a
        // wait that merely ran on would show.
        Wait(3.0f);
        EXPECT_EQ(Play().GetState(), PlayState::OnTheLine);

        rules.bInputLock = false;
        callCadence();
        EXPECT_TRUE(RunToState(PlayState::Cadence, 2.5f));
    }

    drive::Hand& Hand() { return m_harness->GetHand(); }
    // Cuts off to whole frames; a wait of zero runs none.
    void Wait(float seconds) { Step(static_cast<int>(seconds / STEP)); }
    void Click(engine::MouseButton button = engine::MouseButton::Left)
    {
        Hand().Click(button);
        // Gives the game a few frames to act on the click before the test looks at the result.
        Step(5);
    }

    /// Yards to the quarterback's right of the snap, and downfield of it.
    Vec2 ToPlay(const Vec3& point) const
    {
        // Going north, the right-hand side is towards negative x. With the line at the origin, a
        // point at x -5 and z 8 yards becomes (5, 8); going south the same point becomes (-5, -8).
        const float sign = Match().GetAttackDirection() == DIRECTION_NORTH ? 1.0f : -1.0f;
        return Vec2(m_line.x - point.x, point.z - m_line.z) * sign / YARD;
    }
    Vec2 PlaceOf(PlayerPosition::Enum position) const { return ToPlay(DogAt(position).GetPosition()); }

    Vec3 m_line{0.0f};
};

TEST_F(BehaviorPlay, TheClickThatCalledThePlayDoesNotAlsoStartTheCadence)
{
    // No time to settle, so that the click which called the play is as fresh as it can be.
    ASSERT_NO_FATAL_FAILURE(LineUpUser("Fetch!", "Long Pass", 0.0f));
    Step();
    // Comes too early and must be ignored; the next one counts.
    Click();
    EXPECT_EQ(Play().GetState(), PlayState::OnTheLine);
    Click();
    EXPECT_EQ(Play().GetState(), PlayState::Cadence);
}

TEST_F(BehaviorPlay, TheBackButtonReturnsTheCadenceToTheLine)
{
    ASSERT_NO_FATAL_FAILURE(LineUpUser("Fetch!", "Long Pass"));
    Click();
    ASSERT_EQ(Play().GetState(), PlayState::Cadence);
    Click(engine::MouseButton::Right);
    EXPECT_EQ(Play().GetState(), PlayState::OnTheLine);

    // Snap and back together: back wins.
    Wait(0.5f);
    Click();
    ASSERT_EQ(Play().GetState(), PlayState::Cadence);
    // Held rather than clicked one after the other, so that both buttons are down in the same
    // frame.
    Hand().Hold(engine::MouseButton::Left, true);
    Hand().Hold(engine::MouseButton::Right, true);
    Step();
    Hand().ReleaseButtons();
    Step(4);
    EXPECT_EQ(Play().GetState(), PlayState::OnTheLine);
}

TEST_F(BehaviorPlay, PracticesInputLockKeepsTheUsersQuarterbackOnTheLine)
{
    ASSERT_NO_FATAL_FAILURE(LineUpUser("Fetch!", "Long Pass"));
    ExpectHeldOnTheLine([this] { Click(); });
}

TEST_F(BehaviorPlay, PracticesInputLockKeepsTheComputersQuarterbackOnTheLine)
{
    ASSERT_NO_FATAL_FAILURE(LineUp("Fetch!", "Long Pass"));
    ExpectHeldOnTheLine([] {});
}

TEST_F(BehaviorPlay, ReceiversRunTheirRoutesAndZonesGiveGroundBeforeTakingThem)
{
    ASSERT_NO_FATAL_FAILURE(Snap("Fetch!", "Long Pass"));
    // Taken once the quarterback has the ball, to see later how far the corner has backed off.
    const float cornerDepth = PlaceOf(DB1).y;
    // In yards from the snap: first 8 to the left and 8 downfield, then 16 to the left and 18
    // downfield.
    const Vec2 bend(-8, 8), end(-16, 18);
    float nearestToBend = 100.0f;
    const PlayRoute& route = DogAt(WR1).m_kRoute;
    // Two records of the same legs: one with the clock when the test sees the index change, one
    // with the start that the route itself notes. The leg already under way is entered alike in
    // both.
    std::vector<std::pair<int, float>> legs{{route.iIndex, route.fLegStart}}, legsStamped = legs;
    const auto isAtEnd = [&]
    {
        // Kept as the smallest distance so far, since he only passes the bend and does not stop
        // there.
        nearestToBend = std::min(nearestToBend, glm::distance(PlaceOf(WR1), bend));
        if (legs.back().first != route.iIndex)
        {
            legs.emplace_back(route.iIndex, World().GetGameClock());
            legsStamped.emplace_back(route.iIndex, route.fLegStart);
        }
        return glm::distance(PlaceOf(WR1), end) < 2.5f;
    };

    EXPECT_TRUE(RunUntil(isAtEnd, 4.5f));
    EXPECT_LT(nearestToBend, 1.5f);
    EXPECT_GT(legs.size(), 2u);
    // Compared exactly: a route has to stamp a leg with the clock of the very frame in which it
    // moves on.
    EXPECT_EQ(legsStamped, legs) << "each leg knows when it began";
    EXPECT_GT(PlaceOf(DB1).y, cornerDepth + 2.0f);
    EXPECT_NE(DogAt(WR1).m_pkTargetedBy2, nullptr);
}

TEST_F(BehaviorPlay, AManDefenderWaitsAtTheLineAndThenFollows)
{
    ASSERT_NO_FATAL_FAILURE(Snap("Zoomies Right", "Short Pass"));
    Wait(2.0f);
    // The back is still behind the line, without which the defender's waiting would show nothing.
    ASSERT_LT(PlaceOf(RB).y, 0.0f);
    EXPECT_GT(PlaceOf(LB).y, 0.0f);
    // He waits across from his man: less than 4 yards to either side of him, and more than 4 to
    // the right of the snap.
    EXPECT_NEAR(PlaceOf(LB).x, PlaceOf(RB).x, 4.0f);
    EXPECT_GT(PlaceOf(LB).x, 4.0f);

    Wait(1.5f);
    ASSERT_GT(PlaceOf(RB).y, 0.0f);
    // With the back over the line the defender has to close up.
    EXPECT_LT(GetYardsBetween(DogAt(LB), DogAt(RB)), 5.0f);
}

TEST_F(BehaviorPlay, TheLineHoldsForItsTimeAndThenTheQuarterbackIsSacked)
{
    ASSERT_NO_FATAL_FAILURE(Snap("Off the Leash", "Long Pass"));
    Wait(2.5f);
    for (const auto& [blocker, rusher] : {std::pair{LT, RDE}, {C, N}, {RT, LDE}})
    {
        // The rusher is still held: his line state is above LINE_DUEL_OVER, he is further
        // downfield than his blocker, and the two are less than 3 yards apart.
        EXPECT_GT(DogAt(rusher).m_iLineState, LINE_DUEL_OVER);
        EXPECT_GT(PlaceOf(rusher).y, PlaceOf(blocker).y);
        EXPECT_LT(GetYardsBetween(DogAt(blocker), DogAt(rusher)), 3.0f);
    }

    ASSERT_TRUE(RunToState(PlayState::Tackle, 10.0f));
    // The tackle must find the ball still with the quarterback, as the user has not touched the
    // mouse since the snap.
    EXPECT_TRUE(Quarterback().IsBallCarrier());
}

TEST_F(BehaviorPlay, ANoseWhoseLineNeverSetUpStillBreaksAwayWhenTheCenterLetsHimGo)
{
    ASSERT_NO_FATAL_FAILURE(LineUpUser("Off the Leash", "Long Pass"));
    Dog& nose = DogAt(N);
    // Set by hand after the line-up, so the nose goes into the snap without a duel of his own
    // while the center has one.
    nose.m_iLineState = LINE_NOT_IN_PLAY;
    Click();
    Click();
    ASSERT_TRUE(RunToState(PlayState::QBPossession, 2.0f));
    ASSERT_TRUE(RunUntil([&] { return DogAt(C).m_iLineState == LINE_DUEL_OVER; }, 10.0f));
    // The nose gets two frames to answer the center's release. Which way he breaks is left open,
    // so either juke or plain running will do.
    Step(2);
    EXPECT_THAT(nose.GetAnimMachine()->GetCurrentStateName(),
                testing::AnyOf("DogJukeLeft", "DogJukeRight", "DogRunning"));
}

TEST_F(BehaviorPlay, TheUserShufflesInThePocketAndThrowsToTheDogThatBarks)
{
    ASSERT_NO_FATAL_FAILURE(Snap("Snack Right", "Long Pass"));
    // One second of steady mouse movement to the right, a little in each frame.
    for (int frame = 0; frame < drive::FRAMES_PER_SECOND; ++frame)
    {
        Hand().Move({15, 0});
        Step();
    }
    EXPECT_GT(ToPlay(Quarterback().GetPosition()).x, 1.0f);

    // The throw goes to the dog that barks, so the click has to wait until that is the running
    // back.
    ASSERT_TRUE(RunUntil([] { return World().GetOffenseTeam()->GetBarkingDog() == &DogAt(RB); }, 2.0f));
    Wait(0.5f);
    Click();
    ASSERT_TRUE(RunToState(PlayState::BallPassed, 1.0f));
    EXPECT_EQ(Quarterback().GetTargetReceiver(), &DogAt(RB));
}

TEST_F(BehaviorPlay, TheUsersPuntWaitsForTwoClicksAndAFlick)
{
    ASSERT_NO_FATAL_FAILURE(LineUpUser("Big Dog Punt", "Punt Return"));
    const KickMeter& meter = HUD::GetInstance()->GetKickMeter();
    // A user's punter does not start by himself, however long he is left alone.
    Wait(3.0f);
    ASSERT_EQ(Play().GetState(), PlayState::OnTheLine);

    Click();
    // The middle of the meter means straight ahead. Being off by 0.03 bends the punt by about 2.5
    // yards, which leaves room for scatter within the 6 allowed below.
    ASSERT_TRUE(RunUntil([&] { return std::abs(meter.GetLiveValue() - 0.5f) < 0.03f; }, 2.0f));
    Click();
    Wait(0.5f);
    // Both clicks are done, yet he keeps the ball until the flick.
    ASSERT_TRUE(Quarterback().IsBallCarrier());
    Hand().Move({0, -60});
    ASSERT_TRUE(RunToState(PlayState::BallPassed, 3.0f));

    const Vec2 target = ToPlay(MatchBall().GetTargetPoint());
    EXPECT_GT(target.y, 25.0f);
    EXPECT_NEAR(target.x, 0.0f, 6.0f);
    EXPECT_FALSE(meter.IsShown());
}

TEST_F(BehaviorPlay, APunterKnockedDownAfterTheKickAsksForNoSecondSnap)
{
    ASSERT_NO_FATAL_FAILURE(PuntForTheUser());
    // The defence stands off, so the punt comes down loose while his kick is still his behaviour.
    for (const auto position : {S, LB, DB1, DB2, N, RDE, LDE})
        Place(DogAt(position), MatchBall().GetTargetPoint() + Vec3(30.0f * YARD, 0.0f, 0.0f),
              DogAt(position).GetForward());
    Step();
    Human& punter = Quarterback();
    ASSERT_EQ(punter.GetControllingUser(), -1) << "the kick hands the punter to the computer";

    KnockDown(punter);
    Step(2);
    ASSERT_TRUE(punter.GetInterruptStack().HasChildren());
    // Once he is up he may go back to his kick, but he must not begin it again from the snap.
    const std::vector<PlayState> states = RecordStates(8.0f);
    EXPECT_THAT(states, testing::Contains(PlayState::PuntedBall));
    EXPECT_THAT(states, testing::Not(testing::Contains(PlayState::SnapMotion)));
    EXPECT_THAT(states, testing::Not(testing::Contains(PlayState::SnapBall)));
}

TEST_F(BehaviorPlay, AUserWhoTakesOverThePunterAfterTheSnapAimsOnTheMeter)
{
    // Comes to 23.375 yards to the side for an accuracy of 1.
    constexpr float HOOK_YARDS_PER_ACCURACY = 53.5f / 4.0f + 10.0f;
    constexpr float LATERAL_SCATTER_YARDS = 2.5f;
    ASSERT_NO_FATAL_FAILURE(LineUp("Big Dog Punt", "Punt Return"));
    ASSERT_TRUE(RunToState(PlayState::SnapBall, 5.0f));
    // What an earlier kick left on the meter, which this one must not fly with.
    KickMeter& meter = HUD::GetInstance()->GetKickMeter();
    meter.SetKickAccuracy(-0.9f);
    meter.SetKickPower(-0.5f);
    // The user comes in only after the computer's punter has called for the ball, so the meter has
    // to appear without a click.
    World().GetOffenseTeam()->AddController(0);
    ASSERT_EQ(Quarterback().GetControllingUser(), 0);
    Step();
    ASSERT_TRUE(meter.IsShown());
    ASSERT_EQ(meter.GetPhase(), KickMeter::PHASE_ACCURACY);

    // He stops the ball right of the middle, then flicks the mouse hard.
    float stopped = -1.0f;
    ASSERT_TRUE(RunUntil([&] { return meter.GetLiveValue() > 0.62f; }, 2.0f));
    Hand().Click();
    for (int frame = 0; frame < 10 && meter.GetPhase() == KickMeter::PHASE_ACCURACY; ++frame)
    {
        // Read before each step, so after the loop it holds the last value before the click took
        // effect.
        stopped = meter.GetLiveValue();
        Step();
    }
    ASSERT_EQ(meter.GetPhase(), KickMeter::PHASE_POWER);
    Step(4);
    Hand().Move({0, -60});
    const std::vector<PlayState> states = RecordStates(4.0f);
    EXPECT_THAT(states, testing::Contains(PlayState::BallPassed));
    // Taking over must carry on with the kick in progress and not go back to the cadence or
    // another snap.
    EXPECT_THAT(states, testing::Not(testing::Contains(PlayState::Cadence)));
    EXPECT_THAT(states, testing::Not(testing::Contains(PlayState::SnapMotion)));

    // Half way is an accuracy of 0. Stopped at 0.62 it is 0.12 / 0.28, about 0.43, which sends the
    // punt some 10 yards to the right.
    const float accuracy = (stopped - 0.5f) / 0.28f;
    EXPECT_NEAR(meter.GetKickAccuracy(), accuracy, 0.001f);
    EXPECT_GT(accuracy, 0.3f);
    const KickMeterThresholds& thresholds = TuningData::GetInstance()->m_kGeneral.m_kKickMeter;
    EXPECT_GT(meter.GetSwing().y, thresholds.m_fManlyZ);
    // The power is checked against a range and not an exact value: at least that of a swing of 0.8
    // and at most full.
    EXPECT_GE(meter.GetKickPower(), KickMeter::ComputePower(0.8f) - 0.001f) << "a hard swing";
    EXPECT_LE(meter.GetKickPower(), 1.001f);
    const Vec2 target = ToPlay(MatchBall().GetTargetPoint());
    EXPECT_NEAR(target.x, accuracy * HOOK_YARDS_PER_ACCURACY, LATERAL_SCATTER_YARDS + 1.0f);
    EXPECT_FALSE(meter.IsShown());
}

TEST_F(BehaviorPlay, AUserWhoTakesOverThePunterOnceTheBallIsAwayCannotKickItAgain)
{
    // The computer kicks, so the user's meter never left its first phase. The defence stands off, so the
    // ball is still loose when the punter is up again, and a user without auto-swap keeps him.
    ASSERT_NO_FATAL_FAILURE(LineUp("Big Dog Punt", "Punt Return"));
    ASSERT_TRUE(RunToState(PlayState::BallPassed, 10.0f));
    for (const auto position : {S, LB, DB1, DB2, N, RDE, LDE})
        Place(DogAt(position), MatchBall().GetTargetPoint() + Vec3(30.0f * YARD, 0.0f, 0.0f),
              DogAt(position).GetForward());
    Human& punter = Quarterback();
    // Refers to the shared options and not to a copy. It is put back right after the refresh,
    // before an assertion could leave the test with the option changed.
    bool& autoSwap = UI_OutputData::GetInstance().m_kOptions.m_abAutoSwap[0];
    const bool wasAutoSwap = std::exchange(autoSwap, false);
    World().GetOffenseTeam()->AddController(0);
    // With auto-swap off, the user is given the punter and stays with him.
    World().GetOffenseTeam()->RefreshControllerAssignments();
    autoSwap = wasAutoSwap;
    ASSERT_EQ(punter.GetControllingUser(), 0);

    KnockDown(punter);
    Step(2);
    ASSERT_TRUE(punter.GetInterruptStack().HasChildren());
    ASSERT_TRUE(RunUntil([&] { return !punter.GetInterruptStack().HasChildren(); }, 6.0f));
    ASSERT_LT(Play().GetState(), PlayState::ReceiverPossession) << "up again while the punt is loose";

    std::vector<PlayState> states;
    bool puntedAgain = false;
    for (int frame = 0; frame < 4 * drive::FRAMES_PER_SECOND && Play().GetState() < PlayState::Incomplete;
         ++frame)
    {
        // Repeats the kicking flick all the time, so that a chance to punt again at any moment
        // would be taken.
        if (frame % 10 == 0)
            Hand().Move({0, -60});
        Step();
        if (Play().HasStateChanged())
            states.push_back(Play().GetState());
        const SMState* pose = punter.GetAnimMachine()->GetCurrentState();
        // Once true it stays true, as the pose may last only a few frames. There may be no current
        // pose, hence the check.
        puntedAgain = puntedAgain || (pose && pose->GetName() == "Punt");
    }
    // The real punt was away before the recording began, so this state in the list would mean a
    // second one.
    EXPECT_THAT(states, testing::Not(testing::Contains(PlayState::BallPassed)));
    EXPECT_FALSE(puntedAgain);
    EXPECT_FALSE(HUD::GetInstance()->GetKickMeter().IsShown());
}

TEST_F(BehaviorPlay, AQuarterbackKnockedDownAfterHisPassDoesNotThrowTheLooseBall)
{
    // The computer does not throw on every down, so it gets up to five tries.
    for (int down = 0; down < 5 && Play().GetState() != PlayState::BallPassed; ++down)
    {
        ASSERT_NO_FATAL_FAILURE(LineUp("Fetch!", "Long Pass"));
        RunUntil([] { return Play().GetState() >= PlayState::BallPassed; }, 10.0f);
    }
    ASSERT_EQ(Play().GetState(), PlayState::BallPassed);
    EXPECT_THAT(KnockDownWithTheBallLoose(Quarterback()),
                testing::Not(testing::Contains(PlayState::BallPassed)));
}

TEST_F(BehaviorPlay, AKickerKnockedDownAfterTheKickoffDoesNotKickTheLooseBall)
{
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // A match opens with the kickoff, which enters the same state as a pass. The kicker stands in
    // the quarterback's place.
    ASSERT_TRUE(RunToState(PlayState::BallPassed, 90.0f));
    EXPECT_THAT(KnockDownWithTheBallLoose(Quarterback()),
                testing::Not(testing::Contains(PlayState::BallPassed)));
}

TEST_F(BehaviorPlay, ARusherWhoReachesTheHolderAfterTheKickHasBegunLetsItGoThrough)
{
    constexpr float HOLDER_THREAT_RANGE = 220.0f;
    ASSERT_NO_FATAL_FAILURE(LineUpTry());
    const Human& kicker = Quarterback();
    // From here on his swing has begun, and a threat to the holder must no longer call it off.
    ASSERT_TRUE(RunUntil([&] { return kicker.IsThrowStarted(); }, 10.0f));
    const Dog& holder = DogAt(RB);
    ASSERT_TRUE(holder.m_kOpponentsNear.empty() ||
                holder.m_kOpponentsNear.front().fDistance >= HOLDER_THREAT_RANGE)
        << "the rush came before the swing";

    // A quarter turn from the line between kicker and holder puts the rusher one yard beside the
    // holder, out of the kicker's way and facing the holder.
    Vec3 aside = engine::RotationY(engine::HALF_PI) * (holder.GetPosition() - kicker.GetPosition());
    aside.y = 0.0f;
    Place(DogAt(LB), holder.GetPosition() + engine::Normalize(aside) * YARD, -aside);
    // The list of opponents near the holder takes in the new place only with the next frame.
    Step();
    ASSERT_LT(holder.m_kOpponentsNear.front().fDistance, HOLDER_THREAT_RANGE);

    const std::vector<PlayState> states = RecordStates(10.0f);
    EXPECT_THAT(states, testing::Contains(PlayState::BallPassed));
    // Whether the kick is good does not matter, only that it is taken and judged.
    EXPECT_THAT(states, testing::Contains(testing::AnyOf(PlayState::FGSuccess, PlayState::FGFail)));
    EXPECT_TRUE(RunUntil([] { return Match().GetState() != MatchState::PlayInProgress; }, 20.0f));
}

TEST_F(BehaviorPlay, AMishapUsedUpInTheDriveIsRolledAgainButNeverBecomesAThrow)
{
    const struct
    {
        const char* pcName;
        float afPercents[3]; ///< fumble, shank, run
        float afLimits[3];
        PlayState eExpected;
        int DriveCounters::*piCounted;
    } CASES[] = {
        {"a fumble gives way to a shank",
         {50, 51, 0},
         {0, 9, 9},
         PlayState::PossessionToPassed,
         &DriveCounters::iShanks},
        {"a run gives way to a fumble", {60, 0, 41}, {9, 9, 0}, PlayState::Fumble, &DriveCounters::iFumbles},
        {"no other mishap has a roll", {101, 0, 0}, {0, 9, 9}, PlayState::Fumble, &DriveCounters::iFumbles},
        {"all are used up", {101, 0, 0}, {0, 0, 0}, PlayState::Fumble, &DriveCounters::iFumbles},
    };
    // A quarterback with a treat in use rolls on the treat odds, so nobody has one to toss.
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    for (UI_OutputData::TeamData& team : UI_OutputData::GetInstance().m_akTeams)
        team.m_aiTreats = {};
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(kCase.pcName);
        ASSERT_NO_FATAL_FAILURE(LineUp("Fetch!", "Long Pass"));
        // The tuning is shared and is changed in place, so each case writes all its percentages
        // and limits anew.
        auto& checks =
            const_cast<CharacterTuning&>(Quarterback().GetBallCarrierTuning()).kRECEIVER_THROW_Checks;
        checks.kNotTargetingProp = {.fPercThrowOne = 0,
                                    .fPercThrowTwo = 0,
                                    .fPercThrowThree = 0,
                                    .fPercQBRun = kCase.afPercents[2],
                                    .fPercShank = kCase.afPercents[1],
                                    .fPercFumble = kCase.afPercents[0]};
        checks.kMaxPerPossession = {
            .fMaxQBRun = kCase.afLimits[2], .fMaxShank = kCase.afLimits[1], .fMaxFumble = kCase.afLimits[0]};
        // Without this the mishaps of the case before would count towards the limits, and the
        // count of exactly one below would not hold.
        Match().GetDriveCounters() = {};

        ASSERT_TRUE(RunToState(PlayState::QBPossession, 10.0f));
        ASSERT_FALSE(World().GetOffenseTeam()->IsTreatInUse());
        // Ends with the first state after possession, so the check below sees what the roll led to
        // and not what came of it.
        EXPECT_TRUE(RunUntil([] { return Play().GetState() > PlayState::QBPossession; }, 1.5f));
        EXPECT_EQ(Play().GetState(), kCase.eExpected);
        EXPECT_EQ(Match().GetDriveCounters().*kCase.piCounted, 1);
    }
}

TEST_F(BehaviorPlay, TheComputerThrowsToAReceiverAndPuntsToTheSideCalled)
{
    // Now and then he runs or fumbles instead.
    int throws = 0;
    for (int down = 0; down < 5; ++down)
    {
        ASSERT_NO_FATAL_FAILURE(LineUp("Fetch!", "Long Pass"));
        ASSERT_TRUE(RunUntil([] { return Play().GetState() >= PlayState::BallPassed; }, 10.0f));
        // Adds one only if the ball was thrown and had a receiver; a run or a fumble adds nothing.
        throws += Play().GetState() == PlayState::BallPassed && Quarterback().GetTargetReceiver();
    }
    EXPECT_GE(throws, 3);

    float aim[2] = {};
    for (const int right : {0, 1})
    {
        ASSERT_NO_FATAL_FAILURE(LineUp(right ? "Punt Right" : "Punt Left", "Punt Return", 80.0f));
        // LineUp alone does not note the line, and ToPlay needs it for this down.
        m_line = Match().GetLineOfScrimmagePoint();
        ASSERT_TRUE(RunToState(PlayState::BallPassed, 10.0f));
        EXPECT_GT(ToPlay(MatchBall().GetTargetPoint()).y, 15.0f);
        aim[right] = ToPlay(MatchBall().GetTargetPoint()).x;
    }
    // Only the order of the two sides is checked, so the exact aim may change.
    EXPECT_LT(aim[0], aim[1]);
}

TEST_F(BehaviorPlay, TheReturnerGetsUnderAKickoffAndRunsItBack)
{
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    ASSERT_TRUE(RunToState(PlayState::DefenderPossession, 90.0f));
    Dog& returner = DogAt(S);
    ASSERT_TRUE(returner.IsBallCarrier());
    const float caughtAt = returner.m_kFieldPosition.fLongitudinal;

    Wait(2.0f);
    // Longitude grows to the north, so a returner who runs south gains ground as it falls, and the
    // sign is turned for him.
    const float northward = returner.m_kFieldPosition.fLongitudinal - caughtAt;
    EXPECT_GT(returner.GetPlayDirection() == DIRECTION_NORTH ? northward : -northward, 4.0f);
}

TEST_F(BehaviorPlay, ADogLetGoWhileHisSoundPlaysStopsItWhereItPlays)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    Dog& dog = DogAt(WR1);
    SoundManager& sound = SoundManager::GetInstance();
    // The ambience may be playing already, so the test compares with this count and not with zero.
    const int before = sound.GetEngine()->CountVoices("Play_Ambience");
    const std::string hum = "<Behavior Type='PlaySound' Name='Hum'><PlaySound Name='Ambience'/></Behavior>";
    // The list from Build is gone after this line, so the node lives on only through the dog.
    dog.PushBehavior(Build(dog, hum).front());
    sound.Update(0.0f);
    ASSERT_EQ(sound.GetEngine()->CountVoices("Play_Ambience"), before + 1);

    dog.Terminate();
    // Sleeps in real time without stepping the match, so the dog's own frames cannot be what stops
    // the sound.
    engine::SleepUntil(engine::GetRealTime() + 1.0);
    sound.Update(0.0f);
    EXPECT_EQ(sound.GetEngine()->CountVoices("Play_Ambience"), before);
}

} // namespace
