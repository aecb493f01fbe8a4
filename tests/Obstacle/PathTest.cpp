/*
 * Builds small path obstacles from points and packed segment words, then checks the graph made
 * from them, the windows at its ends and what a dog does on it. Most tests go the same way: build,
 * StartRun, RunAt to place the dog and give him a direction, RunOntoObstacle, and then a look at
 * either the queued behavior tree or the position and points he ends with. The tree hangs off the
 * fixture's dog, so each new approach is read from the same root entry. To compare a whole queue
 * at once, it is flattened into short words. Reports gather in a shared capture, which is cleared
 * between cases that provoke them.
 */
#include "Obstacle/ObstacleFixture.h"
#include "Obstacle/ObstacleMessages.h"
#include "Obstacle/ObstacleUtil.h"
#include "Obstacle/path/ObsPathEntryPoint.h"
#include "Obstacle/path/ObstaclePath.h"
#include "behaviors/BehaviorData.h"
#include "core/config/TuningData.h"

#include <algorithm>
#include <ranges>

namespace
{
using engine::ZERO;

constexpr std::uint32_t OPEN_SIDES = OPS_EXIT_LEFT | OPS_EXIT_RIGHT | OPS_JOIN_LEFT | OPS_JOIN_RIGHT;
constexpr int ANY_DOG_JUMPS_OVER = 7 << 16;
constexpr int EXIT_BONUS = 100;
constexpr int CROSSING_VALUE = 3;

// The two ends are point ids, not indices, and the order in which they are given is only that of
// the data: the path may be run either way. Unless told otherwise, a segment can be left and
// joined on both sides.
struct Segment
{
    // Goes into the upper 16 bits of the word that iTo shares, so iTo must lie between 0 and 65535
    // or it would spill into this id.
    int iFrom;
    int iTo;
    std::uint32_t uiFlags = OPEN_SIDES;
};

/// One queued entry as a word: what it is, where it heads for (hundreds of units north), and its start
/// flags. A run that ends short of its point, to leave room for a jump, is marked "!".
std::string Describe(const NamedBehaviorData& kEntry)
{
    // Rounds to the nearest hundred, so -1200 becomes "-12" and points less than 100 apart may get
    // the same number. Only z counts: a point's x never shows in a word.
    const auto Place = [](const Vec3& kPoint) { return std::to_string(std::lround(kPoint.z / 100.0f)); };
    const BehaviorData* pkData = kEntry.spData.Get();
    // An entry without data has no flags to show, which differs from "/0", the mark of data whose
    // flags are all clear.
    const std::string kFlags = pkData ? "/" + std::to_string(pkData->m_uiStartFlags) : "";
    // A completion distance of exactly 40 counts as a full run, and any other value earns the "!".
    // "Run-6/18!" thus reads as a run towards z = -600 with start flags 18 that stops early.
    if (const auto* pkRun = dynamic_cast<const GoToPointData*>(pkData))
        return "Run" + Place(pkRun->kPoint) + kFlags + (pkRun->m_fCompletionDistance != 40.0f ? "!" : "");
    if (const auto* pkTurn = dynamic_cast<const TurnToPointData*>(pkData))
    {
        // All three turns carry the same type of data, so only the entry's code tells them apart.
        // Whatever is neither of the first two codes is called "AirTurn".
        const char* pcKind = kEntry.eCode == OBC_TURN_TO_POINT       ? "Aim"
                             : kEntry.eCode == OBC_TURN_WHILE_MOVING ? "Turn"
                                                                     : "AirTurn";
        return pcKind + Place(pkTurn->m_kPoint) + kFlags;
    }
    // A jump without a landing point gives no place, so "Jump/0" differs from "Jump0/0", which
    // would land near z = 0.
    if (const auto* pkJump = dynamic_cast<const TriggerJumpTrajectoryData*>(pkData))
        return "Jump" + (pkJump->m_bHasLandingPoint ? Place(pkJump->m_kLandingPoint) : "") + kFlags;
    // The message's own name is the word. For a payload of points their number follows, so 100
    // points with no flags read "ArfAccum100/0".
    if (const auto* pkPost = dynamic_cast<const PostMsgBehaviorData*>(pkData))
    {
        const auto* pkArf = dynamic_cast<const ObsArfAccumData*>(pkPost->m_spPayload.get());
        return pkPost->m_kMessage + (pkArf ? std::to_string(pkArf->m_iPoints) : "") + kFlags;
    }
    // Reached by entries whose data is missing or of none of the types above; they are told by
    // code alone and show no flags. An unlisted code still yields a word with its number, so a
    // stray entry makes a comparison fail instead of vanishing.
    switch (kEntry.eCode)
    {
    case OBC_PARALLEL:
        return "Watchers";
    case OBC_DECISION_WATCHER:
        return "Decisions";
    case OBC_DEVIATION_WATCHER:
        return "Deviations";
    case OBC_TRAVERSAL:
        return "Stride";
    case OBC_SPEED_RUN:
        return "RunningSpeed";
    default:
        return "Code" + std::to_string(kEntry.eCode);
    }
}

/// The entries in the order in which they run; the watchers of a parallel entry come first.
void DescribeAll(const NamedBehaviorData& kEntry, std::vector<std::string>& kWords)
{
    // A sequence only groups its children, so it adds no word of its own. Any other entry comes
    // before its children, which is why "Watchers" stands ahead of "Deviations".
    if (kEntry.eCode != OBC_SEQUENCE)
        kWords.push_back(Describe(kEntry));
    for (const NamedBehaviorData& kChild : kEntry.kChildren)
        DescribeAll(kChild, kWords);
}

// Supplies the obstacle data and the ways to read back the graph and the dog's queue. The fork is
// the usual obstacle; tests that need another layout call Build with their own points.
class Path : public ObstacleFixture
{
protected:
    static std::vector<int> MakeSegmentData(const std::vector<Segment>& kSegments)
    {
        // Two header words, the version 1 and the number of segments, come before eight words for
        // each segment. {{3, 2}} gives ten words: 1, 1, then 3 << 16 | 2 = 196610, the flags, the
        // jump word and five zeros.
        std::vector<int> kData = {1, static_cast<int>(kSegments.size())};
        for (const Segment& kSegment : kSegments)
            kData.insert(kData.end(),
                         {kSegment.iFrom << 16 | kSegment.iTo, static_cast<int>(kSegment.uiFlags),
                          ANY_DOG_JUMPS_OVER, 0, 0, 0, 0, 0});
        return kData;
    }

