// Whole matches with somebody at the mouse.
#include "InGameUI/hud/HUD.h"
#include "characters/Character.h"
#include "characters/animation/AnimationStateMachine.h"
#include "drive/harness/GameView.h"
#include "drive/players/Bot.h"
#include "drive/players/Monkey.h"
#include "drive/runs/MatchRun.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
/// The bot, and a list of everything that its side was seen to do.
class WatchedBot : public drive::Bot
{
public:
    // The set is kept by reference and not copied, so several bots can add to the same one, and it
    // has to outlive them.
    WatchedBot(unsigned seed, std::set<std::string>& deeds) : Bot(seed), m_deeds(deeds) {}

    void Act(drive::Hand& hand) override
    {
        // Outside live play this is null, which also clears m_previous below, so the first dog of
        // the next play is not taken for a switch of defender.
        const Character* own = drive::IsPlayLive() ? Character::GetUserCharacter(0) : nullptr;
        if (own)
            Watch(*own);
        // When the tackle has already ended live play, Watch does not run and m_lunging still
        // holds the value of the frame before. That is how the lunge and the tackle are joined, so
        // this test must stay ahead of the line that clears the flag.
        if (m_lunging && PlayManager::GetInstance()->GetState() == PlayState::Tackle)
            m_deeds.insert("tackles");
        m_lunging = m_lunging && own;
        m_previous = own;
        Bot::Act(hand);
    }

private:
    void Watch(const Character& own)
    {
        const PlayState state = PlayManager::GetInstance()->GetState();
        const std::string_view move = own.GetAnimMachine()->GetCurrentStateName();
        const Character* carrier = WorldManager::GetInstance()->GetBallCarrier();
        const bool chasing = carrier && carrier->GetTeam() != own.GetTeam();
        m_lunging = chasing && move == "DogLunge";
        const std::pair<const char*, bool> signs[] = {
            {"passes", own.IsBallCarrier() && state == PlayState::PossessionToPassed},
            {"jukes", own.IsBallCarrier() && move.starts_with("DogJuke")},
            {"jumps", own.IsBallCarrier() && own.IsAirborne()},
            {"takes an obstacle", own.IsBallCarrier() && own.IsOnObstacle()},
            {"switches defender", chasing && m_previous && m_previous != &own},
            {"uses a treat", own.GetActiveTreat() != TREAT_NONE && own.GetActiveTreat() != TREAT_FOCUS},
            {"changes ball", own.GetTeam()->GetCurrentBallSlot() != 0},
            {"kicks", HUD::GetInstance()->GetKickMeter().GetPhase() == KickMeter::PHASE_POWER_SET},
        };
        for (const auto& [deed, seen] : signs)
        {
            if (seen)
                m_deeds.insert(deed);
        }
    }

    std::set<std::string>& m_deeds;
    const Character* m_previous = nullptr;
    bool m_lunging = false;
};

/// The match's lines, as the driver prints them.
std::string PlayCleanly(unsigned seed, drive::Player& player, float quarterMinutes)
{
    // Each call builds its own harness from the seed, so two matches share no harness state.
    drive::Harness harness({.seed = seed});
    std::string lines;
    drive::PlayLog log([&lines](const drive::PlayRecord& play) { lines += play.ToJson().ToString() + "\n"; });
    EXPECT_TRUE(
        drive::StartMatch(harness, {.field = "Coast", .quarterMinutes = quarterMinutes, .hasPlayer = true}) &&
        drive::PlayMatch(harness, &player, log));
    EXPECT_EQ(harness.Finish(), 0);
    EXPECT_EQ(harness.GetReportCount(), 0);
    return lines;
}

TEST(Players, TheMouseAndTheKeysReachEveryMoveOfTheGame)
{
    std::set<std::string> deeds;
    for (const unsigned seed : {1, 2})
    {
        WatchedBot bot(seed, deeds);
        PlayCleanly(seed, bot, 2.0f);
    }
    // The match is exact: a sign added to Watch must be listed here too, or the test fails once it
    // is seen. Both seeds fill one set, so a deed may come from either match.
    EXPECT_THAT(deeds, testing::UnorderedElementsAre("passes", "jukes", "jumps", "takes an obstacle",
                                                     "switches defender", "tackles", "uses a treat",
                                                     "changes ball", "kicks"));
}

TEST(Players, AMonkeyBreaksNothingAndItsMatchRepeatsExactly)
{
    // Two monkeys with one seed, because the first may have changed by the end of its match.
    drive::Monkey first(3);
    drive::Monkey second(3);
    const std::string lines = PlayCleanly(3, first, 0.5f);
    // Without a third play in the log, two empty logs would pass the comparison below.
    EXPECT_THAT(lines, testing::HasSubstr("\"play\":3"));
    EXPECT_EQ(PlayCleanly(3, second, 0.5f), lines);
}
} // namespace
