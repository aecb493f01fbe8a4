/*
 * Writes small XML files into a scratch media folder, loads the gameplay, character and team
 * configurations from them, and checks the resulting values together with the reports made on the
 * way. Values reach the tests by two paths: the configuration objects themselves, and the
 * process-wide UI_OutputData settings that a GameplayConfiguration fills when it is constructed.
 * Because those settings are shared, the fixture resets them before and after each test. Many
 * expectations count reports, so an additional or repeated report fails a test just as a wrong
 * value does.
 */
#include "core/config/GameplayConfiguration.h"
#include "core/config/Identifiers.h"
#include "core/config/TuningData.h"
#include "match/TeamConfiguration.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
class Configuration : public testing::Test
{
protected:
    // m_kSettings is a reference, so this assignment resets the shared settings and not a copy.
    // The destructor does it again to leave nothing behind for tests of other fixtures.
    Configuration() { m_kSettings = {}; }
    ~Configuration() override { m_kSettings = {}; }

    // Supplies the root element with its type and version, so a test writes just the nodes it is
    // about.
    void WriteGameplay(const std::string& kBody, const char* pszFile = "GameplayConfig.xml") const
    {
        m_kMedia.Write(pszFile, R"(<G Type="GameplayConfig" Version="4">)" + kBody + "</G>");
    }

    Ref<CharacterConfiguration> LoadCharacter(const std::string& kBody) const
    {
        m_kMedia.Write("Who/Config.xml", R"(<C Type="Config" Version="1">)" + kBody + "</C>");
        // The path is the same on each call, and a document once loaded is answered from the
        // cache. Without clearing it, a second call in one test would get the first body again.
        QmFileLoader::ClearXMLCache();
        const auto spConfig = MakeRef<CharacterConfiguration>();
        spConfig->LoadConfigFile("Who");
        return spConfig;
    }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
    UI_OutputData& m_kSettings = UI_OutputData::GetInstance();
};

