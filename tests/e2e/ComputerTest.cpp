// Computer against computer: each side plays with everything that its team brought.
#include "characters/Character.h"
#include "drive/harness/Harness.h"
#include "drive/runs/MatchRun.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

#include <gtest/gtest.h>

namespace
{
/// Touches nothing; notes whether a side ever played a special ball or fed a dog a treat.
class Spectator : public drive::Player
{
public:
    void Act(drive::Hand&) override
    {
        const WorldManager* pkWorld = WorldManager::GetInstance();
        for (const int iSide : {0, 1})
        {
            const TeamManager* pkTeam = pkWorld ? pkWorld->GetTeam(iSide) : nullptr;
            if (!pkTeam)
                continue;
            m_bSawSpecialBall |= pkTeam->GetCurrentBallSlot() != 0;
            for (const Character* pkCharacter : pkTeam->GetLineup())
                m_bSawTreat |= pkCharacter && pkCharacter->GetActiveTreat() != TREAT_NONE;
        }
    }

    bool m_bSawSpecialBall = false;
    bool m_bSawTreat = false;
};

TEST(Computer, PlaysItsSpecialBallsAndFeedsItsTreats)
{
    Spectator kSpectator;
    for (const unsigned uiSeed : {1u, 2u, 3u})
    {
        drive::Harness kHarness({.seed = uiSeed});
        drive::PlayLog kLog([](const drive::PlayRecord&) {});
        ASSERT_TRUE(drive::StartMatch(kHarness, {.field = "Coast", .quarterMinutes = 2.0f}));
        ASSERT_TRUE(drive::PlayMatch(kHarness, &kSpectator, kLog));
        EXPECT_EQ(kHarness.Finish(), 0);
        if (kSpectator.m_bSawSpecialBall && kSpectator.m_bSawTreat)
            break;
    }
    EXPECT_TRUE(kSpectator.m_bSawSpecialBall);
    EXPECT_TRUE(kSpectator.m_bSawTreat);
}
} // namespace
