// Giving a character the behaviours of a play.
#include "Soloist.h"

#include "behaviors/flow/ConditionSwitches.h"
#include "core/config/CharacterConfiguration.h"
#include "match/PlayerDescription.h"

namespace
{
using PlaySetupTest = Soloist;

TEST_F(PlaySetupTest, AReceiversRouteTakesOverHisPossessionBehaviourEvenWhenThePlayRemovesTheRoute)
{
    const auto slot = [&](PlayState state) { return m_dog->GetPlayStateBehavior(state); };
    ASSERT_TRUE(m_dog->OnOffense());
    m_dog->SetupPlay({.bReceiver = true});
    ASSERT_NE(slot(PlayState::ReceiverPossession), nullptr) << "his own possession behaviour";

    PlayOverrideData& forward = m_dog->GetConfig()->m_kModel.m_kPlayOverrides[OVERRIDE_FORWARD_TO_POINT];
    const std::string own = forward.m_kBehavior;
    const PlayerDescription route{
        .kOverrides = {{.eState = PlayState::SnapBall, .kBehaviors = {{.iType = OVERRIDE_FORWARD_TO_POINT}}}},
        .bReceiver = true};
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

    EXPECT_EQ(m_reports.Count("Character::SetupPlay ("), 1);
    EXPECT_EQ(m_reports.Count("No behavior with name 'NoSuchRun' for play config type 100."), 1);
    m_reports.Clear();
}
} // namespace