TEST_F(Configuration, TheLocalFileSeedsTheSettingsAndTheRosters)
{
    WriteGameplay(R"(<QuarterTime Duration="9"/>)");
    // Gives 2.5 minutes where GameplayConfig.xml gives 9; the settings must end up with 2.5, so
    // the local file is the one that counts.
    WriteGameplay(R"(<QuarterTime Duration="2.5"/><Field Name="Dojo"/><ControlType Type="IR"/>
        <PlayerAssignments><P Side="home"/><P/><P Side="Both"/><P Side="Away"/><P Side="Home"/></PlayerAssignments>
        <Away><QBName Name="Vivian"/><QBItems QBHead="3"/><DogAName Name="Husky"/><DogBName Name="Boxer"/>
            <BreedMask Mask="130"/><Primary R="1" G="0.5" B="0"/><Secondary R="0" G="0" B="1"/>
            <DogItems Which="0" DogCollar="2"/><DogItems Which="1" DogFeet="3"/></Away>)",
                  "LocalGpConfig.xml");
    m_kMedia.Write("Vivian/Launcher_JewelChuckIt1.xml", R"(<T Type="TuningData" Version="1">
        <CharacterTuning><Speed><RunningSpeed>x1.5</RunningSpeed></Speed></CharacterTuning></T>)");
    const auto spConfig = MakeRef<GameplayConfiguration>();

    const UI_OutputData::TeamData& kAway = m_kSettings.m_akTeams[SIDE_AWAY];
    EXPECT_EQ(std::tuple(m_kSettings.m_fQuarterMinutes, m_kSettings.m_iFieldID, m_kSettings.m_iControlType,
                         kAway.m_eSide),
              std::tuple(2.5f, FieldIDs::DOJO, CONTROL_SCHEME_IR, SIDE_AWAY));
    // The place of a P node is its controller's number. Node 0, "home", joins the home side
    // whatever its case; node 1 has no Side and joins neither; 2, "Both", and 3 go to the away
    // side. The fifth node would be controller 4, which does not exist, and is ignored.
    EXPECT_THAT(m_kSettings.m_akTeams[SIDE_HOME].m_aiControllers, ElementsAre(0, -1, -1, -1));
    EXPECT_THAT(kAway.m_aiControllers, ElementsAre(2, 3, -1, -1));
    // The file sets QBHead alone, which is the 3 at index 3. The other five are the defaults.
    EXPECT_THAT(kAway.m_aiQBItems, ElementsAre(0, 1, 1, 3, 0, 1));
    // Which picks the dog and the attribute picks the slot: a collar of 2 lands in slot 2 of dog
    // 0, feet of 3 in slot 3 of dog 1. Slots not named stay 0.
    EXPECT_THAT(kAway.m_aaiDogItems, ElementsAre(ElementsAre(0, 0, 2, 0), ElementsAre(0, 0, 0, 3)));
    EXPECT_EQ(m_kReports.Count("No 'Home' node\n  in LocalGpConfig.xml line"), 1);
    EXPECT_EQ(m_kReports.Count("the 'Side' attribute of the 'P' node"), 1);

    const TeamConfiguration& kTeam = *spConfig->GetTeamConfiguration(SIDE_AWAY);
    std::vector<std::string> kFolders;
    for (int i = 0; i < NUM_TEAM_MEMBERS; ++i)
        kFolders.push_back(kTeam.GetCharacterConfiguration(i)->GetFolder());
    // Member 0 is the quarterback. The seven others are drawn from the two breeds named: Boxers at
    // 1 and 7, Huskies from 2 to 6.
    EXPECT_THAT(kFolders,
                ElementsAre("Vivian", "Boxer", "Husky", "Husky", "Husky", "Husky", "Husky", "Boxer"));
    // The "x" marks a factor, which is kept as written. A plain running speed is scaled by 100
    // instead, as the test without the global tuning shows.
    EXPECT_EQ(kTeam.GetBallTuning(3, 1).kSpeed.fRunningSpeed, 1.5f);
    // One launcher file was written for Vivian; each of the seven others looked for is reported as
    // missing.
    EXPECT_EQ(m_kReports.Count("Unable to load ball config Vivian/"), 7);

    GameplayConfiguration::SetControllerAssignment(2, "Home");
    // Moving controller 2 takes it out of the away list, and the list closes up: {2, 3} becomes
    // {3}. The home side gets it at its first free place.
    EXPECT_THAT(kAway.m_aiControllers, ElementsAre(3, -1, -1, -1));
    // The numbers just outside 0 to 3 trip the assertion and leave both lists as they are.
    for (const int iController : {-1, 4})
        GameplayConfiguration::SetControllerAssignment(iController, "Home");
    EXPECT_THAT(m_kSettings.m_akTeams[SIDE_HOME].m_aiControllers, ElementsAre(0, 2, -1, -1));
    EXPECT_EQ(m_kReports.Count("Assert (\"(iControllerID >= 0) && (iControllerID <= 3)\") failed!"), 2);
}

TEST_F(Configuration, AMalformedFileLeavesTheDefaults)
{
    // The first read takes its field only from the file, whatever the settings hold.
    m_kSettings.m_iFieldID = FieldIDs::DOJO;
    m_kMedia.Write("GameplayConfig.xml", "<G><Field");
    EXPECT_EQ(MakeRef<GameplayConfiguration>()->GetFieldName(), "");
    EXPECT_EQ(m_kReports.Count("Failed to load GameplayConfig.xml!"), 1);
    // A well-formed file without a Field node also gives an empty name, and the field in the
    // settings is not touched.
    WriteGameplay(R"(<QuarterTime Duration="3"/>)");
    EXPECT_EQ(MakeRef<GameplayConfiguration>()->GetFieldName(), "");
    EXPECT_EQ(m_kSettings.m_iFieldID, FieldIDs::DOJO);

    WriteGameplay(R"(<Field Name="AFolderWithAVeryLongName"/>)");
    // The name is cut to 18 characters. It matches no known folder, so this time the settings do
    // change, to InvalidID.
    EXPECT_EQ(MakeRef<GameplayConfiguration>()->GetFieldName(), "AFolderWithAVeryLo");
    EXPECT_EQ(m_kSettings.m_iFieldID, FieldIDs::InvalidID);
}

