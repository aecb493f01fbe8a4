/*
 * Plays through a season's menus: the schedule, the shop, results and prizes, unlocks, and the
 * slots of the profiles. Most tests create a profile, set the career or the match record directly
 * to reach a rare state, and cut the match short to see what the shell makes of it. The career
 * must be set before "nextGame" and the results before EndMatch, because the shell reads them at
 * those steps. The prize tests watch the scene graph frame by frame, and one of them runs on media
 * that lacks a scene.
 */
#include "Shell/MenuFixture.h"
#include "support/MediaCopy.h"

#include "engine/base/Text.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <set>
#include <unistd.h>

using testing::ElementsAre;

namespace
{

class Season : public MenuFixture
{
protected:
    using MenuFixture::MenuFixture;

    // The career is looked up on each call, so it follows a change of profile or quarterback. A
    // reference that is kept does not.
    static UserProfile::Career& Career() { return Shell().GetProfile().GetCurrentCareer(); }
    static int Dollars() { return Shell().GetProfile().m_iDoggyDollars; }

    /// What the title menus and the results show in front of their field; nothing while they are not shown.
    static std::vector<Ref<engine::SceneObject>> InTitleGroup()
    {
        // The children are returned as a copy of counted references, so a scene stays alive for
        // the caller even after it has left the group.
        for (const engine::Node* pkNode : GetApp()->GetScene()->FindAll<engine::Node>())
        {
            if (pkNode->GetName() == "Title")
                return pkNode->GetChildren();
        }
        return {};
    }

    static Ref<engine::Controller> FirstController(engine::SceneObject& kScene)
    {
        // The walk visits every object, so the check for an empty reference is what keeps the
        // first controller from being overwritten. A scene without any gives null.
        Ref<engine::Controller> spFirst;
        kScene.Visit(
            [&spFirst](engine::SceneObject& kObject)
            {
                if (!spFirst && !kObject.GetControllers().empty())
                    spFirst = kObject.GetControllers().front();
            });
        return spFirst;
    }

    /// From the results of the season's last match, won, to the credits, clicking on as each prize is shown:
    /// the scenes in the order in which they came into the title group, each with how it started.
    /// A new profile's season, won at its last match with two boxes in hand.
    void WinTheLastMatchWithTwoBoxes()
    {
        CreateProfile("Rex");
        Career().m_iSeasonMatch = NUM_SEASON_MATCHES;
        Click({"nextGame"});
        KickOff();
        // The boxes go into the record while the match still runs, before EndMatch leads on to the
        // results that show them.
        HomeInMatch().m_kResults.m_iNumBoxesCollected = 2;
        EndMatch(7, 0);
    }

    std::vector<std::string> WatchPrizesToTheCredits()
    {
        // Each scene that comes into the title group plays from its start, once, but for the trophy's turn.
        std::vector<std::string> entrances;
        // "shown" holds the group as it was in the last frame and "arrived" the scenes that were
        // new in it. Those are judged one frame later, before the new arrivals are collected.
        std::vector<Ref<engine::SceneObject>> shown, arrived;
        const auto watch = [&]
        {
            // A scene starts in the frame after it arrives.
            for (const Ref<engine::SceneObject>& spScene : arrived)
            {
                const Ref<engine::Controller> spFirst = FirstController(*spScene);
                std::string entrance = std::filesystem::path(spScene->GetName()).stem();
                // A scene that starts properly gets its bare file name. The added words mark one
                // that does not run, one that is already more than a tenth of a second in, and one
                // that loops, as in "Win_GH_loop looping".
                if (!spFirst || !spFirst->IsActive())
                    entrance += " still";
                else if (spFirst->GetScaledTime() > 0.1f)
                    entrance += " midway";
                if (spFirst && spFirst->GetCycle() == engine::Cycle::Loop)
                    entrance += " looping";
                entrances.push_back(entrance);
            }
            arrived.clear();
            const std::vector<Ref<engine::SceneObject>> now = InTitleGroup();
            for (const Ref<engine::SceneObject>& spScene : now)
            {
                // Scenes are compared by identity, so one that leaves and comes back later is
                // listed again.
                if (std::ranges::count(shown, spScene) == 0)
                    arrived.push_back(spScene);
            }
            shown = now;
        };
        std::optional<int> aimedAt;
        // The wait ends after sixty seconds of game time if the credits never come.
        for (int frame = 0; frame < 60 * drive::FRAMES_PER_SECOND && !drive::IsInMenu("CreditScreen");
             ++frame)
        {
            watch();
            const std::optional<drive::MovieButton> button = drive::FindMovieButton("continue");
            // The pointer first has to reach the button, and the click follows three frames later:
            // aimed at frame 100, it clicks at 103. If the button is still there more than a
            // second after the aim, or has gone, the whole process starts anew, which serves the
            // next prize as well.
            if (!button || (aimedAt && frame > *aimedAt + drive::FRAMES_PER_SECOND))
                aimedAt.reset();
            else if (!aimedAt && m_harness.GetHand().MoveToward(button->pixel))
                aimedAt = frame;
            else if (aimedAt && frame == *aimedAt + 3)
                m_harness.GetHand().Click();
            // The game may end by itself. The check for the credits below then fails.
            if (!m_harness.Step())
                break;
        }
        EXPECT_TRUE(drive::IsInMenu("CreditScreen"));
        return entrances;
    }

