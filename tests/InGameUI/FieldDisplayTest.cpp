/*
 * Drives a game through its screens and checks what the display puts on the field: the kick meter,
 * the bark icon, the throwing bone, the scoreboard texts and the markers at the edge. The tests
 * share a fixture that calls plays by clicks, steps frames and asks the scene graph whether a
 * named object is drawn. A second fixture points the next game at a copy of the media with files
 * or model parts taken out, so the damage has to be done before StartAtDown. Its tests look at the
 * reports given on loading and check that the match, or the bark's signal, still goes on.
 */
#include "InGameUI/ScreenFixture.h"

#include "InGameUI/SceneUtilities.h"
#include "InGameUI/hud/BarkIcon.h"
#include "InGameUI/hud/HUD.h"
#include "core/config/TuningData.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/base/Files.h"
#include "engine/scene/Material.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/Node.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "support/MediaCopy.h"
#include "support/ReportCapture.h"

#include <cmath>
#include <filesystem>
#include <functional>

using namespace IGUI;

namespace
{
class FieldDisplay : public ScreenFixture
{
protected:
    static HUD& Display() { return *HUD::GetInstance(); }

    // The layer is found by attaching an empty node and reading which parent it was given. The
    // probe is detached again so that the scene is left as it was.
    static engine::Node* FindEffectLayer()
    {
        const auto spProbe = MakeRef<engine::Node>();
        World().AttachEffectToRenderGroup(spProbe.Get());
        engine::Node* pkLayer = spProbe->GetParent();
        spProbe->Detach();
        return pkLayer;
    }

    /// True when the object and everything above it are drawn.
    static bool IsDrawn(const char* pcName)
    {
        const engine::SceneObject* pkObject = nullptr;
        // The first layer that knows the name wins; the later ones are then not searched.
        for (engine::Node* pkLayer : {World().GetRoot(), World().GetCursorObjectAttach(), FindEffectLayer()})
            pkObject = pkObject ? pkObject : pkLayer->FindByName(pcName);
        EXPECT_TRUE(pkObject) << pcName;
        // Climbs until a hidden ancestor stops it or the root is passed. Only the second leaves a
        // null pointer, which is what the return value tests. A name found in no layer has already
        // failed the test by then.
        while (pkObject && !pkObject->IsHidden())
            pkObject = pkObject->GetParent();
        return !pkObject;
    }

    // Two clicks a second of frames apart bring the play to the snap; the result is false if the
    // quarterback never gets possession.
    bool Snap()
    {
        ClickInPlace();
        Step(drive::FRAMES_PER_SECOND);
        ClickInPlace();
        return RunToState(PlayState::QBPossession);
    }
};
} // namespace

TEST_F(FieldDisplay, TheKickMeterJudgesAKickByTheNameOfItsPlay)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY, 4, 70.0f));
    Click(SCREEN_PLAY_SELECT, "JUST FOR KICKS!");
    Click(SCREEN_PLAY_SELECT, "Punt Left");
    KickMeter& kMeter = Display().GetKickMeter();
    // Clicks once a second, ten times at most, so that a meter that never reaches its accuracy
    // phase cannot hang the test.
    for (int i = 0; i < 10 && kMeter.GetPhase() != KickMeter::PHASE_ACCURACY; ++i)
    {
        Step(drive::FRAMES_PER_SECOND);
        ClickInPlace();
    }
    ASSERT_TRUE(kMeter.IsShown());
    EXPECT_TRUE(IsDrawn("Red_ArrowShape"));
    EXPECT_FALSE(IsDrawn("Power_Meter_Group"));
    Shoot("kick accuracy");

    // The value keeps moving, so the test waits for it to come near 0.24, the centre of the window
    // for aims to the left. A score near zero there, and not at 0.5, shows that the play's name
    // chose the window.
    ASSERT_TRUE(RunUntil([&] { return std::abs(kMeter.GetLiveValue() - 0.24f) < 0.04f; }, 5.0f));
    ClickInPlace();
    EXPECT_NEAR(kMeter.GetKickAccuracy(), 0.0f, 0.4f);
    EXPECT_TRUE(IsDrawn("Power_Meter_Group"));
    Shoot("kick power");

    // An arrow whose picture cannot be fitted is told of as the display's own update.
    auto* pkArrow = dynamic_cast<engine::Mesh*>(FindEffectLayer()->FindByName("Arrow_GradientShape1"));
    ASSERT_TRUE(pkArrow);
    // Three texture coordinates are too few for the arrow's picture, so the next update cannot
    // lock them and has to give up that step.
    pkArrow->EditGeometry().uvs.resize(3);
    const Vec3 kStretchBefore = pkArrow->GetStretch();
    {
        // The capture lives for a single frame, so the counts of one below mean one report for one
        // update.
        ReportCapture kReports;
        Step();
        EXPECT_EQ(kReports.Count("HUD::UpdateKickMeter (KickMeter.cpp"), 1);
        EXPECT_EQ(kReports.Count("Assert (\"kUVLock.IsLocked()\") failed!"), 1);
    }
    EXPECT_EQ(pkArrow->GetStretch(), kStretchBefore) << "the arrow's step is skipped whole";

    // The rule is read when the meter is shown, so it is set first; the ball must then stay out of
    // the picture.
    Practice::GetInstance()->GetRules().bKickMeterLock = true;
    Display().ShowKickMeter(true);
    EXPECT_FALSE(IsDrawn("Ball_Mesh"));
}

