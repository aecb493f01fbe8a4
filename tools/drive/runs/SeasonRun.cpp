// varnel-drive season: a new profile plays its twelve matches, lost ones again, and collects the trophy.
// After each match the profile is checked against what the match reported.
#include "drive/runs/Runs.h"

#include "Shell/Varnel_UI.h"
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/players/Bot.h"

#include <cstdio>

namespace drive
{
namespace
{

// Counts every match played, the lost ones too, so a bot that cannot win does not go on for ever.
constexpr int MOST_MATCHES = 150;
constexpr float LONGEST_WAIT_SECONDS = 30.0f;
// Added to the dollars earned in a won match: the third pays 60 * 3 + 40 = 220 on top.
constexpr int PRIZE_PER_MATCH_NUMBER = 60;
constexpr int BASE_PRIZE = 40;

// A reference into the live save data, so each call sees what the game has written since. The run
// plays with the first profile.
UserProfile& GetProfile()
{
    return GetApp()->GetFrontEnd()->GetSaveData().m_akProfiles[0];
}

// Hands the condition back, so that checks can be chained with && and the first that fails is the
// only one to print.
bool Expect(bool holds, const char* what)
{
    if (!holds)
        std::fprintf(stderr, "After the match %s\n", what);
    return holds;
}

bool CreateProfile(Harness& harness)
{
    if (!ClickThrough(harness, {"season", "new"}))
        return false;
    // The name has to be typed between opening the new profile and clicking create.
    harness.GetHand().Type("Rover");
    return ClickThrough(harness, {"logo3", "create", "nextGame"});
}

// Compares slot by slot, as bit masks. Items owned beyond those found do no harm: owned 0b0110
// holds found 0b0010, but not 0b0001.
template <typename Masks>
bool HoldsAll(const Masks& owned, const Masks& found)
{
    return std::ranges::equal(owned, found, [](unsigned have, unsigned got) { return (have & got) == got; });
}

/// Compares the profile with the result that came back, and prints a line about the match.
bool CheckResult(int matchNumber, int dollarsBefore)
{
    // The first team is the profile's own, the second its opponent.
    const auto& [mine, theirs] = UI_OutputData::GetInstance().m_akTeams;
    const UserProfile::Career& career = GetProfile().GetCurrentCareer();
    // A draw counts as not won.
    const bool won = mine.m_kResults.m_iScore > theirs.m_kResults.m_iScore;

    // Works out what the profile should hold now. Boxes pay whether the match was won or not, the
    // rest only after a win: winning match 3 with 50 dollars earned and one box of 10 should add
    // 50 + 220 + 10 = 280.
    int dollars = dollarsBefore;
    if (won)
        dollars += mine.m_kResults.m_iDollarsEarned + PRIZE_PER_MATCH_NUMBER * matchNumber + BASE_PRIZE;
    bool hasItems = true;
    for (const auto& box : std::span(mine.m_kResults.m_akBoxes).first(mine.m_kResults.m_iNumBoxesCollected))
    {
        dollars += box.m_iDogDollars;
        // Once an item is missing, &= keeps the answer false through the remaining boxes.
        hasItems &= HoldsAll(career.m_kTeam.m_auiOwnedQBItems, box.m_auiQBItems) &&
                    HoldsAll(career.m_kTeam.m_auiOwnedDogItems, box.m_auiDogItems);
    }
    const unsigned theirDogs = GetDogBit(theirs.m_aiDogIDs[DOG_A]) | GetDogBit(theirs.m_aiDogIDs[DOG_B]);

    JsonObject line;
    line.Add("season_match", matchNumber)
        .Add("opponent", CharacterIDs::GetDirString(theirs.m_iQBID))
        .Add("won", won);
    // The opponent's score comes first.
    line.Add("score", std::vector{theirs.m_kResults.m_iScore, mine.m_kResults.m_iScore});
    line.Add("boxes", mine.m_kResults.m_iNumBoxesCollected)
        .Add("dollars", GetProfile().m_iDoggyDollars)
        .Print();

    // The line above is already printed, so a match that fails a check can still be read in the
    // output. A win moves the season on by one, and the last one wraps: with twelve matches, 12 %
    // 12 + 1 = 1. Without a win the number stays.
    return Expect(mine.m_kResults.m_bMatchCompleted, "there is no result") &&
           Expect(GetProfile().m_iDoggyDollars == dollars, "the money is wrong") &&
           Expect(hasItems, "an item of a box is missing") &&
           Expect(!won || (career.m_uiDogsUnlocked & theirDogs) == theirDogs,
                  "the beaten breeds are still locked") &&
           Expect(career.m_iSeasonMatch == (won ? matchNumber % NUM_SEASON_MATCHES + 1 : matchNumber),
                  "the season is at the wrong match");
}

/// Clicks on through the results, to the next pre-game menu or to the credits.
bool LeaveResults(Harness& harness)
{
    const auto findButton = []
    {
        const std::optional<MovieButton> onward = FindMovieButton("continue");
        return onward ? onward : FindMovieButton("nextGame");
    };
    // The results may take several pages, each with its own button, so this goes round until the
    // menu has changed.
    while (IsInMenu("PostGame"))
    {
        if (!harness.RunUntil([&] { return findButton() || !IsInMenu("PostGame"); }, LONGEST_WAIT_SECONDS))
            return false;
        harness.Step(FRAMES_PER_SECOND / 2);
        harness.Shoot("Results");
        // The menu may have moved on during the half second, so it is asked again before the
        // click.
        if (IsInMenu("PostGame") && !ClickAt(harness, findButton()->pixel))
            return false;
    }
    return true;
}

bool PlaySeasonMatch(Harness& harness, Player& player, PlayLog& log)
{
    // Both are read before the match, because the match changes them and CheckResult needs the old
    // values.
    const int matchNumber = GetProfile().GetCurrentCareer().m_iSeasonMatch;
    const int dollarsBefore = GetProfile().m_iDoggyDollars;
    return ClickThrough(harness, {"play"}) && harness.RunUntil(IsInMatch, LONGEST_WAIT_SECONDS) &&
           PlayMatch(harness, &player, log) &&
           harness.RunUntil([] { return IsInMenu("PostGame"); }, LONGEST_WAIT_SECONDS) &&
           CheckResult(matchNumber, dollarsBefore) && LeaveResults(harness);
}

} // namespace

bool RunSeason(Harness& harness, const Arguments& arguments, PlayLog& log)
{
    if (!CreateProfile(harness))
        return false;
    for (int played = 0; !GetProfile().GetCurrentCareer().m_bSeasonCompleted; ++played)
    {
        // Another seed for each match, so that a lost one is not played again with the same
        // choices.
        Bot bot(arguments.harness.seed + played);
        if (!Expect(played < MOST_MATCHES, "the bot gives up") || !PlaySeasonMatch(harness, bot, log))
            return false;
    }

    const auto unlocked =
        std::ranges::count(GetProfile().m_akCareers, true, &UserProfile::Career::m_bUnlocked);
    // The check is for exactly three unlocked careers: the two that a new profile starts with, and
    // the trophy's one.
    constexpr int STARTING_QUARTERBACKS = 2;
    return Expect(unlocked == STARTING_QUARTERBACKS + 1, "no quarterback was unlocked") &&
           Expect(IsInMenu("CreditScreen"), "the credits do not roll") && harness.Step(FRAMES_PER_SECOND) &&
           ClickThrough(harness, {"back"}) && Expect(IsInMenu("SelectTeamSeason"), "there is no way back");
}

} // namespace drive
