/*
 * Runs small worked cases against the framework's building blocks, from debug reports, messages
 * and pools to text, ground geometry, culling, the loading screen and the command line. Tests that
 * expect complaints create a ReportCapture before the calls they check, then compare its lines or
 * counts, which add up for as long as that object lives. The message tests share a fixture,
 * because the dispatcher is reached through static calls and its lists would otherwise outlast a
 * test. Where a test needs data files, it writes them through a ScratchMedia before the code that
 * reads them runs.
 */
#include "app/CommandLine.h"
#include "app/LoadingScreen.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/Qm2DString.h"
#include "core/framework/QmCullingProcess.h"
#include "core/framework/QmMath.h"
#include "core/framework/QmPool.h"
#include "core/framework/QmText.h"
#include "core/framework/SceneUtil.h"
#include "engine/base/Clock.h"
#include "engine/scene/ModelFile.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::MatchesRegex;

namespace
{
// The checks sit in named member functions because a report prints the class and function it came
// from, and the patterns below look for these names.
struct Referee
{
    static bool Blow(int iDown) { return QM_ASSERT(iDown < 5); }
    // The default argument is evaluated where the call is written. Whistle passes nothing, so
    // kCaller describes Whistle and the report names it instead of CheckDown. An explicit location
    // passed here would be reported in its place.
    static bool CheckDown(int iDown, const std::source_location& kCaller = std::source_location::current())
    {
        return QM_ASSERT_FOR(kCaller, iDown < 5);
    }
    static bool Whistle(int iDown) { return CheckDown(iDown); }
};

TEST(Reports, AreOneLineThatNamesTheSiteAndTheDataFile)
{
    ReportCapture kReports;
    // 4 < 5 holds, so this call returns true and must leave no line. The single element expected
    // below belongs to the call with 5.
    EXPECT_TRUE(Referee::Blow(4));
    // While this scope lives, reports end with the data file's name in brackets. The next test
    // opens no scope, and its pattern ends right after "failed!".
    const QmDebugSystem::FileScope kScope("Plays.xml");
    EXPECT_FALSE(Referee::Blow(5));
    EXPECT_THAT(kReports.Lines(),
                ElementsAre(MatchesRegex(
                    R"re([0-9/]{10} [0-9:]{8}\([0-9.]+\):  Referee::Blow \(FrameworkTest.cpp:[0-9]+\) - )re"
                    R"re(Assert \("iDown < 5"\) failed! \[Plays.xml\])re")));
}

TEST(Reports, OfAHelperNameTheOperationThatCalledIt)
{
    ReportCapture kReports;
    EXPECT_FALSE(Referee::Whistle(5));
    EXPECT_THAT(kReports.Lines(),
                ElementsAre(MatchesRegex(R"re(.*:  Referee::Whistle \(FrameworkTest.cpp:[0-9]+\) - )re"
                                         R"re(Assert \("iDown < 5"\) failed!)re")));
}

namespace Game
{
namespace
{
// The struct sits in an unnamed namespace inside Game. The expected name is
// Game::Whistle::operator(), with no trace of the unnamed level, whatever the compiler itself
// prints for it.
struct Whistle
{
    bool operator()(int iDown) const { return QM_ASSERT(iDown < 5); }
};
} // namespace
} // namespace Game

TEST(Reports, NameAHandlerInAnUnnamedNamespaceByItsClassAndCall)
{
    ReportCapture kReports;
    EXPECT_FALSE(Game::Whistle()(5));
    EXPECT_THAT(kReports.Lines(), ElementsAre(MatchesRegex(R"re(.*:  Game::Whistle::operator\(\) )re"
                                                           R"re(\(FrameworkTest.cpp:[0-9]+\) - .*)re")));
}

TEST(Reports, RespectTheThresholdAndTheLineLength)
{
    ReportCapture kReports;
    // Severity 1 is dropped under the default threshold. It passes only inside the block below,
    // and the third call shows that the end of the ThresholdScope brings the old threshold back.
    QmDebugSystem::Report({.iSeverity = 1}, "chatter");
    EXPECT_EQ(kReports.Count(), 0);
    {
        const QmDebugSystem::ThresholdScope kVerbose(3);
        QmDebugSystem::Report({.iSeverity = 1}, "%s", std::string(5000, 'x').c_str());
    }
    QmDebugSystem::Report({.iSeverity = 1}, "chatter");
    ASSERT_EQ(kReports.Count(), 1);
    // The 5000 characters are cut so that the whole line, prefix included, is 1023 long.
    EXPECT_EQ(kReports.Lines()[0].size(), 1023u);
}

class Messages : public testing::Test
{
protected:
    // The dispatcher outlives the fixture, while messages may hold pointers to its two handlers.
    // Clearing here keeps those pointers and any waiting messages out of the next test.
    void TearDown() override { MessageDispatcher::ClearAll(); }