TEST_F(FieldDisplay, ABarkComesAndGoesAndTheBoneAppearsWithTheThrow)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    // Holding the right button for a second brings up the routes for the picture. It is let go
    // before the snap, which needs clicks of its own.
    Hand().Hold(engine::MouseButton::Right, true);
    Step(drive::FRAMES_PER_SECOND);
    Shoot("routes");
    Hand().ReleaseButtons();

    ASSERT_TRUE(Snap());
    // The named surface belongs to the bark icon and stands for the whole of it. Nothing has been
    // thrown yet, so the bone's ring must still be hidden.
    ASSERT_TRUE(RunUntil([] { return IsDrawn("polySurface9"); }, 5.0f));
    EXPECT_FALSE(IsDrawn("Bone:RingShape"));
    Step(5);
    Shoot("bark");

    ClickInPlace();
    EXPECT_TRUE(RunUntil([] { return IsDrawn("Bone:RingShape"); }, 2.0f));
    Shoot("bone");
    EXPECT_TRUE(RunUntil([] { return !IsDrawn("polySurface9"); }, 5.0f));
}

TEST_F(FieldDisplay, ABarkTakesTheColourOfTheQuarterbackCallingOnlyWhileHisSideHasTheBall)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    const Character* pkQuarterback = GetTeam(SIDE_AWAY).GetQuarterback();
    ASSERT_TRUE(pkQuarterback && pkQuarterback->IsUserControlled());
    // The expected colour is looked up by the user who controls the quarterback, and at() throws
    // if that user has no colour set.
    const Color kPlayersColor =
        TuningData::GetInstance()
            ->m_kGeneral.m_kCursorData.m_akColorSets.at(pkQuarterback->GetControllingUser())
            .m_kDiffuse;

    struct Case
    {
        PlayerPosition::Enum ePosition;
        TeamSide eWithBall;
        Color kExpected;
    };
    // The second case hands the ball to the other side, where the quarterback's colour no longer
    // applies and the icon shows a fixed green.
    for (const Case& kCase : {Case{PlayerPosition::WR1, SIDE_AWAY, kPlayersColor},
                              Case{PlayerPosition::WR2, SIDE_HOME, Color(0.4263f, 1.0f, 0.422f)}})
    {
        Dog& kDog = DogAt(kCase.ePosition);
        // The barking dog must have no user of its own, or the colour could not be traced to the
        // quarterback's.
        ASSERT_FALSE(kDog.IsUserControlled());
        World().SetSideWithBall(kCase.eWithBall);
        World().GetBarkIcon()->ShowOnDog(&kDog, World().GetGameClock());
        // The icon hangs below the dog's ball node while it is shown, so the search starts there
        // and cannot find an icon on another dog.
        const engine::Material* pkMaterial =
            Util_FindMaterial(kDog.GetBallAttachNode()->FindByName("polySurface9"));
        ASSERT_NE(pkMaterial, nullptr);
        EXPECT_EQ(pkMaterial->emissive, kCase.kExpected) << kCase.eWithBall;
    }
}

