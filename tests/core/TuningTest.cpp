/*
 * Feeds small pieces of tuning XML to CharacterTuning and whole files in a scratch media folder to
 * TuningData, then compares the stored values and the captured reports with what is expected. The
 * first tests work on a parsed string, without files; the tests of the TuningFiles fixture write
 * files, call TuningData::Initialize and read the instance or load a character on top of it. That
 * instance is shared by the whole process, so the fixture ends it before and after its tests.
 * Lengths in the files are a hundredth of the stored ones and angles are in degrees, which is why
 * a 2 is expected as 200 and a 90 as half pi.
 */
#include "core/config/CharacterConfiguration.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmXml.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{
// Hands over the root element, not the CharacterTuning element inside it. The tuning is not reset
// first, so a second call on the same object works on the values of the first, which the relative
// texts such as x1.5 need.
void Parse(CharacterTuning& kTuning, const std::string& kSections)
{
    TiXmlDocument kDocument;
    kDocument.Parse(("<A><CharacterTuning>" + kSections + "</CharacterTuning></A>").c_str());
    kTuning.Parse(kDocument.RootElement());
}

// The text goes in as it stands, so it may be a number, an operation such as sub0.5, or nonsense.
// A plain 7 is stored as 700.
std::string RunningSpeed(const std::string& kText)
{
    return "<Speed><RunningSpeed>" + kText + "</RunningSpeed></Speed>";
}

// With 200 stored, +2 adds 200 and gives 400, sub0.5 takes away 50 and gives 150, and x1.5 gives
// 300. A bound differs between the two ways: parsed directly, max5 simply stores its 500, while as
// a modify-data record it caps the 200, which is lower already and stays. The prefixes are lower
// case, so X2 is no number.
TEST(CharacterTuning, ValuesSetScaleShiftOrBound)
{
    // Over a value of 200: parsed directly, and applied as a modify-data record.
    const std::tuple<const char*, float, float> CASES[] = {
        {"0.5", 50, 50},    {"-3", -300, -300}, {"x1.5", 300, 300}, {"+2", 400, 400},   {"sub0.5", 150, 150},
        {"max5", 500, 200}, {"max1", 100, 100}, {"min5", 500, 500}, {"min1", 100, 200}, {"X2", 0, 0},
        {"", 0, 0},         {"fast", 0, 0},     {"x", 0, 0}};
    for (const auto& [pszText, fParsed, fApplied] : CASES)
    {
        SCOPED_TRACE(pszText);
        // A new capture for each case, so that the counts below do not include the reports of
        // earlier cases.
        ReportCapture kReports;
        CharacterTuning kDirect;
        Parse(kDirect, RunningSpeed("2"));
        // Copied before the text is parsed, so that both ways start from the same 200.
        CharacterTuning kModified = kDirect;
        Parse(kDirect, RunningSpeed(pszText));
        EXPECT_FLOAT_EQ(kDirect.kSpeed.fRunningSpeed, fParsed);

        CharacterTuning kModifyData;
        // Opened after the direct parse, which must run in the ordinary mode, and closed at the
        // end of the pass, so that the next case again starts outside modify-data parsing.
        const CharacterTuning::ModifyDataScope kScope;
        Parse(kModifyData, RunningSpeed(pszText));
        // The record holds nothing about catching, so this value has to survive the application.
        // It would be lost if unset members were copied over as well.
        kModified.kCatch.fChanceToCatch = 0.25f;
        kModified.ApplyModifyData(kModifyData);
        EXPECT_FLOAT_EQ(kModified.kSpeed.fRunningSpeed, fApplied);
        EXPECT_EQ(kModified.kCatch.fChanceToCatch, 0.25f);

        // A text that is no number reads as 0, and says so, in both kinds of parse; an empty one is just 0.
        const bool bNumber = fParsed != 0 || fApplied != 0 || *pszText == '\0';
        // The line is 1 because Parse joins its text without line breaks.
        const std::string kReport = "line 1: <RunningSpeed>" + std::string(pszText) +
                                    "</RunningSpeed> is not a number, so it counts as 0";
        // Two reports are one for the direct parse and one for the record. The total below is the
        // same number, so nothing else may be reported either.
        EXPECT_EQ(kReports.Count(kReport), bNumber ? 0 : 2);
        EXPECT_EQ(kReports.Count(), bNumber ? 0 : 2);
    }
}

