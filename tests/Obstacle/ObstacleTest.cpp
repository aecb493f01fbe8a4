// Basic obstacles, triggers, mesas and regions, and what all obstacles read from their nodes.
#include "Obstacle/ObstacleBasic.h"
#include "Obstacle/ObstacleBehavior.h"
#include "Obstacle/ObstacleEntries.h"
#include "Obstacle/ObstacleFixture.h"
#include "Obstacle/ObstacleUtil.h"
#include "behaviors/BehaviorData.h"
#include "behaviors/DynamicBehavior.h"
#include "characters/CharacterTuning.h"
#include "world/WorldManager.h"

#include <gmock/gmock.h>

namespace
{
using enum ObstacleType;
using engine::UNIT_Z;
using engine::ZERO;

// Most runs here start 900 units south of the origin and head north, so negative z is before a
// prop placed there and positive z is behind it.
constexpr Vec3 RUN_UP{0.0f, 0.0f, -900.0f};

TEST(ObstacleIDLists, AreNumbersBetweenCommas)
{
    // An empty entry reads as 0. A wrong separator, a minus sign or a number too large for an int
    // makes the result false, but the numbers read before it stay in the list.
    const std::tuple<const char*, bool, std::vector<int>> CASES[] = {{"3, 7,12", true, {3, 7, 12}},
                                                                     {"7,,8", true, {7, 0, 8}},
                                                                     {"3;7", false, {3}},
                                                                     {"-3", false, {}},
                                                                     {"1,99999999999", false, {1}}};
    for (const auto& [pcText, bValid, kExpected] : CASES)
    {
        // Starts with a value in it to show that parsing replaces the old contents, even when it
        // fails at the first character.
        std::vector<int> kList = {42};
        EXPECT_EQ(ObsUtil_ParseIntList(kList, pcText), bValid) << pcText;
        EXPECT_EQ(kList, kExpected) << pcText;
    }
}

TEST(ObstacleEntries, AJumpIsCodedByItsBlockAndByWhetherItLandsOnTheProp)
{
    constexpr int NOT_A_BLOCK = -1;
    // The short block shares the codes of the small one, and a number that is no block falls
    // through to the large ones.
    const std::tuple<int, ObstacleBehaviorCode, ObstacleBehaviorCode> CASES[] = {
        {JUMP_SHORT, OBC_JUMP_OVER_SMALL, OBC_JUMP_ONTO_SMALL},
        {JUMP_SMALL, OBC_JUMP_OVER_SMALL, OBC_JUMP_ONTO_SMALL},
        {JUMP_MEDIUM, OBC_JUMP_OVER_MEDIUM, OBC_JUMP_ONTO_MEDIUM},
        {JUMP_LARGE, OBC_JUMP_OVER_LARGE, OBC_JUMP_ONTO_LARGE},
        {NOT_A_BLOCK, OBC_JUMP_OVER_LARGE, OBC_JUMP_ONTO_LARGE}};
    for (const auto& [iBlock, eOver, eOnto] : CASES)
    {
        EXPECT_EQ(ObsEntry_Jump(iBlock, false, std::nullopt).eCode, eOver) << iBlock;
        const NamedBehaviorData kOnto = ObsEntry_Jump(iBlock, true, ZERO);
        EXPECT_EQ(kOnto.eCode, eOnto) << iBlock;
        // The jump data keeps the block as it was given, even where two blocks share a code or the
        // number is not a block at all.
        EXPECT_EQ(static_cast<const TriggerJumpTrajectoryData&>(*kOnto.spData).m_iJumpType, iBlock);
    }
}

using Props = ObstacleFixture;

TEST_F(Props, BadExtraDataIsReportedOrSkipped)
{
    const auto Corner = [](const Attributes& kAttributes) {
        return MakeNode("Corner", {100, 0, 0}, kAttributes);
    };
    // Three outcomes are told apart. A node with a missing or unknown type or a negative id is
    // skipped silently. Bad lists, group numbers, links and most faulty outlines are reported, but
    // the obstacle is still built. A mesa whose corner names a successor that does not exist is
    // reported and not built. Ids 12 and 5012 clash because the first is raised by 5000.
    const struct
    {
        std::vector<Ref<engine::Node>> kNodes;
        size_t uiBuilt;
        const char* pcReport;
        int iReports = 1;
    } CASES[] = {
        {{MakeNode("NoType", ZERO, {{"ID", 1}}), MakeNode("BadType", ZERO, {{"ObstacleType", 9}, {"ID", 2}}),
          MakeObstacle(Basic, -1, ZERO, {})},
         0,
         nullptr},
        {{MakeObstacle(Basic, 12, ZERO, {}), MakeObstacle(Basic, 5012, ZERO, {})},
         2,
         "Second obstacle with ID 5012:  Obstacle5012"},
        {{MakeObstacle(Basic, 1, ZERO, {{"CollExclude", std::string("3;7")}})},
         1,
         "'Obstacle1' - Error in 'CollExclude' data '3;7'"},
        {{MakeObstacle(Basic, 1, ZERO, {{"AssocObstacles", std::string("5009")}})},
         1,
         "Obstacle Assoc./Coll. Excludes Occurred"},
        {{MakeObstacle(Basic, 1, ZERO, {{"MoveWithDriver", true}})},
         1,
         "Obstacle Assoc./Coll. Excludes Occurred"},
        {{MakeObstacle(Rideable, 1, ZERO, {{"DriverCharacter", 99}})},
         1,
         "Obstacle Assoc./Coll. Excludes Occurred"},
        {{MakeObstacle(Basic, 1, ZERO, {}, {Corner({{"GroupNumber", 35}})})},
         1,
         "invalid group number 35 on 'Corner'"},
        {{MakeObstacle(Mesa, 1, ZERO, {})}, 1, "'Obstacle1' has no points!"},
        {{MakeObstacle(Mesa, 1, ZERO, {}, {Corner({{"ID", 0}}), Corner({{"ID", 1}, {"Next", 0}})})},
         1,
         "bExtRes"},
        {{MakeObstacle(Mesa, 1, ZERO, {}, {Corner({{"Next", -1}})})}, 1, "bExtRes", 2},
        {{MakeObstacle(Mesa, 1, ZERO, {}, {Corner({{"Next", -1}})})}, 1, "invalid ID -1"},
        {{MakeObstacle(Mesa, 1, ZERO, {},
                       {Corner({{"ID", 0}, {"Next", 1}}), Corner({{"ID", 1}, {"Next", 7}})})},
         0,
         "1 -> 7 (doesn't exist)"},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(&kCase - CASES);
        // The result is ignored on purpose, as some of these scenes do not finalize; what counts
        // is the number built and the reports.
        Build(kCase.kNodes);
        EXPECT_EQ(Obstacles().GetObstacles().size(), kCase.uiBuilt);
        EXPECT_EQ(m_reports.Count(kCase.pcReport ? kCase.pcReport : ""), kCase.pcReport ? kCase.iReports : 0);
        // Reports add up over the cases, so each case has to leave the list empty for the next.
        m_reports.Clear();
    }
}

TEST_F(Props, ASceneWithoutItsObstacleGroupHasNone)
{
    // A null root is reported, yet Initialize still returns true, so a missing scene does not stop
    // the match from loading.
    ObstacleManager::Terminate();
    EXPECT_TRUE(Obstacles().Initialize(nullptr));
    EXPECT_EQ(m_reports.Count("pkSceneRoot"), 1);
    m_reports.Clear();

    const Ref<engine::Node> spScene =
        MakeNode("Scene", ZERO, {}, {MakeNode("Props", ZERO, {}, {MakeObstacle(Basic, 1, ZERO, {})})});
    // The obstacle hangs under a node called Props instead of QmObstacleGroup, so it is not picked
    // up, and this too counts as success.
    EXPECT_TRUE(Obstacles().Initialize(spScene));
    EXPECT_TRUE(Obstacles().GetObstacles().empty());
    LineUp();
    EXPECT_TRUE(RunToState(PlayState::QBPossession)) << "the match goes on without them";
}

TEST_F(Props, ADogJumpsOverABasicObstacleOrOntoIt)
{
    for (bool bOver : {true, false})
    {
        SCOPED_TRACE(bOver ? "over" : "onto");
        // CanJumpOver decides the case: with 7 this dog may clear the prop, with 0 he has to land
        // on it. The points are the same either way.
        ASSERT_TRUE(
            Build({MakeObstacle(Basic, 1, ZERO, {{"ArfPoints", 7}, {"CanJumpOver", bOver ? 7 : 0}})}));
        // Build replaces only the obstacles, so the second pass can go on with the play and the
        // dog of the first.
        if (!m_pkDog)
            StartRun();
        RunAt(RUN_UP, ZERO);
        ASSERT_TRUE(RunOntoObstacle());
        // The flag is already settled when he gets to the obstacle, before he has left the ground.
        EXPECT_EQ((m_pkDog->m_kTraversal.uiPathFlags & PF_CROSSED) != 0, bOver);
        ASSERT_TRUE(RunUntil([this] { return m_pkDog->IsAirborne(); }, 1.0f));
        EXPECT_LT(m_pkDog->GetPosition().z, -50.0f) << "he takes off before it";
        ASSERT_TRUE(RunOffObstacle());
        EXPECT_GT(m_pkDog->GetPosition().z, 100.0f);
        EXPECT_EQ(TakeArfPoints(), 7);
    }
}

TEST_F(Props, AJumpOffOneLandsOnItsAssociate)
{
    // The second prop stands 300 units north of the first and is named by its raised id. The sum
    // of 3 and 4 shows that one run paid for both.
    ASSERT_TRUE(
        Build({MakeObstacle(Basic, 1, ZERO,
                            {{"ArfPoints", 3}, {"CanJumpOver", 0}, {"AssocObstacles", std::string("5002")}}),
               MakeObstacle(Basic, 2, {0, 0, 300}, {{"ArfPoints", 4}})}));
    StartRun();
    RunAt(RUN_UP, ZERO);
    ASSERT_TRUE(RunOntoObstacle() && RunOffObstacle());
    EXPECT_EQ(TakeArfPoints(), 3 + 4);
}

TEST_F(Props, AJumpOffOneWhoseAssociateNamesNothingLandsAsPlanned)
{
    // Finalizing fails because nothing has the id 5009, but the prop itself stays in the scene.
    // The run below shows that it can still be jumped onto and left, and that it pays its own 3
    // points.
    EXPECT_FALSE(Build({MakeObstacle(
        Basic, 1, ZERO, {{"ArfPoints", 3}, {"CanJumpOver", 0}, {"AssocObstacles", std::string("5009")}})}));
    m_reports.Clear();
    StartRun();
    RunAt(RUN_UP, ZERO);
    ASSERT_TRUE(RunOntoObstacle() && RunOffObstacle());
    EXPECT_EQ(TakeArfPoints(), 3);
}

TEST_F(Props, ACarriedPropWithoutAShapeTakesItsBodyAlong)
{
    // The prop starts at z = 3000, away from its driver, and has no shape of its own. If the
    // driver is inside it after a single frame, its body has been moved to him.
    ASSERT_TRUE(
        Build({MakeObstacle(Basic, 1, {0, 0, 3000}, {{"DriverCharacter", 0}, {"MoveWithDriver", true}})}));
    Character* pkDriver = WorldManager::GetInstance()->GetCharacterByPlayerTag(0);
    ASSERT_NE(pkDriver, nullptr);
    Step(1);
    EXPECT_TRUE(Obstacles().FindObstacle(5001)->IsCharacterInside(pkDriver));
}

TEST_F(Props, AnIdleObstacleStackHasNothingToStartWhenNoNodeWasMade)
{
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, ZERO, {})}));
    StartRun();
    const auto spStack = MakeRef<ObstacleBehavior>(m_pkDog);
    // Stands for a behaviour that could not be made. The stack has to take the null without going
    // on to complain that it is empty.
    spStack->AppendBehavior(nullptr);
    EXPECT_EQ(m_reports.Count("Empty stack on"), 0);
    m_reports.Clear();
}

