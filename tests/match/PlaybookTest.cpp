/*
 * Checks how a playbook is read from XML and which plays it then hands out. MakePlay and
 * FORMATIONS supply the text, Load wraps it in one root element and parses it, and the tests look
 * at the result through FindPlay, GetPlays and NamesOf. Broken input shows up either as a report
 * or as a message box; the boxes reach a shared list through a hook, which has to be set before
 * loading and put back afterwards. The test of kicks also changes the global game state and
 * destroys that instance at its end.
 */
#include "match/Playbook.h"

#include "engine/app/System.h"
#include "match/GameStateManager.h"
#include "support/ReportCapture.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

namespace
{
using testing::ElementsAre;

// The two numbers of StartingTranslation are yards across and along the field, at 100 units a
// yard: "0, -2.5" becomes (0, 0, -250). Punt has no players and still serves as a formation.
constexpr const char* FORMATIONS = R"(
    <Formations><Group>
        <Formation Name="I">
            <Player Position="QB" StartingTranslation="0, -2.5" StartingOrientation="0, 1, 0"/>
            <Player Position="DB2" StartingTranslation="7, 0" FieldRelative="false"/>
        </Formation>
        <Formation Name="Punt"/>
    </Group></Formations>)";

/// A play whose last player has the given attributes and children.
std::string MakePlay(const std::string& kAttributes,
                     const std::string& kLast = R"(Position="WR2" ReceiverRank="3">)")
{
    // kLast must end the opening tag of its player itself, since only the closing tags are added
    // here. A play gets seven players this way, and the last one is what tests reach with
    // GetPlayers().back().
    std::string kText = "<Play " + kAttributes + ">";
    for (const char* pcPosition : {"QB", "C", "LT", "RT", "RB", "WR1"})
        kText += std::string("<Player ReceiverRank=\"0\" Position=\"") + pcPosition + "\"/>";
    return kText + "<Player " + kLast + "</Player></Play>";
}

/// The message boxes shown while a playbook is read.
std::vector<std::string> s_kBoxes;

// The hook is handed nothing but the two texts, so the boxes have to be kept outside the function.
void CaptureBox(const std::string& kText, const std::string& kCaption)
{
    s_kBoxes.push_back(kCaption + ": " + kText);
}

Playbook Load(const std::string& kPlays, std::uint32_t uiAccess = Playbook::ACCESS_EVERYONE,
              const std::string& kFormations = FORMATIONS)
{
    // The document is gone when Load returns, so the tests read only what the playbook has kept
    // for itself.
    TiXmlDocument kDocument;
    kDocument.Parse(("<Offense>" + kFormations + "<Plays>" + kPlays + "</Plays></Offense>").c_str());
    Playbook kPlaybook;
    kPlaybook.Initialize(kDocument.RootElement(), uiAccess);
    return kPlaybook;
}

std::vector<std::string> NamesOf(const PlayList& kPlays)
{
    std::vector<std::string> kNames;
    for (const FootballPlay* pkPlay : kPlays)
        kNames.push_back(pkPlay->GetName());
    return kNames;
}