TEST_F(Configuration, PracticeAndTheTestModeDecideTheToss)
{
    const std::string kToss = R"(<CoinFlipOverride Enable="0" Team="home" Direction="north"/>)";
    // Practice and the test mode switch the override on and give the toss to the side opposite the
    // named one: "Away" yields SIDE_HOME. A test mode without a Team counts as home and yields
    // SIDE_AWAY. The second row shows that the test mode wins over an explicit CoinFlipOverride,
    // whose direction 0 turns into 1.
    const std::tuple<std::string, bool, TeamSide, int> CASES[] = {
        {kToss, false, SIDE_HOME, 0},
        {kToss + R"(<OffensePlaybookTestMode Enable="1"/>)", true, SIDE_AWAY, 1},
        {R"(<OffensePlaybookTestMode Enable="1" Team="Away"/>)", true, SIDE_HOME, 1},
        {R"(<GameType Type="Practice" Team="Home"/>)", true, SIDE_AWAY, 1},
    };
    for (const auto& [kBody, bEnabled, eTeam, iDirection] : CASES)
    {
        WriteGameplay(kBody);
        // Held by value, since the configuration it comes from is gone at the end of this
        // statement.
        const auto kFlip = MakeRef<GameplayConfiguration>()->GetCoinFlipOverride();
        EXPECT_EQ(std::tuple(kFlip.m_bEnabled, kFlip.m_eTeam, kFlip.m_iDirection),
                  std::tuple(bEnabled, eTeam, iDirection))
            << kBody;
    }
}

TEST_F(Configuration, MeshFamiliesDefaultBySizeClass)
{
    // Loads a character and returns the name that each of its mesh families gives to mesh number
    // 1, in the order in which they are stored.
    const auto GetFirstMeshes = [this](const std::string& kBody)
    {
        const Ref<CharacterConfiguration> spConfig = LoadCharacter(kBody);
        std::vector<std::string> kNames;
        for (const MeshModifier& kModifier : spConfig->m_kModel.m_kMeshModifiers)
            kNames.push_back(kModifier.GetMeshName(1));
        return kNames;
    };
    // Without a size there is no class to take defaults from, so the list stays empty.
    EXPECT_THAT(GetFirstMeshes(""), ElementsAre());
    EXPECT_THAT(GetFirstMeshes("<Size>Small</Size>"),
                ElementsAre("Dog:Head_01Shape", "Dog:Feet_01Shape", "Human:Face_01Shape",
                            "Human:Hair_01Shape", "Dog:Collar_01Shape"));
    // An entry from the file comes first and stands in for the default of its type, so no Human
    // head is added beside it. In its pattern just the %d is filled in; the %s stays as text.
    EXPECT_THAT(
        GetFirstMeshes(
            R"(<Size>QBShort</Size><MeshModifiers><Entry Name="Hat%s%d" Type="head"/></MeshModifiers>)"),
        ElementsAre("Hat%s1", "Human:Feet_01Shape", "Human:Face_01Shape", "Human:Hair_01Shape"));
}

TEST_F(Configuration, WithoutTheGlobalTuningACharacterStillReadsItsOwn)
{
    TuningData::Terminate();
    const auto spConfig =
        LoadCharacter("<CharacterTuning><Speed><RunningSpeed>3</RunningSpeed></Speed></CharacterTuning>");
    // Distances in the file are multiplied by 100, so 3 becomes 300.
    EXPECT_EQ(spConfig->m_kTuning.kSpeed.fRunningSpeed, 300.0f);
    // The file does not mention this rate; half a turn is the default that a character has on its
    // own.
    EXPECT_FLOAT_EQ(spConfig->m_kTuning.kTurn.fObstacleTurnRate, engine::PI);
    EXPECT_EQ(m_kReports.Count("Tuning Data not initialized!"), 1);
}

