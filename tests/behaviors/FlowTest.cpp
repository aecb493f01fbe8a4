// The nodes that order other nodes, on a character that stands on no field.
#include "behaviors/BehaviorMessages.h"
#include "behaviors/Definitions.h"
#include "behaviors/DynamicBehavior.h"
#include "behaviors/flow/ResumePause.h"
#include "behaviors/movement/TraversalNodes.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/base/Random.h"
#include "support/ReportCapture.h"

#include <gmock/gmock.h>

namespace
{

using enum BehaviorStatus;
using testing::ElementsAre;
using testing::HasSubstr;
// Each Drive passes this to Update as the length of a frame. The wait test uses a time of exactly
// one step, so a change here moves the frame on which that wait ends.
constexpr float STEP = 0.1f;

class Puppet : public Character
{
public:
    const char* GetTypeName() const override { return "Puppet"; }
};

/// A leaf whose status the test sets, and which logs what is done to it.
class Probe : public Behavior
{
public:
    // Registers under its name, so that a definition holding only Name='a' finds this probe. It
    // initialises itself because some tests add probes to nodes by hand, without Build.
    Probe(Character* owner, const std::string& name, std::vector<std::string>& log)
        : Behavior(owner), m_log(log)
    {
        SetName(name);
        owner->AddNamedBehavior(name, this);
        Initialize();
    }

    // The copy takes the present status and writes to the same log, but later changes to the
    // original's status do not reach it.
    Ref<Behavior> Clone() const override { return MakeRef<Probe>(*this); }
    void OnComplete() override { Log("complete"); }
    void OnFail() override { Log("fail"); }

    // Starting or stopping the probe does not reset this, so a test may set the outcome before or
    // after the start.
    BehaviorStatus status = Running;

private:
    void OnCoreStart() override { Log("start"); }
    void OnStop() override { Log("stop"); }
    void OnSuspend() override { Log("suspend"); }
    BehaviorStatus GetMyStatusOnly() override { return status; }
    void Log(const char* event) { m_log.push_back(GetName() + " " + event); }

    // Owned by the fixture, and has to outlive the probe and its clones.
    std::vector<std::string>& m_log;
};

// Holds a character, two probes named "a" and "b" and the log they share. A test starts a tree,
// sets the probes' statuses and drives frames by hand, then compares the answers and the log.
class BehaviorFlow : public testing::Test
{
protected:
    // The dispatcher is shared by all tests, so messages left over would reach the next one. This
    // body runs before the members are destroyed, while the owner still exists.
    ~BehaviorFlow() override { MessageDispatcher::ClearAll(); }

    /// Builds the definitions and starts the first.
    Behavior& Start(const std::string& text)
    {
        // The new nodes are built before the old ones are let go. A reference from an earlier
        // Start must not be used after this.
        m_nodes = Build(*owner, text);
        m_nodes.front()->Start();
        return *m_nodes.front();
    }

    /// One frame as a character drives its root; answers the status that it saw.
    BehaviorStatus Drive(Behavior& root)
    {
        // Messages come before the status query, so a node can answer in this frame to what was
        // posted since the last one.
        MessageDispatcher::SwapLists();
        MessageDispatcher::GetMessages(*owner);
        const BehaviorStatus status = root.GetStatus();
        if (status == Running)
            root.Update(STEP);
        else if (status == Complete)
            root.OnComplete();
        else
            root.OnFail();
        return status;
    }