TEST(Playbook, ReadsAPlayWithItsFormationAndItsPlayersParts)
{
    const Playbook kPlaybook =
        Load("<Pass>" + MakePlay(R"(Name="Go" Formation="I" Category="Long Left" HoldLine="2.5")", R"(
        Position="WR2" ReceiverRank="2"><ReceiverProperties BarkTime="1.5" ThrowType="4"/>
        <PlayStateOverrides><Override PlayState="SnapBall">
            <Behavior Type="101"><Data Type="Line" Mode="2"/></Behavior><Behavior Type="3"/>
        </Override></PlayStateOverrides>)") +
             "</Pass>");

    const FootballPlay* pkPlay = kPlaybook.FindPlay("Go");
    ASSERT_TRUE(pkPlay);
    EXPECT_EQ(pkPlay->GetType(), PlayType::Pass);
    EXPECT_EQ(pkPlay->GetCategory(), PlayCategory::LongLeft);
    EXPECT_EQ(pkPlay->GetHoldLine(), 2.5f);
    EXPECT_EQ(pkPlay->GetFormation().GetStart(PlayerPosition::QB).kTranslation, Vec3(0.0f, 0.0f, -250.0f));
    EXPECT_TRUE(pkPlay->GetFormation().GetStart(PlayerPosition::WR2).bFieldRelative)
        << "set by any text, in DB2's slot";

    const PlayerDescription& kReceiver = pkPlay->GetPlayers().back();
    EXPECT_TRUE(kReceiver.bReceiver);
    // MakePlay gives C the rank 0, which makes him no receiver, while rank 2 above makes WR2 one.
    EXPECT_FALSE(pkPlay->GetPlayers()[PlayerPosition::C].bReceiver);
    EXPECT_EQ(kReceiver.fBarkTime, 1.5f);
    EXPECT_EQ(kReceiver.iThrowType, 4);
    ASSERT_EQ(kReceiver.kOverrides.size(), 1u);
    const PlayStateOverride& kOverride = kReceiver.kOverrides.front();
    EXPECT_EQ(kOverride.eState, PlayState::SnapBall);
    ASSERT_EQ(kOverride.kBehaviors.size(), 2u);
    EXPECT_EQ(kOverride.kBehaviors[0].iType, 101);
    EXPECT_TRUE(kOverride.kBehaviors[0].spData && !kOverride.kBehaviors[1].spData);
}

TEST(Playbook, ReportsAndSkipsABrokenPlayAndKeepsTheRest)
{
    // The second member is the report to expect; null means that the play is unreadable and gives
    // a box and no report. The third case has no players at all.
    const std::pair<std::string, const char*> CASES[] = {
        {"<Run>" + MakePlay(R"(Name="Bad" Formation="Nowhere")") + "</Run>",
         "No formation with name Nowhere."},
        {"<Dance>" + MakePlay(R"(Name="Bad" Formation="I")") + "</Dance>", "Playbook::Initialize"},
        {R"(<Run><Play Name="Bad" Formation="I"/></Run>)", nullptr},
        // A position that is none, and one taken twice, leave a place in the line-up without a part.
        {"<Run>" + MakePlay(R"(Name="Bad" Formation="I")", R"(Position="" ReceiverRank="0">)") + "</Run>",
         nullptr},
        {"<Run>" + MakePlay(R"(Name="Bad" Formation="I")", R"(Position="QB" ReceiverRank="0">)") + "</Run>",
         nullptr},
    };
    // Nothing up to the restoring call leaves the test early, as EXPECT goes on after a failure;
    // an ASSERT in the loop would leave CaptureBox installed for later tests.
    const engine::MessageBoxHook pfnPrevious = engine::SetMessageBoxHook(CaptureBox);
    for (const auto& [kBroken, pcReport] : CASES)
    {
        const ReportCapture kReports;
        // The list outlives each round, so without this the box of one case would be counted in
        // the next.
        s_kBoxes.clear();
        // The good play comes after the broken one, which shows that reading goes on past the
        // failure.
        const Playbook kPlaybook =
            Load(kBroken + "<Run>" + MakePlay(R"(Name="Good" Formation="I")") + "</Run>");
        // A play that cannot be read is told in the box alone.
        const bool bUnreadable = pcReport == nullptr;
        EXPECT_EQ(kReports.Count(bUnreadable ? "" : pcReport), bUnreadable ? 0 : 1) << kBroken;
        EXPECT_THAT(s_kBoxes, testing::SizeIs(bUnreadable ? 1 : 0)) << kBroken;
        if (bUnreadable)
        {
            EXPECT_EQ(s_kBoxes.front(), "Play Parse Error: Invalid Play Parse!");
        }
        EXPECT_THAT(NamesOf(kPlaybook.GetPlays(PlayType::Run)), ElementsAre("Good")) << kBroken;
    }
    engine::SetMessageBoxHook(pfnPrevious);
}

