// Single nodes on a real dog, in a match that stands still.
#include "behaviors/BehaviorData.h"
#include "behaviors/BehaviorMath.h"
#include "behaviors/BehaviorMessages.h"
#include "behaviors/Definitions.h"
#include "characters/CharacterTuning.h"
#include "characters/Soloist.h"
#include "characters/npc/NPCConfiguration.h"
#include "characters/npc/NPCManager.h"
#include "characters/npc/NonPlayableCharacter.h"
#include "input/InputManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"

#include <gmock/gmock.h>

namespace
{

constexpr float YARD = UNITS_PER_YARD;

std::string PointAt(const Vec3& point)
{
    return "<Point>" + std::to_string(point.x) + ", 0, " + std::to_string(point.z) + "</Point>";
}

std::string GoTo(const std::string& point = "")
{
    return "<GoToPoint ActiveAnimName='DogRunning' CompleteDist='1'>" + point + "</GoToPoint>";
}

class BehaviorSteering : public Soloist
{
protected:
    /// Makes the definition the dog's whole mind.
    static Ref<Behavior> Give(Character& dog, const std::string& type, const std::string& elements)
    {
        const Ref<Behavior> node =
            Build(dog, "<Behavior Type='" + type + "'>" + elements + "</Behavior>").front();
        dog.StopMainBehaviors();
        dog.PushBehavior(node);
        return node;
    }

    /// Steps the dog, and another if given, until the node is done. Returns the seconds that took.
    float Finish(const Ref<Behavior>& node, Character* other = nullptr)
    {
        constexpr float LIMIT = 15.0f;
        float seconds = 0.0f;
        for (; seconds < LIMIT && m_dog->GetMainBehavior() == node.Get(); seconds += STEP)
        {
            if (other)
                StepAlone(*other);
            StepAlone(*m_dog);
            m_trail.push_back(m_dog->GetPosition());
        }
        EXPECT_LT(seconds, LIMIT) << "the node never finished";
        return seconds;
    }

    float GetClosestApproach(const Vec3& point) const
    {
        float closest = std::numeric_limits<float>::max();
        for (const Vec3& place : m_trail)
            closest = std::min(closest, Util_DistanceXZ(place, point));
        return closest;
    }

    /// A place well away from everybody else.
    Vec3 GetOpenGround() const
    {
        return m_start + engine::UNIT_Z * (m_start.z > 0.0f ? -25.0f : 25.0f) * YARD;
    }