    /// An end has a window that opens to the north or the south.
    static Ref<engine::Node> MakePoint(int iID, float fX, float fZ, float fWindowSide = 0.0f)
    {
        // A side of 1 puts the two posts 300 to the north of the point, and -1 puts them 300 to
        // the south. The factor flips x along with z, a half turn, so L and R keep their places as
        // seen from the point. With 0 there are no posts, as befits a point inside the path.
        std::vector<Ref<engine::Node>> kWindow;
        if (fWindowSide != 0.0f)
            kWindow = {MakeNode("L", Vec3(-300, 0, 300) * fWindowSide, {{"ID", -1}}),
                       MakeNode("R", Vec3(300, 0, 300) * fWindowSide, {{"ID", -2}})};
        return MakeNode("Point" + std::to_string(iID), {fX, 0.0f, fZ}, {{"ID", iID}}, kWindow);
    }

    /// A stem that runs north and forks; a jump lies in its left arm. The segments are in no order.
    bool BuildFork(const engine::ExtraValue& kSegmentData =
                       MakeSegmentData({{3, 2}, {0, 1}, {3, 4, OPS_JUMP}, {2, 1}, {2, 5}}))
    {
        // The stem runs from z = -1200 to the fork at point 2. The left arm bends to x = 300 and
        // ends at point 4; the other goes straight to point 5 at x = -400. Only points 0, 4 and 5
        // have windows, so segment data that leaves them out gives no way in.
        return Build(
            {MakeObstacle(ObstacleType::Path, 1, ZERO,
                          {{"SegmentData", kSegmentData},
                           {"ArfExitBonus", EXIT_BONUS},
                           {"ArfCrossingValue", CROSSING_VALUE}},
                          {MakePoint(0, 0, -1200, -1), MakePoint(1, 0, -600), MakePoint(2, 0, 0),
                           MakePoint(3, 300, 500), MakePoint(4, 300, 800, 1), MakePoint(5, -400, 800, 1)})});
    }