TEST_F(Props, ATackleOnAnObstaclePaysNothingAndFreesIt)
{
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, ZERO, {{"ArfPoints", 7}, {"CanJumpOver", 0}})}));
    StartRun();
    RunAt(RUN_UP, ZERO);
    // Waits until the 7 points are in the carrier's pool but not yet paid, which is the moment a
    // tackle can still take them away.
    ASSERT_TRUE(RunUntil([] { return Score().GetPool(ScoreManager::POOL_CARRIER) == 7; }, 5.0f));

    // A behaviour pushed on the interrupt stack cuts the traversal short, which is how the tackle
    // is played here.
    m_pkDog->GetInterruptStack().PushBehavior(m_pkDog->GetTraversalBehavior()->Clone());
    Step(2);
    EXPECT_FALSE(m_pkDog->IsOnObstacle());
    // Only the base bonus is left, so the 7 points in the pool are gone.
    EXPECT_EQ(Score().CommitPlayArf(), ScoreManager::BASE_ARF_BONUS);
    // A second run gets onto the same prop, which it could not if the broken-off visit still held
    // it.
    RunAt(RUN_UP, ZERO);
    EXPECT_TRUE(RunOntoObstacle());
}

TEST_F(Props, ADogGetsHisOwnTurnRateBackHoweverOftenHisObstacleStackStarted)
{
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, ZERO, {{"ArfPoints", 7}})}));
    StartRun();
    const float fOwnRate = m_pkDog->m_kTurn.fRate;
    // The two rates must differ, or a rate that was not restored would go unnoticed.
    ASSERT_NE(fOwnRate, m_pkDog->GetActiveCharacterTuning().kTurn.fObstacleTurnRate);

    const auto spStack = MakeRef<ObstacleBehavior>(m_pkDog);
    // On the second start the dog already has the obstacle turn rate. If that were saved as his
    // own, the single stop would give him the wrong one back.
    spStack->Start();
    spStack->Start();
    spStack->Stop();
    EXPECT_EQ(m_pkDog->m_kTurn.fRate, fOwnRate);
}

