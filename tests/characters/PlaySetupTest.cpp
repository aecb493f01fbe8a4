// Giving a character the behaviours of a play.
#include "Soloist.h"

#include "behaviors/flow/ConditionSwitches.h"
#include "core/config/CharacterConfiguration.h"
#include "match/PlayerDescription.h"

namespace
{
using PlaySetupTest = Soloist;

// Sets up the same receiver again and again, changing the behaviour name his configuration gives
// for the route, and looks at which play state slots are filled.
TEST_F(PlaySetupTest, AReceiversRouteTakesOverHisPossessionBehaviourEvenWhenThePlayRemovesTheRoute)
{
    const auto slot = [&](PlayState state) { return m_dog->GetPlayStateBehavior(state); };
    ASSERT_TRUE(m_dog->OnOffense());
    m_dog->SetupPlay({.bReceiver = true});
    // Without a route the slot is filled, which gives the null checks in the loop their meaning.
    ASSERT_NE(slot(PlayState::ReceiverPossession), nullptr) << "his own possession behaviour";

    PlayOverrideData& forward = m_dog->GetConfig()->m_kModel.m_kPlayOverrides[OVERRIDE_FORWARD_TO_POINT];
    const std::string own = forward.m_kBehavior;
    const PlayerDescription route{
        .kOverrides = {{.eState = PlayState::SnapBall, .kBehaviors = {{.iType = OVERRIDE_FORWARD_TO_POINT}}}},
        .bReceiver = true};
    // His own name and an unknown one both leave a route switch in the snap slot; "RemoveDefault"
    // leaves none. The possession slot is empty in all three cases.
    for (const std::string& name : {own, std::string("NoSuchRun"), std::string("RemoveDefault")})
    {
        SCOPED_TRACE(name);
        forward.m_kBehavior = name;
        m_dog->SetupPlay(route);
        EXPECT_EQ(slot(PlayState::ReceiverPossession), nullptr);
        EXPECT_EQ(dynamic_cast<RunRouteSwitch*>(slot(PlayState::SnapBall)) != nullptr,
                  name != "RemoveDefault");
    }
    forward.m_kBehavior = own;

    // One report in total: the unknown name is reported, while the removal is not an error.
    EXPECT_EQ(m_reports.Count("Character::SetupPlay ("), 1);
    EXPECT_EQ(m_reports.Count("No behavior with name 'NoSuchRun' for play config type 100."), 1);
    m_reports.Clear();
}
class QuarterbackTest : public MatchFixture
{
};

TEST_F(QuarterbackTest, AMatchLeftJustAsHeTurnsRunnerDoesNotHoldTheNextOne)
{
    LineUp();
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    const bool north = Match().GetAttackDirection() == DIRECTION_NORTH;
    FieldCoord past = Match().GetLineOfScrimmage();
    // Five past the line in the direction of attack: from 50 that is 55 going north and 45 going
    // south.
    past.fLongitudinal += north ? 5.0f : -5.0f;
    Human& quarterback = Quarterback();
    Place(quarterback, Field().FieldToWorld(past), quarterback.GetForward());
    ASSERT_TRUE(RunUntil([] { return Play().GetState() == PlayState::ReceiverPossession; }, 0.1f));
    ASSERT_FALSE(m_harness->GetApp().IsWorldHeld());

    // The first match is finished and its harness destroyed before a new one starts, so a hold
    // that survives into the second match would show within its first second of frames.
    EXPECT_EQ(m_harness->Finish(), 0);
    m_harness.reset();
    StartMatch();
    for (int frame = 0; frame < drive::FRAMES_PER_SECOND; ++frame)
    {
        Step();
        ASSERT_FALSE(m_harness->GetApp().IsWorldHeld()) << frame;
    }
}
} // namespace