    // Needs a built path: the obstacle made with id 1 is looked up as 5001 and used at once, and
    // another type would throw std::bad_cast. Ask again after each build rather than keep the
    // reference.
    static const ObsPathData& Graph()
    {
        return dynamic_cast<ObstaclePath&>(*Obstacles().FindObstacle(5001)).GetGraph();
    }
    static constexpr Vec3 SOUTH_OF_STEM{0.0f, 0.0f, -2000.0f};

    /// Each chain as the ids of its points, from its start, each segment joined to the one before it.
    static std::vector<std::vector<int>> ChainPoints()
    {
        // A -1 marks a segment that does not start where the last one ended, so a broken chain
        // cannot pass for a whole one. Segments 2 to 3 and 4 to 5 would come out as 2, 3, -1, 5.
        std::vector<std::vector<int>> kChains;
        for (const ObsPathNDS& kChain : Graph().GetChains())
        {
            kChains.push_back({kChain.GetFarPoint(false).iID});
            for (const ObsPathSegment& kSegment : kChain.GetSegments())
            {
                if (kSegment.pkStart->iID != kChains.back().back())
                    kChains.back().push_back(-1);
                kChains.back().push_back(kSegment.pkEnd->iID);
            }
        }
        return kChains;
    }

    /// The entries that he is given as he gets onto the path, from a point through another.
    std::vector<std::string> RunOntoAndDescribe(const Vec3& kFrom, const Vec3& kThrough)
    {
        // If he never gets onto the path the list stays empty, which fails against any expected
        // list without a separate check.
        RunAt(kFrom, kThrough);
        std::vector<std::string> kWords;
        if (RunOntoObstacle())
            DescribeAll(m_pkDog->m_kTraversal.kRootEntry, kWords);
        return kWords;
    }