TEST_F(Props, WedgesBarTheWaysOnAndOff)
{
    // The south side, from south-west round to south-east.
    ASSERT_TRUE(Build(
        {MakeObstacle(Basic, 1, ZERO, {},
                      {MakeNode("A", {100, 0, -100}, {{"GroupNumber", 3}, {"ID", 0}, {"ForEntry", true}}),
                       MakeNode("B", {-100, 0, -100}, {{"GroupNumber", 3}})})}));
    const auto& kProp = dynamic_cast<ObstacleBasic&>(*Obstacles().FindObstacle(5001));
    // The wedge opens from the prop's centre towards the south, 45 degrees to either side. An
    // approach from RUN_UP falls inside it and one from the north does not.
    EXPECT_FALSE(kProp.IsOutsideEntryWedges(RUN_UP));
    EXPECT_TRUE(kProp.IsOutsideEntryWedges(-RUN_UP));

    // This direction points about 11 degrees west of south. The south-west edge is some 34 degrees
    // away and the south-east edge some 56, so it is turned to the south-west.
    Vec3 kDirection = engine::Normalize(Vec3(-0.2f, 0.0f, -1.0f));
    EXPECT_TRUE(kProp.AdjustExitDirection(kDirection));
    EXPECT_LT(engine::Distance(kDirection, engine::Normalize(Vec3(-1, 0, -1))), 0.001f)
        << "by the nearer edge";
    // Now that the direction lies on the edge there is nothing left to adjust, so a second call
    // reports no change.
    EXPECT_FALSE(kProp.AdjustExitDirection(kDirection));
}

