// Machines written here, played on a real dog with a few made-up animations.
#include "Soloist.h"

#include "characters/animation/AnimationState.h"
#include "engine/animation/Actor.h"
#include "engine/base/Text.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

namespace
{
// Builds small state machines from XML text and plays them on a live dog whose actor has been
// given four made-up sequences. Build parses the text, creates the machine and enters its first
// state; PlayFor then delivers messages, updates the machine and advances the actor, one frame at
// a time, and collects the names of the messages heard. Between calls the tests request or force
// states or set fields on the dog, and afterwards they read the state's name, the playing sequence
// and the reports. A test that builds twice starts over with a new machine on the same dog.
constexpr int FIRST_ANIMATION = 900;
constexpr int NUM_ANIMATIONS = 4;
// Length in seconds of each made-up sequence. The times passed to PlayFor are chosen around it:
// 0.5 s is still inside a first play, 1.0 s is past its end.
constexpr float LENGTH = 0.8f;

// The animation is an index from 0, so 2 becomes AnimID 902. Attributes and keys are pasted in as
// they are; attribute values need single quotes or escaping, like the rest of the text.
std::string Clip(int animation, const std::string& attributes = "Loop='0'", const std::string& keys = "")
{
    return "<Clip AnimID='" + std::to_string(FIRST_ANIMATION + animation) + "' " + attributes + ">" + keys +
           "</Clip>";
}

// The clips land inside a single Sequence element, so a caller who wants several sequences has to
// close and reopen that element within the text. What a special state type needs for itself goes
// in own, after the AnimationState element.
std::string State(const std::string& name, const std::string& clips, const std::string& attributes = "",
                  const std::string& type = "Anim", const std::string& own = "")
{
    return "<State Type='" + type + "' Name='" + name + "'><AnimationState " + attributes + "><Sequence>" +
           clips + "</Sequence></AnimationState>" + own + "</State>";
}

std::string Loop(const std::string& name, int animation)
{
    return State(name, Clip(animation, "Loop='1'"), "LoopByDefault='1'");
}

std::string Outer(const std::string& type, const std::string& name, const std::string& own)
{
    return "<State Type='" + type + "' Name='" + name + "'>" + own + "</State>";
}

std::string Link(const std::string& current, const std::string& desired, const std::string& next)
{
    return "<Link Current='" + current + "' Desired='" + desired + "' Next='" + next + "'/>";
}

class AnimationTest : public Soloist
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Soloist::SetUp());
        // The dog's own machine is stopped first, because the machine under test is going to drive
        // the same actor.
        m_dog->GetAnimMachine()->Stop();
        for (int i = 0; i < NUM_ANIMATIONS; ++i)
        {
            const auto data = MakeRef<engine::SequenceData>();
            data->duration = LENGTH;
            // The clips that ask for a key name only the first of these, so the second, 0.1 s
            // later, shows that a key nobody listed sends no message.
            data->textKeys = {{0.2f, "listed"}, {0.3f, "unlisted"}};
            Actor().AddSequence(FIRST_ANIMATION + i, data);
        }
    }

    void TearDown() override
    {
        // The machine was created for m_dog, so it is let go before the base fixture takes its own
        // things down.
        m_machine = nullptr;
        Soloist::TearDown();
    }

    engine::Actor& Actor() const { return *m_dog->GetActorManager(); }

    /// Builds a machine and enters its first state.
    void Build(const std::string& states, const std::string& links = "", const std::string& more = "")
    {
        TiXmlDocument document;
        document.Parse(
            ("<Machine><States>" + states + "</States><Links>" + links + "</Links>" + more + "</Machine>")
                .c_str());
        // The reference to the info lasts only for this statement; the fixture keeps just the
        // machine. States fetched through Named belong to the machine of that moment, so fetch
        // them again after another Build.
        m_machine = MakeRef<AnimationStateMachineInfo>(document.RootElement())->CreateMachine(*m_dog);
        m_machine->InitializeStates();
        m_machine->Start();
    }

    void PlayFor(float seconds)
    {
        // Rounding to the nearest frame keeps a division that comes out slightly low from costing
        // a frame, and makes PlayFor(STEP) exactly one frame.
        for (long frame = std::lround(seconds / STEP); frame > 0; --frame)
        {
            // Messages are fetched before the machine updates, so what an update posts is heard in
            // the next frame at the earliest. Whatever the last frame posted is still waiting when
            // PlayFor returns.
            MessageDispatcher::SwapLists();
            MessageDispatcher::GetMessages(*m_dog);
            for (const Message& message : m_dog->GetInbox())
                m_heard.emplace_back(message.m_kName);
            // The request is wiped each frame, so the move that a test reads afterwards was set by
            // the last update and is not left over from an earlier one.
            m_dog->m_kRequest.kMove = engine::ZERO;
            m_machine->Update(STEP);
            Actor().Update(m_clock += STEP);
        }
    }

    SMState* Named(const char* name) const { return m_machine->GetStateByName(name); }
    std::string_view Current() const { return m_machine->GetCurrentStateName(); }
    // Takes the offset off again, so the result compares directly with the index given to Clip:
    // sequence 902 reads as 2.
    int Playing() const { return Actor().GetCurrent() - FIRST_ANIMATION; }

    Ref<AnimationStateMachine> m_machine;
    std::vector<std::string> m_heard;
};

