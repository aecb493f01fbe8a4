/*
 * Tests how the computer, on the home side, chooses a play against the player's. A case sets all
 * tuning weights to 0 and then raises or lowers the few that decide its outcome, so the rolls
 * behind it are certain. The choice is then made 200 times, and the set of different plays is
 * compared with what the situation allows. The last test calls the picking function directly with
 * fixed seeds and checks how many random numbers it uses.
 */
#include "InGameUI/ScreenFixture.h"

#include "InGameUI/screens/UIPlayPanel.h"
#include "InGameUI/screens/UIPlaySelectScreen.h"
#include "characters/CharacterTuning.h"
#include "characters/Human.h"
#include "engine/base/Random.h"
#include "match/FullPlaybook.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"

#include <bit>
#include <numeric>
#include <set>

using namespace IGUI;
using testing::UnorderedElementsAreArray;

namespace
{
/// A weight that every roll falls under, and one that none does.
constexpr float ALWAYS = 101.0f;
constexpr float NEVER = -1.0f;

using Checks = PlaySelectChecks;

/// The computer has the home side.
class PlayCalling : public ScreenFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(StartAtDown(SIDE_AWAY)); }

    /// Gives the computer weights that are all 0, for a case to change.
    static Checks& ClearChecks()
    {
        const CharacterTuning& kTuning =
            GetTeam(SIDE_HOME).GetRosterQuarterback()->GetActiveCharacterTuning();
        // The cast writes into the tuning that the game itself reads, so changes reach the
        // computer's next choice and stay until the weights are cleared again.
        auto& kChecks = const_cast<Checks&>(kTuning.kPLAY_SELECT_Checks);
        // Works while Checks holds nothing but floats. bit_cast demands equal sizes and trivially
        // copyable types, so a change that breaks this is refused by the compiler.
        kChecks = std::bit_cast<Checks>(std::array<float, sizeof(Checks) / sizeof(float)>{});
        return kChecks;
    }

    /// Every play that the computer calls against the player's, over many rolls from the same counters.
    static std::set<const FootballPlay*> CallsAgainst(const char* pcPlay, const DriveCounters& kCounters = {})
    {
        GetTeam(SIDE_AWAY).SetChosenPlay(GetCurrentPlaybook(SIDE_AWAY).FindPlay(pcPlay));
        std::set<const FootballPlay*> kCalls;
        // Enough rolls to see every possible play. If five plays were equally likely, the chance
        // of missing a given one would be 0.8 to the power of 200, practically nothing.
        for (int i = 0; i < 200; ++i)
        {
            // Set again for each roll, as a choice may change the counters and so the weights that
            // apply to the next.
            Match().GetDriveCounters() = kCounters;
            UIPlaySelectScreen::AI_PlaySelect();
            kCalls.insert(GetTeam(SIDE_HOME).GetChosenPlay());
        }
        return kCalls;
    }

    // The set is ordered by address, which can differ from run to run, so compare these names
    // without regard to order.
    static Texts Names(const std::set<const FootballPlay*>& kPlays)
    {
        Texts kNames;
        for (const FootballPlay* pkPlay : kPlays)
            kNames.push_back(pkPlay->GetName());
        return kNames;
    }

    /// The kinds of play among them, in alphabetical order.
    static std::string Kinds(const std::set<const FootballPlay*>& kPlays)
    {
        std::set<std::string> kKinds;
        for (const FootballPlay* pkPlay : kPlays)
        {
            const PlayType eType = pkPlay->GetType();
            // The name is tested first, so a fake counts as a fake whatever its type. Each kind
            // ends in a space: a run and a pass together give "pass run ".
            kKinds.insert(pkPlay->NameContains("Fake") ? "fake "
                          : eType == PlayType::Run     ? "run "
                          : eType == PlayType::Pass    ? "pass "
                                                       : "kick ");
        }
        return std::accumulate(kKinds.begin(), kKinds.end(), std::string());
    }
};
} // namespace

