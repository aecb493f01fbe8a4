/*
 * Plays three one-second sequences on a two-bone model and checks which keys are heard and where
 * the bones stand. The fixture listens to WALK and THROW, so an update of the actor leads back
 * into its callbacks, which collect key texts in m_heard. The times given to Play are readings of
 * a running clock, not steps.
 */
#include "engine/animation/Actor.h"
#include "engine/Scenery.h"

namespace engine
{
namespace
{

using testing::ElementsAre;

constexpr int WALK = 1;
constexpr int THROW = 2;
constexpr int NOD = 3;

// One key holds the bone at place for the whole second, so a position in between can only come
// from blending. The data passes through the file encoding first, so the tests run on decoded
// sequences.
Ref<SequenceData> MakeHold(const char* bone, const Vec3& place, Cycle cycle)
{
    const auto data = MakeRef<SequenceData>();
    data->duration = 1.0f;
    data->cycle = cycle;
    data->textKeys = {{0.0f, "first"}, {0.5f, "unheard"}, {0.9f, "last"}};
    data->tracks.push_back({.target = bone});
    data->tracks[0].translation.Add(0.0f, place);
    return DecodeSequence(EncodeSequence(*data), bone);
}

/// Listens as a clip does: it asks for keys when it hears that its sequence has started.
class ActorTest : public testing::Test, public SequenceListener
{
protected:
    ActorTest()
    {
        const auto model = MakeRef<Node>();
        model->AttachChild(MakeRef<Node>("hip"));
        model->AttachChild(MakeRef<Node>("head"));
        m_actor->SetModel(model);
        m_actor->AddSequence(WALK, MakeHold("hip", {10, 0, 0}, Cycle::Loop));
        m_actor->AddSequence(THROW, MakeHold("hip", {30, 0, 0}, Cycle::Clamp));
        m_actor->AddSequence(NOD, MakeHold("head", {0, 8, 0}, Cycle::Loop));
        for (const int id : {WALK, THROW})
            m_actor->GetSequence(id)->AddActivationListener(this);
    }

    void OnActivationChanged(Sequence& sequence, SequenceState state) override
    {
        // Removing first keeps a sequence that changes state while it plays from telling each key
        // twice.
        sequence.RemoveKeyListeners(this);
        if (state != SequenceState::Animating && state != SequenceState::TransitionDestination)
            return;
        sequence.AddKeyListener(this, "first");
        sequence.AddKeyListener(this, "last");
        sequence.AddEndListener(this);
    }

    void OnTextKey(Sequence&, const std::string& text, float) override { m_heard.push_back(text); }
    void OnEndReached(Sequence&) override { m_heard.emplace_back("end"); }

    void Play(int id, std::initializer_list<float> times)
    {
        m_actor->SetTarget(id);
        for (const float time : times)
            m_actor->Update(time);
    }

    SceneObject& Bone(const char* name) const { return *m_actor->GetModel()->FindByName(name); }

    Ref<Actor> m_actor = MakeRef<Actor>(ActorFile{"", {{THROW, "throw", "", 0.5f}}});
    std::vector<std::string> m_heard;
};

TEST_F(ActorTest, ALoopFiresItsKeysInOrderAcrossTheWrapAndNeverEnds)
{
    // The clock starts at 50.0, so these stand for 0, 0.8 and 1.1 s: the last step passes "last"
    // at 0.9 and "first" again at 1.0.
    Play(WALK, {50.0f, 50.8f, 51.1f});
    EXPECT_THAT(m_heard, ElementsAre("first", "last", "first"));
    EXPECT_EQ(m_actor->GetTarget(), NO_SEQUENCE);

    Play(WALK, {51.1f, 3.0f});
    EXPECT_NEAR(m_actor->GetSequence(WALK)->GetTime(), 0.1f, 1e-4f)
        << "neither retargeting nor a clock that steps back moves it";
}

TEST_F(ActorTest, AClampEndsOnceAndHoldsItsPose)
{
    // The step to 2.0 passes "last" and the end in one update; the one to 3.0 must add nothing.
    Play(THROW, {0.0f, 2.0f, 3.0f});
    EXPECT_THAT(m_heard, ElementsAre("first", "last", "end"));
    EXPECT_TRUE(m_actor->GetActiveSequence(THROW));
    EXPECT_THAT(Bone("hip").GetTranslate(), IsAt(Vec3(30, 0, 0)));
}

TEST_F(ActorTest, CrossFadesOverTheActorFilesBlendTime)
{
    Play(WALK, {0.0f});
    // The fade counts from the update at 0.0, so half of the 0.5 s blend is over: 10 + (30 - 10) /
    // 2 = 20.
    Play(THROW, {0.25f});
    EXPECT_THAT(Bone("hip").GetTranslate(), IsAt(Vec3(20, 0, 0)));
    Play(-1, {0.6f});
    EXPECT_EQ(m_actor->GetCurrent(), THROW);
    EXPECT_FALSE(m_actor->GetActiveSequence(WALK));
    EXPECT_THAT(Bone("hip").GetTranslate(), IsAt(Vec3(30, 0, 0)));
}

TEST_F(ActorTest, AnExtraCoversOnlyTheChannelsThatItHasKeysFor)
{
    Bone("head").SetScale(0.5f);
    m_actor->ActivateExtra(NOD, {.easeIn = 1.0f});
    // At 0.5 half of the 1 s ease-in is over, which gives half of 8. NOD has no scale key, so the
    // scale set above stays.
    Play(WALK, {0.0f, 0.5f});
    EXPECT_THAT(Bone("head").GetTranslate(), IsAt(Vec3(0, 4, 0)));
    EXPECT_THAT(Bone("hip").GetTranslate(), IsAt(Vec3(10, 0, 0)));
    EXPECT_EQ(Bone("head").GetScale(), 0.5f);

    EXPECT_TRUE(m_actor->DeactivateExtra(NOD, 1.0f));
    m_actor->Update(2.0f);
    EXPECT_THAT(Bone("head").GetTranslate(), IsAt(ZERO));
    EXPECT_FALSE(m_actor->DeactivateExtra(NOD));
}

} // namespace
} // namespace engine