    /// The queued entries that free an entry point of the path.
    int CountReleases() const
    {
        // Walks the tree with a stack of its own. The order of the visit does not matter to a sum,
        // and the pointers hold because nothing alters the tree meanwhile. Entries without data
        // are passed over before their flags are read.
        int iCount = 0;
        std::vector<const NamedBehaviorData*> kEntries = {&m_pkDog->m_kTraversal.kRootEntry};
        while (!kEntries.empty())
        {
            const NamedBehaviorData* pkEntry = kEntries.back();
            kEntries.pop_back();
            iCount += pkEntry->spData && (pkEntry->spData->m_uiStartFlags & START_RELEASE_OBSTACLE) ? 1 : 0;
            for (const NamedBehaviorData& kChild : pkEntry->kChildren)
                kEntries.push_back(&kChild);
        }
        return iCount;
    }
};

TEST_F(Path, IsBuiltIntoChainsBetweenItsEndsAndBranches)
{
    ASSERT_TRUE(BuildFork());
    // Three segments meet at point 2, so chains end there, while points 1 and 3 join just two and
    // are run through. The first segment is given as {3, 2}, yet its chain reads 2, 3, 4: segments
    // are turned round where needed to make one direction.
    EXPECT_EQ(ChainPoints(), (std::vector<std::vector<int>>{{2, 3, 4}, {0, 1, 2}, {2, 5}}));

    // A chain that runs into a dead end stops there, and the next one starts afresh elsewhere.
    ASSERT_TRUE(BuildFork(MakeSegmentData({{0, 1}, {3, 2}})));
    EXPECT_EQ(ChainPoints(), (std::vector<std::vector<int>>{{0, 1}, {3, 2}}));
    m_reports.Clear();

    // Run the other way, the left side becomes the right, so exits and joins must both swap sides
    // while the jump flag stays.
    const ObsPathSegment kOneSided{.uiFlags = OPS_JUMP | OPS_EXIT_LEFT | OPS_JOIN_RIGHT};
    EXPECT_EQ(kOneSided.Reversed().uiFlags, OPS_JUMP | OPS_EXIT_RIGHT | OPS_JOIN_LEFT);
}

TEST_F(Path, BadSegmentDataIsReported)
{
    std::vector<int> kNewVersion = MakeSegmentData({{0, 4}, {4, 5}});
    kNewVersion[0] = 2;
    // Each case holds the data, whether an obstacle still results, and part of the report. A wrong
    // type or size stops the build; a wrong version, unknown points or bad links are reported but
    // leave an obstacle behind. The count 1 << 29 is chosen for its product: times eight words it
    // is 2^32, which wraps to 0 in 32 bits, and with the two header words would seem to match the
    // array's size of 2.
    const std::tuple<engine::ExtraValue, bool, const char*> CASES[] = {
        {7, false, "Obstacle1: Error getting SegmentData attribute"},
        {std::vector<int>{1}, false, "array is too small (1)"},
        {std::vector<int>{}, false, "array is too small (0)"},
        {std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0}, false, "size mismatch (NumSegs 1, ArraySize 9)"},
        {std::vector<int>{1, -1}, false, "size mismatch (NumSegs -1"},
        {std::vector<int>{1, 1 << 29}, false, "size mismatch"},
        {kNewVersion, true, "version error (2 s/b 1)"},
        {MakeSegmentData({{0, 9}}), true, "Error looking up point ID 9."},
        {MakeSegmentData({{0, 1}, {8, 9}}), true, "pkPt2"},
        {MakeSegmentData({{0, 1}}), true, "Unable to link entry to NDS"},
        {MakeSegmentData({{1, 3}, {1, 4}, {1, 5}}), true, "turn angles are too large"},
        {MakeSegmentData({{3, 2}, {0, 1}, {3, 4, OPS_JUMP}, {2, 1}, {2, 9}}), true,
         "Only 2 NDS's for decision point 2"},
    };
    for (const auto& [kData, bBuilt, pcReport] : CASES)
    {
        // The result is not used here, since the look-up below shows whether the obstacle exists.
        // A report may come more than once for one mistake, so at least one is asked for, and
        // clearing them keeps it from satisfying the next case.
        BuildFork(kData);
        EXPECT_EQ(Obstacles().FindObstacle(5001) != nullptr, bBuilt) << pcReport;
        EXPECT_GE(m_reports.Count(pcReport), 1) << pcReport;
        m_reports.Clear();
    }
}

TEST_F(Path, MeasuresTheGroundUnderAWindowWhenADogIsFirstSentToIt)
{
    ASSERT_TRUE(BuildFork());
    const auto measured = [](const ObsPathEntryPoint& kEnd)
    { return kEnd.GetWindowCenter().y != ObsPathEntryPoint::UNMEASURED_HEIGHT; };
    ASSERT_EQ(Graph().GetEntryPoints().size(), 3u);
    // Heights are measured on demand, so a fresh graph must hold the unmeasured mark at all three
    // ends.
    EXPECT_TRUE(std::ranges::none_of(Graph().GetEntryPoints(), measured));

    StartRun();
    RunAt(SOUTH_OF_STEM, ZERO);
    ASSERT_TRUE(RunOntoObstacle());
    // Those that were offered to him stand on the ground.
    ASSERT_TRUE(std::ranges::any_of(Graph().GetEntryPoints(), measured));
    // Ends that were not offered to him still carry the mark instead of a height, so they are
    // filtered out before the comparison.
    for (const ObsPathEntryPoint& kEnd : Graph().GetEntryPoints() | std::views::filter(measured))
        EXPECT_NEAR(kEnd.GetWindowCenter().y, Field().GetGroundHeight(kEnd.GetWindowCenter()), 1.0f);

    // Off the ground altogether, a window stays at the height of its end.
    const Ref<engine::Node> kFarEnd = MakePoint(9, 1.0e6f, 1.0e6f, 1.0f);
    // This node belongs to no built obstacle, so it is updated by hand before its world position
    // is read.
    kFarEnd->Update(0.0f);
    const ObsPathPoint kPoint{.kPosition = kFarEnd->GetWorldTranslate()};
    ObsPathEntryPoint kEnd(kPoint);
    ASSERT_TRUE(kEnd.Initialize(ObsUtil_CollectChildNodes(ObstacleInitList{kFarEnd.Get()})));
    kEnd.MeasureWindowCenter(false);
    EXPECT_EQ(kEnd.GetWindowCenter().y, kPoint.kPosition.y);
}