TEST_F(Props, ASearchPicksByItsMode)
{
    // Seen from z = -900, the first three props lie ahead at about 900, 1204 and 1503 units. The
    // fourth is nearer than any of them, at 600, and has the most points, but it is behind him, so
    // it must not win in either of those modes.
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, {0, 0, 0}, {{"ArfPoints", 5}}),
                       MakeObstacle(Basic, 2, {100, 0, 300}, {{"ArfPoints", 9}}),
                       MakeObstacle(Basic, 3, {-100, 0, 600}, {{"ArfPoints", 1}}),
                       MakeObstacle(Basic, 4, {0, 0, -1500}, {{"ArfPoints", 99}})}));
    StartRun();
    RunAt(RUN_UP, ZERO);
    for (const auto& [eMode, iID] :
         {std::pair(ObstacleSearchMode::Nearest, 5001), std::pair(ObstacleSearchMode::MostArf, 5002),
          std::pair(ObstacleSearchMode::FewestArf, 5003)})
    {
        m_pkDog->m_kSearch = {.bSearching = true, .eMode = eMode, .kFacing = UNIT_Z};
        // Called directly, this runs the obstacle step alone, so the dog does not move between the
        // modes and the distances stay the same.
        Obstacles().UpdateCharacter(m_pkDog);
        EXPECT_EQ(m_pkDog->m_kSearch.kCandidate.pkObstacle, Obstacles().FindObstacle(iID));
    }

    // A search that his behaviour asks for is heard by the obstacle step of his next frame.
    m_pkDog->m_kSearch = {};
    Step();
    m_pkDog->SetMoveOrientation(ObstacleSearchMode::MostArf, 2000.0f, std::numbers::pi_v<float>);
    Step();
    // The candidate was cleared before, and the nearest prop is 5001, so 5002 shows that the
    // requested mode was used.
    EXPECT_EQ(m_pkDog->m_kSearch.kCandidate.pkObstacle, Obstacles().FindObstacle(5002));

    // The prop he would run into wins over the nearest, which offered first, and ends the search.
    m_pkDog->m_kSearch = {.bSearching = true, .eMode = ObstacleSearchMode::Nearest, .kFacing = UNIT_Z};
    // Set by hand, as if he were about to run into the farther prop.
    m_pkDog->m_kAvoid.pkObstacle = Obstacles().FindObstacle(5002);
    Obstacles().UpdateCharacter(m_pkDog);
    EXPECT_EQ(m_pkDog->m_kSearch.kCandidate.pkObstacle, Obstacles().FindObstacle(5002));
    EXPECT_FALSE(m_pkDog->m_kSearch.bSearching);
}

