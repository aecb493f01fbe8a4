/*
 * Sets up matches through the menus, plays or cuts them short, and checks what reaches the match
 * and what comes back. Choices travel from the save data and the shell's two teams into the output
 * data when a match starts, and the results and options return the same way after it. The sides
 * are exchanged on the way: the menus' home team is the SIDE_AWAY record of the match. Tests that
 * provoke reports clear them, since the fixture rejects any that are left at the end.
 */
#include "Shell/MenuFixture.h"

#include "characters/Character.h"
#include "core/framework/QmFileLoader.h"
#include "core/sound/SoundManager.h"
#include "drive/runs/MatchRun.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

using testing::ElementsAre;

namespace
{

using QuickMatch = MenuFixture;

/// Whether a character view (0 to 5, home quarterback first) shows models, all of them from this folder.
bool ShowsModelsOf(std::size_t view, const std::string& folder)
{
    // The position in this list is the view's number, so it depends on the order in which the
    // scene is walked.
    std::vector<const engine::Node*> views;
    for (const engine::Node* pkNode : GetApp()->GetScene()->FindAll<engine::Node>())
    {
        if (pkNode->GetName() == "CharacterView")
            views.push_back(pkNode);
    }
    // A view without models has to be ruled out here, because all_of is true for an empty list.
    if (view >= views.size() || views[view]->GetChildren().empty())
        return false;
    // The slashes on both sides keep a folder's name from matching as part of a longer one.
    return std::ranges::all_of(views[view]->GetChildren(), [&folder](const Ref<engine::SceneObject>& spModel)
                               { return spModel->GetName().find("/" + folder + "/") != std::string::npos; });
}

/// Holds every place in the file loader's background queue until it is let go.
class FullLoadQueue
{
public:
    FullLoadQueue()
    {
        // The same small scene is asked for again and again, as only the places count. The value
        // that ends the loop is no load and is not kept.
        for (int id;
             (id = QmFileLoader::StartBackgroundLoadNIF("Splash/box1drop.nif")) != QmFileLoader::QUEUE_FULL;)
            m_loads.push_back(id);
    }
    ~FullLoadQueue() { QmFileLoader::CancelBackgroundLoads(m_loads); }
    // A copy would cancel the same loads a second time.
    FullLoadQueue(const FullLoadQueue&) = delete;
    FullLoadQueue& operator=(const FullLoadQueue&) = delete;

private:
    std::vector<int> m_loads;
};

TEST_F(QuickMatch, GivesEachDogAtMostFifteenCharactersOfItsName)
{
    Click({"quickMatch", "homeQuarterback", "qb1", "awayQuarterback", "qb8"});
    Send("UNLK_CPUvsCPU");
    Click({"play"});
    const std::string longName = "Sir Barksalot the Third";
    // The names are changed after the click on "play" and before the match is running, because its
    // characters take their names when they are made. KickOff would already have waited too long.
    // The name has 23 characters, of which the first 15 are "Sir Barksalot t".
    HomeInMatch().m_akPositionNames.fill(longName);
    ASSERT_TRUE(m_harness.RunUntil(drive::IsInMatch, 60.0f));

    const TeamManager& home = *WorldManager::GetInstance()->GetAwayTeam();
    // Member 0 is left out, since the limit is checked for the dogs.
    for (int member = 1; member < NUM_TEAM_MEMBERS; ++member)
        EXPECT_EQ(home.GetRosterCharacter(member)->m_kName, longName.substr(0, 15));
}

TEST_F(QuickMatch, AQuarterbackWhoseModelsFoundTheLoadQueueFullIsShownWhenChosenAgain)
{
    // Roxy takes Vivian's dogs, so that a change between the two asks only for the quarterback's models.
    constexpr int CHIHUAHUA = 17, POODLE = 24;
    Save().m_akRosters[ROXY].m_uiDogsUnlocked |= GetDogBit(CHIHUAHUA) | GetDogBit(POODLE);
    Click({"quickMatch", "homeDogA", "dog17", "homeDogB", "dog24", "homeQuarterback", "qb1"});
    ASSERT_EQ(Home().m_iQBID, VIVIAN);
    ASSERT_THAT(Home().m_aiDogIDs, ElementsAre(CHIHUAHUA, POODLE));
    const auto AreDogsShown = []
    {
        return ShowsModelsOf(1, CharacterIDs::GetDirString(CHIHUAHUA)) &&
               ShowsModelsOf(2, CharacterIDs::GetDirString(POODLE));
    };
    const auto IsTeamShown = [&](const char* quarterback)
    { return ShowsModelsOf(0, quarterback) && AreDogsShown(); };
    ASSERT_TRUE(m_harness.RunUntil([&] { return IsTeamShown("Vivian"); }, 20.0f));

    Click({"homeQuarterback"});
    // Only reports made while the queue is full may be counted below.
    m_reports.Clear();
    {
        // The queue stays full to the end of this block. The second choice of Roxy must come after
        // it, when the places are free again.
        const FullLoadQueue full;
        Click({"qb4"});
        ASSERT_EQ(Home().m_iQBID, ROXY);
        ASSERT_THAT(Home().m_aiDogIDs, ElementsAre(CHIHUAHUA, POODLE));
        m_harness.Step(drive::FRAMES_PER_SECOND);
        EXPECT_EQ(m_reports.Count("Queue full on load of 'Roxy/Ui.kfm'"), 2);
        // Vivian's models have gone and Roxy's could not be asked for, so the view stands empty.
        EXPECT_FALSE(ShowsModelsOf(0, "Vivian") || ShowsModelsOf(0, "Roxy"));
        EXPECT_TRUE(AreDogsShown()) << "the dogs wait for no load";
    }
    m_reports.Clear();
    // With room in the queue again, choosing her once more brings her in.
    Click({"homeQuarterback", "qb4"});
    EXPECT_TRUE(m_harness.RunUntil([&] { return IsTeamShown("Roxy"); }, 20.0f));
}

TEST_F(QuickMatch, IsSetUpPlayedAndItsResultShown)
{
    Click({"quickMatch", "homeQuarterback", "qb1", "awayQuarterback", "qb8", "homeDogA", "dog24",
           "homeColors"});
    Click({"settings", "quarter2", "treats3", "balls1", "back"});
    // "quarter2" set two minutes, so an eighth of it gives the 0.25 that is expected in the match.
    // It keeps the played match short.
    Save().m_fQuarterMinutes /= 8.0f;
    Send("UNLK_CPUvsCPU");
    KickOff();

    EXPECT_EQ(HomeInMatch().m_iQBID, VIVIAN);
    // Only the first dog was chosen here. The second is 24 already, as that is one of Vivian's
    // own.
    EXPECT_THAT(HomeInMatch().m_aiDogIDs, ElementsAre(24, 24));
    EXPECT_EQ(HomeInMatch().m_iColorIndex, 1);
    EXPECT_EQ(HomeInMatch().m_akPositionNames[0], "Roly");
    EXPECT_EQ(Output().m_akTeams[SIDE_HOME].m_iQBID, 8);
    EXPECT_EQ(Output().m_fQuarterMinutes, 0.25f);
    // The buttons count from one and the stored levels from zero: "treats3" is level 2 and
    // "balls1" is 0.
    EXPECT_EQ(Output().m_iTreatLevel, 2);
    EXPECT_EQ(Output().m_iSpecialBalls, 0);

    drive::PlayLog log;
    ASSERT_TRUE(drive::PlayMatch(m_harness, nullptr, log));
    WaitFor("PostGame");
    // The menus' home team won if the SIDE_AWAY score is the higher one. A draw counts as not won.
    EXPECT_EQ(Variable("Iswon"), log.GetScore()[SIDE_AWAY] > log.GetScore()[SIDE_HOME] ? "1" : "0");
    EXPECT_EQ(Variable("sHomeCaptainName"), "Vivian");
    EXPECT_EQ(Save().m_iMatchCount, 1);

    Click({"rematch"});
    EXPECT_EQ(Home().m_iQBID, VIVIAN);
    EXPECT_EQ(Home().m_iColorIndex, 1);
}

TEST_F(QuickMatch, LocksBindThePlayerButNotTheOpponent)
{
    Click({"quickMatch"});
    EXPECT_FALSE(IsEnabled("switchSide"));
    Click({"homeQuarterback", "qb0"});
    // The locked choices are clicked like any other and must leave the former one in place: Roxy
    // here, then dog 14, then Golden Cliffs.
    EXPECT_EQ(Home().m_iQBID, ROXY);
    Click({"back", "homeDogB", "dog20"});
    EXPECT_EQ(Home().m_aiDogIDs[DOG_B], 14);
    Click({"back", "fields", "field3"});
    EXPECT_EQ(Variable("FieldName"), "Golden Cliffs");

    Save().m_abFieldUnlocked[FieldIDs::GENERIC_FIELD] = true;
    Click({"back", "back", "quickMatch", "awayQuarterback", "qb1", "switchSide", "fields", "field12"});
    KickOff();
    EXPECT_EQ(Output().m_iFieldID, FieldIDs::GENERIC_FIELD);
    // Switching sides hands the first controller to the opponent's team, which is the SIDE_HOME
    // record of the match.
    EXPECT_THAT(Output().m_akTeams[SIDE_HOME].m_aiControllers, ElementsAre(0, -1, -1, -1));
    EXPECT_THAT(HomeInMatch().m_aiControllers, testing::Each(NO_CONTROLLER));

    EndMatch(0, 7);
    EXPECT_EQ(Variable("iAwayCaptain"), "0");
    EXPECT_EQ(Variable("iHomeCaptain"), "-1");
}

TEST_F(QuickMatch, TheComputerGivesWayInAColourClash)
{
    Click({"quickMatch", "awayQuarterback", "qb4"});
    EXPECT_EQ(Home().m_iColorIndex, 0);
    // Both teams are Roxy's, so the away team, run by the computer, moves to colour 1. When the
    // player then takes 1, it goes back to 0.
    EXPECT_EQ(Shell().GetTeam(SIDE_AWAY).m_iColorIndex, 1);
    Click({"homeColors"});
    EXPECT_EQ(Home().m_iColorIndex, 1);
    EXPECT_EQ(Shell().GetTeam(SIDE_AWAY).m_iColorIndex, 0);
    EXPECT_NE(Home().m_kPrimaryColor, Shell().GetTeam(SIDE_AWAY).m_kPrimaryColor);
}

TEST(DogSize, IsTheBreedsAndSmallForAnyOtherId)
{
    // The ids just outside the range of the dogs are checked while compiling, which also requires
    // GetDogSize to stay constexpr.
    static_assert(GetDogSize(-1) == 0 && GetDogSize(CharacterIDs::QBIDStart) == 0 &&
                  GetDogSize(CharacterIDs::DogIDStart - 1) == 0 && GetDogSize(CharacterIDs::DogIDEnd) == 0);
    EXPECT_EQ(GetDogSize(14), 1);
    EXPECT_EQ(GetDogSize(21), 2);
    EXPECT_EQ(GetDogSize(33), 2);
}

TEST_F(QuickMatch, ADogOfNoBreedOpensTheDogsOnTheSmallOnes)
{
    Click({"custom", "homeQuarterback", "qb4", "slot2", "dress"});
    // DogIDEnd lies one past the last dog and has size 0, so the menu opens on tab 0 with no dog
    // marked.
    Home().m_aiDogIDs[DOG_A] = CharacterIDs::DogIDEnd;
    Click({"dogA"});
    EXPECT_EQ(Variable("defaultTab"), "0");
    EXPECT_EQ(Variable("defaultDog"), "");
    EXPECT_EQ(m_reports.Count("Invalid Character ID."), 1);
    m_reports.Clear();
}

TEST_F(QuickMatch, AComputerHomeTeamGivesWayToTheAwayColourOnce)
{
    Click({"quickMatch", "awayQuarterback", "qb4"});
    Send("HQBC_");
    ASSERT_EQ(Home().m_iColorIndex, 1);
    ASSERT_EQ(Shell().GetTeam(SIDE_AWAY).m_iColorIndex, 0);
    // Without a controller the home team belongs to the computer, so it is now the one that has to
    // give way.
    SendInt("HC_-1");
    const engine::AudioEngine& audio = *SoundManager::GetInstance().GetEngine();
    // The colour changes above may still be sounding, so only the difference is compared.
    const int before = audio.CountVoices("Play_ColorChange");

    Send("AQBC_");
    // The sound manager gets its turn before the voices are counted, without any time passing.
    SoundManager::GetInstance().Update(0.0f);
    EXPECT_EQ(Home().m_iColorIndex, 0);
    EXPECT_EQ(Shell().GetTeam(SIDE_AWAY).m_iColorIndex, 1);
    EXPECT_NE(Home().m_kPrimaryColor, Shell().GetTeam(SIDE_AWAY).m_kPrimaryColor);
    EXPECT_EQ(audio.CountVoices("Play_ColorChange"), before + 1);
}

TEST_F(QuickMatch, OffersACustomTeamThatWasSaved)
{
    Click({"custom", "homeQuarterback", "qb4", "slot2", "homeColors", "dress", "position1"});
    Click({"quarterback", "tab3", "item2", "back", "dogA", "item1", "item5", "back", "back", "save"});
    m_harness.GetHand().Type("Rockers?");
    Click({"confirm", "back", "quickMatch", "homeVariant"});

    // The question mark that was typed is not kept in the name.
    EXPECT_EQ(Save().m_akRosters[ROXY].m_akVariants[2].m_kName, "Rockers");
    EXPECT_EQ(Home().m_iColorIndex, 1);
    EXPECT_EQ(Home().m_ucBreedMask, 0b01000110);
    EXPECT_EQ(Home().m_aiQBItems[QBCustomizationSlot::QCS_HAIR_COLOR], 2);
    EXPECT_EQ(Home().m_aaiDogItems[DOG_A][DogCustomizationSlot::DCS_HEAD], 1) << "hat 5 is not owned";
}

TEST_F(QuickMatch, KeepsAnOptionThatWasChangedInTheMatch)
{
    Click({"options", "musicDown", "help1", "back", "quickMatch"});
    KickOff();
    // One step down leaves the music at 9, and the change made before the match is already in the
    // match's own options.
    EXPECT_EQ(Output().m_kOptions.m_iMusicVolume, 9);
    EXPECT_EQ(Output().m_kOptions.m_iHelpText, 0);

    ASSERT_TRUE(drive::PauseMatch(m_harness));
    ASSERT_TRUE(drive::ClickScreenButton(m_harness, IGUI::SCREEN_PAUSE_MENU, "OPTIONS"));
    Click({"effectsDown", "tackle1", "back"});
    ASSERT_TRUE(drive::LeaveMatch(m_harness));

    Click({"options"});
    EXPECT_EQ(Variable("iSettingMusic"), "9");
    EXPECT_EQ(Variable("iSettingSFX"), "9");
    EXPECT_EQ(Variable("bSettingAutoTackleP1"), "false");
}

TEST_F(QuickMatch, AResultThatNamesNoTeamOfOursIsNotFiled)
{
    // One result has a quarterback id one past the last, the other a negative dog id.
    const std::function<void()> damages[] = {[] { HomeInMatch().m_iQBID = NUM_QBS; },
                                             [] { Output().m_akTeams[SIDE_HOME].m_aiDogIDs[DOG_B] = -3; }};
    for (const std::function<void()>& damage : damages)
    {
        Click({"quickMatch"});
        KickOff();
        for (TeamData& team : Output().m_akTeams)
            team.m_kResults.m_bMatchCompleted = true;
        GetApp()->StartFadeAndExit();
        // The damage must fall between the end of the match and the moment the shell takes in the
        // result. EndMatch cannot be used, as it waits for the results menu, and a refused result
        // leads to the title instead.
        ASSERT_TRUE(m_harness.RunUntil([] { return !drive::IsInMatch(); }, 10.0f));
        damage();
        Output().m_kOptions.m_iMusicVolume = 3;
        WaitFor("Title");
        // The number printed on a failure is the position of the damage in the list.
        EXPECT_EQ(Save().m_iMatchCount, 0) << &damage - damages;
        EXPECT_EQ(Home().m_iQBID, ROXY) << &damage - damages;
        EXPECT_EQ(Save().m_kOptions.m_iMusicVolume, 3) << "the settings of the match still count";
    }
}

TEST_F(QuickMatch, PracticeGetsAnotherUnlockedQuarterbackAsPartner)
{
    Send("UNLK_CPUvsCPU");
    Click({"practice"});
    KickOff();
    EXPECT_TRUE(Output().IsPractice());
    EXPECT_EQ(HomeInMatch().m_aiControllers[0], 0) << "the computer does not practise alone";
    EXPECT_EQ(HomeInMatch().m_iQBID, VIVIAN);
    EXPECT_EQ(Output().m_akTeams[SIDE_HOME].m_iQBID, ROXY);

    // A lesson completed during the match has to be found in the save data after leaving it.
    Output().m_kPractice.m_abCompleted[0] = true;
    ASSERT_TRUE(drive::LeaveMatch(m_harness));
    WaitFor("Title");
    EXPECT_TRUE(Save().m_kPractice.m_abCompleted[0]);
}

} // namespace