TEST_F(Path, AWindowSaysHowFarAndHowStraightADogStandsInIt)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    // The window opens to the north of its point; the point lies where the dog stands.
    const Vec3 kHere = m_pkDog->GetPosition();
    const Ref<engine::Node> kNode = MakePoint(9, kHere.x, kHere.z, 1.0f);
    kNode->Update(0.0f);
    const auto Test = [&](std::uint32_t uiFlags, const Vec3& kOffset, float fHeading)
    {
        const ObsPathPoint kPoint{.kPosition = kNode->GetWorldTranslate(), .uiFlags = uiFlags};
        ObsPathEntryPoint kEnd(kPoint);
        EXPECT_TRUE(kEnd.Initialize(ObsUtil_CollectChildNodes(ObstacleInitList{kNode.Get()})));
        // A heading of 0 faces south, along -z. From a place north of the point that means
        // straight towards it, and 180 means straight away.
        Place(*m_pkDog, kHere + kOffset, engine::RotationY(engine::ToRadians(fHeading)) * -engine::UNIT_Z);
        // The result starts out with values that a refusal must overwrite: a window that says no
        // has to clear the permission and set the distance back to 0, not just return false.
        ObsEntryWindow kWindow{.bMayEnter = true, .fDistance = 1.0f};
        EXPECT_EQ(kEnd.TestWindow(*m_pkDog, kWindow), kWindow.bMayEnter);
        EXPECT_EQ(kWindow.pkEntryPoint, kWindow.bMayEnter ? &kEnd : nullptr);
        return kWindow;
    };

    constexpr std::uint32_t RUN_IN = OPP_ENTRY;
    constexpr std::uint32_t JUMP_IN = OPP_ENTRY | OPP_JUMP_TERRAIN;
    // The lines from the point to its posts are 100 to either side at 100 out, so a dog 200 to the
    // side is outside them. At 300 out a window to run in through admits him but does not call him
    // lined up, while one to jump in through does, unless he is turned by 40 degrees. Facing away,
    // standing behind the point or being 430 out is refused.
    const struct
    {
        std::uint32_t uiFlags;
        Vec3 kOffset;
        float fHeading;
        bool bMayEnter;
        bool bLinedUp;
    } CASES[] = {
        {RUN_IN, {0, 0, 150}, 0.0f, true, true},     {RUN_IN, {0, 0, 300}, 0.0f, true, false},
        {JUMP_IN, {0, 0, 300}, 0.0f, true, true},    {JUMP_IN, {0, 0, 300}, 40.0f, true, false},
        {RUN_IN, {0, 0, 150}, 180.0f, false, false}, {RUN_IN, {0, 0, -150}, 0.0f, false, false},
        {RUN_IN, {0, 0, 430}, 0.0f, false, false},   {RUN_IN, {200, 0, 100}, 0.0f, false, false},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(testing::Message()
                     << kCase.kOffset.x << ", " << kCase.kOffset.z << " at " << kCase.fHeading);
        const ObsEntryWindow kWindow = Test(kCase.uiFlags, kCase.kOffset, kCase.fHeading);
        EXPECT_EQ(kWindow.bMayEnter, kCase.bMayEnter);
        EXPECT_EQ(kWindow.bLinedUp, kCase.bLinedUp);
        // The point lies at kHere, so the offset's length is the true distance: 150 for {0, 0,
        // 150}. Refused cases expect 0.
        EXPECT_NEAR(kWindow.fDistance, kCase.bMayEnter ? engine::Length(kCase.kOffset) : 0.0f, 0.5f);
        EXPECT_NEAR(std::abs(kWindow.fAngle), kCase.bMayEnter ? engine::ToRadians(kCase.fHeading) : 0.0f,
                    1e-3f);
    }
    // The loop compares angles without their sign. Mirrored headings settle that the sign tells
    // left from right, since 40 and -40 must give opposite angles.
    EXPECT_NEAR(Test(RUN_IN, {0, 0, 150}, 40.0f).fAngle, -Test(RUN_IN, {0, 0, 150}, -40.0f).fAngle, 1e-4f);
}

