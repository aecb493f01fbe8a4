// The field's creatures, their paths, and the item boxes.
#include "characters/animation/AnimationStateMachine.h"
#include "characters/npc/NPCConfiguration.h"
#include "characters/npc/NPCManager.h"
#include "characters/npc/Pickup.h"
#include "core/framework/SceneUtil.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "match/ScoreManager.h"
#include "support/MatchFixture.h"
#include "support/MediaCopy.h"
#include "support/ReportCapture.h"
#include "world/collision/UniquePlayerTag.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <set>

using testing::ElementsAre;

namespace
{
// The returned reference stays good only as long as the parent holds the node, because the local
// Ref ends with this function.
engine::Node& AddNode(engine::Node& parent, const std::string& name, std::vector<engine::ExtraDatum> data)
{
    const auto node = MakeRef<engine::Node>(name);
    for (engine::ExtraDatum& datum : data)
        node->GetExtraData().Add(datum.name, datum.value);
    parent.AttachChild(node);
    return *node;
}

/// A region whose waypoints 0 and 1 lead to each other.
engine::Node& AddRegion(engine::Node& dominion, int id, std::vector<engine::ExtraDatum> data = {})
{
    // A region's own values come first, and the two that each region needs are added after them.
    data.insert(data.end(), {{"ID", id}, {"InitForward", true}});
    engine::Node& region = AddNode(dominion, "Region" + std::to_string(id), data);
    // A neighbour of -1 means there is none. The behaviors are split at the bars, and the bar at
    // the end adds no empty entry.
    AddNode(region, "First",
            {{"ID", 0}, {"Next", 1}, {"Prev", -1}, {"Reverse", false}, {"Behaviors", "Sit|Beg|"}});
    AddNode(region, "Last", {{"ID", 1}, {"Next", -1}, {"Prev", 0}, {"Reverse", true}});
    return region;
}

/// Regions 0 and 1, and region 2 a connector from waypoint 1 of region 0 to waypoint 0 of region 1.
void AddJoinedRegions(engine::Node& dominion)
{
    AddRegion(dominion, 0);
    AddRegion(dominion, 1);
    // IsPath set to false is what makes a region a connector. Each end pairs a waypoint of a
    // joined region with one of the connector's own: waypoint 0 takes the A end and waypoint 1 the
    // B end.
    AddRegion(dominion, 2,
              {{"IsPath", false},
               {"RegionA", 0},
               {"RegionWyptA", 1},
               {"ConnWyptA", 0},
               {"RegionB", 1},
               {"RegionWyptB", 0},
               {"ConnWyptB", 1}});
}

TEST(Dominion, AConnectorJoinsTwoRegionsBothWays)
{
    // The capture has to exist before the Dominion, since the nodes are read and reported on in
    // its constructor.
    const ReportCapture reports;
    const auto root = MakeRef<engine::Node>();
    engine::Node& node = AddNode(*root, "Cat", {{"UniqueID", 16}, {"SpawnRegionID", 1}, {"SpawnWayPtID", 0}});
    AddJoinedRegions(node);

    const Dominion dominion(std::vector<engine::SceneObject*>{&node});
    EXPECT_THAT(dominion.m_pkSpawnWayPoint->kBehaviors, ElementsAre("Sit", "Beg"));
    // Starts as true so that the false expected below can only have been written by the search.
    bool forward = true;
    // The connector was laid from region 0 to region 1. Asked for from 1 to 0, the same one is
    // found, and the flag tells the caller to walk it backwards.
    const Connector* connector = dominion.FindConnector(1, 0, forward);
    ASSERT_TRUE(connector);
    EXPECT_FALSE(forward);
    // The ends of the connector are linked to the regions: its first waypoint leads back to the
    // last one of region 0, and its last leads on to the first of region 1, where the creature
    // spawns.
    EXPECT_EQ(connector->GetWayPoint(0)->pkPrev, dominion.GetRegion(0)->GetWayPoint(1));
    EXPECT_EQ(connector->GetWayPoint(1)->pkNext, dominion.m_pkSpawnWayPoint);
    // Region 5 does not exist, and asking for a way to it gives null.
    EXPECT_EQ(dominion.FindConnector(0, 5, forward), nullptr);
    EXPECT_EQ(reports.Count(), 0);
}

TEST(Dominion, ClearingLetsEveryRegionAndTheSpawnBehaviourGo)
{
    // This node names no spawn region, which is reported when it is read. The capture takes in
    // that report, which the test does not count.
    const ReportCapture reports;
    const auto node = MakeRef<engine::Node>();
    node->GetExtraData().Add("SpawnBehavior", std::string("Wake"));
    AddJoinedRegions(*node);
    Dominion dominion(std::vector<engine::SceneObject*>{node.Get()});
    // Makes sure the regions were there to begin with, as otherwise the checks after Clear would
    // prove nothing.
    ASSERT_TRUE(dominion.GetRegion(2));
    dominion.VisitRegions();

    dominion.Clear();
    bool forward = false;
    for (const int id : {0, 1, 2})
        EXPECT_FALSE(dominion.GetRegion(id)) << id;
    EXPECT_FALSE(dominion.FindConnector(0, 1, forward));
    EXPECT_THAT(dominion.m_kSpawnBehavior, testing::IsEmpty());
}

TEST(Dominion, ALaterRegionOfTheSameNumberReplacesAConnector)
{
    const auto root = MakeRef<engine::Node>();
    engine::Node& node = AddNode(*root, "Cat", {{"UniqueID", 16}, {"SpawnRegionID", 0}, {"SpawnWayPtID", 0}});
    AddJoinedRegions(node);
    // It has the connector's number and is attached after it, so it is read later and takes its
    // place.
    engine::Node& replacement = AddNode(node, "Replacement", {{"ID", 2}, {"InitForward", true}});
    AddNode(replacement, "Only", {{"ID", 0}, {"Next", -1}, {"Prev", -1}, {"Reverse", false}});

    const Dominion dominion(std::vector<engine::SceneObject*>{&node});
    bool forward = false;
    // The search by joined regions must forget the replaced connector too, not just the lookup by
    // number.
    EXPECT_EQ(dominion.FindConnector(0, 1, forward), nullptr);
    EXPECT_EQ(dynamic_cast<const Connector*>(dominion.GetRegion(2)), nullptr);
}

TEST(Dominion, EachMissingValueIsReportedByWhatReadsIt)
{
    const ReportCapture reports;
    const auto root = MakeRef<engine::Node>();
    // SpawnRegionID is left out here. The nodes below each lack or contradict one value as well,
    // so each kind of reader has exactly one thing to report.
    engine::Node& node = AddNode(*root, "Cat", {{"UniqueID", 16}, {"SpawnWayPtID", 0}});
    AddRegion(node, 0);
    // The region lacks InitForward, and its waypoint lacks Next.
    engine::Node& bare = AddNode(node, "Bare", {{"ID", 1}});
    AddNode(bare, "Lost", {{"ID", 0}, {"Prev", -1}, {"Reverse", false}});
    // The connector's first waypoint already leads back to its second one, so region 0 cannot be its way in.
    engine::Node& joint = AddNode(node, "Joint",
                                  {{"ID", 2},
                                   {"InitForward", true},
                                   {"IsPath", false},
                                   {"RegionA", 0},
                                   {"RegionWyptA", 1},
                                   {"ConnWyptA", 0},
                                   {"RegionB", 0},
                                   {"RegionWyptB", 0}});
    AddNode(joint, "In", {{"ID", 0}, {"Next", -1}, {"Prev", 1}, {"Reverse", false}});
    AddNode(joint, "Out", {{"ID", 1}, {"Next", 0}, {"Prev", -1}, {"Reverse", false}});

    const Dominion dominion(std::vector<engine::SceneObject*>{&node});
    // Counts the reports that hold both texts, which ties each complaint to the function that made
    // it. The same words from another function would not count.
    const auto reported = [&](const char* operation, const std::string& text)
    {
        return std::ranges::count_if(
            reports.Lines(), [&](const std::string& line)
            { return line.find(operation) != std::string::npos && line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(reported("WayPoint::WayPoint (", "Failure to parse Next extra data."), 1);
    EXPECT_EQ(reported("Region::Region (", "Failure to parse InitForward extra data."), 1);
    EXPECT_EQ(reported("Connector::Connector (", "Failure to parse ConnWyptB extra data."), 1);
    EXPECT_EQ(reported("WayPoint::Initialize (", "Previous waypoint should be NULL."), 1);
    EXPECT_EQ(reported("Dominion::Dominion (", "No SpawnRegionID detected for NPC."), 1);
    // The wrong link is reported and then overwritten, so the connector is still joined to region
    // 0.
    EXPECT_EQ(dominion.GetRegion(2)->GetWayPoint(0)->pkPrev, dominion.GetRegion(0)->GetWayPoint(1));
    // A waypoint number without its region is not enough to find a spawn point.
    EXPECT_EQ(dominion.m_pkSpawnWayPoint, nullptr);
}

TEST(Dominion, ACharacterWithoutItsDataIsReportedAndLeftOut)
{
    const ReportCapture reports;
    const auto root = MakeRef<engine::Node>();
    engine::Node& nameless = AddNode(*root, "Nameless", {{"UniqueID", 16}});
    engine::Node& homeless = AddNode(*root, "Homeless", {{"UniqueID", 17}, {"ModelType", "Cat"}});
    // The three cases are no objects at all, a node without a ModelType, and a node that has one
    // but names no place to spawn.
    for (const std::vector<engine::SceneObject*>& objects :
         std::vector<std::vector<engine::SceneObject*>>{{}, {&nameless}, {&homeless}})
        EXPECT_FALSE(MakeRef<NonPlayableCharacter>()->Initialize(objects));
    // Each is reported and read on as far as it goes: none of them has anywhere to spawn.
    EXPECT_EQ(reports.Count("No ModelType"), 2);
    EXPECT_EQ(reports.Count("Spawn waypoint cannot be null"), 3);
    EXPECT_EQ(std::ranges::count_if(reports.Lines(),
                                    [](const std::string& line)
                                    {
                                        return line.find("ScriptManager::ScriptSpawnHelper (") !=
                                                   std::string::npos &&
                                               line.find("Spawn waypoint cannot be null") !=
                                                   std::string::npos;
                                    }),
              3);

    // The field's group goes on without them.
    const auto manager = MakeRef<NPCManager>();
    // The group counts as set up even when none of its characters could be.
    EXPECT_TRUE(manager->Initialize(root.Get()));
    EXPECT_THAT(manager->GetCharacters(), testing::IsEmpty());
    // The capture was not cleared, so the counts go on from before. The manager reads both nodes:
    // one more lacks a model type, 2 + 1 = 3, and two more lack a spawn waypoint, 3 + 2 = 5.
    EXPECT_EQ(reports.Count("No ModelType"), 3);
    EXPECT_EQ(reports.Count("Spawn waypoint cannot be null"), 5);
    manager->Shutdown();
}

TEST(NPCConfiguration, DetectionSettingsComeFromTheirElementAndAnUnknownSizeIsReported)
{
    ReportCapture reports;
    const auto Parse = [](const char* text, NPCConfiguration& config)
    {
        TiXmlDocument document;
        document.Parse(text);
        config.ParseModelConfigByFile(document.RootElement());
    };

    NPCConfiguration config;
    // Set beforehand so that the false expected below shows the element switching it off, not a
    // default left alone.
    config.m_bReactsToBallCarrier = true;
    Parse("<Config><Detection Radius='2.5'><ByAI/><BallCarrier/>"
          "<Scared><Entry Size='Small'/><Entry Size='Huge'/></Scared>"
          "<Threaten><Entry Size='QBShort'/></Threaten></Detection></Config>",
          config);
    // The radius in the file is multiplied by 100, so 2.5 becomes 250.
    EXPECT_FLOAT_EQ(config.m_fDetectionRadius, 250.0f);
    EXPECT_TRUE(config.m_bDetectedByAI);
    EXPECT_FALSE(config.m_bReactsToBallCarrier) << "a BallCarrier element without Active turns it off";
    // Sizes are kept as one bit each. The unknown size still sets a bit, the one just past the
    // last real size, so it stands for none of the real ones.
    EXPECT_EQ(config.m_uiScaredOfSizes, (1u << SIZE_SMALL) | (1u << NUM_CHARACTER_SIZES));
    EXPECT_EQ(config.m_uiThreatensSizes, 1u << SIZE_QB_SHORT);
    EXPECT_EQ(reports.Count("Invalid size Huge"), 1);
    EXPECT_EQ(reports.Count("NPCConfiguration::ParseModelConfigByFile ("), 1);

    // A fresh configuration shows what an element without its parts leaves behind: no radius and
    // no detection by the AI. The value of Active may be written in capitals.
    NPCConfiguration plain;
    Parse("<Config><Detection><BallCarrier Active='TRUE'/></Detection></Config>", plain);
    EXPECT_EQ(plain.m_fDetectionRadius, 0.0f);
    EXPECT_FALSE(plain.m_bDetectedByAI);
    EXPECT_TRUE(plain.m_bReactsToBallCarrier);
}

TEST(Pickup, AnOwnedItemGivesWayToAPlainBoxOrASubstitute)
{
    // Each mask is a different bit and none is zero, so the items can be told apart and 0 is free
    // to stand for a plain box.
    constexpr unsigned OWNED = 1, NEW = 16, OTHER = 32;
    PickupData data;
    data.m_kBoxes = {{10, 10}};
    data.m_akLevels[0] = {{0, 7}, {0, OWNED}, {0, NEW}, 2}; // there is no box 7
    data.m_akLevels[1].m_kTopTier = {0, OTHER};

    // Items by their masks, and plain boxes as 0.
    const auto choose = [&](bool substitute)
    {
        // The contents are a variant whose first alternative is an item, so any other index is
        // written down as a plain box.
        std::vector<unsigned> masks;
        for (const Pickup::Contents& contents :
             Pickup::ChooseContents(data, data.m_akLevels[0], {}, substitute))
            masks.push_back(contents.index() == 0 ? std::get<0>(contents).m_uiMask : 0);
        return masks;
    };
    // The owned item is left out: the new one comes first and plain boxes make up the rest.
    EXPECT_THAT(choose(false), ElementsAre(NEW, 0, 0));
    // With the lower tier empty the new item is gone too. As a substitute is now asked for, the
    // item from the top tier of the next level is given out.
    data.m_akLevels[0].m_kLowerTier = {};
    EXPECT_THAT(choose(true), ElementsAre(OTHER, 0));
}

TEST(Pickup, DollarsAreFivesWithinTheRangeEvenWhenItIsUpsideDown)
{
    // Rolls 200 times and keeps the different amounts in rising order. With only a few amounts
    // possible, so many rolls make it very unlikely that one is missed.
    const auto rolls = [](int least, int most)
    {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(Pickup::RollDollars({least, most}));
        return seen;
    };
    // The top of the range need not be a multiple of five: 22 allows no more than 20.
    EXPECT_THAT(rolls(10, 22), ElementsAre(10, 15, 20));
    // When the least is above the most, the most wins, so 50 to 20 always pays 20.
    EXPECT_THAT(rolls(50, 20), ElementsAre(20));
    EXPECT_THAT(rolls(25, 20), ElementsAre(20));
    EXPECT_THAT(rolls(0, 0), ElementsAre(0));
    // Zero is the only multiple of five from 0 to 4.
    EXPECT_THAT(rolls(0, 4), ElementsAre(0));

    // A box with any maximum at all rolls, so the rolls after it fall the same whatever it held.
    const auto drawsARoll = [](int most)
    {
        engine::SeedRandom(7);
        Pickup::RollDollars({0, most});
        const int next = engine::Random();
        engine::SeedRandom(7);
        return next != engine::Random();
    };
    EXPECT_TRUE(drawsARoll(4));
    EXPECT_FALSE(drawsARoll(0));
}

// The match is started from the test body, which runs after SetUp, so a derived fixture can choose
// its media folder in SetUp and have it used.
class NonPlayerTest : public MatchFixture
{
protected:
    void StartOnTheCoast()
    {
        drive::MatchSetup setup = PlainSetup();
        setup.field = "Coast";
        StartMatch(setup);
    }
};

TEST_F(NonPlayerTest, ACreatureWalksItsRingOnTheGround)
{
    StartOnTheCoast();
    ASSERT_TRUE(RunToState(PlayState::OnTheLine, 120.0f));
    const Character& crab = *World().GetNPCManager()->GetCharacters().at(0);
    // A copy, because the distance below is measured from here while the creature walks away.
    const Vec3 start = crab.GetPosition();

    ASSERT_TRUE(RunUntil([&] { return engine::Distance(crab.GetPosition(), start) > 500.0f; }, 60.0f));
    EXPECT_EQ(crab.GetAnimMachine()->GetCurrentStateName(), "NPCMove");
    // Checked after a walk of 500 units, so the height must have followed the ground and not
    // stayed at that of the spawn point.
    EXPECT_NEAR(crab.GetPosition().y, Field().GetGroundHeight(crab.GetPosition()), 3.0f);

    // He plays on no side of the ball, and asking him is a mistake of the caller's.
    const ReportCapture reports;
    // The question is reported but still answered, with the defense position from the
    // configuration.
    EXPECT_EQ(crab.GetPlayerPosition(), crab.GetConfig()->m_kModel.m_eDefensePosition);
    EXPECT_EQ(reports.Count("CAN'T CALL THIS FOR GENERIC CHARACTER!!!"), 1);
}

TEST_F(NonPlayerTest, ARegionWhoseMonitorNamesNothingKeepsItsPlaceForTheWalk)
{
    StartOnTheCoast();
    ASSERT_TRUE(RunToState(PlayState::OnTheLine, 120.0f));
    std::string model;
    // The model name is borrowed from the first creature of the field, so the stray gets one that
    // the field itself uses.
    ASSERT_TRUE(Util_ExtractStringExtraData(Util_CollectChildNodes(Field().GetNPCGroup()).front(),
                                            "ModelType", model));

    const auto root = MakeRef<engine::Node>();
    engine::Node& node = AddNode(
        *root, "Stray", {{"UniqueID", 40}, {"SpawnRegionID", 0}, {"SpawnWayPtID", 0}, {"ModelType", model}});
    // The monitor names a behavior that does not exist. That must cost a report but not the
    // creature, since the region is still needed for walking.
    AddRegion(node, 0, {{"Monitor", "Daydream"}});
    const auto stray = MakeRef<NonPlayableCharacter>();
    EXPECT_TRUE(stray->Initialize(std::vector<engine::SceneObject*>{&node}));
    EXPECT_EQ(m_reports.Count("'Daydream' is not the name of a valid behavior."), 1);
    // No manager was given this creature, so the test has to end it itself.
    stray->Terminate();
    m_reports.Clear();
}

TEST_F(NonPlayerTest, ABoxGoesOnlyToAUsersBallCarrierAndOnlyOnce)
{
    StartOnTheCoast();
    LineUp();
    NPCManager& manager = *World().GetNPCManager();
    // Only the last child of the group is handed over, and the boxes are made from it.
    Pickup::CreateAll(
        manager, std::vector<engine::SceneObject*>{Util_CollectChildNodes(Field().GetNPCGroup()).back()});
    const NonPlayableCharacter* box = manager.FindByUniqueID(UniquePlayerTag::FIRST_PICKUP);
    ASSERT_TRUE(box);

    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    Dog& dog = DogAt(PlayerPosition::WR1);
    // The ball is handed over directly, without a pass. The carrier is set before the state is
    // requested, so the play has one when it changes.
    World().SetBallCarrier(&dog);
    Play().RequestState(PlayState::ReceiverPossession);
    // Puts the dog back in front of the box and under the same user on each of 15 frames, so that
    // neither its own movement nor a change of control can end the contact. Returns the boxes its
    // team has collected so far, not just those of this call.
    const auto standOnBox = [&](int user)
    {
        for (int frame = 0; frame < 15; ++frame)
        {
            dog.SetControllingUser(user, false);
            Place(dog, box->GetPosition() - engine::UNIT_Z * 30.0f, engine::UNIT_Z);
            Step();
        }
        return UI_OutputData::GetInstance()
            .m_akTeams[dog.GetTeam()->GetSide()]
            .m_kResults.m_iNumBoxesCollected;
    };
    const ScoreManager::BoxCounts& counted = ScoreManager::GetInstance()->GetBoxesCollected();
    // The dog carries the ball and touches the box, but no user controls it, so nothing is
    // collected.
    EXPECT_EQ(standOnBox(NO_USER), 0);
    EXPECT_EQ(counted.iPlain + counted.iItems, 0);
    // One box and not 15, although the dog stands there for all the frames.
    EXPECT_EQ(standOnBox(0), 1);
    const UI_OutputData::CollectionBox& got =
        UI_OutputData::GetInstance().m_akTeams[dog.GetTeam()->GetSide()].m_kResults.m_akBoxes[0];
    const auto isSet = [](unsigned mask) { return mask != 0; };
    // What the box held is random, so the test reads it from the results: a mask that is not zero
    // is an item. One item must give counts of 1 item and 0 plain, and no item must give 0 and 1.
    const auto items =
        std::ranges::count_if(got.m_auiQBItems, isSet) + std::ranges::count_if(got.m_auiDogItems, isSet);
    EXPECT_EQ(counted.iItems, items);
    EXPECT_EQ(counted.iPlain, 1 - items);
    EXPECT_EQ(box->GetAnimMachine()->GetCurrentStateName(), "ItemGet");
    // The box first plays its animation and then leaves the scene, which shows as a root without a
    // parent.
    EXPECT_TRUE(RunUntil([&] { return !box->GetSceneRoot()->GetParent(); }, 3.0f));
}
} // namespace

namespace
{
/// The game's own media, with the item box's actor taken away.
class BoxlessMediaTest : public NonPlayerTest
{
protected:
    void SetUp() override
    {
        // The file is removed from a copy, so the built media stays whole for other tests. The
        // folder has to be set here, before the test body starts the match.
        CopyBuiltMedia(m_folder);
        std::filesystem::remove(m_folder / "Box_Accessories" / "Character.kfm");
        m_mediaFolder = m_folder;
    }

    // The destructor runs after the test body and TearDown, and m_folder still exists while its
    // body runs.
    ~BoxlessMediaTest() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / "varnel-boxless-media";
};

TEST_F(BoxlessMediaTest, ABoxThatCannotBeBuiltIsLeftOffTheFieldAndThePlayGoesOn)
{
    StartOnTheCoast();
    LineUp();
    NPCManager& manager = *World().GetNPCManager();
    const size_t before = manager.GetCharacters().size();
    Pickup::CreateAll(
        manager, std::vector<engine::SceneObject*>{Util_CollectChildNodes(Field().GetNPCGroup()).back()});
    // The box that failed must not stay behind in the list half built.
    EXPECT_EQ(manager.GetCharacters().size(), before);
    EXPECT_GE(m_reports.Count("Box_Accessories"), 1);
    m_reports.Clear();
    // Reaching this state from the line-up shows that the match still runs after the failure.
    EXPECT_TRUE(RunToState(PlayState::QBPossession));
}
} // namespace