    /// The scenes that stand behind the menus now.
    static std::vector<const engine::SceneObject*> Backgrounds()
    {
        // The scene owns these objects, and the pointers serve to tell whether the same ones stand
        // there as before.
        std::vector<const engine::SceneObject*> kScenes;
        for (const engine::Node* pkNode : GetApp()->GetScene()->FindAll<engine::Node>())
        {
            if (pkNode->GetName() != "Backgrounds")
                continue;
            for (const Ref<engine::SceneObject>& spScene : pkNode->GetChildren())
                kScenes.push_back(spScene.Get());
        }
        return kScenes;
    }
};

TEST(Schedule, HasElevenDifferentOpponentsAndEndsWithTheChampion)
{
    const ReportCapture reports;
    for (int team = 0; team < NUM_QBS; ++team)
    {
        SeasonSchedule schedule{};
        Varnel_UI::Season_SelectOpponents(team, schedule);
        EXPECT_THAT(schedule, testing::Each(testing::Truly(IsQB))) << team;
        // A set drops duplicates, so equal sizes mean that no opponent comes twice.
        EXPECT_EQ(std::set(schedule.begin(), schedule.end()).size(), schedule.size()) << team;
        EXPECT_TRUE(IsStartingQB(schedule[0])) << team;
        // The last opponent but one is the quarterback's own team, except in the champion's
        // season, where it must be another. Comparing the two conditions checks both directions.
        EXPECT_EQ(schedule[10] == team, team != CHAMPION_QB);
        EXPECT_EQ(schedule[11], CHAMPION_QB);
    }
    EXPECT_EQ(reports.Count(), 0);
}

TEST(Schedule, IsDrawnForEveryQuarterbackOfANewProfile)
{
    const ReportCapture reports;
    // A new profile has its schedules drawn on construction, for all quarterbacks and not just the
    // one in use.
    const UserProfile profile(nullptr);
    for (int team = 0; team < NUM_QBS; ++team)
    {
        const SeasonSchedule& schedule = profile.m_akCareers[team].m_aiOpponents;
        EXPECT_THAT(schedule, testing::Each(testing::Truly(IsQB))) << team;
        EXPECT_EQ(schedule[11], CHAMPION_QB) << team;
    }
    EXPECT_EQ(reports.Count(), 0);
}

TEST(BallCondition, CountsTheWornLifeThatIsStillToCome)
{
    struct Case
    {
        UI_OutputData::BallSlot ball;
        float fresh, worn;
        int minimum, percent;
    };
    // With lives of 60 and 40, a fresh ball with 10 left has 10 + 40 of 100 to come, so 50
    // percent. A worn one with 10 left has 10, or 15 where that is the minimum. A ball that is not
    // available gives 0 whatever the minimum. The rows with both lives at zero check that nothing
    // is divided by zero.
    const Case cases[] = {
        {{true, 0, -1.0f}, 60, 40, 5, 100}, {{true, 0, 10.0f}, 60, 40, 5, 50},
        {{true, 1, 10.0f}, 60, 40, 5, 10},  {{true, 1, 10.0f}, 60, 40, 15, 15},
        {{true, 2, 10.0f}, 60, 40, 0, 0},   {{false, 0, -1.0f}, 60, 40, 5, 0},
        {{true, 0, -1.0f}, 0, 0, 0, 100},   {{true, 1, 3.0f}, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Varnel_UI::GetBallPercent(c.ball, c.fresh, c.worn, c.minimum), c.percent) << &c - cases;
}

TEST_F(Season, WhatIsBoughtIsWornInTheNextMatch)
{
    CreateProfile("Rex");
    Click({"shop", "offer1"});
    EXPECT_EQ(Home().m_aiTreats[TREAT_FOCUS], 0) << "there is no money yet";

    Send("UNLK_250");
    Click(
        {"back", "shop", "offer2", "balls", "offer1", "offer3", "playerGear", "dogGear", "offer4", "offer4"});
    // Five offers are clicked after the money came, but only three amounts are paid, which leaves
    // 60. Ball slot 3, checked below, remains unavailable.
    EXPECT_EQ(Dollars(), 250 - 20 - 100 - 70);
    Click({"back", "dress", "dogA", "item2", "back", "rename2"});
    m_harness.GetHand().Type("Biscuit");
    Click({"confirm", "back", "nextGame"});
    KickOff();

    EXPECT_THAT(HomeInMatch().m_aiTreats, ElementsAre(0, 1, 0, 0));
    EXPECT_TRUE(HomeInMatch().m_akBallSlots[1].m_bAvailable);
    EXPECT_FALSE(HomeInMatch().m_akBallSlots[3].m_bAvailable);
    EXPECT_EQ(HomeInMatch().m_akPositionNames[1], "Biscuit");

    // Vivian's second dog hat is the golf hat, the seventh of all.
    const std::vector<engine::SceneObject*> objects = GetApp()->GetScene()->FindAll<engine::SceneObject>();
    // Dogs can carry hats that are hidden, so only the visible ones count as worn.
    const auto isWornHat = [](const engine::SceneObject* object)
    { return object->GetName() == "Dog:Head_07Shape" && !object->IsHidden(); };
    EXPECT_EQ(std::ranges::count_if(objects, isWornHat), 3);
}

TEST_F(Season, AWinPaysAndAdvancesWhileALossOrQuittingRepeats)
{
    CreateProfile("Rex");
    Click({"nextGame"});
    // The opponent is noted before the first match, to compare with the one met after a loss and
    // after quitting.
    const int opponent = Career().m_aiOpponents[0];
    KickOff();
    EXPECT_EQ(Output().m_iFieldID, FieldIDs::CONCERT_ARENA) << "Vivian opens at Roxy's";
    EndMatch(3, 7);
    EXPECT_EQ(Dollars(), 0);
    EXPECT_GT(Shell().GetProfile().m_iPlaySeconds, 0) << "a lost match is time played too";

    Click({"nextGame"});
    KickOff();
    ASSERT_TRUE(drive::LeaveMatch(m_harness));
    Click({"nextGame"});
    KickOff();
    EXPECT_EQ(Output().m_akTeams[SIDE_HOME].m_iQBID, opponent);

    // The box brings 5 more, and 18 + 5 would be 23, but the career holds no more than 20 of a
    // treat.
    HomeInMatch().m_aiTreats[TREAT_FOCUS] = 18;
    UI_OutputData::Results& results = HomeInMatch().m_kResults;
    results.m_iNumBoxesCollected = 1;
    results.m_akBoxes[0] = {
        .m_auiQBItems = {0b10}, .m_auiDogItems = {0b10010}, .m_iDogDollars = 50, .m_aiTreats = {5}};
    EndMatch(21, 14);
    EXPECT_EQ(Career().m_iSeasonMatch, 2);
    // The win pays 100 and the box adds its 50.
    EXPECT_EQ(Dollars(), 100 + 50);
    EXPECT_EQ(Career().m_kTeam.m_aiTreats[TREAT_FOCUS], 20);
    // The box brought bits 1 and 4, which join bit 0 that was there before: 0b10010 and 0b1 make
    // 0b10011.
    EXPECT_EQ(Save().m_akRosters[VIVIAN].m_auiDogItems[DogCustomizationSlot::DCS_HEAD], 0b10011u);

    Click({"continue"});
    ASSERT_TRUE(m_harness.RunUntil([] { return drive::FindMovieButton("continue").has_value(); }, 5.0f));
    // The gown and the tiara share bit 1, where the quarterback's item goes first. The hat on bit
    // 4 follows, then the treat and the money.
    EXPECT_THAT(drive::GetInputMovie()->GetArray("_root.ItemNamesCollection"),
                ElementsAre("Evening Gown", "Tiara", "Brimmed Hat", "Focus Treat", "Doggy Dollars"));
    Click({"continue", "back", "homeDogA", "dog14"});
    EXPECT_EQ(Home().m_aiDogIDs[DOG_A], 17) << "the bulldog costs more than that";
    Click({"dog29"});
    EXPECT_EQ(Home().m_aiDogIDs[DOG_A], 29);
    // 150 less the 100 for dog 29. The refused bulldog cost nothing.
    EXPECT_EQ(Dollars(), 50);
}

TEST_F(Season, TheLastWinBringsTheTrophyAndTheUnlocks)
{
    CreateProfile("Rex");
    Career().m_iSeasonMatch = NUM_SEASON_MATCHES;
    // Two other careers are marked as completed, so this win is the third season and opens a
    // second quarterback besides Leilani.
    for (const int other : {0, 2})
        Shell().GetProfile().m_akCareers[other].m_bSeasonCompleted = true;
    Click({"nextGame"});
    KickOff();
    EndMatch(7, 0);

    EXPECT_EQ(Dollars(), 760);
    // The career starts over at its first match.
    EXPECT_EQ(Career().m_iSeasonMatch, 1);
    EXPECT_EQ(Variable("UnlockQB_Name"), "Leilani");
    EXPECT_EQ(Variable("UnlockQB2_Name"), "Corwin") << "this was the third season";
    EXPECT_TRUE(Save().m_akRosters[7].m_bUnlocked);
    EXPECT_TRUE(Career().m_uiDogsPurchased & GetDogBit(SECRET_DOG));

    Click({"continue", "continue", "continue"});
    WaitFor("CreditScreen");
    // The credits run to their end without a click and lead back to the season's menu.
    ASSERT_TRUE(m_harness.RunUntil([] { return drive::IsInMenu("SelectTeamSeason"); }, 90.0f));
}

TEST_F(Season, TheBoxesDropOpenAndLeaveOneByOneAndThenTheTrophyTurns)
{
    WinTheLastMatchWithTwoBoxes();

    EXPECT_THAT(WatchPrizesToTheCredits(),
                ElementsAre("box1drop", "box1open", "box1exit", "box2drop", "box2open", "box2exit",
                            "Win_GH_in", "Win_GH_loop looping", "Win_GH_out"));
}

/// The game's media without one file, for as long as the test runs.
class MediaWithout
{
protected:
    // The folder is a full copy less one file, so the game finds everything else in its usual
    // place.
    explicit MediaWithout(const std::string& file)
        : m_folder(testing::TempDir() + "varnel-season-media-" + std::to_string(getpid()))
    {
        CopyBuiltMedia(m_folder);
        std::filesystem::remove(m_folder + "/" + file);
    }
    ~MediaWithout() { std::filesystem::remove_all(m_folder); }
    // A copy would remove the folder while the other object still uses it.
    MediaWithout(const MediaWithout&) = delete;
    MediaWithout& operator=(const MediaWithout&) = delete;

    const std::string m_folder;
};

// The order of the bases matters. The folder must exist, and its name be set, before Season starts
// the game on it, and since bases are destroyed in reverse, the game is gone before the folder is
// removed.
class SeasonWithoutABoxOpening : private MediaWithout, public Season
{
protected:
    SeasonWithoutABoxOpening() : MediaWithout("Splash/box1open.nif"), Season(m_folder) {}
};

TEST_F(SeasonWithoutABoxOpening, PassesByTheMissingSceneAndShowsTheOthers)
{
    WinTheLastMatchWithTwoBoxes();
    // The missing scene is reported once, and the report is cleared because the fixture accepts
    // none at the end.
    EXPECT_EQ(m_reports.Count("Splash/box1open.nif' does not exist"), 1);
    m_reports.Clear();

    // The first box goes straight from its drop to its exit, while the second still opens.
    EXPECT_THAT(WatchPrizesToTheCredits(),
                ElementsAre("box1drop", "box1exit", "box2drop", "box2open", "box2exit", "Win_GH_in",
                            "Win_GH_loop looping", "Win_GH_out"));
}

TEST_F(Season, ExactlyTheLocksThatPromiseSomethingOpen)
{
    constexpr int LEILANI = 7, AXEL = 11;
    const auto readPromises = [](const std::string& tile, int count)
    {
        std::vector<bool> promised;
        for (int id = 0; id < count; ++id)
        {
            // An empty text means that the tile is not locked. A locked one counts as a promise
            // only if its text speaks of winning a season, so locks with another reason must still
            // be closed at the end.
            const std::string why = Variable("buttons." + tile + std::to_string(id) + ".why");
            promised.push_back(why.empty() || engine::ContainsNoCase(why, "win a season"));
        }
        return promised;
    };
    Click({"quickMatch", "homeQuarterback"});
    // The promises are read before any season is won, since the texts change as locks open.
    const std::vector<bool> quarterbacks = readPromises("qb", NUM_QBS);
    Click({"back", "fields"});
    const std::vector<bool> fields = readPromises("field", FieldIDs::NUM_IDS);
    Click({"back", "back"});

    CreateProfile("Rex");
    for (const int team : {VIVIAN, LEILANI, ROXY, AXEL, SECOND_SECRET_QB})
    {
        Click({"homeQuarterback", "qb" + std::to_string(team)});
        ASSERT_EQ(Home().m_iQBID, team);
        // Each of the five starts at the last match, so a single win completes its season.
        Career().m_iSeasonMatch = NUM_SEASON_MATCHES;
        Click({"nextGame"});
        KickOff();
        EndMatch(7, 0);
        // This goes back to the season directly, without clicking through the prizes.
        Shell().OnButtonRelease("ButtonRelease", "Menu_Season_Btn");
    }

    for (int id = 0; id < NUM_QBS; ++id)
        EXPECT_EQ(Save().m_akRosters[id].m_bUnlocked, quarterbacks[id]) << "quarterback " << id;
    // The comparison works both ways: a promised lock that stays shut fails, and so does one that
    // opens without a promise.
    EXPECT_THAT(Save().m_abFieldUnlocked, testing::ElementsAreArray(fields));
}

TEST_F(Season, TheCurrentProfileFollowsItsSlotWhenAnEarlierOneIsDeleted)
{
    for (const char* name : {"Ace", "Bo", "Cleo"})
    {
        CreateProfile(name);
        Click({"back"});
    }
    Click({"season", "delete"});
    // Cleo in slot 2 is made current. Deleting Ace in slot 0 moves the others down, Bo to 0 and
    // Cleo to 1, and the current number must go from 2 to 1 with her.
    SendInt("LOAD_2");
    Click({"slot0", "confirmDelete"});
    EXPECT_EQ(Shell().GetProfile().m_kName, "Cleo");
    EXPECT_EQ(Output().m_iProfile, 1);
    EXPECT_EQ(Variable("ProfileSlot0Name"), "Bo");
    EXPECT_EQ(Variable("ProfileSlot2Name"), "NO DATA");

    Click({"slot1", "confirmDelete"});
    // Slot 1 was the current one, and no other profile takes its place until one is loaded.
    EXPECT_FALSE(Shell().GetProfile().m_bFilled);
    Click({"back", "load", "slot0"});
    EXPECT_EQ(Shell().GetProfile().m_kName, "Bo");
}

TEST_F(Season, EveryMenuStandsInFrontOfOneSceneAndTheShopInItsOwn)
{
    CreateProfile("Rex");
    // The background may arrive some frames after its menu, so the test waits for it before noting
    // which scene it is.
    ASSERT_TRUE(m_harness.RunUntil([] { return Backgrounds().size() == 1; }, 10.0f));
    const std::vector<const engine::SceneObject*> kHome = Backgrounds();

    Click({"shop"});
    ASSERT_TRUE(m_harness.RunUntil([&] { return Backgrounds() != kHome; }, 10.0f));
    EXPECT_EQ(Backgrounds().size(), 1u);
    Click({"back"});
    // Coming back must bring the very same object, not merely another copy of the scene.
    EXPECT_TRUE(m_harness.RunUntil([&] { return Backgrounds() == kHome; }, 10.0f));
}

} // namespace