TEST_F(FieldDisplay, ABarkGoesHomeOnTheFirstFrameAfterItsPopUpEnds)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    Dog& kDog = DogAt(PlayerPosition::WR1);
    BarkIcon& kIcon = *World().GetBarkIcon();
    const float fShown = World().GetGameClock();
    kIcon.ShowOnDog(&kDog, fShown);
    // The times are passed by hand and no frame is stepped: a tenth of a second falls within the
    // pop-up, sixty seconds well after it.
    kIcon.Update(fShown + 0.1f);
    EXPECT_TRUE(kDog.GetBallAttachNode()->FindByName("polySurface9"));
    kIcon.Update(fShown + 60.0f);
    EXPECT_FALSE(kDog.GetBallAttachNode()->FindByName("polySurface9"));
}

TEST_F(FieldDisplay, TheArfTextsKeepToTheCarriersSideAndAHiddenScoreboardStandsStill)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    EXPECT_FALSE(Display().IsTextVisible(HUD::TEXT_HOME_ARF_BONUS));
    ASSERT_TRUE(CallAPass());
    ASSERT_TRUE(Snap());

    ScoreManager::GetInstance()->SetArfBonus(-3);
    // An update of zero seconds refreshes the texts without moving the display on in time.
    Display().Update(0.0f);
    EXPECT_EQ(Display().GetText(HUD::TEXT_AWAY_ARF_BONUS), "-3 :ARF");
    EXPECT_TRUE(Display().IsTextVisible(HUD::TEXT_AWAY_ARF_BONUS));
    EXPECT_FALSE(Display().IsTextVisible(HUD::TEXT_HOME_ARF_BONUS));

    Display().SetScorePopup(0.5f, 0.5f, 5, 0);
    EXPECT_EQ(Display().GetText(HUD::TEXT_FIRST_POPUP), "+5");
    EXPECT_TRUE(Display().IsTextVisible(HUD::TEXT_FIRST_POPUP));

    Display().SetScoreboardHidden(true);
    // The scoreboard does not yet count as hidden right after the request, but its texts already
    // stand still: the home score becomes 7 and the text stays at 0.
    EXPECT_FALSE(Display().IsScoreboardHidden());
    ScoreManager::GetInstance()->SetScore(SIDE_HOME, 7);
    Display().Update(0.0f);
    EXPECT_EQ(Display().GetText(HUD::TEXT_HOME_SCORE), " 0");
}

TEST_F(FieldDisplay, ADogThatIsOutOfViewIsMarkedAtTheEdge)
{
    ASSERT_TRUE(StartAtDown(SIDE_HOME));
    ASSERT_TRUE(CallAPass());
    Hand().MoveToward({0, 0});
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    // The marker is checked while hidden first, so that its later appearance can be put down to
    // the dog's new place.
    EXPECT_FALSE(Display().IsPictureVisible(HUD::PICTURE_FIRST_MARKER));

    ASSERT_TRUE(RunUntil([] { return Play().GetState() >= PlayState::BallPassed; }));
    Character& kDog = *GetTeam(SIDE_AWAY).GetCharacterControlledBy(0);
    // Moving the dog by hand puts it out of view at once, with no need to steer it there.
    Place(kDog, Field().FieldToWorld({2.0f, 12.0f}), engine::UNIT_Z);
    Shoot("marker");
    EXPECT_TRUE(Display().IsPictureVisible(HUD::PICTURE_FIRST_MARKER));
}

namespace
{
/// The display and the field's markers played with a copy of the media that lacks some of their files.
class DamagedDisplay : public FieldDisplay
{
protected:
    using Damage = std::function<void(const std::filesystem::path& kFolder)>;