TEST_F(PlayCalling, TheDefenseAnswersTheOffensesCategoryWellOrBadly)
{
    const Texts kKickDefenses = {"Punt Return", "Punt Pounce", "Guard Dog"};
    // A case gives the player's play, the counters, the weights and every defense that may answer.
    // The first two show good answers to Crossbones and to Fetch!. The third turns the answer bad:
    // against Fetch! it expects the defenses that were right against Crossbones.
    const struct
    {
        const char* pcOffense;
        DriveCounters kCounters;
        std::function<void(Checks&)> kWeigh;
        Texts kExpected;
    } CASES[] = {
        {"Crossbones",
         {},
         [](Checks& k) { k.kElse.fPercSack = NEVER; },
         {"Dog Wall", "Strong Dog Left", "Strong Dog Right"}},
        {"Fetch!",
         {},
         [](Checks& k) { k.kElse.fPercSack = NEVER; },
         {"Short Pass", "Heavy Left", "Heavy Right", "Long Pass"}},
        {"Fetch!",
         {},
         [](Checks& k) {
             k.kElse = {0.0f, ALWAYS, NEVER};
         },
         {"Dog Wall", "Strong Dog Left", "Strong Dog Right"}},
        {"Crossbones",
         {},
         [](Checks& k) { k.kElse.fPercSack = ALWAYS, k.kSackType.fPercBadPlay = NEVER; },
         {"Strong Left Blitz", "Strong Right Blitz"}},
        {"Fetch!",
         {.iSackTries = 1},
         [](Checks& k) { k.kCPUNotTrySack.fPercSack = k.kSackType.fPercBadPlay = ALWAYS; },
         {"Strong Left Blitz", "Strong Right Blitz", "Mad Dog Blitz"}},
        {"Big Dog Punt", {}, [](Checks& k) { k.kOppPuntFarFromEZ.fPercBadPlay = NEVER; }, kKickDefenses},
        {"Fake-a-fake Punt",
         {},
         [](Checks& k) {
             k.kOppFakePunt = {ALWAYS, 0.0f, NEVER};
         },
         kKickDefenses},
        {"Fake-a-fake Punt",
         {.iFakePunts = 1},
         [](Checks& k) {
             // The count of earlier fake punts decides which weights apply: kOppFakePunt at 0,
             // this one at 1 and kOppFakePunt2 at 2.
             k.kOppFakePunt1 = {0.0f, ALWAYS, NEVER};
         },
         kKickDefenses},
        {"Fake-a-fake Punt",
         {.iFakePunts = 2},
         [](Checks& k) { k.kOppFakePunt2.fPercSack = ALWAYS, k.kSackType.fPercBadPlay = NEVER; },
         {"Heavy Left Blitz", "Heavy Right Blitz"}},
    };
    for (const auto& kCase : CASES)
    {
        // Clearing first keeps the weights of one case out of the next.
        kCase.kWeigh(ClearChecks());
        EXPECT_THAT(Names(CallsAgainst(kCase.pcOffense, kCase.kCounters)),
                    UnorderedElementsAreArray(kCase.kExpected))
            << "case " << &kCase - CASES;
    }
}