// 1e40 is too large for a float and x1e400 even for a double; both end as infinity without a
// report, and 1e-50 ends as 0. The largest finite float equals TUNING_UNSET, so a file that writes
// it looks as if it had left the value out. The multiplier is stored without the factor of 100
// that speeds get, which would push that last row to infinity.
TEST(CharacterTuning, NumbersBeyondAFloatSaturate)
{
    constexpr float INF = std::numeric_limits<float>::infinity();
    const std::pair<const char*, float> CASES[] = {
        {"1e40", INF}, {"-1e40", -INF}, {"x1e400", INF}, {"1e-50", 0}, {"3.4028235e38", TUNING_UNSET}};
    for (const auto& [pszText, fExpected] : CASES)
    {
        SCOPED_TRACE(pszText);
        ReportCapture kReports;
        CharacterTuning kTuning;
        Parse(kTuning, "<Turn><IrTurnRateMult>" + std::string(pszText) + "</IrTurnRateMult></Turn>");
        EXPECT_EQ(kTuning.kTurn.fIrTurnRateMult, fExpected);
        EXPECT_EQ(kReports.Count(), 0);
    }
}

// A value that takes operations is accepted in a modify-data parse, but one that can only be
// fixed, such as the turn rate, is complained about.
TEST(CharacterTuning, AFixedValueInAModifyDataFileIsAFault)
{
    ReportCapture kReports;
    CharacterTuning kModifyData;
    const CharacterTuning::ModifyDataScope kScope;
    Parse(kModifyData, RunningSpeed("x2"));
    // Proves that x2 is silent, so that the counts below belong to the Turn section alone.
    EXPECT_EQ(kReports.Count(), 0);

    // Each fixed value that the section could hold is a complaint, whether the file gives it or not.
    Parse(kModifyData, "<Turn><TurnRate>90</TurnRate></Turn>");
    // The text gives one fixed value and still draws four complaints. Both counts are 4, for the
    // query and for the condition that failed.
    EXPECT_EQ(kReports.Count("QueryFloatElement"), 4);
    EXPECT_EQ(kReports.Count("IsParsingModifyData() == false"), 4);
    // The complaint does not stop the parse: 90 degrees are still converted and stored.
    EXPECT_FLOAT_EQ(kModifyData.kTurn.fTurnRate, engine::HALF_PI);
}