    // Runs after a failed test too, and a folder that was never made counts as nothing to remove.
    ~DamagedDisplay() override { std::filesystem::remove_all(m_kFolder); }

    /// The next game starts with the damaged copy.
    void PlayWith(const Damage& fnDamage)
    {
        // The last game is let go before its media folder is rebuilt. Tests that loop over cases
        // need the rebuilding, since a later case may edit a file that an earlier one removed.
        m_harness = nullptr;
        CopyBuiltMedia(m_kFolder);
        fnDamage(m_kFolder);
        m_mediaFolder = m_kFolder.string();
    }

    static Damage Without(const char* pcFile)
    {
        // The pointer itself is captured, so the name must outlive the returned function, as a
        // string literal does. A failed ASSERT inside leaves only this function, not the test that
        // called it.
        return [pcFile](const std::filesystem::path& kFolder)
        { ASSERT_TRUE(std::filesystem::remove(kFolder / pcFile)) << pcFile; };
    }

    /// Takes named objects out of a model of the copy.
    static Damage WithoutParts(const char* pcModel, std::vector<std::string> kParts)
    {
        return [pcModel, kParts](const std::filesystem::path& kFolder)
        {
            const std::string kFile = kFolder / pcModel;
            const Ref<engine::Node> spModel = engine::LoadModel(kFile);
            ASSERT_TRUE(spModel) << pcModel;
            for (const std::string& kPart : kParts)
            {
                // A part that the model does not have fails the test here; otherwise the case
                // would pass without having damaged anything.
                ASSERT_TRUE(spModel->FindByName(kPart)) << kPart;
                spModel->FindByName(kPart)->Detach();
            }
            // The copy is a hard link to the built media, which must stay whole.
            std::filesystem::remove(kFile);
            ASSERT_TRUE(engine::WriteFile(kFile, engine::EncodeModel(*spModel)));
        };
    }

    /// Calls a punt on fourth down and stops the meter's ball, so that its power arrow grows.
    bool PuntToThePowerSwing()
    {
        if (!StartAtDown(SIDE_AWAY, 4, 70.0f))
            return false;
        Click(SCREEN_PLAY_SELECT, "JUST FOR KICKS!");
        Click(SCREEN_PLAY_SELECT, "Punt Left");
        const KickMeter& kMeter = Display().GetKickMeter();
        for (int i = 0; i < 10 && kMeter.GetPhase() != KickMeter::PHASE_ACCURACY; ++i)
        {
            Step(drive::FRAMES_PER_SECOND);
            ClickInPlace();
        }
        // Ten more frames let the meter's ball travel before the click that stops it. Where it
        // stops does not matter to the callers, which judge only that the kick goes on.
        Step(10);
        ClickInPlace();
        return RunUntil([&] { return kMeter.GetPhase() >= KickMeter::PHASE_POWER; }, 5.0f);
    }

    // The path is made absolute once, so a later change of working directory does not move it. The
    // tests of this class share the one folder and must run one after another.
    const std::filesystem::path m_kFolder = std::filesystem::absolute("../DamagedDisplayMedia");
};
} // namespace

TEST_F(DamagedDisplay, AScoreboardPictureThatIsMissingIsLeftOutAndTheMatchIsDrawnOn)
{
    // Drawing is turned on before the game starts, so that the missing pictures are met while
    // frames are really rendered.
    m_draw = true;
    PlayWith(
        [](const auto& kFolder)
        {
            Without("HUD/football.NIF")(kFolder);
            Without("HUD/offscreencursor1.NIF")(kFolder);
        });
    ASSERT_TRUE(StartAtDown(SIDE_HOME));
    EXPECT_EQ(m_reports.Count("football.NIF"), 1);
    EXPECT_EQ(m_reports.Count("offscreencursor1.NIF"), 1);
    m_reports.Clear();

    ASSERT_TRUE(CallAPass());
    Hand().MoveToward({0, 0});
    ASSERT_TRUE(RunUntil([] { return Play().GetState() >= PlayState::BallPassed; }));
    Character& kDog = *GetTeam(SIDE_AWAY).GetCharacterControlledBy(0);
    Place(kDog, Field().FieldToWorld({2.0f, 12.0f}), engine::UNIT_Z);
    Step(2);
    EXPECT_TRUE(Display().IsPictureVisible(HUD::PICTURE_FIRST_MARKER))
        << "asked for, and has nothing to draw";
    EXPECT_TRUE(Display().IsPictureVisible(HUD::PICTURE_BALL));
}