    std::vector<Vec3> m_trail;
};

TEST_F(BehaviorSteering, EveryTypeIsBuiltClonedAndRun)
{
    constexpr int FRAMES = 10;
    for (const std::string& definition : GetSampleDefinitions())
    {
        SCOPED_TRACE(definition);
        const bool forQuarterback = definition.find("HumanControl") != std::string::npos;
        Character& owner = forQuarterback ? static_cast<Character&>(Quarterback()) : *m_dog;

        // The clone must not lean on its source, which is gone before the clone runs.
        const Ref<Behavior> clone = Build(owner, definition).front()->Clone();
        const Ref<Behavior> original = Build(owner, definition).front();
        const Behavior& cloned = *clone;
        const Behavior& source = *original;
        EXPECT_STREQ(typeid(cloned).name(), typeid(source).name());
        for (const Ref<Behavior>& node : {original, clone})
        {
            node->SetTarget(&DogAt(PlayerPosition::LB), true);
            owner.StopMainBehaviors();
            owner.PushBehavior(node);
            for (int frame = 0; frame < FRAMES; ++frame)
                StepAlone(owner);
            owner.StopMainBehaviors();
        }
        EXPECT_TRUE(std::isfinite(engine::Length(owner.GetPosition())));
        // The user's nodes say that nobody is at the controls; nothing else has anything to report.
        EXPECT_THAT(m_reports.Lines(), testing::Each(testing::HasSubstr("on AI Controlled Character")));
        m_reports.Clear();
    }
}

TEST_F(BehaviorSteering, ADogArrivesWhereverThePointLies)
{
    for (const Vec3& offset : {Vec3(0, 0, 8), Vec3(8, 0, 0), Vec3(-3, 0, -8), Vec3(1.5f, 0, 0)})
    {
        Place(*m_dog, GetOpenGround(), engine::UNIT_Z);
        const Vec3 goal = GetOpenGround() + offset * YARD;
        EXPECT_LT(Finish(Give(*m_dog, "GoToPoint", GoTo(PointAt(goal)))), 4.0f);
        EXPECT_LT(Util_DistanceXZ(m_dog->GetPosition(), goal), 1.3f * YARD);
    }
}

TEST_F(BehaviorSteering, AShapedTurnThatSpeedsUpStillArrivesAndGivesItsRateBack)
{
    // A point a right angle aside at 4 yards, seen at 2 yards a second: to face it within the whole way
    // takes a quarter turn a second, within half the way a half turn.
    const float ownRate = m_dog->m_kTurn.fRate;
    const auto start = [&](float share, float minimum = 0.0f)
    {
        Place(*m_dog, GetOpenGround(), engine::UNIT_Z);
        const auto data = MakeRef<GoToPointData>();
        data->kPoint = m_dog->GetPosition() + Vec3(4, 0, 0) * YARD;
        data->m_fCompletionDistance = YARD;
        data->m_bShapeTurn = true;
        data->m_fMinTurnRate = minimum;
        data->m_fTurnTimeFactor = share;
        const Ref<Behavior> node =
            Build(*m_dog, "<Behavior Type='GoToPoint'>" + GoTo() + "</Behavior>").front();
        node->SetData(data);
        m_dog->StopMainBehaviors();
        m_dog->SetSpeed(2.0f * YARD);
        m_dog->PushBehavior(node);
        StepAlone(*m_dog);
        return node;
    };
    start(0.5f);
    EXPECT_NEAR(m_dog->m_kTurn.fRate, std::numbers::pi_v<float>, 0.01f);
    m_dog->StopMainBehaviors();
    EXPECT_EQ(m_dog->m_kTurn.fRate, ownRate);
    // Given no time for the turn, the dog turns at the least rate rather than without end.
    start(0.0f, 1.5f);
    EXPECT_TRUE(std::isfinite(m_dog->m_kTurn.fRate));
    EXPECT_GE(m_dog->m_kTurn.fRate, 1.5f);
    m_dog->StopMainBehaviors();

    // Then the dog speeds up, and at the rate it started with it would circle the point.
    EXPECT_LT(Finish(start(1.0f)), 3.0f);
    EXPECT_GT(m_dog->m_fCurrentSpeed, 4.0f * YARD);
    EXPECT_EQ(m_dog->m_kTurn.fRate, ownRate);
}

TEST_F(BehaviorSteering, AGoingNodeWithoutItsStateForcesNoneAndTheWildcardLeavesTheAnimation)
{
    const auto runWith = [&](const std::string& name)
    {
        const Ref<Behavior> node =
            Give(*m_dog, "GoToPoint", "<GoToPoint " + name + ">" + PointAt(GetOpenGround()) + "</GoToPoint>");
        const int reportsBefore = m_reports.Count("Can't set next state to NULL");
        for (int frame = 0; frame < 3; ++frame)
            StepAlone(*m_dog);
        return m_reports.Count("Can't set next state to NULL") - reportsBefore;
    };
    Place(*m_dog, m_start, engine::UNIT_Z);
    EXPECT_EQ(runWith(""), 3);
    EXPECT_EQ(m_reports.Count("GoToPoint must have an active anim defined"), 1);
    EXPECT_EQ(runWith("ActiveAnimName='NoSuchState'"), 3);

    SetRunning(0.0f);
    const std::string_view before = m_dog->GetAnimMachine()->GetCurrentStateName();
    EXPECT_EQ(runWith("ActiveAnimName='***'"), 0);
    EXPECT_EQ(m_dog->GetAnimMachine()->GetCurrentStateName(), before);
    m_reports.Clear();
}

TEST_F(BehaviorSteering, AFollowerCloseToHisManStopsAndForcesHisStoppingStateOrNone)
{
    Character& man = DogAt(PlayerPosition::WR2);
    const auto runWith = [&](const std::string& name)
    {
        const Ref<Behavior> node =
            Build(*m_dog, "<Behavior Type='FollowTarget'><GoToPoint ActiveAnimName='***' CompleteDist='1'/>"
                          "<GoToTarget/><FollowTarget " +
                              name + " DeactiveDist='100'/></Behavior>")
                .front();
        node->SetTarget(&man, true);
        m_dog->StopMainBehaviors();
        m_dog->PushBehavior(node);
        const int reportsBefore = m_reports.Count("Can't set next state to NULL");
        m_dog->SetSpeed(YARD);
        for (int frame = 0; frame < 3; ++frame)
        {
            StepAlone(*m_dog);
            EXPECT_EQ(m_dog->m_fDesiredSpeed, 0.0f) << name;
        }
        return m_reports.Count("Can't set next state to NULL") - reportsBefore;
    };
    SetRunning(0.0f);
    EXPECT_EQ(runWith("DeactiveAnimName='DogIdle'"), 0);
    EXPECT_EQ(m_dog->GetAnimMachine()->GetCurrentStateName(), "DogIdle");
    EXPECT_EQ(runWith("DeactiveAnimName='NoSuchState'"), 3);

    // The wildcard names no state to force: the dog stops in whatever its machine plays.
    EXPECT_EQ(runWith("DeactiveAnimName='***'"), 0);
    m_reports.Clear();
}

TEST_F(BehaviorSteering, AReturnerWhoseKindHasNoRunToTheBallStaysWhereHeIs)
{
    const auto movedBy = [&]
    {
        const Vec3 start = World().GetFootball()->GetTargetPoint() + engine::UNIT_Z * 20.0f * YARD;
        Place(*m_dog, start, engine::UNIT_Z);
        m_dog->SetSpeed(0.0f);
        Give(*m_dog, "AIControlShuffleToBallReception", "");
        RunFor(1.0f);
        return Util_DistanceXZ(m_dog->GetPosition(), start);
    };
    Behavior* const run = m_dog->GetNamedBehavior("KickReceptionGoToPoint");
    ASSERT_TRUE(run);
    EXPECT_GT(movedBy(), YARD);

    // A run of another type is no run either.
    const Ref<Behavior> wait = Build(*m_dog, "<Behavior Type='Wait'><Wait Time='9'/></Behavior>").front();
    m_dog->AddNamedBehavior("KickReceptionGoToPoint", wait.Get());
    EXPECT_LT(movedBy(), 0.1f * YARD);
    m_dog->StopMainBehaviors();
    m_dog->AddNamedBehavior("KickReceptionGoToPoint", run);
}

TEST_F(BehaviorSteering, APointListIsRunInOrder)
{
    const Vec3 start = GetOpenGround();
    const Vec3 corners[] = {start + Vec3(0, 0, 6) * YARD, start + Vec3(6, 0, 6) * YARD,
                            start + Vec3(6, 0, 0) * YARD};
    std::string list;
    for (const Vec3& corner : corners)
        list += PointAt(corner);

    Place(*m_dog, start, engine::UNIT_Z);
    Finish(Give(*m_dog, "GoToPointList", GoTo() + "<GoToPointList>" + list + "</GoToPointList>"));
    for (const Vec3& corner : corners)
        EXPECT_LE(GetClosestApproach(corner), YARD);
    EXPECT_LT(Util_DistanceXZ(m_dog->GetPosition(), corners[2]), 1.3f * YARD);
}

TEST_F(BehaviorSteering, PursuersCatchACrossingRunner)
{
    Dog& runner = DogAt(PlayerPosition::WR2);
    const auto timeToReach = [&](const std::string& type, const std::string& elements)
    {
        const Vec3 start = GetOpenGround();
        for (Dog* dog : {m_dog, &runner})
            dog->ResetToStart(false);
        Place(*m_dog, start + Vec3(12, 0, 0) * YARD, -engine::UNIT_X);
        Place(runner, start + Vec3(0, 0, -4) * YARD, engine::UNIT_Z);
        Give(runner, "GoToPoint",
             GoTo("<Point SpeedMult='0.8'>" + std::to_string(start.x) + ", 0, 9000</Point>"));
        Give(*m_dog, type, elements);
        SetRunning(5.5f * YARD);

        float seconds = 0.0f;
        for (; seconds < 10.0f && Util_DistanceXZ(m_dog->GetPosition(), runner.GetPosition()) > 1.5f * YARD;
             seconds += STEP)
        {
            StepAlone(runner);
            StepAlone(*m_dog);
        }
        return seconds;
    };

    const std::string aim = "<GoToPoint CompleteDist='1'/><AimToTarget Position='WR2'/>";
    const std::string go = GoTo() + "<GoToTarget Position='WR2'/>";
    const std::pair<const char*, std::string> pursuers[] = {
        {"AimToTarget", aim},
        {"AimInterceptTarget", aim + "<AimInterceptTarget CompleteTime='0.1'/>"},
        {"GoToTarget", go},
        {"InterceptTarget", go + "<InterceptTarget CompleteTime='0.1'/>"},
    };
    for (const auto& [type, elements] : pursuers)
        EXPECT_LT(timeToReach(type, elements), 5.0f) << type;

    // An interceptor is done as soon as the meeting is near enough in time.
    Place(*m_dog, runner.GetPosition() + Vec3(0, 0, 20) * YARD, -engine::UNIT_Z);
    const Ref<Behavior> node = Give(*m_dog, "InterceptTarget", go + "<InterceptTarget CompleteTime='1'/>");
    Finish(node, &runner);
    EXPECT_NEAR(Util_DistanceXZ(m_dog->GetPosition(), runner.GetPosition()) / YARD, 9.5f, 2.0f);
}

TEST_F(BehaviorSteering, InterceptorsLungeAtTheCarrierInReachAndOnlyTheAimingOneHoldsItsCourse)
{
    Dog& defender = DogAt(PlayerPosition::DB1);
    World().SetBallCarrier(m_dog);
    // A walking carrier is lunged at without a roll for patience.
    m_dog->SetSpeed(m_dog->m_fBaseSpeed * m_dog->m_kRatings.fWalkRatio);
    const std::string aim = "<GoToPoint CompleteDist='1'/><AimToTarget Position='WR1'/>"
                            "<AimInterceptTarget CompleteTime='0.1'/>";
    const std::string go = GoTo() + "<GoToTarget Position='WR1'/><InterceptTarget CompleteTime='0.1'/>";
    const std::tuple<const char*, std::string, bool> cases[] = {{"AimInterceptTarget", aim, true},
                                                                {"InterceptTarget", go, false}};
    for (const auto& [type, elements, holdsCourse] : cases)
    {
        SCOPED_TRACE(type);
        defender.ResetToStart(false);
        Place(defender, m_start - engine::UNIT_Z * 150.0f, engine::UNIT_Z);
        Give(defender, type, elements);
        const BehaviorTriggerMsgData* lunge = nullptr;
        for (int frame = 0; frame < 5 && !lunge; ++frame)
        {
            StepAlone(defender);
            const Message* message = defender.FindMessage("TriggerLunge");
            lunge = message ? message->GetData<BehaviorTriggerMsgData>() : nullptr;
        }
        ASSERT_TRUE(lunge);
        EXPECT_TRUE(lunge->m_bInterrupt);
        EXPECT_EQ(lunge->m_bTurnLock, holdsCourse);
        EXPECT_EQ(lunge->m_fTurnLockStart, holdsCourse ? 0.5f : 0.0f);
        EXPECT_EQ(lunge->m_fTurnLockLength, BehaviorTriggerMsgData::NO_END);
        EXPECT_EQ(lunge->m_uiActivateFlags, holdsCourse ? OVERRIDE_NO_SPEED_MODEL : 0u);
    }
}

// Neither a man to go to nor a route point to turn at: the nodes hold still instead of reaching for one.
TEST_F(BehaviorSteering, NodesWithNobodyToGoToOrNoRoutePointStandTheirGround)
{
    Place(*m_dog, GetOpenGround(), engine::UNIT_Z);
    Give(*m_dog, "GoToTarget", GoTo(PointAt(GetOpenGround())) + "<GoToTarget/>");
    for (int frame = 0; frame < 3; ++frame)
        StepAlone(*m_dog);
    EXPECT_EQ(m_reports.Count("GoToTarget needs a position in its info"), 1);

    m_dog->m_kRoute = {};
    m_dog->m_kAvoid.bContact = true;
    const Ref<Behavior> leg = Build(*m_dog, "<Behavior Type='AimToPoint'>" + GoTo() + "</Behavior>").front();
    leg->SetData(DefineData("<Data Type='AimToRelativePoint'><AimToRelativePointData/></Data>"));
    m_dog->StopMainBehaviors();
    m_dog->PushBehavior(leg);
    StepAlone(*m_dog);
    EXPECT_TRUE(m_dog->m_kAvoid.bContact);
    EXPECT_TRUE(std::isfinite(engine::Length(m_dog->GetPosition())));
    m_reports.Clear();

    m_dog->m_pkTarget = nullptr;
    const Vec3 stand = m_dog->GetPosition();
    Give(*m_dog, "FollowTarget",
         GoTo() + "<GoToTarget/><FollowTarget DeactiveAnimName='DogIdle' DeactiveDist='3'/>");
    for (int frame = 0; frame < 3; ++frame)
        StepAlone(*m_dog);
    EXPECT_LT(Util_DistanceXZ(m_dog->GetPosition(), stand), YARD);
    m_reports.Clear();

    Give(*m_dog, "TurnToTarget", "<TurnToPoint TurnRate='4'/>");
    StepAlone(*m_dog);
    // Raised by the turn itself, under the name of the step that found no target.
    EXPECT_THAT(m_reports.Lines(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(
        m_reports.Lines(),
        testing::Each(testing::AnyOf(testing::HasSubstr("TurnToTarget::PostChildUpdate (TurnToPoint.cpp"),
                                     testing::HasSubstr("TurnToTarget::GetMyStatusOnly (TurnToPoint.cpp"))));
    m_reports.Clear();
}

TEST_F(BehaviorSteering, AManDefenderHandedDataOfAnotherKindKeepsHisMan)
{
    const std::string follow =
        GoTo() + "<GoToTarget/><FollowTarget DeactiveAnimName='DogIdle' DeactiveDist='3'/>";
    const Ref<Behavior> node =
        Build(*m_dog, "<Behavior Type='ManCoverage'><ManCoverage>"
                      "<Behavior Type='ChangePose'><ChangePose AnimState='DogIdle'/></Behavior>"
                      "<Behavior Type='Wait'><Wait Time='0.25'/></Behavior>"
                      "<Behavior Type='FollowTarget'>" +
                          follow + "</Behavior></ManCoverage></Behavior>")
            .front();
    node->SetData(DefineData("<Data Type='ManCoverage'><ManCoverageData Position='WR2'/></Data>"));
    Character* const man = WorldManager::GetInstance()->GetCharacterByPosition(PlayerPosition::WR2);
    ASSERT_TRUE(man);
    EXPECT_EQ(m_dog->m_pkTarget, man);

    node->SetData(DefineData("<Data Type='AimToPoint'/>"));
    EXPECT_EQ(m_dog->m_pkTarget, man);
    EXPECT_THAT(m_reports.Lines(),
                testing::Contains(testing::HasSubstr("BehaviorManCoverage::SetData (ManCoverage.cpp")));
    m_reports.Clear();

    // A copy of the node covers the man its own data names, and finds its steps without a word.
    m_dog->m_pkTarget = nullptr;
    const Ref<Behavior> copy = node->Clone();
    copy->SetData(DefineData("<Data Type='ManCoverage'><ManCoverageData Position='WR1'/></Data>"));
    EXPECT_EQ(m_dog->m_pkTarget, WorldManager::GetInstance()->GetCharacterByPosition(PlayerPosition::WR1));
    EXPECT_THAT(m_reports.Lines(), testing::IsEmpty());
}

TEST_F(BehaviorSteering, ACoverageSwitchWhoseComputerEntryNamesNothingStillStarts)
{
    const Ref<Behavior> node =
        Build(*m_dog,
              "<Behavior Type='ManCoverageUserSwitch'><Switch><SwitchEntry BehaviorName='StandingIdle'/>"
              "<SwitchEntry BehaviorName='Nobody'/></Switch></Behavior>")
            .front();
    node->SetData(DefineData("<Data Type='ManCoverage'><ManCoverageData Position='WR2'/></Data>"));
    m_dog->StopMainBehaviors();
    m_dog->PushBehavior(node);
    StepAlone(*m_dog);
    EXPECT_THAT(m_reports.Lines(), testing::Contains(testing::HasSubstr("Nobody")));
    m_reports.Clear();
}

// Without the behaviours it would hand on, a zone dog still takes its man or stays put on a kick, and says
// nothing: those names are the game's own, not the data's.
TEST_F(BehaviorSteering, AZoneDogWithoutItsNamedBehavioursGoesOnQuietly)
{
    Dog& defender = DogAt(PlayerPosition::LB);
    for (const char* name : {"ReadyRight135", "ReadyLeft135", "FollowTheTarget", "PursueAndTackle"})
        defender.AddNamedBehavior(name, nullptr);
    const std::string zone = "<DropBackCoverage ActiveAnimName='DogRunning' DeactiveAnimName='DogIdle' "
                             "CushionDistance='5'/>";

    Character* lineman = defender.GetTeam()->GetPlayerByPosition(PlayerPosition::LT);
    ASSERT_TRUE(lineman);
    lineman->m_iLineState = LINE_DUEL_OVER;
    Match().SetKickPlay(true);
    ASSERT_TRUE(Match().IsSpecialScrimmagePlay());
    Give(defender, "DropBackCoverage", zone);
    for (int frame = 0; frame < 10; ++frame)
        StepAlone(defender);
    EXPECT_THAT(m_reports.Lines(), testing::IsEmpty());

    // Off a kick, a receiver beside it is taken all the same, by the one of its two zones that he is in.
    Match().SetKickPlay(false);
    Dog& receiver = DogAt(PlayerPosition::WR1);
    Place(receiver, defender.GetPosition() + defender.GetSide() * 2.0f * YARD, -defender.GetForward());
    receiver.m_pkTargetedBy2 = nullptr;
    StepAlone(receiver);
    for (const char* side : {"0", "1"})
    {
        const Ref<Behavior> node =
            Build(defender, "<Behavior Type='DropBackCoverage'>" + zone + "</Behavior>").front();
        node->SetData(DefineData("<Data Type='DropBackCoverage'><DropBackCoverageData Side='" +
                                 std::string(side) + "' CushionDistance='5'/></Data>"));
        defender.StopMainBehaviors();
        defender.PushBehavior(node);
        for (int frame = 0; frame < 3 && !receiver.m_pkTargetedBy2; ++frame)
            StepAlone(defender);
    }
    EXPECT_EQ(receiver.m_pkTargetedBy2, &defender);
    EXPECT_EQ(defender.m_pkTarget, &receiver);
    EXPECT_THAT(m_reports.Lines(), testing::IsEmpty());
}

// A timed turn may end unfinished; a later one without a time still ends only facing its point.
TEST_F(BehaviorSteering, ATurnWithoutATimeEndsFacingItsPointAlsoAfterATimedOne)
{
    const Ref<Behavior> node =
        Build(*m_dog, "<Behavior Type='TurnToPoint'><TurnToPoint TurnRate='4'/></Behavior>").front();
    m_dog->m_fDesiredSpeed = m_dog->m_fBaseSpeed;
    SetRunning(m_dog->m_fBaseSpeed);
    Vec3 point;
    for (const auto& [side, turnTime] : {std::pair(engine::UNIT_X, 0.1f), {-engine::UNIT_X, 0.0f}})
    {
        const auto data = MakeRef<TurnToPointData>();
        point = data->m_kPoint = m_dog->GetPosition() + side * 30.0f * YARD;
        data->m_fTurnTime = turnTime;
        node->SetData(data);
        m_dog->StopMainBehaviors();
        m_dog->PushBehavior(node);
        Finish(node);
    }
    EXPECT_GT(engine::Dot(m_dog->GetForward(), Util_DirectionXZ(m_dog->GetPosition(), point)), 0.99f);
}

// A negative opening whose way is one of the three steps ahead; one whose way is none barks.
TEST_F(BehaviorSteering, ALinemansOpeningStepsOrBarksAtHisMan)
{
    Dog& center = DogAt(PlayerPosition::C);
    Dog& nose = DogAt(PlayerPosition::N);
    constexpr int NOSE_STEPS_BACK = LINE_FIRST_MOVE + 3;
    for (const auto& [mode, answer] :
         {std::pair(-2, int(LINE_ANGRY)), {-3, NOSE_STEPS_BACK}, {-6, NOSE_STEPS_BACK}})
    {
        SCOPED_TRACE(mode);
        center.m_iLineState = mode;
        nose.m_iLineState = LINE_WAITING;
        const Ref<Behavior> node = Give(center, "Line", "");
        EXPECT_EQ(center.m_spLineBehavior.Get(), node.Get());
        for (float seconds = 0.0f; seconds < 2.0f && nose.m_iLineState == LINE_WAITING; seconds += STEP)
            StepAlone(center);
        EXPECT_EQ(nose.m_iLineState, answer);
    }
}

// A defender mirrors the move his line state names, the lunge into the line last; a state past the last move
// names none, and he snarls.
TEST_F(BehaviorSteering, ADefensiveLinemanMirrorsTheMoveHisStateNamesOrSnarls)
{
    Dog& nose = DogAt(PlayerPosition::N);
    const std::tuple<int, const char*, const char*> cases[] = {
        {LINE_ANGRY, "DogAngryLoop", nullptr},           {LINE_FIRST_MOVE + 3, "LineInto", "LineMoveBack"},
        {LINE_FIRST_MOVE + 6, "LineInto", "LineInto"},   {LINE_FIRST_MOVE + 7, "DogAngryLoop", nullptr},
        {LINE_FIRST_MOVE + 40, "DogAngryLoop", nullptr},
    };
    for (const auto& [state, forced, requested] : cases)
    {
        SCOPED_TRACE(state);
        nose.m_iLineState = state;
        Give(nose, "Line", "");
        StepAlone(nose);
        const SMMachine& machine = *nose.GetAnimMachine();
        const SMState* shown = machine.GetNextState() ? machine.GetNextState() : machine.GetCurrentState();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetName(), forced);
        if (requested)
        {
            ASSERT_TRUE(machine.GetDesiredState());
            EXPECT_EQ(machine.GetDesiredState()->GetName(), requested);
        }
        EXPECT_EQ(nose.m_iLineState, LINE_WAITING);
    }
}

// The dog keeps his line node from snap to snap: a duel that ended last play leaves the next one whole.
TEST_F(BehaviorSteering, ADefensiveLinemanDuelsAfreshAtTheNextSnap)
{
    Dog& nose = DogAt(PlayerPosition::N);
    const SMMachine& machine = *nose.GetAnimMachine();
    const auto mirrorStepBack = [&]
    {
        nose.m_iLineState = LINE_FIRST_MOVE + 3;
        StepAlone(nose);
        const SMState* shown = machine.GetNextState() ? machine.GetNextState() : machine.GetCurrentState();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetName(), "LineInto") << "the first move of a duel lunges into the line";
        ASSERT_TRUE(machine.GetDesiredState());
        EXPECT_EQ(machine.GetDesiredState()->GetName(), "LineMoveBack");
        EXPECT_EQ(nose.m_iLineState, LINE_WAITING);
    };
    const Ref<Behavior> node = Give(nose, "Line", "");
    ASSERT_NO_FATAL_FAILURE(mirrorStepBack());
    nose.m_iLineState = LINE_DUEL_OVER;
    StepAlone(nose);

    nose.m_iLineState = 0;
    nose.StopMainBehaviors();
    nose.PushBehavior(node);
    StepAlone(nose);
    EXPECT_EQ(nose.m_iLineState, LINE_WAITING);
    mirrorStepBack();
}

// With the modifier held, a carrier who had a man locked on keeps running at him although the way downfield
// lies open; one who had nobody is taken downfield.
TEST_F(BehaviorSteering, ACarrierKeepsTheManHeWasLockedOnToOverTheWayDownfield)
{
    World().SetBallCarrier(m_dog);
    Play().RequestState(PlayState::ReceiverPossession);
    Step();
    const Vec3 downfield = Quarterback().GetForward();
    const Vec3 start = GetOpenGround();
    Dog& tackler = DogAt(PlayerPosition::LB);
    m_dog->SetControllingUser(0, false);
    InputTriggers::State& modifier = InputManager::GetInstance().GetTriggers(0)[SPECIAL_MODIFIER];
    const float lockOnWait = m_dog->GetActiveCharacterTuning().kLockOnTargeting.kCooldowns.fLockOnWait;
    for (Character* earlier : {static_cast<Character*>(&tackler), static_cast<Character*>(nullptr)})
    {
        SCOPED_TRACE(earlier ? "locked on" : "nobody");
        Place(*m_dog, start, downfield);
        Place(tackler,
              start + downfield * 10.0f * YARD + engine::Cross(downfield, engine::UNIT_Y) * 6.0f * YARD,
              -downfield);
        modifier.m_bRaised = false;
        StepAlone(*m_dog); // he learns where on the field he now stands
        modifier.m_bRaised = true;
        m_dog->m_pkLockOnTarget = earlier;
        m_dog->m_kControl.bRetarget = true; // his time to look again is up
        Give(*m_dog, "UserControlRun", "");
        RunFor(lockOnWait + 0.2f);
        EXPECT_EQ(m_dog->m_pkLockOnTarget, earlier);
        EXPECT_EQ(m_dog->m_kControl.bAutopilot, earlier == nullptr);
        if (earlier)
        {
            EXPECT_GT(engine::Dot(m_dog->m_kTurn.kSteeringDirection,
                                  Util_DirectionXZ(m_dog->GetPosition(), tackler.GetPosition())),
                      0.9f)
                << "runs at his man";
        }
    }
    modifier.m_bRaised = false;
    m_dog->SetControllingUser(NO_USER, false);
}

// Out of line play, a lineman's duel is over before it starts, and he is free.
TEST_F(BehaviorSteering, ALinemanOutOfLinePlayEndsHisDuelAtOnce)
{
    Dog& center = DogAt(PlayerPosition::C);
    center.m_iLineState = LINE_NOT_IN_PLAY;
    const Ref<Behavior> node = Give(center, "Line", "");
    for (float seconds = 0.0f; seconds < 1.0f && center.m_iLineState != LINE_FREE; seconds += STEP)
        StepAlone(center);
    EXPECT_EQ(center.m_iLineState, LINE_FREE);
    EXPECT_EQ(node->GetStatus(), BehaviorStatus::Complete);
}

constexpr char COAST_FIELD[] = "Coast";

/// The same, on a field with a critter about.
class CritterSteering : public OnField<BehaviorSteering, COAST_FIELD>
{
};

// A runner who has taken to following a critter goes on after it once the ball has left him.
TEST_F(CritterSteering, ARunnerFollowsHisCritterAlsoWithoutTheBall)
{
    NonPlayableCharacter& crab = *World().GetNPCManager()->GetCharacters().at(0);
    // This one is a crab that runners notice.
    const_cast<NPCConfiguration&>(crab.GetNPCConfig()).m_bDetectedByAI = true;
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    World().SetBallCarrier(m_dog);
    Play().RequestState(PlayState::ReceiverPossession);
    Step();
    // Every critter within ten yards is one to follow.
    auto& checks = const_cast<CharacterTuning&>(m_dog->GetActiveCharacterTuning()).kDSDD_Checks;
    checks.kVsCritters.fThreatRadius = 10.0f * YARD;
    checks.kVsCrittersAsBC.fPercAvoid = 0.0f;
    checks.kVsCrittersAsBC.fPercPursue = 100.0f;
    const Vec3 start = GetOpenGround();
    Place(*m_dog, start, engine::UNIT_Z);
    Place(crab, start + engine::UNIT_X * 5.0f * YARD, engine::UNIT_Z);
    Give(*m_dog, "AIControlRun", "");
    for (int frame = 0; frame < 2; ++frame)
        StepAlone(*m_dog);
    const auto towardCrab = [&]
    {
        return engine::Dot(Util_DirectionXZ(m_dog->GetPosition(), m_dog->m_kAvoid.kSteeringPoint),
                           Util_DirectionXZ(m_dog->GetPosition(), crab.GetPosition()));
    };
    EXPECT_GT(towardCrab(), 0.99f);

    // Upfield of him, where his own way would never take him.
    World().SetBallCarrier(nullptr);
    Place(crab, m_dog->GetPosition() - m_dog->m_kSearch.kFacing * 5.0f * YARD, engine::UNIT_Z);
    StepAlone(*m_dog);
    EXPECT_FALSE(m_dog->IsBallCarrier());
    EXPECT_GT(towardCrab(), 0.99f);
}

} // namespace
