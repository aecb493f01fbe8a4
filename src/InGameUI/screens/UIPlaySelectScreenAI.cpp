// The computer's play calling: a weighted roll for the situation says whether it calls well or badly, and a
// table says which calls are good and bad against the other side's play.
#include "InGameUI/screens/UIPlaySelectScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/screens/UIPlayPanel.h"
#include "characters/CharacterTuning.h"
#include "characters/Human.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "match/GameStateManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"

#include <algorithm>
#include <cmath>

namespace IGUI
{
namespace
{
using Screen = UIPlaySelectScreen;
using Restriction = Screen::Restriction;

/// A run of categories or defences, both ends included.
struct Range
{
    // The first value that belongs to the run. RandomIn and Candidates need it to be no greater
    // than iLast.
    int iFirst;
    // The last value that belongs to the run, not one past it, so {1, 3} means 1, 2 and 3.
    int iLast;

    bool Contains(int iValue) const { return iValue >= iFirst && iValue <= iLast; }
};

// Categories count from 1, so the row of a category in RESPONSES is its number minus one. Runs and
// passes split this range with no gap or overlap.
constexpr Range ALL_CATEGORIES = {1, 9};
constexpr Range RUN_CATEGORIES = {1, 3};
constexpr Range PASS_CATEGORIES = {4, 9};

// Defences count from 0 and index both DEFENSE_NAMES and the columns of RESPONSES. The plain ones
// come first and the blitzes follow.
constexpr Range ALL_DEFENSES = {0, 11};
constexpr Range PLAIN_DEFENSES = {0, 6};
constexpr Range BLITZES = {7, 11};
// Plain defences that stand in for a blitz when no blitz fits the wanted quality.
constexpr Range BLITZ_SUBSTITUTES = {1, 5};

// The position of a name is its column in RESPONSES, and the name itself is the key for
// Playbook::FindPlay. Reordering the list means reordering the columns. A name added without a
// figure in each row leaves zeros there, which read as a perfect defence.
constexpr const char* DEFENSE_NAMES[] = {
    "Dog Wall",          "Strong Dog Left",   "Strong Dog Right",   "Short Pass",
    "Heavy Left",        "Heavy Right",       "Long Pass",          "Heavy Left Blitz",
    "Heavy Right Blitz", "Strong Left Blitz", "Strong Right Blitz", "Mad Dog Blitz",
};

/// How a defence (column) fares against a category (row), from 0, perfectly, to 3, hopelessly.
constexpr int RESPONSES[][std::size(DEFENSE_NAMES)] = {
    {0, 1, 1, 2, 2, 2, 3, 2, 2, 1, 1, 2}, // Spread
    {1, 0, 2, 2, 1, 3, 3, 1, 3, 1, 2, 2}, // Left
    {1, 1, 0, 2, 3, 1, 3, 3, 1, 2, 1, 2}, // Right
    {1, 2, 2, 0, 1, 1, 2, 1, 1, 2, 2, 2}, // Short Spread
    {1, 1, 2, 1, 0, 2, 2, 1, 2, 1, 2, 2}, // Short Left
    {1, 2, 1, 1, 2, 0, 2, 2, 1, 2, 1, 2}, // Short Right
    {3, 3, 3, 1, 1, 1, 0, 1, 1, 2, 2, 2}, // Long Spread
    {3, 3, 3, 1, 0, 1, 1, 1, 1, 2, 2, 2}, // Long Left
    {3, 3, 3, 1, 1, 0, 1, 1, 1, 2, 2, 2}, // Long Right
};
// Responses 0 and 1 count as stopping the play; 2 and 3 count as failing.
constexpr int WORST_GOOD_RESPONSE = 1;

// Closer to the goal than this, the computer does not punt on fourth down. Exactly 30 yards still
// allows it.
constexpr float MIN_PUNT_YARDS = 30.0f;
// PickSpecialDefense draws from this many plays at the head of the special plays, so the order of
// that list in the playbook matters.
constexpr int NUM_KICK_DEFENSES = 3;
constexpr std::size_t MAX_PLAYS_OF_A_TYPE = 20;

// Both ends can come up: for {1, 9} the remainder is 0 to 8 and the result 1 to 9. An empty range
// such as {1, 0} would divide by zero.
int RandomIn(Range kRange)
{
    return kRange.iFirst + engine::Random() % (kRange.iLast - kRange.iFirst + 1);
}

// A whole number from 0 to 100, so there are 101 outcomes, not 100. A test of the form "roll <= 0"
// still passes on a roll of 0, which is why DefenseOdds::NEVER has to be negative.
float Roll()
{
    return static_cast<float>(RandomIn({0, 100}));
}

/// The values of the range that pass the test.
template <class TTest>
std::vector<int> Candidates(Range kRange, TTest kTest)
{
    std::vector<int> kCandidates;
    for (int i = kRange.iFirst; i <= kRange.iLast; ++i)
    {
        if (kTest(i))
            kCandidates.push_back(i);
    }
    return kCandidates;
}

/// A random candidate, or when there is none a random value of the fallback.
int RandomOf(const std::vector<int>& kCandidates, Range kFallback)
{
    // The test for emptiness has to come first, because a remainder by a size of zero is
    // undefined.
    return kCandidates.empty() ? RandomIn(kFallback) : kCandidates[engine::Random() % kCandidates.size()];
}

// The fallback need not be the range that was searched, and its values are not put to the test. A
// caller therefore gets a value in every case, but not necessarily one that fits.
template <class TTest>
int RandomWhere(Range kRange, TTest kTest, Range kFallback)
{
    return RandomOf(Candidates(kRange, kTest), kFallback);
}

// An empty list gives null. The pickers hand that null upwards, and AI_PlaySelect deals with it in
// one place.
FootballPlay* RandomPlay(const PlayList& kPlays)
{
    return kPlays.empty() ? nullptr : kPlays[engine::Random() % kPlays.size()];
}

// Does no range check: the category must be 1 to 9 and the defence 0 to 11, so callers replace
// unknown values first. Stops(3, 4) reads row 3, column 3, finds 0 and returns true: "Short Pass"
// stops a Short Spread.
bool Stops(int iDefense, int iCategory)
{
    return RESPONSES[iCategory - ALL_CATEGORIES.iFirst][iDefense] <= WORST_GOOD_RESPONSE;
}

// Draws a defence of the wanted quality and looks it up by name. Against category 1 the plain
// defences score 0, 1, 1, 2, 2, 2, 3, so a good call comes from 0 to 2 and a bad one from 3 to 6.
FootballPlay* PickDefenseAmong(Range kDefenses, Range kFallback, bool bGood, int iCategory,
                               const Playbook& kSet)
{
    // An unknown category is replaced by a guess, and good or bad is then measured against that
    // guess. A "good" call may therefore still be poor against the real play.
    if (!ALL_CATEGORIES.Contains(iCategory))
        iCategory = RandomIn(ALL_CATEGORIES);
    // Comparing with bGood lets one test serve both ways: it keeps the defences that stop the
    // category, or those that do not.
    const auto Fits = [=](int iDefense) { return Stops(iDefense, iCategory) == bGood; };
    return kSet.FindPlay(DEFENSE_NAMES[RandomWhere(kDefenses, Fits, kFallback)]);
}

bool Contains(const std::string& kText, std::string_view kWord)
{
    return kText.find(kWord) != std::string::npos;
}

/// How the defence reads a fake, and how a kick is picked for one: by the word as it is written.
bool IsFake(const FootballPlay& kPlay)
{
    return Contains(kPlay.GetName(), "Fake");
}

bool IsPunt(const FootballPlay& kPlay)
{
    return engine::ContainsNoCase(kPlay.GetFormation().GetName(), "Punt");
}

// The formation name has to equal pcFormation, not merely contain it, and real kicks and fakes are
// kept strictly apart. Null comes back when nothing is left.
FootballPlay* PickKick(const Playbook& kSet, const char* pcFormation, bool bFake)
{
    PlayList kPlays = kSet.GetSpecialPlays();
    std::erase_if(kPlays, [=](const FootballPlay* pkPlay)
                  { return pkPlay->GetFormation().GetName() != pcFormation || IsFake(*pkPlay) != bFake; });
    return RandomPlay(kPlays);
}

// The weights belong to the quarterback on the team's roster, and they steer the team's defensive
// calls as well as its offensive ones.
const PlaySelectChecks& GetChecks(const TeamManager& kTeam)
{
    return kTeam.GetRosterQuarterback()->GetActiveCharacterTuning().kPLAY_SELECT_Checks;
}

// Measured along the play direction of the team passed in. CallDefense therefore passes the
// offence, not its own side.
float GetYardsToGoal(const TeamManager& kTeam)
{
    return GameStateManager::GetInstance()->GetYardsToGoal(kTeam.GetPlayDirection());
}

// Handed out by reference, so that an increment through it changes the match's own counters and
// sways later calls.
DriveCounters& GetCounters()
{
    return GameStateManager::GetInstance()->GetDriveCounters();
}

// The defence

/// What the defence makes of the offence's play.
struct OffenseRead
{
    int iCategory = Screen::UNKNOWN_PLAY;
    bool bPunt = false;
    bool bConversion = false;
    bool bFake = false;
};

/// A roll up to the first figure is a blitz; one above the second is a good call.
struct DefenseOdds
{
    static constexpr float NEVER = -1.0f;