// Covers the sections whose layout differs from a plain element for each member: values in
// attributes, entries picked by a type or a name, and elements whose data lands in a differently
// named member. The three reports at the end are the whole list, so the other oddities in the text
// have to pass silently.
TEST(CharacterTuning, IrregularSectionsFindTheirPlaces)
{
    ReportCapture kReports;
    CharacterTuning kTuning;
    Parse(kTuning, R"(
        <Shadow Radius="2"><CastShadow>false</CastShadow></Shadow>
        <Turn><TurnRate>90</TurnRate><LeftTurn><Angle>30</Angle></LeftTurn>
            <RightTurn><Above>false</Above><Angle>20</Angle></RightTurn></Turn>
        <Throw><Long MaxRange="30"><MaxDist>40</MaxDist></Long></Throw>
        <Jumps><Jump Type="3"><MaxHeight>2</MaxHeight><MaxTipRadius>1</MaxTipRadius></Jump></Jumps>
        <JumpCatches><Jump Type="3"><MaxHeight>9</MaxHeight></Jump></JumpCatches>
        <CollResponses>
            <CollResponse Vs="Character"><MinBounceAngleWalk>180</MinBounceAngleWalk></CollResponse>
            <CollResponse Vs="anything"><ImpactPerc>0.9</ImpactPerc></CollResponse>
        </CollResponses>
        <Collision_CauseFall_VsResistant><Wait><BeforeKnock>3</BeforeKnock></Wait></Collision_CauseFall_VsResistant>
        <BALLS_AND_LAUNCHERS><LgPickUp><MaxDmg>6</MaxDmg></LgPickUp></BALLS_AND_LAUNCHERS>
        <TARGETING_ON_OFFENSE_Checks><FollowBC/><Whatever><ScreenMin>2</ScreenMin></Whatever></TARGETING_ON_OFFENSE_Checks>
        <PLAY_SELECT_Checks><Else><PercBadPlay>33</PercBadPlay></Else></PLAY_SELECT_Checks>
        <TerrainData><Terrain Type="16"><Sound>Far too long</Sound></Terrain><Terrain Type="17"/><Terrain/></TerrainData>)");

    EXPECT_FALSE(kTuning.kShadow.bCastShadow);
    // The radius is an attribute of the section itself and is scaled like a length in an element.
    EXPECT_EQ(kTuning.kShadow.fRadius, 200);
    EXPECT_FLOAT_EQ(kTuning.kTurn.fTurnRate, engine::HALF_PI);
    // The left turn gives no Above and ends up with true, while its angle is read as usual and
    // stays in degrees, unlike the turn rate.
    EXPECT_EQ(std::tuple(kTuning.kTurn.kLeftTurn.bAbove, kTuning.kTurn.kLeftTurn.fAngle),
              std::tuple(true, 30.0f));
    EXPECT_EQ(std::tuple(kTuning.kTurn.kRightTurn.bAbove, kTuning.kTurn.kRightTurn.fAngle),
              std::tuple(false, 20.0f));
    // Long is entry 2 of the throws. Its range comes from an attribute and its distance from an
    // element, and both are scaled by 100.
    EXPECT_EQ(kTuning.kThrow[2].fMaxRange, 3000);
    EXPECT_EQ(kTuning.kThrow[2].fMaxDist, 4000);
    EXPECT_EQ(kTuning.kThrow[0].fChanceToThrowAccurate, TUNING_UNSET); // lies behind the last jump catch
    // The 9 that JumpCatches gives for the same type does not replace the 2 from Jumps, or this
    // would be 900.
    EXPECT_EQ(kTuning.kJumps[3].fMaxHeight, 200);
    // The tip radius is written beside the height in the Jump element but belongs to the catch
    // part of that jump.
    EXPECT_EQ(kTuning.kJumps[3].kCatch.fMaxTipRadius, 100);
    // The angle is not kept as one: 180 degrees are stored as 1, neither 180 nor pi.
    EXPECT_EQ(kTuning.kCharacterResponse.fMinBounceAngleWalk, 1);
    // The name Character selects the character response; the made-up name here lands in the
    // obstacle response.
    EXPECT_EQ(kTuning.kObstacleResponse.fImpactPerc, 0.9f);
    EXPECT_EQ(kTuning.kCollision_CauseFall[CharacterTuning::VS_RESISTANT].kWait.fBeforeKnock, 3);
    EXPECT_EQ(kTuning.kBallsandLaunchers.akPickUp[SIZE_LARGE].fMaxDmg, 6);
    // The value is found although its parent element is called Whatever, so that name does not
    // matter here.
    EXPECT_EQ(kTuning.kTARGETING_ON_OFFENSE_Checks.kScreen.fScreenMin, 200);
    EXPECT_EQ(kTuning.kPLAY_SELECT_Checks.kUserSacksElse.fPercBadPlay, 33);
    // The name is cut after seven characters and still ends in a terminator, without a report.
    EXPECT_STREQ(kTuning.m_kTerrainData[16].szSound, "Far too");
    // Terrain types run from 0 to 16, so 17 is the first one refused. The order of the reports is
    // left open.
    EXPECT_THAT(kReports.Lines(),
                testing::UnorderedElementsAre(testing::HasSubstr("TurningData::TurnPair::Parse"),
                                              testing::HasSubstr("(17 vs max of 17)"),
                                              testing::AllOf(testing::HasSubstr("No Type"),
                                                             testing::HasSubstr("CharacterTuning::Parse"))));
}