TEST_F(PlayCalling, TheOffensePlaysTheSituation)
{
    // The order matters: everything from TRY_WINNING on is treated as a conversion try.
    enum Situation
    {
        THIRD_DOWN,
        FOURTH_DOWN,
        DRILL_FOURTH_DOWN,
        TRY_WINNING,
        TRY_TIED,
        TRY_FAR_BEHIND
    };
    // With all weights at 0, a fourth down 40 yards out gives a kick, and one 25 yards out a run
    // or a pass. Where ALWAYS is stored as a distance from the end zone, it serves as 101 yards,
    // which takes in a goal 15 yards away.
    const struct
    {
        Situation eSituation;
        float fYardsToGoal;
        std::function<void(Checks&)> kWeigh;
        const char* pcKinds;
    } CASES[] = {
        {THIRD_DOWN, 60.0f, [](Checks&) {}, "pass run "},
        {FOURTH_DOWN, 40.0f, [](Checks&) {}, "kick "},
        {FOURTH_DOWN, 25.0f, [](Checks&) {}, "pass run "},
        {DRILL_FOURTH_DOWN, 60.0f, [](Checks&) {}, "pass run "},
        {FOURTH_DOWN, 60.0f, [](Checks& k) { k.kLastChanceElse.fPercFakePunt = ALWAYS; }, "fake "},
        {FOURTH_DOWN, 60.0f, [](Checks& k) { k.kLastChanceCloseFirstDown.fDistFromDown = 11.0f; }, "run "},
        {FOURTH_DOWN, 15.0f,
         [](Checks& k) { k.kLastChanceCloseEZ.fDistFromEZ = k.kLastChanceCloseEZ.fPercPunt = ALWAYS; },
         "pass "},
        {TRY_WINNING, 5.0f, [](Checks& k) { k.kCPUWinning.fPercKick = ALWAYS; }, "kick "},
        {TRY_TIED, 5.0f, [](Checks& k) { k.kCPULosing.fPercFakeKick = ALWAYS; }, "fake "},
        {TRY_FAR_BEHIND, 5.0f, [](Checks& k) { k.kCPULosingBig.fPercPass = ALWAYS; }, "pass "},
    };
    for (const auto& kCase : CASES)
    {
        Match().SetConversionTry(kCase.eSituation >= TRY_WINNING);
        // With the kick lock of a drill, a fourth down 60 yards out is played with a run or a
        // pass.
        Practice::GetInstance()->GetRules().bKickLock = kCase.eSituation == DRILL_FOURTH_DOWN;
        // The home side leads 6 to 0 when winning, trails 0 to 6 when far behind, and stands at 0
        // to 0 otherwise. Both scores are written for every case, so none is left from the one
        // before.
        ScoreManager::GetInstance()->SetScore(SIDE_HOME, kCase.eSituation == TRY_WINNING ? 6 : 0);
        ScoreManager::GetInstance()->SetScore(SIDE_AWAY, kCase.eSituation == TRY_FAR_BEHIND ? 6 : 0);
        SetDown(SIDE_HOME, kCase.eSituation == THIRD_DOWN ? 3 : 4, kCase.fYardsToGoal);
        kCase.kWeigh(ClearChecks());
        EXPECT_EQ(Kinds(CallsAgainst("Heavy Left")), kCase.pcKinds) << "case " << &kCase - CASES;
    }

    // A good answer to a wall of dogs is to throw over it.
    Match().SetConversionTry(false);
    SetDown(SIDE_HOME, 1, 50.0f);
    // Rules out the bad answer, so that every roll gives a good one.
    ClearChecks().kUserSacksElse.fPercBadPlay = NEVER;
    for (const FootballPlay* pkPlay : CallsAgainst("Dog Wall"))
        EXPECT_GE(pkPlay->GetCategory(), PlayCategory::LongSpread);
}

TEST_F(PlayCalling, ARestrictionWithOneFittingCategoryTakesItWithoutADraw)
{
    // Against a strong left blitz, the only run that is a good answer goes right; the pass answers are five.
    const int iStrongLeftBlitz = FootballPlay::GetDefenseCategoryIndex("Strong Left Blitz");
    const Playbook& kSet = FullPlaybook::GetInstance()->GetOffense(SIDE_HOME);
    // Many seeds, so that the right category cannot come up by luck alone.
    for (std::uint32_t uiSeed = 1; uiSeed <= 24; ++uiSeed)
    {
        engine::SeedRandom(uiSeed);
        const FootballPlay* pkPlay = UIPlaySelectScreen::PickOffensivePlay(
            true, iStrongLeftBlitz, kSet, UIPlaySelectScreen::Restriction::RUN);
        ASSERT_TRUE(pkPlay);
        EXPECT_EQ(pkPlay->GetCategory(), PlayCategory::Right) << uiSeed;
        // The number that follows the pick. If the pick used two draws, this is the third of the
        // seed's sequence, which the lines below reach by skipping two. One draw more or less
        // would shift it.
        const int iNext = engine::Random();

        // One draw for the category, one for the play of it.
        engine::SeedRandom(uiSeed);
        engine::Random();
        engine::Random();
        EXPECT_EQ(iNext, engine::Random()) << uiSeed;
    }
}