TEST_F(Props, ASearchLooksDownfieldWhicheverWayTheDogIsFacing)
{
    // Two props at the same distance, one downfield of him and one behind.
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, {0, 0, -600}, {{"ArfPoints", 5}}),
                       MakeObstacle(Basic, 2, {0, 0, 600}, {{"ArfPoints", 5}})}));
    StartRun();
    for (const float fHeading : {-1.0f, 1.0f})
    {
        // Only the dog's own heading changes between the passes; the facing of the search stays
        // north. When he runs south, the frame that follows may even bring him a little nearer to
        // the prop behind, and it still must not be chosen.
        RunAt(ZERO, {0.0f, 0.0f, fHeading});
        Step();
        m_pkDog->m_kSearch = {.bSearching = true, .eMode = ObstacleSearchMode::Nearest, .kFacing = UNIT_Z};
        Obstacles().UpdateCharacter(m_pkDog);
        EXPECT_EQ(m_pkDog->m_kSearch.kCandidate.pkObstacle, Obstacles().FindObstacle(5002)) << fHeading;
    }
}

TEST_F(Props, ATriggerPaysOnceAVisitAndNotDuringItsCooldown)
{
    ASSERT_TRUE(Build({MakeObstacle(Trigger, 1, ZERO,
                                    {{"TriggerRadius", 2.0f}, {"ArfPoints", 10}, {"ArfCooldown", 5.0f}})}));
    StartRun();
    // Each pass takes three seconds, so the visits come about 0, 3 and 6 seconds after the first.
    // The second falls within the cooldown of 5 and pays nothing, and the third is past it. The
    // unpaid visit therefore does not start the cooldown anew.
    for (int iExpected : {10, 0, 10})
    {
        RunAt(RUN_UP, ZERO);
        // A fixed number of frames, instead of a wait for the exit, keeps the visits evenly
        // spaced.
        Step(drive::FRAMES_PER_SECOND * 3);
        EXPECT_EQ(TakeArfPoints(), iExpected);
    }
}