TEST_F(Configuration, ACharacterReadsOverridesAndLaunchers)
{
    const auto spConfig = LoadCharacter(R"(
        <BehaviorOverride><Entry Type="101" Behavior="Shove" Turn="90" MoveLeft="2"/><Entry Type="50" Behavior="No"/></BehaviorOverride>
        <LauncherInfo ItemType="Guitar" Type="Whacker"><Attachment File="Guitar.nif"/><Ammo File="Ball_Rope"/>
            <SeqOverlay Seq="4" Overlay="9"/><SeqOverlay Seq="5"/></LauncherInfo>
        <LauncherInfo ItemType="Tuba"/>)");

    const PlayOverrideData& kLine = spConfig->GetPlayOverrideData(OVERRIDE_LINE);
    // MoveLeft is scaled by 100 like a speed, and Turn goes from degrees to radians: 90 becomes
    // half of pi.
    EXPECT_EQ(std::tuple(kLine.m_kBehavior, kLine.m_fMoveLeft), std::tuple("Shove", 200.0f));
    EXPECT_FLOAT_EQ(kLine.m_fTurn, engine::HALF_PI);
    // Nothing in the file sets index 127, so this is a built-in default. The entry for 50 is
    // refused, and its behaviour stays empty.
    EXPECT_EQ(spConfig->GetPlayOverrideData(127).m_kBehavior, "ExtraPoint_QB_KickAwayIdle");
    EXPECT_EQ(spConfig->GetPlayOverrideData(50).m_kBehavior, "");

    const LauncherInfo& kGuitar = spConfig->m_kLaunchers.at(0);
    // Names become numbers and full paths on loading: the attachment goes under /Launchers/, and
    // an ammo folder gets Ball.kfm appended.
    EXPECT_EQ(std::tuple(kGuitar.m_iItemType, kGuitar.m_kAttachmentFile, kGuitar.m_kAmmoFile),
              std::tuple(20, "/Launchers/Guitar.nif", "/Ball_Rope/Ball.kfm"));
    // The overlay for sequence 5 names no Overlay, so it is reported and left out of the list.
    EXPECT_THAT(kGuitar.m_kOverlays, ElementsAre(std::pair(4, 9)));
    // An unknown item type does not drop the launcher: it keeps its place in the list with
    // NO_ITEM.
    EXPECT_EQ(spConfig->m_kLaunchers.at(1).m_iItemType, ItemModelTable::NO_ITEM);
    for (const char* pszReport : {"Invalid Override Index.", "Error getting 'Overlay'",
                                  "Invalid launcher ItemType name ('Tuba') in Who",
                                  "Empty launcher type name", "No launcher ammo file"})
        EXPECT_EQ(m_kReports.Count(pszReport), 1) << pszReport;
    // Each names the operation that the data went through.
    EXPECT_EQ(m_kReports.Count("CharacterConfiguration::ParseOverlaySequenceMap ("), 1);
    EXPECT_EQ(m_kReports.Count("CharacterConfiguration::GetPlayOverrideData ("), 1);
    // Takes off the two reports counted just above; all others from that source must name
    // ParseModelConfigByFile.
    EXPECT_EQ(m_kReports.Count("CharacterConfiguration::ParseModelConfigByFile (CharacterConfiguration.cpp"),
              m_kReports.Count("CharacterConfiguration.cpp") - 2);
}

TEST_F(Configuration, TheFileIsReadInItsOrderAndEachProblemNamesTheOperationThatMetIt)
{
    WriteGameplay(R"(<Home><QBName/></Home><CoinFlipOverride Team="Home" Direction="North"/>
        <GameType Type="Bogus"/>)");
    MakeRef<GameplayConfiguration>();
    const std::vector<std::string>& kLines = m_kReports.Lines();
    // Returns the position of the first report that holds the text, or end() when none does. The
    // positions can be compared to check the order.
    const auto Find = [&kLines](std::string_view kText)
    {
        return std::ranges::find_if(kLines, [&](const std::string& kLine)
                                    { return kLine.find(kText) != std::string::npos; });
    };
    // Has to hold before the comparison below: end() lies behind each real position, so a missing
    // "Bogus" report would let that comparison pass.
    ASSERT_NE(Find("Invalid game type.: Bogus"), kLines.end());
    EXPECT_LT(Find("'Enable' attribute of the 'CoinFlipOverride' node"), Find("Invalid game type.: Bogus"));
    EXPECT_NE(Find("GameplayConfiguration::ParseTeamData (GameplayConfiguration.cpp"), kLines.end());
    for (const std::string& kLine : kLines)
    {
        // Reports from other sources, such as the XML reader, are not bound by this rule.
        if (kLine.find("(GameplayConfiguration.cpp:") == std::string::npos)
            continue;
        EXPECT_TRUE((kLine.find("GameplayConfiguration::GameplayConfiguration (") != std::string::npos) ||
                    (kLine.find("GameplayConfiguration::ParseTeamData (") != std::string::npos))
            << kLine;
    }
}

