// Minutes of real play among obstacles, watched for what a body cannot do.
#include "behaviors/BehaviorMath.h"
#include "core/framework/MessageDispatcher.h"
#include "drive/harness/GameView.h"
#include "engine/scene/Node.h"
#include "support/MatchFixture.h"
#include "world/collision/CollisionMessageData.h"

#include <map>

namespace
{
constexpr int MINUTES = 6;

class BodyTest : public MatchFixture, public testing::WithParamInterface<const char*>
{
};

TEST_P(BodyTest, NobodyFloatsSinksTeleportsOrJumpsOffThinAir)
{
    drive::MatchSetup setup = PlainSetup();
    setup.field = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch(setup));

    struct Before
    {
        Vec3 position;
        JumpState jump;
    };
    std::map<const Character*, Before> previous;
    int strides = 0, stridesOffTheGround = 0, jumps = 0, jumpsInTheAir = 0;
    for (int frame = 0; frame < MINUTES * 60 * drive::FRAMES_PER_SECOND; ++frame, Step())
    {
        if (!drive::IsPlayLive())
        {
            previous.clear();
            continue;
        }
        for (const Character* player : World().GetAllPlayers())
        {
            const Before now{player->GetPosition(), player->m_kJump};
            const Before before = std::exchange(previous.try_emplace(player, now).first->second, now);
            ASSERT_LT(Util_DistanceXZ(before.position, now.position), 50.0f) << "frame " << frame;

            const float clearance = before.position.y - Field().GetGroundHeight(before.position);
            if (player->m_kTraversal.pkArtificialTerrainObject)
                continue;
            if (!now.jump.bJumping && !before.jump.bJumping)
            {
                ++strides;
                stridesOffTheGround += std::abs(clearance) > 15.0f;
            }
            else if (now.jump.fVerticalSpeed > std::max(before.jump.fVerticalSpeed, 0.0f))
            {
                ++jumps;
                jumpsInTheAir += clearance > 35.0f;
            }
        }
    }

    // A body stands on the ground under its middle and leans with the slope: on the steep skirt of a bank, or
    // at the edge of its top, that lies some 15 to 30 units below the ground under its feet. The very edge of
    // a prop now and then counts as either.
    EXPECT_LT(stridesOffTheGround, strides / 500);
    EXPECT_GT(jumps, 10);
    EXPECT_LE(jumpsInTheAir, 2);
}

INSTANTIATE_TEST_SUITE_P(, BodyTest, testing::Values("Carnival", "Snow"));

using SwimTest = MatchFixture;

TEST_F(SwimTest, ADogSinksToItsShouldersSlowsDownAndIsTackledAfloat)
{
    drive::MatchSetup setup = PlainSetup();
    setup.field = "Hawaii";
    StartMatch(setup);
    LineUp();
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    Dog& dog = DogAt(PlayerPosition::WR1);
    World().SetBallCarrier(&dog);
    Play().RequestState(PlayState::ReceiverPossession);
    Place(dog, {2180.0f, 0.0f, 1700.0f}, Quarterback().GetForward());
    Step(12);
    ASSERT_EQ(dog.GetTerrainKind(), TERRAIN_DEEP_WATER);
    EXPECT_NEAR(dog.GetPivotNode()->GetWorldTranslate().y, 0.0f, 5.0f);
    EXPECT_LT(dog.m_fCurrentSpeed, 0.75f * dog.m_fBaseSpeed);

    CollisionMessageData hit;
    hit.m_pkMsgChar = &DogAt(PlayerPosition::DB1);
    hit.m_pkMsgChar->BeginLunge();
    MessageDispatcher::PostMessage("Collision", &dog, hit.Clone());
    EXPECT_TRUE(RunToState(PlayState::Tackle, 0.5f));
    EXPECT_FALSE(dog.HasOverride(OVERRIDE_KNOCKED_BACK));
}
} // namespace