TEST_F(Props, AMesaPaysWhenItIsLeftHoweverItWasCrossed)
{
    // The depth decides how he crosses: he stands on a mesa 800 deep, touches one of 140 only to
    // leave it, and clears one of 50. The gap is jumped because its space is negative.
    const struct
    {
        const char* pcName;
        float fHalfDepth;
        bool bGap;
        bool bStands;
    } CASES[] = {{"run across", 400, false, true},
                 {"on and straight off", 70, false, false},
                 {"clean over", 25, false, false},
                 {"a gap", 100, true, false}};
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(kCase.pcName);
        ASSERT_TRUE(Build({MakeObstacle(Mesa, 1, ZERO, {{"ArfPoints", 8}, {"NegativeSpace", kCase.bGap}},
                                        MakeOutline(300, kCase.fHalfDepth))}));
        if (!m_pkDog)
            StartRun();
        // Moving the start back by the half depth keeps 900 units between him and the near edge:
        // for a half depth of 400 he starts at z = -1300 and meets the edge at -400.
        RunAt(RUN_UP + Vec3(0, 0, -kCase.fHalfDepth), ZERO);
        ASSERT_TRUE(RunOntoObstacle());
        EXPECT_EQ(m_pkDog->m_kTraversal.pkMesa != nullptr, kCase.bStands);
        if (!kCase.bStands && !kCase.bGap)
        {
            // Passing over, the visit ends as he lands, before he is back to his stride.
            const std::vector<NamedBehaviorData>& kList = m_pkDog->m_kTraversal.kRootEntry.kChildren;
            // The entry before the last is read below, so a shorter list has to stop the test
            // here.
            ASSERT_GE(kList.size(), 2u);
            EXPECT_EQ(kList.back().eCode, OBC_SPEED_RUN);
            const auto* pkPost = dynamic_cast<const PostMsgBehaviorData*>(kList.end()[-2].spData.Get());
            ASSERT_TRUE(pkPost);
            EXPECT_EQ(pkPost->m_kMessage, "ObsXit");
        }
        ASSERT_TRUE(RunOffObstacle());
        EXPECT_GT(m_pkDog->GetPosition().z, kCase.fHalfDepth);
        EXPECT_EQ(TakeArfPoints(), 8);
    }
}