TEST_F(AnimationTest, ARequestWaitsForTheClipAndFollowsTheLinks)
{
    Build(State("Down", Clip(0)) + State("GetUp", Clip(1)) + Loop("Run", 2), Link("Down", "Run", "GetUp"));
    // Down runs to 0.8 s before it gives way, so it is still current at 0.5 s. At 1.0 s the link
    // has led to GetUp, which ends at about 1.6 s and leaves the way free to Run. On arrival the
    // desired state is cleared.
    m_machine->RequestState(Named("Run"));
    PlayFor(0.5f);
    EXPECT_EQ(Current(), "Down");
    PlayFor(0.5f);
    EXPECT_EQ(Current(), "GetUp");
    PlayFor(3.0f);
    EXPECT_EQ(Current(), "Run");
    EXPECT_EQ(m_machine->GetDesiredState(), nullptr);
}

TEST_F(AnimationTest, ALinkAfterAWildcardThatCoversItReplacesTheWildcardsHop)
{
    const std::string states = Loop("A", 0) + Loop("B", 1) + Loop("X", 2) + Loop("Y", 3);
    // With the particular link first, both survive: A reaches B through X, while X, which has no
    // link of its own, falls under the wildcard and goes through Y.
    Build(states, Link("A", "B", "X") + Link("***", "B", "Y"));
    EXPECT_EQ(Named("A")->NextHop(Named("B")), Named("X"));
    EXPECT_EQ(Named("X")->NextHop(Named("B")), Named("Y"));

    // In the other order the later link overwrites the hop that the wildcard gave to the states it
    // covers, so even Y now goes through X. The order of links in the file therefore matters.
    Build(states, Link("***", "B", "Y") + Link("A", "B", "X"));
    EXPECT_EQ(Named("Y")->NextHop(Named("B")), Named("X"));
    EXPECT_EQ(Named("***"), nullptr) << "a state asked for by name is one to play; the wildcard is none";
}