// Sets three values and expects a report for the others in the checked rows. The index in a report
// is the position within its row, so the three chosen values also pin the order of the rows: the
// ally's speed modifier is variable 3 of kNERFING, and the small catch's most damage is variable 6
// of its row, behind the least damages.
TEST(CharacterTuning, ValidationReportsEveryUnsetValueByRowAndIndex)
{
    ReportCapture kReports;
    CharacterTuning kTuning;
    // The spreadsheet's order: the roles side by side, the least damage of the three sizes before the most.
    Parse(kTuning, RunningSpeed("7") +
                       "<NERFING><IfAllyBC><MoveSpeedModifier>1</MoveSpeedModifier></IfAllyBC>"
                       "</NERFING><BALLS_AND_LAUNCHERS><SmCatch><MaxDmg>1</MaxDmg></SmCatch>"
                       "</BALLS_AND_LAUNCHERS>");
    kTuning.Validate();
    // Each report must come from Validate, which also shows that the parse before it was silent.
    EXPECT_EQ(kReports.Count("CharacterTuning::Validate"), kReports.Count());

    // The speeds are checked twice: first of the rows, and again right behind the swap timings.
    const auto& kLines = kReports.Lines();
    const auto IsSpeed = [](const std::string& kLine) { return kLine.find("kSpeed V") != std::string::npos; };
    // The search runs backwards, so it finds the last swap report. The base of a reverse iterator
    // is the element behind the one found, here the first line after the swap timings.
    const auto kLastSwap = std::ranges::find_if(kLines.rbegin(), kLines.rend(),
                                                [](const std::string& kLine)
                                                { return kLine.find("kAutoSwap V") != std::string::npos; });
    // Without a match the base would be the start of the list, and the checks below would look at
    // the wrong lines.
    ASSERT_NE(kLastSwap, kLines.rend());
    // The running speed is set, which leaves 21 speeds to report. They fill the next 21 lines, and
    // the line at index 21 already belongs to the following row.
    EXPECT_EQ(std::count_if(kLastSwap.base(), kLastSwap.base() + 21, IsSpeed), 21);
    EXPECT_NE(kLastSwap.base()[21].find("kLungeTargeting V"), std::string::npos);

    // The 42 for kSpeed are the 21 unset speeds reported twice. The blank after an index keeps 3
    // from also matching 30. Variable 4 of kThrow[i] counts 3, once for each throw, because the
    // report does not number the array's entries. The terrain rows stay unset and are expected to
    // draw no report.
    for (const auto& [pszRow, iValues] : {std::pair{"kSpeed V", 42},
                                          {"kSpeed Variable 0 ", 0},
                                          {"kThrow[i] Variable 4 ", 3},
                                          {"kPLAY_SELECT_Checks", 71},
                                          {"kDSDD_Checks", 33},
                                          {"kCollision_CauseFall[j]", 34},
                                          {"kNERFING", 26},
                                          {"kNERFING Variable 3 ", 0},
                                          {"kBallsandLaunchers", 24},
                                          {"kBallsandLaunchers Variable 6 ", 0},
                                          {"kIF_OPPONENT_HAS_BALL", 23},
                                          {"m_kTerrainData[i]", 0},
                                          {"kTooMuchPlaySelect[j]", 35},
                                          {"kCPU_TREATS_in_SEASON[j]", 20},
                                          {"kAutoTackleEvade[j]", 6},
                                          {"kIF_SELF_HAS_BALL", 5},
                                          {"kCATCH_BALL_Checks", 4},
                                          {"kWHIMSY_Checks", 4},
                                          {"kACTIVATE_TREAT_Checks", 5},
                                          {"kAVOIDANCE_Checks", 1},
                                          {"kPROP_USE_Checks", 10},
                                          {"kDOWNFIELD_Checks", 3},
                                          {"kTARGETING_ON_OFFENSE_Checks", 20},
                                          {"kSPECIAL_BALL_Checks", 6},
                                          {"kCHOOSE_TREAT_Checks", 4},
                                          {"kTHROW_TREAT_Checks", 12},
                                          {"kQB_SACK_Checks", 13},
                                          {"kRECEIVER_THROW_Checks", 27},
                                          {"kTARGETING_AS_QB_Checks", 4},
                                          {"kQB_PROP_LIST_Checks", 6},
                                          {"kTreatPerformance", 9},
                                          {"kAutoSwap", 5},
                                          {"kLungeTargeting", 7},
                                          {"kLockOnTargeting", 16},
                                          {"kCollision_SelfFall", 21},
                                          {"kWalk_Fakeout", 4},
                                          {"kOffense_Catch", 5},
                                          {"kDefense_Catch", 5},
                                          {"kKick", 4},
                                          {"kTooMuchBlitz", 9},
                                          {"kCPU_BALLS_in_SEASON", 3},
                                          {"kJumpEvade", 6}})
        EXPECT_EQ(kReports.Count(pszRow), iValues) << pszRow;
}