// The play must survive although its last player lacks a rank and a bark time, has an unknown
// throw type and state, and its formation names a position that does not exist.
TEST(Playbook, DropsOnlyTheBrokenPiecesOfAPlayerOrAFormation)
{
    const ReportCapture kReports;
    const Playbook kPlaybook = Load(
        "<Run>" + MakePlay(R"(Name="Go" Formation="I")", R"(
        Position="WR2"><ReceiverProperties ThrowType="9"/>
        <PlayStateOverrides><Override PlayState="Snap"><Behavior/></Override>
        <Override PlayState="TD"><Behavior/></Override></PlayStateOverrides>)") +
            "</Run>",
        Playbook::ACCESS_EVERYONE,
        R"(<Formations><G><Formation Name="I"><Player Position="Mascot"/></Formation></G></Formations>)");

    // The behavior without a type is reported twice because it is read in both overrides, even in
    // the one that is dropped for its state "Snap". The counts add up to the 6 expected below: 1 +
    // 1 + 1 + 1 + 2.
    const std::pair<const char*, int> REPORTS[] = {
        {"No ReceiverRank", 1},
        {"No barktime", 1},
        {"Invalid pass type", 1},
        {"Invalid override state detected on playbook parse.Snap", 1},
        {"does not have type", 2}};
    for (const auto& [pcReport, iCount] : REPORTS)
        EXPECT_EQ(kReports.Count(pcReport), iCount) << pcReport;
    EXPECT_EQ(kReports.Count("PlayerDescription::Parse"), 6) << "every report names the parse";
    ASSERT_TRUE(kPlaybook.FindPlay("Go"));
    const PlayerDescription& kReceiver = kPlaybook.FindPlay("Go")->GetPlayers().back();
    EXPECT_EQ(kReceiver.iThrowType, PlayerDescription::DEFAULT_THROW_TYPE);
    // Only the "TD" override is left. It stays in the list although its single behavior was
    // dropped.
    ASSERT_EQ(kReceiver.kOverrides.size(), 1u);
    EXPECT_TRUE(kReceiver.kOverrides.front().kBehaviors.empty());
}

TEST(Playbook, GivesASideOnlyThePlaysThatItHasAccessTo)
{
    // Access is a set of bits, and one bit in common is enough. The master holds 1 and 2, so
    // "Nobody's" with 4 is already left out on loading; the side holds 1, so "Theirs" with 2 goes
    // as well. -2147483648 is the top bit alone, written as a signed number: it shares nothing
    // with 1 or 2 and is let in through ACCESS_EVERYONE.
    const Playbook kMaster =
        Load("<Run>" + MakePlay(R"(Name="All" Formation="I")") +
                 MakePlay(R"(Name="Signed" Formation="I" Access="-2147483648")") +
                 MakePlay(R"(Name="Mine" Formation="I" Access="1")") +
                 MakePlay(R"(Name="Theirs" Formation="I" Access="2")") +
                 MakePlay(R"(Name="Nobody's" Formation="I" Access="4")") + "</Run>",
             Playbook::ACCESS_EVERYONE | 3,
             R"(<Formations><G><Formation Name="I"/><Formation Name="Theirs" Access="2"/></G>
                                  </Formations>)");
    Playbook kSide;
    kSide.Select(kMaster, Playbook::ACCESS_EVERYONE | 1);
    EXPECT_TRUE(kSide.FindFormation("I"));
    EXPECT_FALSE(kSide.FindFormation("Theirs"));

    EXPECT_THAT(NamesOf(kMaster.GetPlays(PlayType::Run)), ElementsAre("All", "Signed", "Mine", "Theirs"));
    EXPECT_THAT(NamesOf(kSide.GetPlays(PlayType::Run)), ElementsAre("All", "Signed", "Mine"));
}

TEST(Playbook, OffersPuntsOnADownAndTheOtherKicksOnATry)
{
    const Playbook kPlaybook = Load("<Special>" + MakePlay(R"(Name="Boot" Formation="Punt")") +
                                    MakePlay(R"(Name="Place" Formation="I")") + "</Special>");
    EXPECT_THAT(NamesOf(kPlaybook.GetPlays(PlayType::Special)), ElementsAre("Boot"));
    // The playbook is const and is not loaded again: GetPlays asks for the game state at each
    // call, so the same special plays are divided differently now.
    GameStateManager::GetInstance()->SetConversionTry(true);
    EXPECT_THAT(NamesOf(kPlaybook.GetPlays(PlayType::Special)), ElementsAre("Place"));
    // Without this the conversion try would still be set for the tests that follow.
    GameStateManager::DestroyInstance();
}
} // namespace