    // Empties the log as it answers, so each expectation sees just the events since the last take.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

private:
    // Declared before the probes, which keep a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> m_log;

protected:
    ReportCapture reports;
    Ref<Puppet> owner = MakeRef<Puppet>();
    Ref<Probe> a = MakeRef<Probe>(owner, "a", m_log);
    Ref<Probe> b = MakeRef<Probe>(owner, "b", m_log);

private:
    // Declared last and so destroyed first, while the owner and the probes that the nodes refer to
    // are still alive.
    std::vector<Ref<Behavior>> m_nodes;
};

// The attributes go into the opening tag as they are. The two children have a name but no type, so
// they stand for the registered probes and not for new nodes.
std::string Sequence(const std::string& attributes)
{
    return "<Behavior " + attributes + "><Base><Behavior Name='a'/><Behavior Name='b'/></Base></Behavior>";
}

TEST_F(BehaviorFlow, ChildrenRunInOrderAndEachEndTakesAFrame)
{
    Behavior& root = Start(Sequence("Type='Basic'"));
    a->status = b->status = Complete;
    // Braced values are evaluated from left to right, so the three frames run in order. Two frames
    // go to the ends of "a" and "b", and the node itself is complete only in the third.
    EXPECT_THAT((std::array{Drive(root), Drive(root), Drive(root)}), ElementsAre(Running, Running, Complete));
    EXPECT_THAT(TakeLog(), ElementsAre("a start", "a complete", "b start", "b complete"));
}

TEST_F(BehaviorFlow, EndlessNodesHideCompletionButNotFailure)
{
    // A looping sequence starts over in the frame in which "b" ends. Six frames hold three rounds
    // of two, which with the first start makes four. Neverend stays at its single start.
    for (const auto& [flag, starts] : {std::pair{"Neverend", 1}, {"LoopOnComplete", 4}})
    {
        // Set again for each flag, as the end of the round before leaves "a" failed.
        a->status = b->status = Complete;
        Behavior& root = Start(Sequence("Type='Basic' " + std::string(flag) + "='1'"));
        for (int frame = 0; frame < 6; ++frame)
            EXPECT_EQ(Drive(root), Running);
        EXPECT_EQ(std::ranges::count(TakeLog(), "a start"), starts) << flag;

        a->status = Failed;
        root.Start();
        EXPECT_EQ(Drive(root), Failed);
        TakeLog();
    }
}

TEST_F(BehaviorFlow, ResetOnFailStartsOver)
{
    Behavior& root = Start(Sequence("Type='ResetOnFail'"));
    a->status = Complete;
    b->status = Failed;
    // The third value asks for the status without an update. The sequence has gone back to "a" and
    // does not step on to "b", although "a" is already complete, so "a start" stays the last
    // entry.
    EXPECT_THAT((std::array{Drive(root), Drive(root), root.GetStatus()}),
                ElementsAre(Running, Failed, Running));
    EXPECT_EQ(TakeLog().back(), "a start");
}

TEST_F(BehaviorFlow, OverrideBitsGoBackToWhatTheyWere)
{
    const auto node = MakeRef<Behavior>(owner);
    node->SetActivateFlags(0b0011);
    node->SetDeactivateFlags(0b1100);
    for (const auto end : {&Behavior::Stop, &Behavior::Suspend, &Behavior::OnComplete, &Behavior::OnFail})
    {
        owner->m_uiOverrideFlags = 0b0101;
        // Started twice on purpose: the second start must not take the changed flags for the
        // original ones. From 0101, setting 0011 and clearing 1100 gives 0011.
        node->Start();
        node->Start();
        EXPECT_EQ(owner->m_uiOverrideFlags, 0b0011u);
        // A bit outside both masks, set by somebody else meanwhile. The end restores just the four
        // masked bits to 0101 and keeps this one, which gives 10101.
        owner->m_uiOverrideFlags |= 0b10000;
        (*node.*end)();
        EXPECT_EQ(owner->m_uiOverrideFlags, 0b10101u);
    }
    EXPECT_THAT(reports.Lines(), testing::IsEmpty());

    // A bit in both masks is reported by the start and stays cleared while the node runs.
    node->AddActivateFlags(0b0100);
    owner->m_uiOverrideFlags = 0b0101;
    // The masks are now 0111 and 1100 and share bit 0100. Setting first and clearing after turns
    // 0101 into 0111 and then 0011.
    node->Start();
    EXPECT_EQ(owner->m_uiOverrideFlags, 0b0011u);
    EXPECT_THAT(reports.Lines(), ElementsAre(testing::AllOf(
                                     HasSubstr("Behavior::InternalStart (Behavior.cpp:"),
                                     HasSubstr("Can't Activate and Deactivate same character flag(s)."))));
    node->Stop();
    EXPECT_EQ(owner->m_uiOverrideFlags, 0b0101u);
    reports.Clear();
}

TEST_F(BehaviorFlow, ACloneHasChildrenOfItsOwn)
{
    Behavior& source = Start(Sequence("Type='MakeActive' Name='Heel'"));
    source.Stop();
    const Ref<Behavior> clone = source.Clone();
    // Set after the copying, so only the originals are complete. Had the clone shared them, the
    // frame below would log the end of "a"; its own copy is still running.
    a->status = b->status = Complete;
    TakeLog();

    clone->Start();
    EXPECT_EQ(clone->GetName(), "Clone_Heel");
    // The name still leads to the source: cloning does not take over the entry.
    EXPECT_EQ(owner->GetNamedBehavior("Heel"), &source);
    EXPECT_TRUE(owner->HasOverride(OVERRIDE_ACTIVE));
    Drive(*clone);
    EXPECT_THAT(TakeLog(), ElementsAre("Clone_a start"));
}

TEST_F(BehaviorFlow, StoppingTheTurnForgetsTheHeadingToFaceButNotTheWayToSteer)
{
    const Vec3 facing(1.0f, 0.0f, 0.0f);
    const Vec3 steering(0.0f, 0.0f, 1.0f);
    for (const auto& [flag, facingAfter] : {std::pair{"0", facing}, {"1", Vec3(0.0f)}})
    {
        // Both are written in each round, because the start with flag 1 sets the facing direction
        // to zero.
        owner->m_kTurn.kFacingDirection = facing;
        owner->m_kTurn.kSteeringDirection = steering;
        Start(Sequence(std::string("Type='Basic' StopTurnOnStart='") + flag + "'"));
        EXPECT_EQ(owner->m_kTurn.kFacingDirection, facingAfter) << flag;
        EXPECT_EQ(owner->m_kTurn.kSteeringDirection, steering) << flag;
    }
}

/// A child that says when it is copied.
class Noisy : public Behavior
{
public:
    using Behavior::Behavior;
    Ref<Behavior> Clone() const override
    {
        // Marks the moment of copying among the reports, so that their order can be checked.
        QM_REPORT("copied\n");
        return MakeRef<Noisy>(*this);
    }
};

TEST_F(BehaviorFlow, ANodeReportsOnlyOnceItsChildIsThere)
{
    Build(*owner, "<Behavior Type='Basic' Name='x'><Base><Behavior Type='ChangePose' Name='y'><ChangePose "
                  "AnimState='Nowhere' TransType='0'/></Behavior></Base></Behavior>");
    // The child's complaint comes first, then the parent's about that child, so the child was
    // built before the parent spoke of it.
    EXPECT_THAT(reports.Lines(), ElementsAre(HasSubstr("Invalid animation state with name Nowhere."),
                                             HasSubstr("Beh 'x' has utility with name 'y'")));

    reports.Clear();
    const auto parent = MakeRef<Behavior>(owner);
    // Neither node is initialised. The clone copies the child before it reports that, hence
    // "copied" ahead of the two complaints.
    parent->AddChild(MakeRef<Noisy>(owner));
    parent->Clone();
    EXPECT_THAT(reports.Lines(), ElementsAre(HasSubstr("copied"), HasSubstr("pkBehavior->m_bInitialized"),
                                             HasSubstr("pkBehavior->m_bInitialized")));
}

// A dog whose data names no traversal, and who still carries the deck flag of a ride long gone.
TEST_F(BehaviorFlow, ARideWithNoWayOnAndNothingToBoardEndsAtOnceAndQuietly)
{
    owner->m_kTraversal.uiPathFlags |= PF_ON_ARTIFICIAL_TERRAIN;
    const auto ride = MakeRef<GoForARide>(owner);
    ride->Initialize();
    ride->Start();
    EXPECT_EQ(Drive(*ride), Complete);

    // As a waypoint walk takes a traversal that is not there.
    const auto walk = MakeRef<Behavior>(owner);
    walk->AddChild(owner->GetTraversalBehavior());
    walk->Initialize();
    walk->Start();
    EXPECT_EQ(Drive(*walk), Complete);
    EXPECT_THAT(reports.Lines(), testing::IsEmpty());
}

TEST_F(BehaviorFlow, ACopyOfARouteNeverSetUpSaysItHasNoPointListAndStillRuns)
{
    const Ref<BehaviorInfo> definition = Define("<Behavior Type='Route'/>");
    reports.Clear();
    // The source is a temporary that is gone after this line, so the copy has to stand on its own.
    const Ref<Behavior> copy = definition->CreateBehavior(owner)->Clone();
    EXPECT_THAT(reports.Lines(), ElementsAre(HasSubstr("pkBehavior->m_bInitialized"),
                                             HasSubstr("BehaviorRoute::BehaviorRoute (BehaviorRoute.cpp:")));
    EXPECT_THAT(reports.Lines().back(), HasSubstr("Unable to find PointList behavior."));

    // The points arrive only now, after the copy reported that it had no list. It must still take
    // them and run.
    copy->SetData(DefineData("<Data Type='Route'><RouteData><Point>0, 5</Point></RouteData></Data>"));
    copy->Start();
    EXPECT_EQ(Drive(*copy), Complete);
}

TEST_F(BehaviorFlow, AStackDropsWhatItReplacesOrFinishes)
{
    const auto stack = MakeRef<DynamicBehavior>(owner);
    // A push starts its behaviour at once and stops the one that it replaces, which does not come
    // back. An append waits its turn, so the second "a start" follows the end of "b".
    stack->PushBehavior(a);
    stack->PushBehavior(b);
    stack->AppendBehavior(a);
    a->status = b->status = Complete;
    EXPECT_THAT((std::array{Drive(*stack), Drive(*stack), Drive(*stack)}),
                ElementsAre(Running, Running, Complete));
    EXPECT_THAT(TakeLog(),
                ElementsAre("a start", "a stop", "b start", "b complete", "a start", "a complete"));
    // The one reference left is the fixture's. The stack has dropped its own, and the owner's list
    // of names does not count as one.
    EXPECT_EQ(a->GetRefCount(), 1);
}

TEST_F(BehaviorFlow, ASuspendedSequenceResumesAndAStoppedOneStartsOver)
{
    const auto sequence = MakeRef<ResumePause>(owner);
    sequence->AddChild(a);
    sequence->AddChild(b);
    a->status = Complete;
    sequence->Start();
    // Ends "a" and moves on to "b", so that resuming and starting over can be told apart.
    Drive(*sequence);
    TakeLog();

    sequence->Suspend();
    sequence->Start();
    sequence->Stop();
    sequence->Start();
    // After the suspend the start goes back to "b"; after the stop it begins again with "a".
    EXPECT_THAT(TakeLog(), ElementsAre("b suspend", "b start", "b stop", "a start"));
}

TEST_F(BehaviorFlow, ASwitchFollowsItsConditionAndSurvivesAFailure)
{
    // Without a user the switch runs its second entry.
    Behavior& root = Start("<Behavior Type='UserSwitch'><Switch><SwitchEntry BehaviorName='a'/><SwitchEntry "
                           "BehaviorName='b'/></Switch></Behavior>");
    b->status = Failed;
    EXPECT_EQ(Drive(root), Failed);
    b->status = Running;
    EXPECT_EQ(Drive(root), Running);
    // The switch answers a failure by stopping the entry and starting it again; the probe's own
    // OnFail is not called.
    EXPECT_THAT(TakeLog(), ElementsAre("b start", "b stop", "b start"));
}

TEST_F(BehaviorFlow, AParallelWaitsForTheEntriesThatItNeeds)
{
    const struct
    {
        int required, needA, needB;
        BehaviorStatus a, b, expected;
    } cases[] = {
        {0, 0, 0, Running, Running, Complete},  {0, 1, 1, Complete, Running, Running},
        {0, 1, 0, Complete, Running, Complete}, {2, 0, 0, Complete, Running, Running},
        {1, 0, 0, Running, Complete, Complete}, {0, 0, 0, Running, Failed, Failed},
        {0, 1, 0, Running, Failed, Running},
    };
    for (const auto& scene : cases)
    {
        Behavior& root = Start("<Behavior Type='Parallel'><Parallel NumRequiredForCompletion='" +
                               std::to_string(scene.required) + "'><Behavior Name='a' CompletionNeeded='" +
                               std::to_string(scene.needA) + "'/><Behavior Name='b' CompletionNeeded='" +
                               std::to_string(scene.needB) + "'/></Parallel></Behavior>");
        a->status = scene.a;
        b->status = scene.b;
        // The difference of the addresses is the index of the case, which works because scene
        // refers into the array and is no copy.
        EXPECT_EQ(Drive(root), scene.expected) << "case " << &scene - cases;
    }
}

TEST_F(BehaviorFlow, ProbabilityDrawsByItsPercentagesAlsoInAClone)
{
    const Ref<Behavior> root = Start(R"(
        <Behavior Type='Probability'><Probability>
            <Initial><Transition Name='a' Perc='30'/><Transition Name='b' Perc='70'/></Initial>
            <Behavior Name='a'><Transition Name='b' Perc='50'/></Behavior>
            <Behavior Name='b'/>
            <Behavior Name='missing'/>
        </Probability></Behavior>)")
                                   .Clone();
    TakeLog();
    // A fixed seed makes the draws repeatable. Of 1000 starts, 30 percent is 300, and the
    // tolerance of 45 is about three standard deviations of 14.5.
    engine::SeedRandom(1);
    for (int run = 0; run < 1000; ++run)
        root->Start();
    EXPECT_NEAR(std::ranges::count(TakeLog(), "Clone_a start"), 300, 45);
    // The entry "missing" names no behaviour, but no transition in this tree leads to it, and
    // nothing is reported.
    EXPECT_EQ(reports.Count(), 0);
}

TEST_F(BehaviorFlow, AWaitEndsStrictlyAfterItsTime)
{
    Behavior& root = Start("<Behavior Type='Wait'><Wait Time='0.1'/></Behavior>");
    // After the first frame 0.1 has been counted, which is not yet more than 0.1. The second frame
    // brings it to 0.2, and the third sees the end.
    EXPECT_THAT((std::array{Drive(root), Drive(root), Drive(root)}), ElementsAre(Running, Running, Complete));

    // A copy of a finished wait keeps the time but has not counted any of it yet.
    const Ref<Behavior> clone = root.Clone();
    EXPECT_EQ(clone->GetStatus(), Running);
    clone->Start();
    EXPECT_THAT((std::array{Drive(*clone), Drive(*clone), Drive(*clone)}),
                ElementsAre(Running, Running, Complete));
}

// Only a user is asked for input: a computer player gives none, so only the flag can end the wait.
TEST_F(BehaviorFlow, AComputerPlayerIsNeverAskedForInput)
{
    for (const auto& [flag, status] : {std::pair("0", Running), {"1", Complete}})
    {
        Behavior& root =
            Start(std::string("<Behavior Type='WaitOnUserInput'><WaitOnUserInput CompWithoutInput='") + flag +
                  "' InputState='PLAYER_PASS'/></Behavior>");
        EXPECT_EQ(Drive(root), status) << flag;
    }
    EXPECT_THAT(reports.Lines(), testing::IsEmpty());
}

TEST_F(BehaviorFlow, AMessageIsRelayedWithItsSenderAndOutlivesItsNode)
{
    Behavior& root = Start("<Behavior Type='ResendMsg'><PostMsgBehavior Destination='1' "
                           "Msg='echo'/><ResendMsg IncomingMsg='woof'/></Behavior>");
    const auto other = MakeRef<Puppet>();
    // The posting node is a temporary and is gone after this statement, before the message is read
    // in the first Drive.
    Build(*other, "<Behavior Type='PostMsgBehavior'><PostMsgBehavior Msg='woof'/></Behavior>")
        .front()
        ->Start();

    EXPECT_THAT((std::array{Drive(root), Drive(root)}), ElementsAre(Running, Complete));
    // The sender is the other puppet, not the owner that passed the message on.
    EXPECT_TRUE(owner->FindMessage("echo", other));
}

TEST_F(BehaviorFlow, MissingNamesAndCyclesAreReportedAndLeftOut)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Behavior Type='Basic' Name='x'><Base><Behavior Name='missing'/></Base></Behavior>",
         "Error initializing children"},
        {"<Behavior Type='Parallel'><Parallel><Behavior Name='missing'/></Parallel></Behavior>",
         "No Behavior with name missing"},
        {"<Behavior Type='UserSwitch'><Switch><SwitchEntry/><SwitchEntry/><SwitchEntry "
         "BehaviorName='a'/></Switch></Behavior>",
         "Index out of bounds 2"},
        {"<Behavior Type='Probability'><Probability><Initial><Transition Name='missing' "
         "Perc='100'/></Initial></Probability></Behavior>",
         "doesn't exist"},
        {"<Behavior Type='Basic' Name='x'><Base><Behavior Name='x'/></Base></Behavior>",
         "would contain itself"},
        {R"(<Behavior Type='Basic' Name='x'><Base><Behavior Type='Basic'><Base><Behavior Name='y'/></Base></Behavior></Base></Behavior>
            <Behavior Type='Parallel' Name='y'><Parallel><Behavior Name='z'/></Parallel></Behavior>
            <Behavior Type='UserSwitch' Name='z'><Switch><SwitchEntry BehaviorName='a'/><SwitchEntry BehaviorName='x'/></Switch></Behavior>)",
         "would contain itself"},
    };
    // Nodes that hold each other through counted references would never be freed. The nodes and
    // the clone of each round end with it, so the count has to return to this value.
    const int objectsBefore = RefCounted::GetLiveCount();
    for (const auto& [text, report] : cases)
    {
        reports.Clear();
        const std::vector<Ref<Behavior>> nodes = Build(*owner, text);
        // The clone is run for a few frames and not the source, so that copying a tree with a
        // child left out is covered as well.
        const Ref<Behavior> clone = nodes.front()->Clone();
        clone->Start();
        for (int frame = 0; frame < 3; ++frame)
            Drive(*clone);
        clone->Stop();
        EXPECT_GT(reports.Count(report), 0) << text;
    }
    EXPECT_EQ(RefCounted::GetLiveCount(), objectsBefore);
}

} // namespace