// At distance 200, where the highest jump peaks, a height of 80 is in reach but 91 is not,
// although the peak is 100. At height 80 a distance of 60 is too near and 450 too far, while 450
// can still be reached at height 20.
TEST(CharacterTuning, AJumpReachesWhatLiesWithinItsArcs)
{
    JumpTuning kJump{
        .fMaxHeight = 100, .fMinHeight = 50, .fMaxDistanceAtPeak = 200, .fMinDistanceAtPeak = 50};
    // Fills fMaxUpSpeed from the height: the speed that rises 100 against a gravity of 980 is the
    // root of 196000, about 443.
    kJump.ComputeDerived();
    EXPECT_FLOAT_EQ(kJump.fMaxUpSpeed, std::sqrt(2.0f * 980 * 100));
    EXPECT_TRUE(kJump.CanReach(80, 200));
    EXPECT_TRUE(kJump.CanReach(20, 450));
    EXPECT_FALSE(kJump.CanReach(91, 200));
    EXPECT_FALSE(kJump.CanReach(80, 60));
    EXPECT_FALSE(kJump.CanReach(80, 450));
}

class TuningFiles : public testing::Test
{
protected:
    /// Starts without the instance that a game run earlier in this process leaves behind.
    TuningFiles() { TuningData::Terminate(); }
    // Also resets the UI's output data, which is global like the instance, so that a later test
    // does not inherit it. The media folder and the capture are members and still exist while this
    // body runs.
    ~TuningFiles() override
    {
        TuningData::Terminate();
        UI_OutputData::GetInstance() = {};
    }

    // An empty body still makes a complete file that loads and changes nothing, which is enough
    // where a test asks whether a file was found.
    void WriteTuning(const std::string& kFile, const std::string& kBody = "") const
    {
        m_kMedia.Write(kFile, R"(<T Type="TuningData" Version="1">)" + kBody + "</T>");
    }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
};

// A missing TuningData.xml is reported, and what follows copes without the instance: LoadNerfs and
// the character's load draw the two complaints about it, yet the size and speed in the character's
// own file are read.
TEST_F(TuningFiles, WithoutTheFirstFileThereIsNoInstance)
{
    m_kMedia.Write("Dog/Config.xml", R"(<C Type="Config" Version="1"><Size>Small</Size><CharacterTuning>)" +
                                         RunningSpeed("7") + "</CharacterTuning></C>");
    TuningData::Initialize();
    TuningData::LoadNerfs();
    CharacterConfiguration kConfig;
    kConfig.LoadConfigFile("Dog");
    EXPECT_EQ(kConfig.m_kModel.m_eSize, SIZE_SMALL);
    EXPECT_EQ(kConfig.m_kTuning.kSpeed.fRunningSpeed, 700); // the character's own layers still count
    EXPECT_EQ(m_kReports.Count("Failed to load TuningData.xml!"), 1);
    EXPECT_EQ(m_kReports.Count("Tuning Data not initialized!"), 2);
}

TEST_F(TuningFiles, AFirstFileThatFailsLeavesTheCurrentInstance)
{
    WriteTuning("TuningData.xml",
                "<GeneralData><HudUI><JumpMeter><JarThresh>1</JarThresh><MaxThrobRate>2"
                "</MaxThrobRate><BaseThrobRate>3</BaseThrobRate></JumpMeter></HudUI></GeneralData>");
    TuningData::Initialize();
    const TuningData* pkFirst = TuningData::GetInstance();
    // The root element is not closed, so this second version cannot be parsed.
    m_kMedia.Write("TuningData.xml", "<T Type=\"TuningData\" Version=\"1\">");
    TuningData::Initialize();
    // Must stop the test on failure, because pkFirst could then point to an instance that is gone.
    ASSERT_EQ(TuningData::GetInstance(), pkFirst);
    EXPECT_EQ(pkFirst->m_kGeneral.m_kHudUI.m_fJarThresh, 1.0f);
}