TEST_F(Props, ARegionPostsDefendersWhileTheCarrierIsInIt)
{
    // A helper is a prop with a marker as its child; the marker's position is relative to the
    // prop.
    const auto Helper = [](int iID, const Vec3& kAt)
    {
        return MakeObstacle(Basic, iID, kAt, {{"ArfPoints", 1}, {"CanJumpOn", 0}},
                            {MakeNode("Marker", {100, 0, 0}, {{"ID", OBS_MARKER_ID}})});
    };
    // Only once the defenders are out of its way, since nobody inside it is given a post.
    StartRun();
    // The mesa with id 1000 becomes region 6000. Its two lists name the props by their raised ids,
    // and 5001 appears twice because it is paired with each of the helpers.
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, {2000, 0, 0}, {}), Helper(2, {2000, 0, -1000}),
                       Helper(3, {-2000, 0, 3000}),
                       MakeObstacle(Mesa, 1000, ZERO,
                                    {{"AssocObstacles", std::string("5001, 5002, 5001, 5003")},
                                     {"CollExclude", std::string("5002, 5003")}},
                                    MakeOutline(300, 300))}));
    const auto ListPosts = []
    {
        std::vector<std::pair<int, bool>> kPosts;
        for (const Character* pkDefender : World().GetDefenseTeam()->GetLineup())
        {
            // Defenders without a post are left out, so the list is as long as the number of posts
            // given.
            if (const SpecialAssignment* pkPost = World().GetDefenseTeam()->GetSpecialAssignment(pkDefender))
                kPosts.emplace_back(pkPost->pkHelper->GetID(), pkPost->pkGuardPoint != nullptr);
        }
        return kPosts;
    };

    RunAt(RUN_UP, ZERO);
    ASSERT_TRUE(RunUntil([this] { return m_pkDog->m_iSpecialAssignmentRegion == 6000; }, 3.0f));
    // The region is built as a mesa, but the carrier runs through it without it counting as an
    // obstacle he is on.
    EXPECT_FALSE(m_pkDog->IsOnObstacle());
    // Compared without order, since which defender gets which post depends on where they stand.
    EXPECT_THAT(ListPosts(), testing::UnorderedElementsAre(std::pair(5002, false), std::pair(5003, false),
                                                           std::pair(5002, true)));
    // Region 0 means he is in none, and the posts have to be withdrawn by then.
    ASSERT_TRUE(RunUntil([this] { return m_pkDog->m_iSpecialAssignmentRegion == 0; }, 3.0f));
    EXPECT_THAT(ListPosts(), testing::IsEmpty());
}
TEST_F(Props, AnObstaclePostGoesToTheDefenderNearestItsMarker)
{
    const Vec3 kPostAt(0, 0, 2000);
    const Vec3 kMarker(1500, 0, 0);
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, {3000, 0, 0}, {}),
                       MakeObstacle(Basic, 2, kPostAt, {{"ArfPoints", 1}, {"CanJumpOn", 0}},
                                    {MakeNode("Marker", kMarker, {{"ID", OBS_MARKER_ID}})})}));
    TeamManager& kDefense = *World().GetDefenseTeam();
    // Posts left from before would make the checks at the end meaningless.
    kDefense.ClearSpecialAssignments();
    float fAside = -3000.0f;
    // Everybody starts in a row far to the south, so that only the two dogs placed next are near
    // enough to matter.
    for (Character* pkDefender : kDefense.GetLineup())
        Place(*pkDefender, Vec3(fAside += 300.0f, 0, -4000), engine::UNIT_Z);
    Place(DogAt(PlayerPosition::N), kPostAt + Vec3(0, 0, 50), engine::UNIT_Z);
    // The marker stands at (1500, 0, 2000). This dog is 300 units from it and about 1530 from the
    // prop, while the other is 50 from the prop and about 1501 from the marker. Measuring to the
    // prop would pick the wrong one.
    Place(DogAt(PlayerPosition::LB), kPostAt + kMarker + Vec3(0, 0, 300), engine::UNIT_Z);

    kDefense.AssignSpecialAssignment(Obstacles().FindObstacle(5001), Obstacles().FindObstacle(5002));
    EXPECT_NE(kDefense.GetSpecialAssignment(&DogAt(PlayerPosition::LB)), nullptr);
    EXPECT_EQ(kDefense.GetSpecialAssignment(&DogAt(PlayerPosition::N)), nullptr);
}

TEST_F(Props, AnObstaclePostWithoutAMarkerCallsNobodyToIt)
{
    const Vec3 kPostAt(0, 0, 2000);
    ASSERT_TRUE(Build({MakeObstacle(Basic, 1, {3000, 0, 0}, {}),
                       MakeObstacle(Basic, 2, kPostAt, {{"ArfPoints", 1}, {"CanJumpOn", 0}})}));
    TeamManager& kDefense = *World().GetDefenseTeam();
    kDefense.ClearSpecialAssignments();
    // All of them stand 50 units from the prop, so distance cannot be the reason that nobody is
    // called.
    for (Character* pkDefender : kDefense.GetLineup())
        Place(*pkDefender, kPostAt + Vec3(0, 0, 50), engine::UNIT_Z);

    kDefense.AssignSpecialAssignment(Obstacles().FindObstacle(5001), Obstacles().FindObstacle(5002));
    for (const Character* pkDefender : kDefense.GetLineup())
        EXPECT_EQ(kDefense.GetSpecialAssignment(pkDefender), nullptr);
}
} // namespace