TEST_F(DamagedDisplay, AKickMeterWithoutItsModelOrSomeOfItsPartsStillJudgesTheKick)
{
    // A missing model is reported by its file name; missing parts are each reported by name, along
    // with the function that looked for them.
    const struct
    {
        Damage fnDamage;
        std::vector<std::string> kReported;
    } CASES[] = {
        {Without("HUD/KickMeter/kick_meter.nif"), {"kick_meter.nif"}},
        {WithoutParts("HUD/KickMeter/kick_meter.nif", {"Ball_Mesh", "Arrow_GradientShape1"}),
         {"HUD::HUD (KickMeter.cpp:", "Could not find 'Ball_Mesh' in 'HUD/KickMeter/kick_meter.nif'",
          "Could not find 'Arrow_GradientShape1' in 'HUD/KickMeter/kick_meter.nif'"}},
    };
    for (const auto& [fnDamage, kReported] : CASES)
    {
        SCOPED_TRACE(kReported.back());
        PlayWith(fnDamage);
        ASSERT_TRUE(PuntToThePowerSwing());
        for (const std::string& kReport : kReported)
            EXPECT_GE(m_reports.Count(kReport), 1) << kReport;
        m_reports.Clear();

        // A flick of the mouse swings the leg; the arrow grows to the power of the swing.
        const KickMeter& kMeter = Display().GetKickMeter();
        // The mouse moves by 40 every five frames until the power is set, with a bound on the
        // tries in case the swing is never taken.
        for (int i = 0; i < drive::FRAMES_PER_SECOND && kMeter.GetPhase() != KickMeter::PHASE_POWER_SET; ++i)
        {
            Hand().Move({0, -40});
            Step(5);
        }
        EXPECT_TRUE(RunUntil([&] { return !kMeter.IsShown(); }, 5.0f)) << "the ball is kicked";
        // The kick has to be judged from the meter's own values: without the ball or the arrow to
        // show them, the accuracy must still be a real number and the swing must still count.
        EXPECT_TRUE(std::isfinite(kMeter.GetKickAccuracy()));
        EXPECT_NE(kMeter.GetKickPower(), 0.0f);
    }
}

TEST_F(DamagedDisplay, FieldCursorsWithoutTheirActorOrItsRingAndBoneAreReportedAndTheMatchGoesOn)
{
    const struct
    {
        Damage fnDamage;
        std::vector<std::string> kReported;
        int iEach;      ///< times that each report is given
        int iFromSetUp; ///< reports that name the pointer's set-up
    } CASES[] = {
        {Without("Cursors/Bone_idle.kfm"), {"Bone_idle.kfm"}, 1, 0},
        {WithoutParts("Cursors/Bone.nif", {"Bone:RingShape", "Bone:Ring_ScalePivot", "Bone:Bone_ScalePivot"}),
         {"\"pkRingObject\"", "\"m_pkRingMaterialProperty\"", "\"pkBoneObject\"",
          "\"m_pkBoneMaterialProperty\""},
         MAX_NUM_WIIMOTES,
         4 * MAX_NUM_WIIMOTES},
    };
    for (const auto& [fnDamage, kReported, iEach, iFromSetUp] : CASES)
    {
        SCOPED_TRACE(kReported.front());
        PlayWith(fnDamage);
        ASSERT_TRUE(StartAtDown(SIDE_AWAY));
        for (const std::string& kReport : kReported)
            EXPECT_EQ(m_reports.Count(kReport), iEach) << kReport;
        // With the parts gone, four different reports come from each pointer's set-up, an object
        // and a material property for both ring and bone. With the actor's file gone there is one
        // report in all, and none from the set-up.
        EXPECT_EQ(m_reports.Count("PointerIndicator::Initialize (Cursors.cpp:"), iFromSetUp);
        m_reports.Clear();

        ASSERT_TRUE(CallAPass());
        ASSERT_TRUE(Snap());
        // Reaching the pass shows that aiming and throwing do not depend on the cursor's models.
        EXPECT_TRUE(RunUntil([] { return Play().GetState() >= PlayState::BallPassed; }, 10.0f));
    }
}