TEST_F(AnimationTest, OnlyAForceOrAnExitTimeCutsAClipShort)
{
    Build(Loop("Idle", 0) + State("Hold", Clip(1, "Loop='1' TriggerComplete='0'")) + Loop("Run", 2));
    // The cast is unchecked and holds because Loop writes a state of type Anim. With this
    // interrupt time Idle gives way within 0.1 s, long before its 0.8 s clip is over.
    static_cast<AnimationState*>(Named("Idle"))->SetInterruptTime(-1, -1, true, 0.0f);
    m_machine->RequestState(Named("Hold"));
    PlayFor(0.1f);
    EXPECT_EQ(Current(), "Hold");

    // Hold has no interrupt time and does not report completion, so the request is still pending
    // after 3.0 s, nearly four lengths of its clip. The force that follows needs a single frame.
    m_machine->RequestState(Named("Run"));
    PlayFor(3.0f);
    EXPECT_EQ(Current(), "Hold");
    m_machine->ForceState(Named("Run"));
    PlayFor(STEP);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(AnimationTest, ListedKeysAndTheEndBecomeMessagesEachTimeTheStatePlays)
{
    Build(State("Throw", Clip(0, "Loop='0'", "<TextKey>listed</TextKey>"), "TriggerEndCallback='1'"));
    PlayFor(2.0f);
    EXPECT_THAT(m_heard, testing::ElementsAre("listed", "StateEnd"));

    // Forcing the state that is already current starts it afresh, so its key and its end are sent
    // again. The list of heard messages is not emptied in between, hence four names.
    m_machine->ForceState(Named("Throw"));
    PlayFor(2.0f);
    EXPECT_THAT(m_heard, testing::ElementsAre("listed", "StateEnd", "listed", "StateEnd"));
}

TEST_F(AnimationTest, ClipsOfASequenceChainAtTheirOwnRates)
{
    // At twice the rate the 0.8 s clip takes 0.4 s, so the first clip is still on at 0.3 s and the
    // second has begun by 0.5 s.
    Build(State("Combo", Clip(0, "Loop='0' PlayRate='2'") + Clip(1)));
    PlayFor(0.3f);
    EXPECT_EQ(Playing(), 0);
    PlayFor(0.2f);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(AnimationTest, ATimeWindowRepeatsUntilItsTimeIsUp)
{
    // Equal bounds fix the window at 2 s. The clip ends at 0.8, 1.6 and 2.4 s, and the window runs
    // out during the third play, so the end is not yet heard at 2.1 s but is by 2.6 s.
    Build(State("Sniff", Clip(0), "TriggerEndCallback='1'", "TimeWindowLoopAnim",
                "<WindowTimeLower>2</WindowTimeLower><WindowTimeUpper>2</WindowTimeUpper>"));
    PlayFor(2.1f);
    EXPECT_THAT(m_heard, testing::IsEmpty());
    PlayFor(0.5f);
    EXPECT_THAT(m_heard, testing::ElementsAre("StateEnd"));
}

TEST_F(AnimationTest, ATriggerChangesTheMotionAndTurnsTheCharacter)
{
    Build(
        State("Cut", Clip(0, "Loop='0'", "<TextKey>listed</TextKey>"), "", "TriggerMoveAnim",
              "<TriggerMoveAnim><StartingVelocity>0, 0, 1</StartingVelocity><Trigger TextKey='listed'>"
              "<Translate>1, 0, 0</Translate><Rotate Rate='5' Angle='1.5708'/></Trigger></TriggerMoveAnim>"));
    // The key lies at 0.2 s, so at 0.1 s the starting velocity still applies.
    PlayFor(0.1f);
    EXPECT_EQ(m_dog->m_kRequest.kMove, engine::UNIT_Z);

    // Set before the key is reached. At 0.4 s the trigger has fired, and its translation of +X
    // comes out as -X because the dog moves backwards. The angle of 1.5708 is a quarter turn,
    // which is why the facing is compared with the dog's side.
    m_dog->m_bMoveBackwards = true;
    PlayFor(0.3f);
    EXPECT_EQ(m_dog->m_kRequest.kMove, -engine::UNIT_X);
    EXPECT_LT(engine::Distance(m_dog->m_kRequest.kFacing, m_dog->GetSide()), 0.001f);
    EXPECT_EQ(m_dog->m_kTurn.fDesiredRate, 5.0f);
}

TEST_F(AnimationTest, ATurnActivatedStateLeansIntoTurns)
{
    // Spliced between clips, this ends one sequence and opens the next, giving the state three:
    // straight, negative angle and positive angle.
    const std::string next = "</Sequence><Sequence>";
    Build(State("Run", Clip(0) + next + Clip(1) + next + Clip(2), "", "TurnActivatedAnim",
                "<TurnActivatedAnim AngleTrigger='0.2'/>"));
    // The trigger is 0.2, so 0.1 stays on the straight sequence, while -0.3 and 0.3 pick the two
    // leaning ones. The closing 0.0 checks the way back.
    for (const auto& [angle, animation] : {std::pair(0.1f, 0), {-0.3f, 1}, {0.3f, 2}, {0.0f, 0}})
    {
        m_dog->m_kTurn.fAngle = angle;
        PlayFor(STEP);
        EXPECT_EQ(Playing(), animation) << angle;
    }
}

TEST_F(AnimationTest, SwitchesFollowTheTerrainAndTheSpeed)
{
    // The tag is taken from the ground the dog happens to stand on, so the switch finds its entry
    // and does not fall back to Swim. The entry names Land, itself a switch, which then chooses by
    // speed.
    const std::string here = std::to_string(m_dog->GetTerrainKind());
    Build(Outer("TerrainSwitchAnim", "Go",
                "<TerrainSwitchAnim DefaultAnim='Swim'><TerrainAnim Tag='" + here +
                    "' AnimName='Land'/></TerrainSwitchAnim>") +
          Outer("MovementAnim", "Land",
                "<MovementAnim><Movement Tag='1' AnimName='Walk'/><Movement Tag='2' "
                "AnimName='Run'/></MovementAnim>") +
          Loop("Swim", 0) + Loop("Walk", 1) + Loop("Run", 2));

    // Standing has no state of its own, and keeps the last one.
    for (const auto& [ratio, animation] : {std::pair(0.3f, 1), {1.0f, 2}, {0.0f, 2}})
    {
        m_dog->SetSpeed(m_dog->m_fBaseSpeed * ratio);
        PlayFor(1.0f);
        EXPECT_EQ(Playing(), animation) << ratio;
        // The outer switch stays the machine's current state while the states it names are played
        // inside it.
        EXPECT_EQ(Current(), "Go");
    }
}

TEST_F(AnimationTest, ASpeedWrapperAsksForItsSpeedAndLoopsUntilItIsReached)
{
    Build(Outer("DesiredSpeedWrapperAnim", "SlowDown",
                "<DesiredSpeedWrapperAnim Speed='1'><Anim Name='Skid'/></DesiredSpeedWrapperAnim>") +
          State("Skid", Clip(0)));
    // Build has already entered the state, so the wish for walking speed is there before the first
    // frame.
    EXPECT_FLOAT_EQ(m_dog->m_fDesiredSpeed, m_dog->m_fBaseSpeed * m_dog->m_kRatings.fWalkRatio);
    // Two and a half lengths of a clip that does not loop by itself: the wrapper keeps repeating
    // it because the dog's speed has not been reached.
    PlayFor(2.0f);
    EXPECT_TRUE(Named("SlowDown")->IsUninterruptible());

    // PlayFor does not update the dog itself, so the speed is set by hand. The second that follows
    // is longer than the clip and lets the running play finish.
    m_dog->m_fCurrentSpeed = m_dog->m_fDesiredSpeed;
    PlayFor(1.0f);
    EXPECT_FALSE(Named("SlowDown")->IsUninterruptible());

    // A wrapped state that loops by itself goes on looping at any speed.
    Build(Outer("DesiredSpeedWrapperAnim", "SlowDown",
                "<DesiredSpeedWrapperAnim Speed='1'><Anim Name='Trot'/></DesiredSpeedWrapperAnim>") +
          State("Trot", Clip(1), "LoopByDefault='1'"));
    m_dog->m_fCurrentSpeed = m_dog->m_fDesiredSpeed;
    PlayFor(2.0f);
    EXPECT_TRUE(Named("SlowDown")->IsUninterruptible());
}

TEST_F(AnimationTest, OverlaysPlayOverTheState)
{
    // ClipID takes the full number, unlike the index given to Clip: 901 and 902 are the made-up
    // sequences 1 and 2.
    Build(Loop("Run", 0), "",
          "<OverlayAnims><Entry Type='2' ClipID='901'/><Entry Type='3' ClipID='902'/></OverlayAnims>");
    m_machine->ActivateSequence(OVERLAY_MOUTH_OPEN, 1.0f);
    m_machine->ActivateFrameSequence(OVERLAY_FULL_HEAD_TURN, 0.25f);
    PlayFor(1.0f);
    // A head turned far to the left is posed as fully as one turned to the right.
    const engine::Sequence* turn = Actor().GetActiveExtra(FIRST_ANIMATION + 2);
    // The fraction 0.25 selects the moment 0.2 s of the 0.8 s sequence, and the second just played
    // has not moved it on.
    EXPECT_NEAR(turn->GetTime(), LENGTH / 4.0f, 0.01f);
    EXPECT_EQ(turn->GetWeight(), 1.0f);
    EXPECT_TRUE(m_machine->DeactivateSequence(OVERLAY_MOUTH_OPEN));
    EXPECT_FALSE(m_machine->IsSequenceActive(OVERLAY_MOUTH_OPEN));

    // The head turns to the sides have no entry here, and so play nothing.
    m_machine->ActivateSequence(OVERLAY_HEAD_TURN_LEFT, 1.0f);
    EXPECT_FALSE(m_machine->IsSequenceActive(OVERLAY_HEAD_TURN_LEFT));
    EXPECT_FALSE(m_machine->DeactivateSequence(OVERLAY_HEAD_TURN_RIGHT));
    EXPECT_EQ(m_reports.Count("No sequence defined"), 0);

    // Only a machine without a file has no overlays at all.
    MakeRef<AnimationStateMachine>(nullptr, *m_dog)->ActivateSequence(OVERLAY_MOUTH_OPEN, 1.0f);
    EXPECT_EQ(m_reports.Count("No sequence defined of type MouthOpen."), 1);
    m_reports.Clear();
}

TEST_F(AnimationTest, ABrokenMachineIsReportedAndHarmless)
{
    const auto wrapper = [](const std::string& name, const std::string& inner)
    { return Outer("WrapperAnim", name, "<WrapperAnim><Anim Name='" + inner + "'/></WrapperAnim>"); };
    // Each state is broken in its own way: two wrappers that name each other, an unknown type, a
    // state without clips, a wrapper around a name that does not exist, and a turning state
    // without its data.
    Build(wrapper("Ping", "Pong") + wrapper("Pong", "Ping") + Outer("Dance", "Odd", "") + State("Empty", "") +
          wrapper("Lost", "Nowhere") + Outer("TurnActivatedAnim", "Lean", ""));
    PlayFor(0.1f);
    m_machine->ForceState(Named("Empty"));
    PlayFor(0.1f);

    // A wrapper of nothing holds up no request.
    m_machine->ForceState(Named("Lost"));
    PlayFor(0.1f);
    m_machine->RequestState(Named("Empty"));
    PlayFor(STEP);
    EXPECT_EQ(Current(), "Empty");
    // No state has this name, so a null state is forced. It is reported, and it must not leave the
    // machine locked.
    m_machine->ForceState(Named("Missing"));
    EXPECT_FALSE(m_machine->IsLocked());
    Build("");
    PlayFor(0.1f);

    // One report each, although the machine ran for several frames in between. The turning state
    // without data accounts for the last two.
    for (const char* text : {"would play itself", "invalid state type", "next state to NULL", "no states",
                             "TurnActivated requires data.", "No AngleTrigger data."})
        EXPECT_EQ(m_reports.Count(text), 1) << text;
    m_reports.Clear();
}

using LoadedMachine = Soloist;

// The states that a loaded dog marks as interruptible give way to a request at once, whatever their clips.
TEST_F(LoadedMachine, LeavesItsIdleAndLineStatesAtOnceWhenAsked)
{
    // Here the dog's own machine is used, with the states from its folder, so the names below must
    // exist there.
    AnimationStateMachine& machine = *m_dog->GetAnimMachine();
    for (const char* state : {"DogIdle", "DogOffenseReadyAtLine", "ScrambleIdle"})
    {
        machine.ForceState(machine.GetStateByName(state));
        for (int frame = 0; frame < 6; ++frame)
        {
            machine.Update(STEP);
            m_dog->GetActorManager()->Update(m_clock += STEP);
        }
        ASSERT_EQ(machine.GetCurrentStateName(), state);
        machine.RequestState(machine.GetStateByName("InAirRegular"));
        machine.Update(STEP);
        // Only leaving is checked, not arriving, since a link may lead through another state
        // first.
        EXPECT_NE(machine.GetCurrentStateName(), state);
    }
}
} // namespace