// Mixes good values with faulty ones in one file, to show that a fault costs its own value and the
// parse carries on.
TEST_F(TuningFiles, GeneralValuesAreConvertedAndFaultsKeepDefaults)
{
    WriteTuning("TuningData.xml", R"(<GeneralData>
        <Autopilot><ModifierLockTime>0</ModifierLockTime><TargetMaxLeadDist>3</TargetMaxLeadDist></Autopilot>
        <ObstacleTuning><MaxDecisionTurn>90</MaxDecisionTurn></ObstacleTuning>
        <HudUI><JumpMeter><JarThresh>1</JarThresh><BaseThrobRate>2</BaseThrobRate></JumpMeter></HudUI>
        <PickupData>
            <Level Number="13"/>
            <Level Number="2" TopTierItemType="DCS_COLLAR" TopTierItemNumber="3" LowerTierItemType="QCS_HAIR"
                   LowerTierItemNumber="40" NumItemBoxes="1"><BoxIDLevel id="1"/></Level>
            <Box DoggieDollarsMax="30" Power="2"/><Box Power="1"/>
        </PickupData></GeneralData>)");
    TuningData::Initialize();

    const GeneralData& kData = TuningData::GetInstance()->m_kGeneral;
    // The file says 0, which is not taken over; the value stays at 1.5.
    EXPECT_EQ(kData.m_kAutopilot.m_fModifierLockTime, 1.5f);
    EXPECT_EQ(kData.m_kAutopilot.m_fTargetMaxLeadDist, 300.0f);
    EXPECT_FLOAT_EQ(kData.m_kObstacleTuning.m_fMaxDecisionTurn, engine::HALF_PI);
    // MaxThrobRate is missing from the file, so the default remains and the missing element is
    // reported.
    EXPECT_EQ(kData.m_kHudUI.m_fMaxThrobRate, 22.1f);
    // Levels are numbered from 1 in the file, so Number 2 is entry 1.
    const PickupData::Level& kLevel = kData.m_kPickupData.m_akLevels[1];
    // An item number becomes one bit of the mask: number 3 gives 8. Number 40 has no bit in it,
    // and the mask is 0.
    EXPECT_EQ(std::tuple(kLevel.m_kTopTier.m_iType, kLevel.m_kTopTier.m_uiMask, kLevel.m_kLowerTier.m_uiMask),
              std::tuple(8, 8u, 0u));
    EXPECT_EQ(kData.m_kPickupData.m_kBoxes.at(1).m_iDoggieDollarsMax, 30);
    EXPECT_EQ(m_kReports.Count("\"currentElement\") failed!\n  in TuningData.xml line"), 1);
    EXPECT_EQ(m_kReports.Count("out of range"), 1);
    // Each names the record parser that met it.
    EXPECT_EQ(m_kReports.Count("HudUIData::Parse (TuningData.cpp"), 1);
    EXPECT_EQ(m_kReports.Count("PickupData::Parse (TuningData.cpp"), 1);
    EXPECT_EQ(m_kReports.Count("Failed to load"), 1); // the chain stops at the first missing file
}

// Winning_2 is missing, so Winning_3 is not loaded although it exists. The files count from 1 and
// the arrays from 0, so Losing_4 is entry 3. The last check makes sure that loading the records
// leaves the modify-data mode again.
TEST_F(TuningFiles, DifficultyFilesStopAtTheFirstGap)
{
    for (const char* pszFile : {"TuningData", "Nerfs/Losing_1", "Nerfs/Losing_2", "Nerfs/Losing_3",
                                "Nerfs/Losing_4", "Nerfs/Winning_1", "Nerfs/Winning_3"})
        WriteTuning(std::string(pszFile) + ".xml");
    TuningData::Initialize();
    TuningData::LoadNerfs();
    const TuningData& kData = *TuningData::GetInstance();
    EXPECT_TRUE(kData.m_akLosing[3].m_spTuning && kData.m_akWinning[0].m_spTuning);
    EXPECT_FALSE(kData.m_akWinning[2].m_spTuning || CharacterTuning::IsParsingModifyData());
}

// The operations do not commute, so the result proves the order of the layers: 1 gives 100, +1
// makes 200, x3 makes 600, sub1 makes 500 and x2 makes 1000. With the last two swapped it would be
// 1100.
TEST_F(TuningFiles, ACharacterLayersGlobalSizeConfigAndFolder)
{
    const auto Layer = [](const char* pszText)
    { return "<CharacterTuning>" + RunningSpeed(pszText) + "</CharacterTuning>"; };
    WriteTuning("TuningData.xml", Layer("1"));
    // Chosen through the Size in the character's Config.xml, which therefore has to be known
    // before this layer is applied.
    WriteTuning("LargeTuning.xml", Layer("+1"));
    m_kMedia.Write("Dog/Config.xml",
                   R"(<C Type="Config" Version="1"><Size>Large</Size>)" + Layer("x3") + "</C>");
    WriteTuning("Dog/CharacterTuningData.xml", Layer("sub1"));
    WriteTuning("Dog/CharacterShellTuning.xml", Layer("x2"));
    TuningData::Initialize();
    CharacterConfiguration kConfig;
    kConfig.LoadConfigFile("Dog");
    EXPECT_EQ(kConfig.m_kTuning.kSpeed.fRunningSpeed, 1000);
}
} // namespace