    // The upper end of the blitz band, compared with "<=".
    float fBlitz;
    // A running total that includes the blitz band, not a share of its own. With 20 and 50, rolls
    // 0 to 20 blitz, 21 to 50 are poor calls and 51 to 100 are good ones.
    float fPoorCall;
};

/// The computer's offence has only a placeholder so far, so the defence guesses.
OffenseRead ReadOffense(const TeamManager& kOffense)
{
    // Only the category is filled in here; the other flags stay false. Against a computer offence
    // the defence thus never prepares for a punt or a conversion.
    if (kOffense.IsComputerControlled())
        return {RandomIn(ALL_CATEGORIES)};

    // A side that is not run by the computer must already hold a play, because the pointer is used
    // without a check.
    const FootballPlay& kPlay = *kOffense.GetChosenPlay();
    const bool bPunt = IsPunt(kPlay);
    const bool bConversion = !bPunt && Contains(kPlay.GetFormation().GetName(), "ExtraPoint");
    return {static_cast<int>(kPlay.GetCategory()), bPunt, bConversion, IsFake(kPlay)};
}

// Turns what the defence has read into the two limits that CallDefense compares its roll with.
// Fakes are tested before real kicks of the same kind, since both carry the same kick flag.
DefenseOdds GetDefenseOdds(const OffenseRead& kRead, const PlaySelectChecks& kChecks, float fYardsToGoal)
{
    using Weights = PlaySelectChecks::GuessOrSack;
    // Stacks the poor-call share on top of the blitz share, as DefenseOdds expects: shares of 20
    // and 30 become the limits 20 and 50.
    const auto Usual = [](const Weights& k) {
        return DefenseOdds{k.fPercSack, k.fPercSack + k.fPercBadPlay};
    };
    const auto FirstFake = [](const Weights& k) {
        return DefenseOdds{k.fPercSack, k.fPercSack + k.fPercGoodPlay};
    };
    const DriveCounters& kCounters = GetCounters();

    if (kRead.bPunt && kRead.bFake)
    {
        if (kCounters.iFakePunts == 0)
            return FirstFake(kChecks.kOppFakePunt);
        // One earlier fake punt selects the first set of weights, two or more the second.
        return Usual(kCounters.iFakePunts == 1 ? kChecks.kOppFakePunt1 : kChecks.kOppFakePunt2);
    }
    if (kRead.bPunt)
    {
        const bool bFar = kChecks.kOppPuntFarFromEZ.fDistToEndzone < fYardsToGoal;
        // A real punt is not blitzed. The distance only chooses which figure limits the poor
        // calls.
        return {DefenseOdds::NEVER,
                bFar ? kChecks.kOppPuntFarFromEZ.fPercBadPlay : kChecks.kOppPuntOnFourth.fPercGoodPlay};
    }
    if (kRead.bConversion && kRead.bFake)
        return kCounters.iFakeKicks == 0 ? FirstFake(kChecks.kOppFakeKick) : Usual(kChecks.kOppFakeKick1);
    if (kRead.bConversion)
        return {DefenseOdds::NEVER, kChecks.kOppConversionKick.fPercBadPlay};
    // Once a blitz has been counted in the drive counters, ordinary plays use a different set of
    // weights.
    return Usual(kCounters.iSackTries == 0 ? kChecks.kElse : kChecks.kCPUNotTrySack);
}

FootballPlay* CallDefense(const TeamManager& kDefense, const TeamManager& kOffense, const Playbook& kSet)
{
    const OffenseRead kRead = ReadOffense(kOffense);
    const PlaySelectChecks& kChecks = GetChecks(kDefense);
    const DefenseOdds kOdds = GetDefenseOdds(kRead, kChecks, GetYardsToGoal(kOffense));

    // One roll serves both limits, so the three outcomes are bands of a single scale and cannot
    // overlap.
    const float fRoll = Roll();
    if (fRoll <= kOdds.fBlitz)
    {
        // The quality of a blitz has a roll of its own, since the first roll was used up in
        // choosing to blitz. Against a conversion the blitz is good whatever comes up.
        const bool bGoodBlitz = kChecks.kSackType.fPercBadPlay < Roll() || kRead.bConversion;
        // Counted before the play is picked. If the computer also calls the offence in this pass,
        // GetPoorCallOdds already sees the new count.
        ++GetCounters().iSackTries;
        return Screen::PickBlitz(kRead.iCategory, kSet, bGoodBlitz);
    }

    const bool bGood = fRoll > kOdds.fPoorCall;
    if (kRead.bPunt || kRead.bConversion)
        return Screen::PickSpecialDefense(kSet, bGood, kRead.bFake);
    return Screen::PickDefensivePlay(bGood, kRead.iCategory, kSet);
}

// The offence

enum class Plan
{
    ANYTHING,
    RUN,
    PASS,
    KICK,
    FAKE_KICK
};

// Lays the shares end to end: fake, kick, pass, and the rest is a run. With 5, 60 and 20, rolls 0
// to 4 fake, 5 to 64 kick, 65 to 84 pass and 85 to 100 run. A tied score uses the weights for
// losing.
Plan PlanConversion(TeamSide eSide, const PlaySelectChecks& kChecks, float fRoll)
{
    const Screen::LeadClass eLead = Screen::GetScoreLeadClass(eSide, OtherSide(eSide));
    const auto& kWeights = eLead == Screen::LeadClass::WINNING      ? kChecks.kCPUWinning
                           : eLead == Screen::LeadClass::LOSING_BIG ? kChecks.kCPULosingBig
                                                                    : kChecks.kCPULosing;
    const float fAnyKick = kWeights.fPercFakeKick + kWeights.fPercKick;
    if (fRoll < fAnyKick)
        return fRoll < kWeights.fPercFakeKick ? Plan::FAKE_KICK : Plan::KICK;
    return fRoll < fAnyKick + kWeights.fPercPass ? Plan::PASS : Plan::RUN;
}

// Here the real punt comes before the fake. With punt 40, fake 10 and pass 30, rolls 0 to 39 punt,
// 40 to 49 fake, 50 to 79 pass and the rest run. When punting is barred, the punt shares go to the
// pass, so 0 to 79 all pass.
template <class TWeights>
Plan PlanShortYardage(const TWeights& kWeights, bool bMayPunt, float fRoll)
{
    const float fAnyPunt = kWeights.fPercPunt + kWeights.fPercFakePunt;
    if (bMayPunt && fRoll < fAnyPunt)
        return fRoll < kWeights.fPercPunt ? Plan::KICK : Plan::FAKE_KICK;
    return fRoll < fAnyPunt + kWeights.fPercPass ? Plan::PASS : Plan::RUN;
}

Plan PlanFourthDown(float fYardsToGoal, const PlaySelectChecks& kChecks, float fRoll)
{
    const GameStateManager* pkMatch = GameStateManager::GetInstance();
    // The absolute value makes the distance the same for both directions of play.
    const float fYardsToGain =
        std::abs(pkMatch->GetLineOfScrimmage().fLongitudinal - pkMatch->GetFirstDownLine());
    const bool bMayPunt = fYardsToGoal >= MIN_PUNT_YARDS && !Practice::GetInstance()->GetRules().bKickLock;

    // Being close to the first down takes precedence: when the end zone is near as well, its
    // weights are not consulted.
    if (fYardsToGain <= kChecks.kLastChanceCloseFirstDown.fDistFromDown)
        return PlanShortYardage(kChecks.kLastChanceCloseFirstDown, bMayPunt, fRoll);
    if (fYardsToGoal <= kChecks.kLastChanceCloseEZ.fDistFromEZ)
        return PlanShortYardage(kChecks.kLastChanceCloseEZ, bMayPunt, fRoll);

    const auto& kWeights = kChecks.kLastChanceElse;
    // A barred punt ends here whatever the roll, so the line below can only be reached when a kick
    // is allowed.
    if (fRoll < kWeights.fPercRunPass || !bMayPunt)
        return Plan::ANYTHING;
    return fRoll < kWeights.fPercRunPass + kWeights.fPercFakePunt ? Plan::FAKE_KICK : Plan::KICK;
}

/// A roll up to this figure is a poor answer to the defence's play.
float GetPoorCallOdds(const FootballPlay& kDefensePlay, const PlaySelectChecks& kChecks)
{
    if (!kDefensePlay.NameContains("Blitz"))
        return kChecks.kUserSacksElse.fPercBadPlay;
    // The count was last raised by blitzes that the computer called in CallDefense, including one
    // called a moment ago in the same pass.
    return (GetCounters().iSackTries > 0 ? kChecks.kUserSacksAgain : kChecks.kUserSacks).fPercBadPlay;
}

FootballPlay* CallOffense(const TeamManager& kOffense, const TeamManager& kDefense, const Playbook& kSet)
{
    const GameStateManager* pkMatch = GameStateManager::GetInstance();
    const PlaySelectChecks& kChecks = GetChecks(kOffense);
    // The same roll picks the plan and later the quality of the call, so the two are not
    // independent: a plan reached by a low roll also leans towards a poor answer.
    const float fRoll = Roll();

    Plan ePlan = Plan::ANYTHING;
    // The conversion is tested before the down, so the fourth-down weights cannot apply to a
    // conversion try.
    if (pkMatch->IsConversionTry())
        ePlan = PlanConversion(kOffense.GetSide(), kChecks, fRoll);
    else if (pkMatch->GetDown() == GameStateManager::LAST_DOWN)
        ePlan = PlanFourthDown(GetYardsToGoal(kOffense), kChecks, fRoll);

    // Kicks leave early: they are not matched against the defence's play.
    if (ePlan == Plan::KICK || ePlan == Plan::FAKE_KICK)
    {
        const bool bFake = ePlan == Plan::FAKE_KICK;
        return pkMatch->IsConversionTry() ? Screen::PickConversionPlay(kSet, bFake)
                                          : Screen::PickPuntPlay(kSet, bFake);
    }

    // The defence must hold a play by now, since the pointer is used unchecked. AI_PlaySelect
    // ensures the order by calling the defence first.
    const FootballPlay& kDefensePlay = *kDefense.GetChosenPlay();
    const Restriction eRestriction = ePlan == Plan::RUN    ? Restriction::RUN
                                     : ePlan == Plan::PASS ? Restriction::PASS
                                                           : Restriction::NONE;
    // An index outside the known defences is allowed, as PickOffensivePlay replaces it with a
    // guess.
    return Screen::PickOffensivePlay(fRoll > GetPoorCallOdds(kDefensePlay, kChecks),
                                     FootballPlay::GetDefenseCategoryIndex(kDefensePlay.GetName()), kSet,
                                     eRestriction);
}

FootballPlay* CallPlay(TeamSide eSide)
{
    const Playbook& kSet = GetCurrentPlaybook(eSide);
    // Settled before either caller runs, so a kick-off neither reads the opponent's play nor
    // touches the sack count.
    if (GameStateManager::GetInstance()->IsKickoffPending())
        return RandomPlay(kSet.GetPlays(PlayType::Kickoff));

    // Both functions take their own team first and the opponent second. Their signatures must stay
    // identical for this choice to compile.
    const auto Call = HasBall(eSide) ? CallOffense : CallDefense;
    return Call(GetTeam(eSide), GetTeam(OtherSide(eSide)), kSet);
}
} // namespace

void UIPlaySelectScreen::AI_PlaySelect()
{
    const GameStateManager* pkMatch = GameStateManager::GetInstance();
    const TeamSide eOffense = pkMatch->GetOffenseSide();
    // The order matters: CallOffense answers the defence's chosen play, while the defence only
    // guesses at a computer offence.
    for (TeamSide eSide : {OtherSide(eOffense), eOffense})
    {
        if (!GetTeam(eSide).IsComputerControlled())
            continue;

        // When the playbook has nothing that fits, the side runs its placeholder.
        FootballPlay* pkPlay = CallPlay(eSide);
        if (!QM_ASSERT(pkPlay))
            continue;

        // A kick-off is never a fake that the defence should learn from.
        if (eSide == eOffense && !pkMatch->IsKickoffPending())
            CountFakePlay(*pkPlay);
        GetTeam(eSide).SetChosenPlay(pkPlay);
    }
}

FootballPlay* UIPlaySelectScreen::PickDefensivePlay(bool bGood, int iCategory, const Playbook& kSet)
{
    return PickDefenseAmong(PLAIN_DEFENSES, PLAIN_DEFENSES, bGood, iCategory, kSet);
}

FootballPlay* UIPlaySelectScreen::PickBlitz(int iCategory, const Playbook& kSet, bool bGood)
{
    // The search covers blitzes alone, but the fallback is plain, so the result is not bound to be
    // a blitz.
    return PickDefenseAmong(BLITZES, BLITZ_SUBSTITUTES, bGood, iCategory, kSet);
}

FootballPlay* UIPlaySelectScreen::PickSpecialDefense(const Playbook& kSet, bool bGood, bool bFake)
{
    // Seeing through a fake, or misreading a real kick, both mean lining up for an ordinary play.
    if (bGood == bFake)
        return PickDefensivePlay(bGood, UNKNOWN_PLAY, kSet);

    // What remains is a real kick read rightly or a fake that was believed; both line up against a
    // kick.
    const PlayList kPlays = kSet.GetSpecialPlays();
    if (kPlays.empty())
        return nullptr;
    // The draw is 0 to 2 and is cut to the last index. With two plays, draws 0, 1 and 2 give plays
    // 0, 1 and 1. The size is unsigned, so the empty list has to be ruled out before one is
    // subtracted.
    return kPlays[std::min<std::size_t>(engine::Random() % NUM_KICK_DEFENSES, kPlays.size() - 1)];
}

FootballPlay* UIPlaySelectScreen::PickOffensivePlay(bool bGood, int iDefense, const Playbook& kSet,
                                                    Restriction eRestriction)
{
    if (!ALL_DEFENSES.Contains(iDefense))
        iDefense = RandomIn(ALL_DEFENSES);
    // The reverse of the defence's test: a good call is a category that the defence does not stop.
    // Against defence 0 those are 7 to 9, and 1 to 6 are poor.
    const auto Fits = [=](int iCategory) { return Stops(iDefense, iCategory) != bGood; };

    // Drawn without regard to the restriction, which is applied afterwards.
    int iCategory = RandomWhere(ALL_CATEGORIES, Fits, ALL_CATEGORIES);
    const Range kAllowed = eRestriction == Restriction::RUN    ? RUN_CATEGORIES
                           : eRestriction == Restriction::PASS ? PASS_CATEGORIES
                                                               : ALL_CATEGORIES;
    // A lone candidate of the allowed kind is taken as it is, without a draw.
    if (!kAllowed.Contains(iCategory))
    {
        // The search is repeated inside the allowed kind. A good run against defence 0 has no
        // candidate among 1 to 3, so any run is taken: the restriction outranks the quality.
        const std::vector<int> kAllowedCandidates = Candidates(kAllowed, Fits);
        iCategory = kAllowedCandidates.size() == 1 ? kAllowedCandidates.front()
                                                   : RandomOf(kAllowedCandidates, kAllowed);
    }

    PlayList kPlays = kSet.GetPlays(RUN_CATEGORIES.Contains(iCategory) ? PlayType::Run : PlayType::Pass);
    QM_ASSERT_AS(kPlays.size() <= MAX_PLAYS_OF_A_TYPE, "i < 20");
    // The play type is coarser than the category, so the list still has to be narrowed to the
    // exact one. It may end up empty, which gives null.
    std::erase_if(kPlays, [=](const FootballPlay* pkPlay)
                  { return static_cast<int>(pkPlay->GetCategory()) != iCategory; });
    return RandomPlay(kPlays);
}

FootballPlay* UIPlaySelectScreen::PickPuntPlay(const Playbook& kSet, bool bFake)
{
    return PickKick(kSet, "Punt", bFake);
}

FootballPlay* UIPlaySelectScreen::PickConversionPlay(const Playbook& kSet, bool bFake)
{
    FootballPlay* pkPlay = PickKick(kSet, "ExtraPoint", bFake);
    // Unlike a punt, a conversion falls back on any special play, fake or not. It is null only
    // when the playbook has no special plays at all.
    return pkPlay ? pkPlay : RandomPlay(kSet.GetSpecialPlays());
}

void UIPlaySelectScreen::CountFakePlay(const FootballPlay& kPlay)
{
    if (kPlay.NameContains("Fake"))
    {
        const bool bPunt = Contains(kPlay.GetFormation().GetName(), "Punt");
        // Any fake that is not from a punt formation counts as a fake kick. The choice yields the
        // counter itself, not a copy, so the increment lasts.
        ++(bPunt ? GetCounters().iFakePunts : GetCounters().iFakeKicks);
    }
}

UIPlaySelectScreen::LeadClass UIPlaySelectScreen::GetScoreLeadClass(TeamSide eSide, TeamSide eOtherSide)
{
    const ScoreManager* pkScore = ScoreManager::GetInstance();
    // Positive when eSide is behind.
    const int iDeficit = pkScore->GetScore(eOtherSide) - pkScore->GetScore(eSide);
    if (iDeficit <= 0)
        return iDeficit == 0 ? LeadClass::TIED : LeadClass::WINNING;
    // Exactly half the bonus is still LOSING: with a bonus of 16, a deficit of 8 is LOSING and 9
    // is LOSING_BIG.
    return iDeficit > pkScore->GetArfBonus() / 2 ? LeadClass::LOSING_BIG : LeadClass::LOSING;
}
} // namespace IGUI