TEST_F(Path, IsFollowedThroughItsForkToAnEnd)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    // Points earned for each second on the path, used below to foresee the total from the time he
    // spent there.
    const float fRate =
        Obstacles().FindObstacle(5001)->GetArfScale(m_pkDog) / ObsUtil_GetTuning().m_fArfBaseAccumRate;
    for (PathChoice eChoice : {PathChoice::None, PathChoice::Left})
    {
        RunAt(SOUTH_OF_STEM, ZERO);
        ASSERT_TRUE(RunOntoObstacle());
        const float fStart = World().GetGameClock();
        // The choice is set again at each check, before UpdateUser can read it. IsOnObstacle is
        // tested first because pkObstacle is only followed while he is on one.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                // The computer's dog never steers, so the choice is made for him just before the path asks.
                m_pkDog->m_kTraversal.eDecision = eChoice;
                if (m_pkDog->IsOnObstacle() && m_pkDog->m_kTraversal.pkObstacle->UpdateUser(m_pkDog))
                    m_pkDog->ProcessObstacleRequest();
                return !m_pkDog->IsOnObstacle();
            }));
        const float fSeconds = World().GetGameClock() - fStart;
        EXPECT_GT(m_pkDog->GetPosition().z, 800.0f);
        // Heading north, left is the side of positive x, so Left leads to point 4 at x = 300. No
        // choice leads to point 5; its arm gains 1 in x for every 2 in z, so running on 60 past
        // the end takes him from -400 to -430.
        EXPECT_NEAR(m_pkDog->GetPosition().x, eChoice == PathChoice::Left ? 300.0f : -430.0f, 80.0f);
        Step(2);
        // Without the bonus only the points for time remain. They may be off by one second's
        // worth, and by one more point for rounding.
        EXPECT_NEAR(static_cast<float>(TakeArfPoints() - EXIT_BONUS), fRate * fSeconds, fRate + 1.0f);
    }
}

TEST_F(Path, MergesTheJumpSegmentsThatOneJumpReaches)
{
    // Three short jump segments between two runs, straight north.
    ASSERT_TRUE(Build({MakeObstacle(
        ObstacleType::Path, 1, ZERO,
        {{"SegmentData",
          MakeSegmentData({{0, 1}, {1, 2, OPS_JUMP}, {2, 3, OPS_JUMP}, {3, 4, OPS_JUMP}, {4, 5}})}},
        {MakePoint(0, 0, -1200, -1), MakePoint(1, 0, -600), MakePoint(2, 0, -500), MakePoint(3, 0, -400),
         MakePoint(4, 0, -300), MakePoint(5, 0, 300, 1)})}));
    StartRun();
    RunAt(SOUTH_OF_STEM, ZERO);
    ASSERT_TRUE(RunOntoObstacle());

    std::vector<const NamedBehaviorData*> kJumps;
    std::vector<const NamedBehaviorData*> kEntries = {&m_pkDog->m_kTraversal.kRootEntry};
    while (!kEntries.empty())
    {
        const NamedBehaviorData* pkEntry = kEntries.back();
        kEntries.pop_back();
        // Counts on the jump codes lying in one unbroken range between these two names.
        if (pkEntry->eCode >= OBC_JUMP_OVER_SMALL && pkEntry->eCode <= OBC_JUMP_ONTO_LARGE)
            kJumps.push_back(pkEntry);
        for (const NamedBehaviorData& kChild : pkEntry->kChildren)
            kEntries.push_back(&kChild);
    }
    // The three segments cover only 300 units, from z = -600 to -300, so a single jump must stand
    // for all of them, with its landing on point 4.
    ASSERT_EQ(kJumps.size(), 1u);
    const auto* pkJump = dynamic_cast<const TriggerJumpTrajectoryData*>(kJumps.front()->spData.Get());
    ASSERT_NE(pkJump, nullptr);
    EXPECT_TRUE(pkJump->m_bHasLandingPoint);
    EXPECT_NEAR(pkJump->m_kLandingPoint.z, -300.0f, 1.0f) << "on the far point of the last one";
}