    // Plays one frame: the swap makes the messages posted so far readable, then both handlers
    // collect theirs. Collecting before the swap would show the previous frame's messages.
    void NextFrame()
    {
        MessageDispatcher::SwapLists();
        MessageDispatcher::GetMessages(m_kDog);
        MessageDispatcher::GetMessages(m_kBall);
    }

    MessageHandler m_kDog;
    MessageHandler m_kBall;
};

TEST_F(Messages, LiveFromOneSwapToTheNext)
{
    auto spData = std::make_unique<IntMessageData>();
    spData->m_iValue = 7;
    // The temporary string dies at the end of this statement, so the name compared after the swap
    // must come from text that the message keeps itself.
    MessageDispatcher::PostMessage(std::string("a name that is gone at once"), &m_kDog, std::move(spData));
    MessageDispatcher::BroadcastMessage("whistle");
    MessageDispatcher::GetMessages(m_kDog);
    // Both messages are posted but no swap has happened yet, so collecting finds nothing.
    EXPECT_TRUE(m_kDog.GetInbox().empty());

    NextFrame();
    MessageDispatcher::GetMessages(m_kDog); // as in a paused frame
    // Collecting twice after one swap must refill the inbox, not append to it. The dog has the
    // message posted to it plus the broadcast, which makes 2 and not 4; the ball has the broadcast
    // alone.
    ASSERT_EQ(m_kDog.GetInbox().size(), 2u);
    const Message kKept = m_kDog.GetInbox()[0];
    EXPECT_EQ(kKept.m_kName, "a name that is gone at once");
    EXPECT_EQ(kKept.GetData<IntMessageData>()->m_iValue, 7);
    ASSERT_EQ(m_kBall.GetInbox().size(), 1u);
    EXPECT_TRUE(m_kBall.FindMessage("whistle"));
    EXPECT_FALSE(m_kBall.FindMessage("Whistle"));

    NextFrame();
    EXPECT_TRUE(m_kDog.GetInbox().empty());
    // kKept is a copy that outlives the message's frame. After the next swap its payload is gone,
    // and GetData must answer null instead of handing out a dead pointer.
    EXPECT_EQ(kKept.GetData(), nullptr);
}

TEST_F(Messages, AreToldApartBySenderAndPayload)
{
    MessageDispatcher::BroadcastMessage("bark");
    MessageDispatcher::BroadcastMessage("bark", std::make_unique<MessageData>(&m_kDog));
    MessageDispatcher::BroadcastMessage("bark", std::make_unique<MessageData>(&m_kBall));
    NextFrame();
    // Three barks arrive in posting order: one without payload, one from the dog, one from the
    // ball. Asking by sender must pass over index 0, which has no sender, and stop at index 1.
    ASSERT_EQ(m_kDog.FindMessage("bark", &m_kDog), &m_kDog.GetInbox()[1]);

    MessageDispatcher::RemoveMessage(m_kDog.GetInbox()[1]);
    // Collecting again without a swap shows that the removal reached the dispatcher's own list.
    // Had only the inbox changed, the dog's bark would come back and the size would be 3.
    MessageDispatcher::GetMessages(m_kDog);
    EXPECT_EQ(m_kDog.GetInbox().size(), 2u);
    EXPECT_FALSE(m_kDog.FindMessage("bark", &m_kDog));
    EXPECT_TRUE(m_kDog.FindMessage("bark", &m_kBall));
}

TEST(Pool, HandsOutTheLowestFreeItem)
{
    QmPool<int> kPool(10);
    std::vector<int*> kTaken;
    // Allocate returns null once the pool is exhausted, which ends the loop after ten items.
    while (int* piItem = kPool.Allocate())
        kTaken.push_back(piItem);
    ASSERT_EQ(kTaken.size(), 10u);

    const int iStranger = 0;
    // Five calls free just two items. The second kTaken[4], the address from outside the pool and
    // the null must change nothing, so 2 are available afterwards.
    for (const int* piItem :
         std::initializer_list<const int*>{kTaken[9], kTaken[4], kTaken[4], &iStranger, nullptr})
        kPool.Free(piItem);
    EXPECT_EQ(kPool.GetNumAvailable(), 2);
    EXPECT_EQ(kPool.GetInUseItem(4), nullptr);
    // Item 9 was freed before item 4, yet 4 comes back first: the lowest index wins, not the order
    // of freeing.
    EXPECT_EQ(kPool.Allocate(), kTaken[4]);
}

TEST(Text, PatternsFromDataAreNeverFormats)
{
    EXPECT_EQ(QmSubstituteNumber("Dog:Head_%02dShape", 7), "Dog:Head_07Shape");
    // Only the first integer placeholder takes the number. %s and %n stay as plain text, and so
    // does the second %d, so a pattern from a data file can't make the formatter read arguments
    // that don't exist.
    EXPECT_EQ(QmSubstituteNumber("%s%n%d%d", 12), "%s%n12%d");
    EXPECT_EQ(QmSubstituteNumber("100%", 1), "100%");
    // A huge field width must not become a huge string; the result has to stay under 20
    // characters.
    EXPECT_LT(QmSubstituteNumber("%999999999d", 1).size(), 20u);
}

TEST(GroundGeometry, SegmentsCrossOnlyWithinTheirEnds)
{
    const QmMath::Line2d kAlong(Vec2(10, 0), Vec2(0, 0));
    Vec2 kPoint;
    ASSERT_TRUE(QmMath::Line2d::FindIntersectionPoint(kAlong, {Vec2(4, 3), Vec2(4, -1)}, kPoint));
    EXPECT_EQ(kPoint, Vec2(4, 0));
    // The three misses differ: x = 11 lies beyond the end at 10, the segment from 3 to 1 stops
    // before reaching 0, and the last one runs parallel to kAlong.
    EXPECT_FALSE(QmMath::Line2d::FindIntersectionPoint(kAlong, {Vec2(11, 3), Vec2(11, -1)}, kPoint));
    EXPECT_FALSE(QmMath::Line2d::FindIntersectionPoint(kAlong, {Vec2(4, 3), Vec2(4, 1)}, kPoint));
    EXPECT_FALSE(QmMath::Line2d::FindIntersectionPoint(kAlong, {Vec2(10, 1), Vec2(0, 1)}, kPoint));
    EXPECT_TRUE(kAlong.IsPointOnPositiveSide({5, 0, -1}));
}

TEST(GroundGeometry, APathMeetsACircleAheadThatItReaches)
{
    using QmMath::HorizCircularBound;
    const HorizCircularBound kCircle{{30, 5, 100}, 50};
    Vec3 kEntry;
    Vec3 kExit;
    // The heading has length 2 and must be brought to unit length first. The path runs along z and
    // passes the centre 30 to the side, so half the chord is sqrt(50² - 30²) = 40, giving 100 - 40
    // = 60 and 100 + 40 = 140. Both points take their height, 5, from the circle.
    ASSERT_TRUE(HorizCircularBound::Find2dIntersection({0, 0, 2}, {}, kCircle, -1, &kEntry, &kExit));
    EXPECT_LT(engine::Distance(kEntry, {0, 5, 60}), 0.01f);
    EXPECT_LT(engine::Distance(kExit, {0, 5, 140}), 0.01f);

    EXPECT_TRUE(HorizCircularBound::Find2dIntersection({0, 0, 99.5f}, {}, kCircle, 0));
    // The path would touch the edge at 60, but the point nearest the centre is 100 away, and a
    // reach of 90 is expected to count as a miss.
    EXPECT_FALSE(HorizCircularBound::Find2dIntersection({0, 0, 1}, {}, kCircle, 90));
    EXPECT_FALSE(HorizCircularBound::Find2dIntersection({0, 0, -1}, {}, kCircle, -1));
    // A start at z = 80 is about 36 from the centre, so it is already inside the circle, and that
    // counts as no meeting.
    EXPECT_FALSE(HorizCircularBound::Find2dIntersection({0, 0, 1}, {0, 0, 80}, kCircle, -1));

    // A heading within a hair of unit length is taken as it is, with the reach given.
    ASSERT_TRUE(HorizCircularBound::Find2dIntersection({0, 0, 1.00004f}, {}, kCircle, 200, &kEntry, &kExit));
    // The chord of 80 is stretched by the heading's own length: 80 * 1.00004 = 80.0032.
    // Normalising this heading would give 80, which falls outside the tolerance.
    EXPECT_NEAR(kExit.z - kEntry.z, 80.0032f, 1e-3f);
}

TEST(GroundGeometry, APathAlongTheCirclesEdgeMeetsItAtOnePoint)
{
    using QmMath::HorizCircularBound;
    ReportCapture kReports;
    int iOutside = 0;
    for (int i = 1; i <= 200; ++i)
    {
        // The centre lies one radius to the side of the path, so that the path grazes the circle.
        const float fAngle = 0.0137f * static_cast<float>(i);
        const Vec3 kHeading(std::sin(fAngle), 0, std::cos(fAngle));
        const Vec3 kSide(kHeading.z, 0, -kHeading.x);
        const float fRadius = 1.0f + 0.37f * static_cast<float>(i);
        // kSide is a unit vector at right angles to kHeading, so the path just touches the circle.
        // Rounding then puts the nearest point slightly inside or outside, depending on the angle
        // and the radius, which is why 200 pairs are tried.
        const HorizCircularBound kCircle{kHeading * (3.1f * fRadius) + kSide * fRadius, fRadius};
        Vec3 kEntry;
        Vec3 kExit;
        // Rounding may also turn a graze into a miss, which is acceptable. Only reported meetings
        // are checked.
        if (!HorizCircularBound::Find2dIntersection(kHeading, {}, kCircle, -1, &kEntry, &kExit))
            continue;
        // The capture spans the whole loop, so this is a running total and not a count for this
        // circle.
        iOutside = kReports.Count("fHalfChordLength >= 0.0f");
        // The root of a negative half chord would be NaN. Adding the coordinates lets one check
        // catch it in any of them.
        EXPECT_TRUE(std::isfinite(kEntry.x + kEntry.z + kExit.x + kExit.z)) << fRadius;
        EXPECT_LT(engine::Distance(kEntry, kExit), 0.01f * fRadius) << fRadius;
    }
    EXPECT_GT(iOutside, 0) << "no crossing landed outside the circle";
}

TEST(ExtraData, IsReadOnlyAsItsOwnKind)
{
    ReportCapture kReports;
    engine::Node kNode;
    kNode.GetExtraData().Add("Radius", 2.5f);
    // A second value under the same name doesn't replace the first for the reader, which still
    // gets 2.5.
    kNode.GetExtraData().Add("Radius", 9.0f);
    kNode.GetExtraData().Add("Sound", std::string());
    kNode.GetExtraData().Add("Offset", std::vector<float>{1, 2, 3, 4});

    float fRadius = 0.0f;
    int iRadius = -1;
    std::string kSound = "kept";
    Vec3 kOffset;
    EXPECT_TRUE(Util_ExtractFloatExtraData(&kNode, "Radius", fRadius));
    EXPECT_FALSE(Util_ExtractIntegerExtraData(&kNode, "Radius", iRadius));
    EXPECT_FALSE(Util_ExtractIntegerExtraData(&kNode, "Absent", iRadius));
    EXPECT_FALSE(Util_ExtractStringExtraData(&kNode, "Sound", kSound));
    EXPECT_FALSE(Util_ExtractVectorExtraData(&kNode, "Offset", kOffset));
    // Failed reads leave the caller's variable as it was, so defaults set beforehand survive. Only
    // the wrong type and the four-element vector are reported; the Absent and Sound reads fail
    // silently.
    EXPECT_EQ(std::tuple(fRadius, iRadius, kSound), std::tuple(2.5f, -1, "kept"));
    // Each complaint names the reader that was asked.
    EXPECT_THAT(kReports.Lines(),
                ElementsAre(testing::AllOf(testing::HasSubstr("Util_ExtractIntegerExtraData (SceneUtil.cpp"),
                                           testing::HasSubstr("Radius wrong type")),
                            testing::AllOf(testing::HasSubstr("Util_ExtractVectorExtraData (SceneUtil.cpp"),
                                           testing::HasSubstr("vector (4)"))));
}

TEST(ExtraData, APieceThatIsNotThereHoldsNothingAndHasNothingLeftToPlay)
{
    float fRadius = 1.0f;
    EXPECT_FALSE(Util_ExtractFloatExtraData(nullptr, "Radius", fRadius));
    EXPECT_EQ(fRadius, 1.0f);
    // A null node counts as finished, so code that waits for the animation to end isn't held up by
    // it.
    EXPECT_TRUE(Util_IsAnimationFinished(nullptr));
}

TEST(TargetList, TakesEachEntryAtItsEndWithNoOffset)
{
    engine::Node kDog;
    TargetList kList;
    Util_AppendTargetEntry(Vec3(1, 2, 3), kList, nullptr, 40.0f);
    Util_AppendTargetEntry(Vec3(4, 5, 6), kList, &kDog, 7.5f);

    ASSERT_EQ(kList.size(), 2u);
    const auto Fields = [](const TargetEntry& kEntry)
    { return std::tuple(kEntry.pkObject, kEntry.kPosition, kEntry.kOffset, kEntry.fUserValue); };
    EXPECT_EQ(Fields(kList[0]), std::tuple(nullptr, Vec3(1, 2, 3), Vec3(0.0f), 40.0f));
    EXPECT_EQ(Fields(kList[1]), std::tuple(&kDog, Vec3(4, 5, 6), Vec3(0.0f), 7.5f));
}

TEST(Culling, SkipsAWholeSubtreeThatIsOutOfView)
{
    const auto spScene = MakeRef<engine::Node>();
    for (const float fAhead : {500.0f, -500.0f})
    {
        const auto spGroup = MakeRef<engine::Node>();
        spGroup->AttachChild(MakeRef<engine::Mesh>(
            "", engine::Geometry{.positions = {{0, 0, 0}, {0, 9, 0}, {0, 0, 9}}, .indices = {0, 1, 2}}));
        spGroup->SetTranslate({fAhead, 0, 0});
        spScene->AttachChild(spGroup);
    }
    spScene->Update(0.0f);

    engine::VisibleSet kVisible;
    QmCullingProcess kCuller(&kVisible);
    const engine::Camera kCamera;
    kCuller.Process(&kCamera, spScene);
    const auto& kCounted = kCuller.GetCounters();
    EXPECT_EQ(kVisible.size(), 1u);
    // The scene and both groups are tested, which makes 3, and the scene and one group are
    // accepted, which makes 2. The mesh below the rejected group is never tested, leaving 1 mesh
    // and its 3 indices.
    EXPECT_EQ(std::tuple(kCounted.iObjectsTested, kCounted.iObjectsAccepted, kCounted.iMeshesTested,
                         kCounted.iIndicesAccepted),
              std::tuple(3, 2, 1, 3));
}

TEST(ScreenText, IsLaidOutByLineScaleAndAnchor)
{
    engine::Font::Glyphs akGlyphs;
    akGlyphs.fill({.width = 6, .leading = 1, .trailing = 3});
    Qm2DString kText(MakeRef<engine::Font>(10, akGlyphs, std::vector{engine::Image::Filled(16, 16, {})}));
    kText.SetText("%s\r\nc", "ab");
    kText.SetPointSize(20);
    kText.SetPosition(100, 50);
    const auto GetCorners = [&kText]
    {
        std::vector<Vec2> kCorners;
        for (const engine::ScreenQuad& kQuad : kText.UpdateScreenElements(Vec2(1.0f))[0])
            kCorners.emplace_back(kQuad.screen.x, kQuad.screen.y);
        return kCorners;
    };

    // Each glyph advances 1 + 6 + 3 = 10 units, and size 20 doubles the font's 10. Two glyphs make
    // 40 across and two lines make 40 down; \r\n counts as one break.
    EXPECT_EQ(kText.GetTextExtent(), Vec2(40, 40));
    // The leading of 1 is doubled too, so the first glyph starts at 100 + 2.
    EXPECT_THAT(GetCorners(), ElementsAre(Vec2(102, 50), Vec2(122, 50), Vec2(102, 70)));
    kText.SetFlags(Qm2DString::CENTERED);
    // Each line is centred by its own width: "ab" starts at 100 - 20 + 2 = 82 and "c" at 100 - 10
    // + 2 = 92. The block's full height of 40 moves the top to 30.
    EXPECT_THAT(GetCorners(), ElementsAre(Vec2(82, 30), Vec2(102, 30), Vec2(92, 50)));
    kText.SetFlags(0);
    kText.SetDirection(Qm2DString::Direction::RIGHT_TO_LEFT);
    // Going leftwards, a glyph steps back by its scaled width of 12 alone: 100 - 12 = 88, then 76.
    EXPECT_THAT(GetCorners(), ElementsAre(Vec2(88, 50), Vec2(76, 50), Vec2(88, 70)));
}

TEST(LoadingHint, FadesInStaysFadesOutAndReturns)
{
    HintCycle kCycle;
    std::vector<float> kOpacities;
    for (int i = 0; i < 54; ++i)
        kOpacities.push_back(kCycle.Update(0.25f));
    // At a quarter second per step, the hint fades in over 0.5 seconds, stays for 10, fades out
    // over 0.5 and rests for 2, so step 52 begins a new round at 13 seconds. The first call gives
    // 0, the opacity before its own time is added. Steps of 0.25 add up without rounding, so exact
    // comparison works.
    for (const auto& [iStep, fOpacity] : {std::pair{0, 0.0f},
                                          {1, 0.5f},
                                          {2, 1.0f},
                                          {42, 1.0f},
                                          {43, 0.5f},
                                          {44, 0.0f},
                                          {52, 0.0f},
                                          {53, 0.5f}})
        EXPECT_EQ(kOpacities[iStep], fOpacity) << iStep;
}

TEST(LoadingScreen, GoesOnWithoutWhatTheMediaLack)
{
    engine::UseVirtualClock(0);
    ReportCapture kReports;
    const ScratchMedia kMedia;
    {
        LoadingScreen kNothing;
        EXPECT_FALSE(kNothing.GetScene() || kNothing.GetCamera());
        kNothing.Update(0.0f, 0.1f);
        // With no scene to show, the minimum time doesn't apply and the screen may end at once.
        EXPECT_TRUE(kNothing.MayEnd());
    }
    // The scene's file and its camera are each told, the camera by the operation that starts the screen.
    EXPECT_EQ(kReports.Count("LoadingScreen/LoadingScreen_01.nif"), 2);
    EXPECT_EQ(kReports.Count("PCVarnelApp::InitLoadingScreen (LoadingScreen.cpp:"), 1);

    engine::Node kBackdrop;
    kBackdrop.AttachChild(MakeRef<engine::Node>("Hills"));
    // The file must exist before kBare is constructed. It holds a scene but no camera, which
    // separates this case from the one above.
    kMedia.Write("LoadingScreen/LoadingScreen_01.nif", engine::EncodeModel(kBackdrop));
    LoadingScreen kBare;
    ASSERT_TRUE(kBare.GetScene());
    EXPECT_FALSE(kBare.GetCamera());
    kBare.Update(0.0f, 0.1f);
    EXPECT_FALSE(kBare.MayEnd()); // a quick load still shows the screen for four seconds
    engine::SleepUntil(engine::GetRealTime() + 4.0);
    EXPECT_TRUE(kBare.MayEnd());
    EXPECT_EQ(
        kReports.Count("Could not find camera 'Loading_CamShape' in 'LoadingScreen/LoadingScreen_01.nif'"),
        2);
    EXPECT_EQ(kReports.Count("PCVarnelApp::InitLoadingScreen (LoadingScreen.cpp:"), 2);
    // The capture covers both screens: one report for the absent file and one camera report from
    // each screen make 3.
    EXPECT_EQ(kReports.Count(), 3);
}

TEST(CommandLine, FallsBackOnTheFileOnlyWithoutArguments)
{
    const ScratchMedia kFolder;
    const std::string kFile = kFolder.GetRoot() + "cmdline.txt";
    // The file hasn't been written yet, and its absence gives an empty command line.
    EXPECT_EQ(ComposeCommandLine({}, kFile), "");
    kFolder.Write("cmdline.txt", "-a\r\n-b\n" + std::string(2000, 'x'));
    // \r and \n each become a space, hence two spaces after -a. The first 7 characters plus 1016
    // of the x's make 1023, where the text is cut.
    EXPECT_EQ(ComposeCommandLine({}, kFile), "-a  -b " + std::string(1016, 'x'));
    // The file still exists here but is ignored once there are arguments. An argument with a space
    // is quoted so that it stays one argument.
    EXPECT_EQ(ComposeCommandLine(std::array{"-c", "two words"}, kFile), "-c \"two words\"");
}
} // namespace