TEST_F(DamagedDisplay, ABarkWithoutItsIconIsStillSignalled)
{
    PlayWith(Without("BarkExclamation/BarkIcon.kfm"));
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    EXPECT_EQ(m_reports.Count("BarkIcon.kfm"), 1);
    m_reports.Clear();
    ASSERT_TRUE(CallAPass());

    Dog& kDog = DogAt(PlayerPosition::WR1);
    // Older messages are cleared first, so a signal found at the end can only come from this bark.
    MessageDispatcher::ClearAll();
    World().GetBarkIcon()->ShowOnDog(&kDog, World().GetGameClock());
    World().GetBarkIcon()->Update(World().GetGameClock() + 60.0f);
    // The lists are swapped before the dog collects its messages; the signal was sent into the
    // list still being filled.
    MessageDispatcher::SwapLists();
    MessageDispatcher::GetMessages(kDog);
    EXPECT_TRUE(kDog.FindMessage("SignalBark"));
}

// A dog whose model lacks the node that the icon rides on shows no icon, and an icon whose model lacks the
// part that takes the colour rides uncoloured; the bark is signalled either way.
TEST_F(DamagedDisplay, ABarkOnADogWithoutItsBallNodeOrOfAnIconWithoutItsTintIsStillSignalled)
{
    const struct
    {
        Damage fnDamage;
        const char* pcReported; ///< on loading, or null for nothing
        bool bRides;
    } CASES[] = {
        {[](const auto& kFolder)
         {
             // Both breeds of the side that the bark is tried on.
             WithoutParts("Collie/base_idle.nif", {"Dog:ball_attach"})(kFolder);
             // Each breed has its own model, so the node is taken out of both and it does not
             // matter which one the receiver is.
             WithoutParts("Husky/base_idle.nif", {"Dog:ball_attach"})(kFolder);
         },
         "GetBallAttachNode()", false},
        {WithoutParts("BarkExclamation/BarkIcon.nif", {"polySurface9"}), nullptr, true},
    };
    for (const auto& [fnDamage, pcReported, bRides] : CASES)
    {
        SCOPED_TRACE(bRides ? "no tint" : "no ball node");
        PlayWith(fnDamage);
        ASSERT_TRUE(StartAtDown(SIDE_AWAY));
        if (pcReported)
        {
            EXPECT_GE(m_reports.Count(pcReported), 1);
        }
        m_reports.Clear();
        ASSERT_TRUE(CallAPass());

        Dog& kDog = DogAt(PlayerPosition::WR1);
        const engine::Node* pkRide = kDog.GetBallAttachNode();
        // Checks that the damage took hold, and only where it was meant to, before anything is
        // concluded from the icon.
        ASSERT_EQ(pkRide != nullptr, bRides);
        // Children are counted instead of looking for the icon by name, because the part that the
        // other tests search for is the one removed in the second case.
        const auto CountCarried = [pkRide] { return pkRide ? pkRide->GetChildCount() : 0; };
        const int iCarried = CountCarried();
        MessageDispatcher::ClearAll();
        World().GetBarkIcon()->ShowOnDog(&kDog, World().GetGameClock());
        // The node may carry children already, so the count is compared with the one taken before:
        // one more with a node to ride on, and still zero without.
        EXPECT_EQ(CountCarried(), iCarried + (bRides ? 1 : 0)) << "the icon rides on the dog";
        World().GetBarkIcon()->Update(World().GetGameClock() + 60.0f);
        EXPECT_EQ(CountCarried(), iCarried) << "and goes home";
        MessageDispatcher::SwapLists();
        MessageDispatcher::GetMessages(kDog);
        EXPECT_TRUE(kDog.FindMessage("SignalBark"));
    }
}