TEST_F(Path, IsJoinedAtAShallowAngleAndCrossedAtASteepOne)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    // Runs along x while the stem runs along z, so he meets it at a right angle. He comes out on
    // the far side with the crossing value alone.
    RunAt({-900, 0, -900}, {0, 0, -900});
    ASSERT_TRUE(RunOntoObstacle() && RunOffObstacle());
    EXPECT_GT(m_pkDog->GetPosition().x, 0.0f);
    EXPECT_EQ(TakeArfPoints(), CROSSING_VALUE);

    // Goes 800 along the stem for 500 across it, about 32 degrees, which is shallow enough to
    // join. He then leaves by the southern end, so he gets the bonus and some points for time as
    // well.
    RunAt({500, 0, 0}, {0, 0, -800});
    ASSERT_TRUE(RunOntoObstacle() && RunOffObstacle());
    EXPECT_LT(m_pkDog->GetPosition().z, -1200.0f);
    EXPECT_GT(TakeArfPoints(), EXIT_BONUS);
}

TEST_F(Path, FreesTheEndThatADogCameInThroughOnceHeIsUnderWay)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    RunAt({500, 0, 0}, {0, 0, -800});
    ASSERT_TRUE(RunOntoObstacle());
    EXPECT_EQ(CountReleases(), 0) << "a dog that joins from the side holds no end";

    RunAt(SOUTH_OF_STEM, ZERO);
    ASSERT_TRUE(RunOntoObstacle());
    EXPECT_EQ(CountReleases(), 1);
}

TEST_F(Path, IsGotOntoAtAnEndWhateverTheDogsPathFlagsStillSay)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    RunAt(SOUTH_OF_STEM, ZERO);
    // Set before he is on the path, as if left over from an earlier one. He must still be sent
    // through the end, with its run to point 0 and its entry message, rather than be treated as
    // already under way.
    m_pkDog->m_kTraversal.uiPathFlags |= PF_ON_PATH;
    ASSERT_TRUE(RunOntoObstacle());
    std::vector<std::string> kWords;
    DescribeAll(m_pkDog->m_kTraversal.kRootEntry, kWords);
    // Guards the range below, which would reach past the end of a shorter list.
    ASSERT_GE(kWords.size(), 5u);
    EXPECT_EQ(std::vector(kWords.begin(), kWords.begin() + 5),
              (std::vector<std::string>{"Watchers", "Decisions", "Deviations", "Run-12/1", "ObsEnt/1"}));
    EXPECT_EQ(m_pkDog->m_kTraversal.iEnteredPointID, 0);
}

TEST_F(Path, IsLeftToTheSideWithoutItsBonus)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    RunAt(SOUTH_OF_STEM, ZERO);
    // At z = -700 he is still on the first segment, from -1200 to -600, whose sides are open, so a
    // deviation can take him off.
    ASSERT_TRUE(RunUntil([this] { return m_pkDog->GetPosition().z > -700.0f; }));
    m_pkDog->m_kTraversal.eDeviation = PathChoice::Left;
    ASSERT_TRUE(RunOffObstacle());
    EXPECT_GT(m_pkDog->GetPosition().x, 100.0f);
    const int iPoints = TakeArfPoints();
    EXPECT_GT(iPoints, 0);
    // Points for the short time on the path stay below 100, so a total under the bonus shows that
    // it was not paid.
    EXPECT_LT(iPoints, EXIT_BONUS);
}