TEST_F(Configuration, IdentifiersAreLookedUpExactlyAndAnUnknownOneIsReportedByItsLookup)
{
    EXPECT_EQ(CharacterIDs::GetIDFromDirString("Husky"), 28);
    EXPECT_EQ(CharacterIDs::GetIDFromDirString("husky"), CharacterIDs::InvalidID);
    // Display names and folder names differ: "Poodle" is the display name of the character in the
    // folder StandardPoodle.
    EXPECT_STREQ(CharacterIDs::GetDirString(CharacterIDs::GetIDFromDisplayString("Poodle")),
                 "StandardPoodle");
    EXPECT_EQ(FieldIDs::GetIDFromDirString("GenericField"), 12);
    // The mask has the bit of the ID set: 1 << 13 is 8192.
    EXPECT_EQ(CharacterIDs::GetQBAccessMaskFromID(13), 8192u);
    for (const int iPosition : {14, -1})
        EXPECT_STREQ(PlayerPosition::EnumToString(iPosition), "INVALID");
    EXPECT_EQ(PlayerPosition::StringToEnum("INVALID"), PlayerPosition::INVALID);
    // Up to here a failed search by name and an unknown position were silent. The lookups by ID
    // that follow do report.
    EXPECT_EQ(m_kReports.Count(), 0);

    EXPECT_STREQ(CharacterIDs::GetDisplayString(34), "");
    EXPECT_STREQ(CharacterIDs::GetDirString(-1), "");
    // GenericField is 12 and still valid above, while 13 is refused, so the check sits right at
    // the upper end.
    EXPECT_STREQ(FieldIDs::GetDisplayString(13), "");
    EXPECT_STREQ(FieldIDs::GetDirString(-1), "");
    for (const char* pszLookup :
         {"CharacterIDs::GetDisplayString (Identifiers.cpp", "CharacterIDs::GetDirString (Identifiers.cpp",
          "FieldIDs::GetDisplayString (Identifiers.cpp", "FieldIDs::GetDirString (Identifiers.cpp"})
        EXPECT_EQ(m_kReports.Count(pszLookup), 1) << pszLookup;
    EXPECT_EQ(m_kReports.Count("Invalid Character ID."), 2);
    EXPECT_EQ(m_kReports.Count("Invalid Field ID."), 2);
}

TEST_F(Configuration, TheEighthBoxIsRefused)
{
    UI_OutputData::TeamData kTeam;
    // One box short of the limit, so the setters still write to the last one, back().
    kTeam.m_kResults.m_iNumBoxesCollected = NUM_COLLECTION_BOXES - 1;
    kTeam.SetQBCollectedBitMask(2, 1);
    kTeam.SetQBCollectedBitMask(2, 4);
    ++kTeam.m_kResults.m_iNumBoxesCollected;
    kTeam.SetQBCollectedBitMask(2, 8);
    kTeam.SetCollectedDogDollars(50);
    // The bits add up, 1 | 4 = 5. With the count at the limit, the 8 is refused and does not turn
    // it into 13.
    EXPECT_EQ(kTeam.m_kResults.m_akBoxes.back().m_auiQBItems[2], 5u);
    EXPECT_EQ(kTeam.m_kResults.m_akBoxes.back().m_iDogDollars, 0);
    // Each report names the setter that refused.
    EXPECT_EQ(m_kReports.Count(), 2);
    EXPECT_EQ(m_kReports.Count("SetQBCollectedBitMask"), 1);
    EXPECT_EQ(m_kReports.Count("SetCollectedDogDollars"), 1);
}
} // namespace