// Straight north: a run, two jump segments that one jump takes, a run, and two more that no jump takes at
// once, then a run to the end.
TEST_F(Path, QueuesItsRunsJumpsAndMessagesInOrderEitherWay)
{
    ASSERT_TRUE(Build({MakeObstacle(ObstacleType::Path, 1, ZERO,
                                    {{"SegmentData", MakeSegmentData({{0, 1},
                                                                      {1, 2, OPS_JUMP},
                                                                      {2, 3, OPS_JUMP},
                                                                      {3, 4},
                                                                      {4, 5, OPS_JUMP},
                                                                      {5, 6, OPS_JUMP},
                                                                      {6, 7}})},
                                     {"ArfExitBonus", EXIT_BONUS}},
                                    {MakePoint(0, 0, -1200, -1), MakePoint(1, 0, -600), MakePoint(2, 0, -500),
                                     MakePoint(3, 0, -400), MakePoint(4, 0, 0), MakePoint(5, 0, 400),
                                     MakePoint(6, 0, 800), MakePoint(7, 0, 1400, 1)})}));
    StartRun();

    const std::string kBonus = "ArfAccum" + std::to_string(EXIT_BONUS) + "/0";
    // Northwards the first two jump segments, 200 units together, become one jump to -400;
    // southwards the same pair lands on -600. The other two cover 800 and stay two jumps with a
    // turn in the air between them. Each list ends with a run to 100 past the last point, "Run15"
    // after 1400 and "Run-13" after -1200, and only then the exit message.
    const std::tuple<Vec3, Vec3, std::vector<std::string>> CASES[] = {
        {SOUTH_OF_STEM,
         ZERO,
         {"Watchers", "Deviations", "Run-12/1", "ObsEnt/1", "Run-6/18!", "Aim-4/4", "Jump-4/2", "Turn0/0",
          "Run0/2!", "Aim4/4", "Jump4/2", "AirTurn8/4", "Jump8/2", "Turn14/0", "Run14/2", kBonus, "Run15/1",
          "ObsXit/2"}},
        {{0, 0, 2200},
         ZERO,
         {"Watchers", "Deviations", "Run14/1", "ObsEnt/1", "Run8/18!", "Aim4/4", "Jump4/2", "AirTurn0/4",
          "Jump0/2", "Turn-4/0", "Run-4/2!", "Aim-6/4", "Jump-6/2", "Turn-12/0", "Run-12/2", kBonus,
          "Run-13/1", "ObsXit/2"}},
    };
    for (const auto& [kFrom, kThrough, kExpected] : CASES)
        EXPECT_EQ(RunOntoAndDescribe(kFrom, kThrough), kExpected);
}

TEST_F(Path, IsCrossedAndJoinedFromTheSideWithItsMessagesInOrder)
{
    ASSERT_TRUE(BuildFork());
    StartRun();
    // The crossing has no watchers and no point to land on, and pays its 3 points at once. The dog
    // that joins gets watchers and a run to the end at -1200, where the bonus waits.
    const std::tuple<Vec3, Vec3, std::vector<std::string>> CASES[] = {
        {{-900, 0, -900},
         {0, 0, -900},
         {"Run-9/0!", "Aim-9/4", "Jump/0", "ObsEnt/1", "ArfAccum" + std::to_string(CROSSING_VALUE) + "/0",
          "Turn-9/0", "RunningSpeed", "ObsXit/2"}},
        {{500, 0, 0},
         {0, 0, -800},
         {"Watchers", "Deviations", "Run-8/1", "ObsEnt/1", "Run-12/2",
          "ArfAccum" + std::to_string(EXIT_BONUS) + "/0", "Run-13/1", "ObsXit/2"}},
    };
    for (const auto& [kFrom, kThrough, kExpected] : CASES)
    {
        EXPECT_EQ(RunOntoAndDescribe(kFrom, kThrough), kExpected);
        // He must be off the path before the next case sends him at it again.
        ASSERT_TRUE(RunOffObstacle());
    }
}
} // namespace
