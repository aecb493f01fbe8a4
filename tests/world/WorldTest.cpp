// The world in a running match: pauses, collisions, cameras, effects, and every field.
#include "InGameUI/UIStyle.h"
#include "Obstacle/ObstacleManager.h"
#include "Shell/Varnel_UI.h"
#include "characters/DogBubble.h"
#include "characters/Human.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/TuningData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "engine/render/Font.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "support/MatchFixture.h"
#include "support/MediaCopy.h"
#include "world/Football.h"
#include "world/camera/CameraManager.h"
#include "world/camera/CameraTuningData.h"
#include "world/collision/CollisionManager.h"
#include "world/collision/CollisionMessageData.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ParticleManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace
{
using WorldTest = MatchFixture;

CameraManager& Cameras()
{
    return *CameraManager::GetInstance();
}

EffectManager& Effects()
{
    return *EffectManager::GetInstance();
}

// Play and effects are frozen separately. The test freezes both, changes over to a freeze of the
// play alone, and then lets the world go again.
TEST_F(WorldTest, AHoldStopsThePlayButNotTheEffectsAndAPauseStopsBoth)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    MessageHandler kListener;
    // Queued before the freeze, so its arrival at the very end shows that messages wait along with
    // the world.
    MessageDispatcher::PostMessage("Hello", &kListener);
    const auto GetPlayState = [&]
    {
        MessageDispatcher::GetMessages(kListener);
        return std::tuple(World().GetGameClock(), DogAt(PlayerPosition::WR1).GetPosition(),
                          kListener.FindMessage("Hello") != nullptr);
    };
    const auto kFrozen = GetPlayState();
    // An active effect is the measure for the effects' own time: it outlives the pause and runs
    // out during the hold.
    ASSERT_TRUE(Effects().StartEffectInMap(EFFECT_MAP_GLOBAL, "Incomplete", "test"));

    GetApp()->SetPaused(true, false);
    Step(5 * drive::FRAMES_PER_SECOND);
    EXPECT_EQ(GetPlayState(), kFrozen);
    EXPECT_TRUE(Effects().FindActiveEffect("test"));

    // The hold begins while the pause is still on, so no frame of play can slip in between the
    // two.
    GetApp()->SetWorldHold(true);
    // Six seconds less the five stepped below leave one, which is why the hold has to end within
    // the 1.2 seconds allowed further on.
    World().SetHoldCountdown(6.0f);
    GetApp()->SetPaused(false, false);
    Step(5 * drive::FRAMES_PER_SECOND);
    EXPECT_EQ(GetPlayState(), kFrozen);
    EXPECT_FALSE(Effects().FindActiveEffect("test"));

    EXPECT_TRUE(RunUntil([] { return !GetApp()->IsWorldHeld(); }, 1.2f));
    Step();
    // The clock has to move in the first frame after the hold.
    EXPECT_GT(World().GetGameClock(), std::get<float>(kFrozen));
    EXPECT_TRUE(std::get<bool>(GetPlayState()));
}

TEST_F(WorldTest, ATouchIsToldToWhoeverItAffectsAndANearMissOnlyLeavesAContact)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    Dog& kDog = DogAt(PlayerPosition::WR1);
    Dog& kOther = DogAt(PlayerPosition::WR2);
    // Runs a test, and answers whether the dog has a contact, and whom each of the two is told about.
    const auto Meet = [&](float fGap)
    {
        // Both dogs are placed afresh at each call, one behind the other along Z, so that the gap
        // alone differs between the cases.
        Place(kDog, {2000.0f, 0.0f, 0.0f}, engine::UNIT_Z);
        Place(kOther, {2000.0f, 0.0f, fGap}, engine::UNIT_Z);
        // The velocity points at the other dog, so that the test sees an approach.
        kDog.GetPivotNode()->GetCollisionData()->localVelocity = 500.0f * engine::UNIT_Z;
        // Contacts and messages of the case before would otherwise be counted again.
        kDog.ClearContactList(Character::ALL_CONTACT_LISTS);
        MessageDispatcher::ClearAll();
        World().GetCollisionManager()->Update(World().GetGameClock(), STEP);
        // The collision manager posts its messages into a list that cannot be read until the lists
        // change places. A frame does that by itself, but here the manager is run alone.
        MessageDispatcher::SwapLists();
        const auto ToldOf = [](Character& kCharacter)
        {
            MessageDispatcher::GetMessages(kCharacter);
            const Message* pkMessage = kCharacter.FindMessage("Collision");
            return pkMessage ? pkMessage->GetData<CollisionMessageData>()->m_pkMsgChar : nullptr;
        };
        return std::tuple(!kDog.m_akContactLists[CollisionManager::GetCurrentGroup()].empty(), ToldOf(kDog),
                          ToldOf(kOther));
    };
    using Outcome = std::tuple<bool, Character*, Character*>;
    // 900 units apart nothing happens; at 300 the dog notes a contact and nobody is told; at 40
    // each is told about the other.
    EXPECT_EQ(Meet(900.0f), Outcome(false, nullptr, nullptr));
    EXPECT_EQ(Meet(300.0f), Outcome(true, nullptr, nullptr));
    EXPECT_EQ(Meet(40.0f), Outcome(true, &kOther, &kDog));

    // The mask says whom a body affects. With only the ball left in it, this dog no longer makes
    // itself felt by the other, while it still hears of him.
    CollisionManager::GetCollisionInfo(kOther.GetPivotNode())->m_uiEffectsMask = CollisionInfo::BALL_BIT;
    EXPECT_EQ(Meet(40.0f), Outcome(true, nullptr, &kDog));
}

TEST(CollisionInfoTest, TheMasksFollowTheArtAndARemovedRecordCanBeAddedAgain)
{
    struct Case
    {
        std::vector<std::pair<const char*, int>> kData;
        std::array<uint32_t, 3> auiEffectsPhysicalAndAI;
    };
    const CollisionManager kManager;
    const auto spNode = MakeRef<engine::Node>();
    // With nothing given, a node affects everyone (511) and blocks the AI in the same way. Once a
    // block is given, the effects mask is 0 unless it is set as well. Without an AIBlock the AI
    // mask follows the effects mask, or the physical one where that is 0, as in {0, 256, 256}. An
    // AIBlock of 0 clears the AI mask but leaves the effects at 511.
    for (const Case& kCase : {Case{{}, {511, 0, 511}},
                              {{{"PhysBlock", 256}}, {0, 256, 256}},
                              {{{"AIBlock", 3}}, {0, 0, 3}},
                              {{{"PhysBlock", 7}, {"Effects", 1}}, {1, 7, 1}},
                              {{{"AIBlock", 0}}, {511, 0, 0}}})
    {
        for (const auto& [pcName, iMask] : kCase.kData)
            spNode->GetExtraData().Set(pcName, iMask);
        CollisionManager::AddCollisionInfo(5000, spNode);
        const CollisionInfo* pkInfo = CollisionManager::GetCollisionInfo(spNode);
        ASSERT_TRUE(pkInfo);
        EXPECT_EQ((std::array{pkInfo->m_uiEffectsMask, pkInfo->m_uiPhysBlockMask, pkInfo->m_uiAIBlockMask}),
                  kCase.auiEffectsPhysicalAndAI);
        // The one node serves all cases, so its record and its extra data both go before the next
        // one is read.
        CollisionManager::RemoveCollisionInfo(spNode);
        for (const auto& [pcName, iMask] : kCase.kData)
            spNode->GetExtraData().Remove(pcName);
    }

    // Given its record again, a node reads its art afresh, and the old record goes with the new one.
    const ReportCapture kReports;
    // Taken before the first record, so that the count at the end shows whether the replaced one
    // was left behind.
    const size_t uiRecordsBefore = CollisionManager::GetRecordCount();
    CollisionManager::AddCollisionInfo(5000, spNode);
    // Set between the two calls: only a record read anew can show the 256.
    spNode->GetExtraData().Set("PhysBlock", 256);
    CollisionManager::AddCollisionInfo(5001, spNode);
    EXPECT_EQ(kReports.Count("Adding Coll. Info. on 5001 more than once"), 1);
    ASSERT_TRUE(CollisionManager::GetCollisionInfo(spNode));
    EXPECT_EQ(CollisionManager::GetCollisionInfo(spNode)->m_iID, 5001);
    EXPECT_EQ(CollisionManager::GetCollisionInfo(spNode)->m_uiPhysBlockMask, 256u);
    CollisionManager::RemoveCollisionInfo(spNode);
    // One removal brings the count back although two records were added.
    EXPECT_EQ(CollisionManager::GetRecordCount(), uiRecordsBefore);
    // Asking for a record that is gone gives null and makes one report, which is counted next.
    EXPECT_FALSE(CollisionManager::GetCollisionInfo(spNode));
    EXPECT_EQ(kReports.Count("No Coll. Info."), 1);
}

TEST_F(WorldTest, ANothingGivenToTheWorldIsReportedByTheOperationAskedAndTheMatchGoesOn)
{
    StartMatch();
    WorldManager& kWorld = World();
    const std::pair<std::function<void()>, const char*> CASES[] = {
        {[&kWorld] { kWorld.AddObjectToWorld(nullptr); }, "AddObjectToWorld"},
        {[&kWorld] { kWorld.RemoveObjectFromWorld(nullptr); }, "RemoveObjectFromWorld"},
        {[&kWorld] { kWorld.MoveObjectFromHades(nullptr); }, "MoveObjectFromHades"},
        {[&kWorld] { kWorld.MoveObjectFromHeaven(nullptr); }, "MoveObjectFromHeaven"},
        {[&kWorld] { kWorld.AttachFieldOverlayObject(nullptr); }, "AttachFieldOverlayObject"},
        {[&kWorld] { kWorld.RemoveFieldOverlayObject(nullptr); }, "RemoveFieldOverlayObject"},
        {[&kWorld] { kWorld.AttachEffectToRenderGroup(nullptr); }, "AttachEffectToRenderGroup"},
        {[&kWorld] { kWorld.RemoveEffectFromRenderGroup(nullptr); }, "RemoveEffectFromRenderGroup"},
        {[&kWorld] { kWorld.AttachCursorToWorld(nullptr); }, "AttachCursorToWorld"},
    };
    for (const auto& [fnGive, pcOperation] : CASES)
    {
        // Made anew for each operation, so that the count belongs to that one call.
        const ReportCapture kReports;
        fnGive();
        // The operation's name and the opening bracket are searched for together, so a report by
        // some inner function does not pass for one by the operation that was asked.
        EXPECT_EQ(kReports.Count(std::string("WorldManager::") + pcOperation + " (WorldScene.cpp"), 1);
    }
    m_reports.Clear();
    // The match must still get as far as a play after all nine calls.
    EXPECT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlayInProgress; }, 120.0f));
}

TEST_F(WorldTest, ABallGivenNoHandToGoToStaysWhereItIs)
{
    StartMatch();
    const ReportCapture kReports;
    // The parent is noted first, since staying where it is means keeping this parent.
    const engine::Node* pkPlace = MatchBall().GetSceneRoot()->GetParent();
    MatchBall().AttachTo(nullptr, 0);
    EXPECT_EQ(kReports.Count("pkHolder"), 1);
    EXPECT_EQ(MatchBall().GetSceneRoot()->GetParent(), pkPlace);
    EXPECT_FALSE(MatchBall().IsHeld());
    m_reports.Clear();
}

TEST_F(WorldTest, TheRecordsOfTheMatchOutliveAnyOtherCollisionManager)
{
    StartMatch();
    {
        // Its end must not clear the records, which are reached through static calls and belong to
        // the running match.
        const CollisionManager kOther;
    }
    const Character& kDog = DogAt(PlayerPosition::LB);
    // Three kinds of body are looked up: a human, a dog and the ball.
    for (const Character* pkCharacter : {static_cast<const Character*>(&Quarterback()), &kDog})
        EXPECT_TRUE(CollisionManager::GetCollisionInfo(pkCharacter->GetPivotNode()));
    EXPECT_TRUE(CollisionManager::GetCollisionInfo(MatchBall().GetCollisionNode()));
}

TEST_F(WorldTest, AfterATurnoverTheWorldWaitsWhileTheCameraSwingsRound)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    // The Z part of the view tells which end of the field the camera faces.
    const auto GetSight = [] { return Cameras().GetGameCamera()->GetWorldDirection().z; };
    const float fSightBefore = GetSight();
    Dog& kThief = DogAt(PlayerPosition::S);
    World().SetBallCarrier(&kThief);
    Play().RequestState(PlayState::DefenderPossession);

    // The hold has to begin soon after the turnover and then end by itself.
    ASSERT_TRUE(RunUntil([] { return GetApp()->IsWorldHeld(); }, 0.3f));
    ASSERT_TRUE(RunUntil([] { return !GetApp()->IsWorldHeld(); }, 2.0f));
    // Neither factor can be larger than 1, so a product below -0.7 needs opposite signs and both
    // views more than 0.7 along the field: the camera has turned round and is not just on its way.
    EXPECT_LT(GetSight() * fSightBefore, -0.7f);
    Vec2 kScreen;
    EXPECT_TRUE(Cameras().WorldToScreen(kThief.GetPosition(), kScreen));

    const CameraPose& kPose = Cameras().GetPose();
    // The viewpoint mirrored through the camera, so a point straight behind it: with the camera at
    // 10 and the viewpoint at 30 it lies at -10. It must be refused, and must not get a place
    // within the picture.
    EXPECT_FALSE(Cameras().WorldToScreen(2.0f * kPose.kLocation - kPose.kViewpoint, kScreen));
    EXPECT_LT(kScreen.y, 0.0f);
}

TEST_F(WorldTest, WhatAPlayFirstShowsIsOnTheDeviceBeforeTheMatchBegins)
{
    // Drawing is asked for because the test looks for the copies that the device holds.
    m_harness = std::make_unique<drive::Harness>(drive::HarnessOptions{.draw = true});
    ASSERT_TRUE(m_harness->IsStarted());
    m_reports.Clear();
    ASSERT_TRUE(drive::StartMatch(*m_harness, PlainSetup()));

    const auto onDevice = [](engine::SceneObject& kScene)
    {
        const std::vector<engine::Mesh*> kMeshes = kScene.FindAll<engine::Mesh>();
        // A scene without meshes counts as not prepared. The test of all meshes would pass on an
        // empty list and prove nothing.
        return !kMeshes.empty() &&
               std::ranges::all_of(kMeshes, [](engine::Mesh* pkMesh)
                                   { return pkMesh->GetSharedGeometry().deviceCopy != nullptr; });
    };
    ASSERT_TRUE(Field().GetFirstDownOverlay());
    EXPECT_TRUE(onDevice(*Field().GetFirstDownOverlay()));
    // Prepared where it will lie, and then taken out of the world again until a play needs it.
    EXPECT_EQ(Field().GetFirstDownOverlay()->GetParent(), nullptr);
    // These are fresh copies, so it is their shared geometry that has to be on the device already.
    const std::vector<Ref<engine::SceneObject>> kIcons = DogBubble::CopyIcons();
    EXPECT_FALSE(kIcons.empty());
    for (const Ref<engine::SceneObject>& spIcon : kIcons)
        EXPECT_TRUE(onDevice(*spIcon)) << spIcon->GetName();
    // Each team has a treat ball and a ball in every slot, and any of them may be thrown in the
    // first play.
    for (int iSide = 0; iSide < 2; ++iSide)
    {
        EXPECT_TRUE(onDevice(*World().GetTeam(iSide)->GetTreatBall()->GetSceneRoot()));
        for (int iSlot = 0; iSlot < NUM_BALL_SLOTS; ++iSlot)
            EXPECT_TRUE(onDevice(*World().GetTeam(iSide)->GetBall(iSlot)->GetSceneRoot())) << iSlot;
    }

    // An effect has no particles, and so no geometry, until it starts: its pictures show that it was drawn.
    const std::vector<engine::SceneObject*> kEffects = ParticleManager::GetInstance()->GetSampleInstances();
    EXPECT_FALSE(kEffects.empty());
    for (engine::SceneObject* pkEffect : kEffects)
    {
        // No parent means that the sample was taken out of the world again after it was drawn.
        EXPECT_EQ(pkEffect->GetParent(), nullptr) << pkEffect->GetName();
        for (const engine::Mesh* pkMesh : pkEffect->FindAll<engine::Mesh>())
        {
            const Ref<engine::Texture>& spMap = pkMesh->GetMaterial().baseMap;
            // A mesh without a picture has nothing to prepare and passes.
            EXPECT_TRUE(!spMap || spMap->GetSource().deviceCopy) << pkEffect->GetName();
        }
    }
    for (const char* pcFace : {IGUI::FONT_DISPLAY, IGUI::FONT_TEXT, IGUI::FONT_SMALL})
    {
        const Ref<engine::Font> spFont = QmFileLoader::LoadFont(pcFace);
        ASSERT_TRUE(spFont) << pcFace;
        for (int iPage = 0; iPage < spFont->GetPageCount(); ++iPage)
            EXPECT_TRUE(spFont->GetPage(iPage)->GetSource().deviceCopy) << pcFace;
    }
    // The treat and ball screen, which the first play after the kick-off shows, is built with its pictures.
    EXPECT_TRUE(QmFileLoader::IsTextureCached("HUD\\TreatandSpecialBall\\treat_panel_256.NIF"));
}

TEST_F(WorldTest, ScenerySteppingIntoViewFadesToItsLevelAndStaysThere)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    engine::SceneObject& kPosts = *Field().GetFieldScene()->FindByName("northPosts");
    engine::Mesh& kMesh = *kPosts.FindAll<engine::Mesh>().front();
    const engine::Camera& kCamera = *Cameras().GetGameCamera();
    const Vec3 kEye = kCamera.GetWorldTranslate();
    // Puts the posts three tenths of the way from the camera to what it looks at, and 200 units
    // lower, so that they stand across its view.
    kPosts.SetTranslate(glm::mix(kEye, Cameras().GetPose().kViewpoint, 0.3f) - 200.0f * engine::UNIT_Y);
    // The new place has to reach the meshes before the next frame looks for what is in the way.
    kPosts.UpdateTransforms();

    std::vector<float> kAlphas;
    for (int iFrame = 0; iFrame < 20; ++iFrame)
    {
        Step();
        kAlphas.push_back(kMesh.GetMaterial().alpha);
    }
    // The fade goes from 1 to 0.25 in twelve equal steps of 0.0625. Entry 10 is taken after eleven
    // frames: 1 - 11 * 0.0625 = 0.3125, one step above the end.
    EXPECT_NEAR(kAlphas[10], 0.25f + 0.75f / 12.0f, 0.01f);
    // The remaining eight frames must stay exactly on the level, without passing it or coming
    // back.
    EXPECT_THAT(std::vector(kAlphas.begin() + 12, kAlphas.end()), testing::Each(testing::FloatEq(0.25f)));
}

TEST_F(WorldTest, AuthoredMovesChainAndAFailedStartReturnsToTheGameCamera)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    engine::Node& kGroup = *World().GetRoot()->Find<engine::Node>("QmCameraGroup");
    const Ref<engine::SceneObject> spFirst = kGroup.FindByName("KickOff")->CloneObject();
    // 5 + 78 characters make 83, the longest name that a key can give.
    const std::string kFirst = "First" + std::string(78, 'M');
    spFirst->SetName(kFirst);
    // Tells the copy which move follows it. The chain is thus the copy and then KickOff itself.
    spFirst->GetExtraData().Set("ChainNext", "KickOff");
    kGroup.AttachChild(spFirst);

    // A key gives at most 83 characters of a name.
    Cameras().HandleAnimCamTextKey("AnimCam_" + kFirst + "Longer_3", &Quarterback());
    ASSERT_TRUE(Cameras().IsMayaCameraActive());
    MessageHandler kListener;
    std::string kHeard;
    RunUntil(
        [&]
        {
            // Messages are read in every frame and put into one string, which keeps the order of
            // the frames. Within a frame the names are looked for in the order of this list.
            MessageDispatcher::GetMessages(kListener);
            for (const char* pcName : {"Camera Maya Cam Done", "CamChainDone"})
                kHeard += kListener.FindMessage(pcName) ? std::string(pcName) + ";" : "";
            return kListener.FindMessage("CamChainDone");
        },
        1.3f);
    // Each move says that it is done, and the chain speaks once, after the last.
    EXPECT_EQ(kHeard, "Camera Maya Cam Done;Camera Maya Cam Done;CamChainDone;");

    // A move is running when the second start fails, so going back to the game camera is a real
    // change and not the state from before.
    EXPECT_TRUE(Cameras().StartMayaCamera(nullptr, kFirst, nullptr, -1, false));
    EXPECT_FALSE(Cameras().StartMayaCamera(nullptr, "Absent", nullptr, -1, false));
    EXPECT_EQ(Cameras().GetActiveCamera(), Cameras().GetGameCamera());
}

TEST_F(WorldTest, AnAuthoredMoveIsHeardWhereItLooksAndAStillOneShowsAFrame)
{
    ASSERT_NO_FATAL_FAILURE(LineUp());
    engine::Node& kGroup = *World().GetRoot()->Find<engine::Node>("QmCameraGroup");
    // The move is rooted at the quarterback.
    ASSERT_TRUE(Cameras().StartMayaCamera(&Quarterback(), "KickOff", &kGroup, -1, true));
    Step();
    const engine::Camera& kMove = *Cameras().GetActiveCamera();
    // The start may be accepted without the move being shown, so this is checked before its
    // direction is used.
    ASSERT_NE(&kMove, Cameras().GetGameCamera());
    // The move turns with its root; its own rotation alone does not say where it looks.
    const Vec3 kLook = glm::normalize(engine::Flatten(kMove.GetWorldDirection()));
    // Makes sure that the two directions differ by some 8 degrees or more. If they were alike, the
    // check below would pass for the wrong one as well.
    ASSERT_LT(glm::dot(kLook, glm::normalize(engine::Flatten(kMove.GetRotate()[0]))), 0.99f);
    const Vec3 kFront = Cameras().GetListenerFront();
    // The listener's Z axis points the other way from the world's, hence the sign; heights are
    // left out on both sides.
    EXPECT_NEAR(glm::distance(glm::normalize(Vec3(kFront.x, 0.0f, -kFront.z)), kLook), 0.0f, 0.001f);

    // A camera without an animation starts, shows one frame and hands back to the game camera.
    const auto spStill = MakeRef<engine::Node>();
    // Built as a group's child with a rig that holds the camera, and with no animation anywhere in
    // it.
    spStill->SetName("Still");
    const auto spRig = MakeRef<engine::Node>();
    spRig->AttachChild(MakeRef<engine::Camera>());
    spStill->AttachChild(spRig);
    kGroup.AttachChild(spStill);
    // Made before the start, so that it can hear whatever the move sends.
    MessageHandler kListener;
    ASSERT_TRUE(Cameras().StartMayaCamera(nullptr, "Still", nullptr, -1, true));
    EXPECT_EQ(Cameras().GetActiveCamera(), spRig->FindAll<engine::Camera>().front());
    Step();
    EXPECT_EQ(Cameras().GetActiveCamera(), Cameras().GetGameCamera());
    // Even a move of one frame must end its chain with the message, since others may wait for it.
    EXPECT_TRUE(RunUntil(
        [&]
        {
            MessageDispatcher::GetMessages(kListener);
            return kListener.FindMessage("CamChainDone");
        },
        0.1f));
}

TEST_F(WorldTest, TheTrysKickIsFilmedAsOneAndItsFakeOnlyUntilTheSnap)
{
    const struct
    {
        const char* pcPlay;
        bool bAtTheLine;
        bool bAfterTheSnap;
    } CASES[] = {
        {"Nail That Kick!", true, true}, {"Fake Kick Toss", true, false}, {"Fake Kick Dash", true, false}};
    for (const auto& [pcPlay, bAtTheLine, bAfterTheSnap] : CASES)
    {
        SCOPED_TRACE(pcPlay);
        ASSERT_NO_FATAL_FAILURE(LineUpTry(pcPlay));
        const TeamManager& kOffense = *World().GetOffenseTeam();
        EXPECT_EQ(CameraManager::IsExtraPointKick(kOffense), bAtTheLine);
        // Filmed as a kick, the camera looks past the holder further downfield, toward the posts.
        const float fKickLook = (CameraTuningData::Get().m_fQbDownfieldDist + 6.0f) * UNITS_PER_YARD;
        // One frame lets the camera take up its pose for the new line-up.
        Step();
        // Measured from the running back's place, with heights left out. If the tuned distance
        // were 10 yards, the camera would look 16 yards past him.
        const Vec3 kAhead =
            engine::Flatten(Cameras().GetPose().kViewpoint - DogAt(PlayerPosition::RB).GetPosition());
        // A distance within one unit of the kick's counts as filmed as a kick.
        EXPECT_EQ(std::abs(glm::length(kAhead) - fKickLook) < 1.0f, bAtTheLine) << glm::length(kAhead);
        ASSERT_TRUE(RunToState(PlayState::SnapBall, 5.0f));
        EXPECT_EQ(CameraManager::IsExtraPointKick(kOffense), bAfterTheSnap);
    }
}

// The remote schemes are unlocked from the menus. With them the camera stays behind the ball carrier and
// looks ahead of him.
TEST_F(WorldTest, UnderTheRemoteSchemesTheCameraFollowsBehindTheCarrier)
{
    constexpr int FRAMES_TO_SETTLE = 10;
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(drive::WaitForMenus(*m_harness));
    // Goes to the menus, which is why the test waits for them first and starts the match
    // afterwards.
    GetApp()->GetFrontEnd()->OnSendString("SendString", "UNLK_IR");
    ASSERT_TRUE(drive::StartMatch(*m_harness, PlainSetup()));
    EXPECT_EQ(InputManager::GetInstance().GetControlScheme(), CONTROL_SCHEME_IR);

    // A pass is filmed from behind its catcher only while he keeps it: a play whose catch is missed, or whose
    // catcher is brought down at once, is played again.
    constexpr int TRIES = 6;
    bool bFilmed = false;
    for (int iTry = 0; iTry < TRIES && !bFilmed; ++iTry)
    {
        ASSERT_NO_FATAL_FAILURE(LineUp("Fetch!", "Long Pass"));
        // Not every throw is caught; such a play is given up, and the next try lines up again.
        if (!RunToState(PlayState::ReceiverPossession))
            continue;
        // Gives the camera time to move from the quarterback to the catcher.
        Step(FRAMES_TO_SETTLE);
        m_harness->Shoot("ReceiverView");
        Step();
        // The state is looked at again after the wait, because the catcher may have been brought
        // down in the meantime.
        bFilmed = Play().GetState() == PlayState::ReceiverPossession;
    }
    ASSERT_TRUE(bFilmed) << "no catcher kept the ball in " << TRIES << " passes";
    const Character& kCarrier = *World().GetBallCarrier();
    const Vec3 kAhead = kCarrier.GetRotation() * engine::UNIT_Z;
    const CameraPose& kPose = Cameras().GetPose();
    // Along the carrier's own facing the camera must be behind him (negative) and the point it
    // looks at ahead of him (positive). This holds whichever way he runs.
    EXPECT_LT(engine::Dot(kPose.kLocation - kCarrier.GetPosition(), kAhead), 0.0f);
    EXPECT_GT(engine::Dot(kPose.kViewpoint - kCarrier.GetPosition(), kAhead), 0.0f);
}

TEST_F(WorldTest, TheFirstDownLineLiesAcrossTheFieldJustAboveTheGround)
{
    drive::MatchSetup kSetup = PlainSetup();
    kSetup.field = "Coast";
    ASSERT_NO_FATAL_FAILURE(StartMatch(kSetup));
    // A first position off the field is followed by a good one: the line must come back into view
    // after it.
    Field().SetFirstDownOverlayPosition(-1.0f);
    Field().SetFirstDownOverlayPosition(52.5f);
    const engine::Mesh& kLine = *Field().GetFirstDownOverlay();
    EXPECT_TRUE(!kLine.IsHidden() && kLine.GetParent() == World().GetFieldOverlayAttach());
    // The strip's first row has 401 points from side to side, so these are its two ends and its
    // middle. Coast is used in place of the plain field, and the line has to follow its ground.
    for (const int iColumn : {0, 200, 400})
    {
        const Vec3 kGround =
            Field().FieldToWorld({FIELD_WIDTH * static_cast<float>(iColumn) / 400.0f, 52.5f});
        // The points are compared as they stand in the geometry, which means that they are world
        // positions, 10 units above the ground.
        EXPECT_LT(glm::distance(kLine.GetGeometry().positions[iColumn], kGround + 10.0f * engine::UNIT_Y),
                  0.5f);
    }
    // Seen from the stands: either its first triangle turns its drawn side up, or both sides are drawn.
    const engine::Geometry& kStrip = kLine.GetGeometry();
    const auto Corner = [&](size_t uiIndex) { return kStrip.positions[kStrip.indices[uiIndex]]; };
    // The cross product of two sides points out of the drawn face, so a positive Y means that it
    // can be seen from above.
    const bool bFacesUp = engine::Cross(Corner(1) - Corner(0), Corner(2) - Corner(0)).y > 0.0f;
    EXPECT_TRUE(bFacesUp || kLine.GetMaterial().twoSided);
}

TEST_F(WorldTest, ParticlesTakeOverTheOldestOfAFullPoolAndClearThemselvesAway)
{
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    ParticleManager& kParticles = *ParticleManager::GetInstance();
    // A pool of two, so that the third start has to take a place that is in use.
    kParticles.LoadEffect("test", 2, "Particles/dust.nif");
    const auto GetHeights = []
    {
        std::multiset<float> kHeights;
        for (const auto& spObject : World().GetDynamicObjectAttach()->GetChildren())
        {
            // The starts lie above 1000 units, where nothing else in the world is, so the heights
            // tell them apart from other objects and from each other.
            if (spObject->GetTranslate().y > 1000.0f)
                kHeights.insert(spObject->GetTranslate().y);
        }
        return kHeights;
    };
    for (const float fHeight : {1001.0f, 1002.0f, 1003.0f})
    {
        ParticleManager::PostStart(nullptr, "test", fHeight * engine::UNIT_Y);
        // A posted start is a message and needs a frame to arrive.
        Step(2);
    }
    // 1001 was the oldest and is gone, while the other two are untouched.
    EXPECT_EQ(GetHeights(), (std::multiset{1002.0f, 1003.0f}));
    EXPECT_TRUE(RunUntil([&] { return GetHeights().empty(); }, 4.0f));
}

// The parameter is a field's number, from 0 up to but not including FieldIDs::NUM_IDS.
class EveryFieldTest : public MatchFixture, public testing::WithParamInterface<int>
{
};

TEST_P(EveryFieldTest, HasItsObstaclesAndPlaysItsFlyInThrough)
{
    drive::MatchSetup kSetup = PlainSetup();
    kSetup.field = FieldIDs::GetDirString(GetParam());
    ASSERT_NO_FATAL_FAILURE(StartMatch(kSetup));
    std::set<ObstacleType> kKinds;
    for (const Obstacle* pkObstacle : ObstacleManager::GetInstance()->GetObstacles())
        kKinds.insert(pkObstacle->GetType());
    // Counts kinds, not obstacles. Every field needs three or more, and the generic one has to
    // have fewer.
    EXPECT_EQ(kKinds.size() >= 3, GetParam() != FieldIDs::GENERIC_FIELD);

    // Nowhere on the pitch is there a hole, which would be a wall to the players.
    for (float fLateral = -3.0f; fLateral < FIELD_WIDTH + 3.0f; fLateral += 0.21f)
    {
        for (float fYard = -3.0f; fYard < FIELD_LENGTH + 3.0f; fYard += 0.21f)
            ASSERT_LT(Field().FieldToWorld({fLateral, fYard}).y, 500.0f) << fLateral << ", " << fYard;
    }
    EXPECT_TRUE(RunUntil([] { return Cameras().IsMayaCameraActive(); }, 1.0f));
    // The fly-in gets 16 seconds to play to its end and hand over to the coin flip.
    EXPECT_TRUE(RunUntil([] { return Match().GetState() == MatchState::CoinFlip; }, 16.0f));
}

// The folder's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, EveryFieldTest, testing::Range<int>(0, FieldIDs::NUM_IDS),
                         [](const auto& kInfo) { return FieldIDs::GetDirString(kInfo.param); });

/// A match on a copy of the media that has been damaged or changed.
class DamagedMediaTest : public MatchFixture
{
protected:
    using Damage = std::function<void(const std::filesystem::path& kFolder)>;

    // The damage is done after the copy and before the harness starts, since the game reads some
    // media at its start. An assertion that fails within the damage leaves that function alone, so
    // callers wrap this in ASSERT_NO_FATAL_FAILURE.
    void StartWith(const Damage& fnDamage)
    {
        CopyBuiltMedia(m_kFolder);
        fnDamage(m_kFolder);
        m_harness = std::make_unique<drive::Harness>(drive::HarnessOptions{.mediaFolder = m_kFolder});
        // The start-up banner is no complaint.
        if (m_harness->GetReportCount() == 0)
            m_reports.Clear();
        // Kept and not asserted here, because some kinds of damage are meant to stop the match.
        m_bInMatch = drive::StartMatch(*m_harness, PlainSetup());
    }

    /// For a match that never began: the game is back in the menus, with nothing left alive; how often it
    /// reported the text. The reports are cleared for the next case.
    int CountReportsBackInTheMenus(const char* pcReport)
    {
        EXPECT_FALSE(m_bInMatch);
        // The failed match is cleared up on the way back to the menus, so both the count and the
        // end of the harness come after it.
        EXPECT_TRUE(drive::WaitForMenus(*m_harness));
        const int iCount = m_reports.Count(pcReport);
        m_reports.Clear();
        // The member is null before Finish runs, and the harness itself goes at the end of the
        // statement, which leaves the fixture ready for the next case.
        EXPECT_EQ(std::exchange(m_harness, nullptr)->Finish(), 0) << "objects left alive";
        return iCount;
    }

    void StartWithout(const char* pcFile)
    {
        // A file that is not in the copy fails here. Without this check a misspelt name would
        // quietly test whole media.
        StartWith([pcFile](const std::filesystem::path& kFolder)
                  { ASSERT_TRUE(std::filesystem::remove(kFolder / pcFile)); });
    }

    ~DamagedMediaTest() override { std::filesystem::remove_all(m_kFolder); }

    // Made absolute once, so that it names the same folder wherever the working directory is
    // later.
    const std::filesystem::path m_kFolder = std::filesystem::absolute("../DamagedMedia");
    bool m_bInMatch = false;
};

/// Takes a node out of the plain field's scene.
void PullFromField(const std::filesystem::path& kFolder, const char* pcNode)
{
    const std::string kScene = kFolder / "GenericField/Field.nif";
    const Ref<engine::Node> spField = engine::LoadModel(kScene);
    // The node must be there at first, or the case would damage nothing.
    ASSERT_TRUE(spField && spField->FindByName(pcNode));
    spField->FindByName(pcNode)->Detach();
    // The copy is a hard link to the built media, which must stay whole.
    std::filesystem::remove(kScene);
    ASSERT_TRUE(engine::WriteFile(kScene, engine::EncodeModel(*spField)));
}

/// Sets one of the camera's values in both of its sets.
void SetCameraTuning(const std::filesystem::path& kFolder, const std::string& kName,
                     const std::string& kValue)
{
    const std::string kFile = kFolder / "CameraTuning.xml";
    const std::optional<engine::Bytes> kBytes = engine::ReadFile(kFile);
    ASSERT_TRUE(kBytes);
    // The closing bracket is part of the search, so a value whose name merely begins alike is left
    // alone.
    const std::string kOpening = "<" + kName + ">";
    std::string kText(kBytes->begin(), kBytes->end());
    // Looks on from just past the last match, which finds the value in the second set too. A name
    // that does not occur changes nothing.
    for (size_t uiAt = kText.find(kOpening); uiAt != std::string::npos; uiAt = kText.find(kOpening, uiAt + 1))
    {
        const size_t uiValue = uiAt + kOpening.size();
        // Replaces what stands between the opening tag and the next one: with -1 as the value,
        // <a>0.8</a> becomes <a>-1</a>.
        kText.replace(uiValue, kText.find('<', uiValue) - uiValue, kValue);
    }
    // The copy is a hard link to the built media, which must stay whole.
    std::filesystem::remove(kFile);
    ASSERT_TRUE(engine::WriteFile(kFile, std::string_view(kText)));
}

TEST_F(DamagedMediaTest, AFieldThatCannotLoadLeadsBackToTheMenus)
{
    const std::pair<Damage, const char*> CASES[] = {
        {[](const auto& kFolder) { std::filesystem::remove(kFolder / "GenericField/Collision.nif"); },
         "Collision.nif"},
        {[](const auto& kFolder) { PullFromField(kFolder, "QmRfLN35"); }, "QmRfLN35"},
        // The field's own groups are looked at before its surroundings are loaded.
        {[](const auto& kFolder)
         {
             PullFromField(kFolder, "QmAI_Group");
             std::filesystem::remove(kFolder / "GenericField/Sky.nif");
         },
         "pkAvObj"},
    };
    for (const auto& [fnDamage, pcReport] : CASES)
    {
        SCOPED_TRACE(pcReport);
        ASSERT_NO_FATAL_FAILURE(StartWith(fnDamage));
        // Exactly once: the first thing that is wrong ends the load, and it is not tried again.
        EXPECT_EQ(CountReportsBackInTheMenus(pcReport), 1);
    }
}

TEST_F(DamagedMediaTest, AMatchWithoutItsTuningOrAPlayerLeadsBackToTheMenus)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"TuningData.xml", "Failed to load TuningData.xml!"},
        {"Roxy/Character.kfm", "Roxy"},
    };
    for (const auto& [pcFile, pcReport] : CASES)
    {
        SCOPED_TRACE(pcFile);
        TuningData::Terminate(); // the menus' own would stand in for the missing file
        ASSERT_NO_FATAL_FAILURE(StartWithout(pcFile));
        // Any number will do here, as a player's name can turn up in more than one report.
        EXPECT_NE(CountReportsBackInTheMenus(pcReport), 0);
    }
}

TEST_F(DamagedMediaTest, ABallWithoutItsCollisionNodeIsReportedAndThePlayGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartWith(
        [](const std::filesystem::path& kFolder)
        {
            // Every ball has its own folder, so all of them are damaged. Whichever ball the match
            // picks then lacks the node.
            for (const auto& kEntry : std::filesystem::directory_iterator(kFolder))
            {
                const std::string kModel = kEntry.path() / "base_idle.nif";
                const Ref<engine::Node> spBall = kEntry.path().filename().string().starts_with("Ball_")
                                                     ? engine::LoadModel(kModel)
                                                     : nullptr;
                // Passes over other folders and over balls that have no such node.
                if (!spBall || !spBall->FindByName("ball:r"))
                    continue;
                spBall->FindByName("ball:r")->Detach();
                // The copy is a hard link to the built media, which must stay whole.
                std::filesystem::remove(kModel);
                ASSERT_TRUE(engine::WriteFile(kModel, engine::EncodeModel(*spBall)));
            }
        }));
    ASSERT_TRUE(m_bInMatch);
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlayInProgress; }, 120.0f));
    // One more second of play after the kick-off, in which the ball is used without its node.
    Step(drive::FRAMES_PER_SECOND);
    EXPECT_NE(m_reports.Count("pkData != NULL"), 0);
    // The accessor gives null for such a ball, so its callers have to expect that.
    EXPECT_FALSE(MatchBall().GetCollisionNode());
    m_reports.Clear();
}

TEST_F(DamagedMediaTest, EffectsThatFailOrAreStoppedWhileLoadingGiveUpTheirPlaces)
{
    ASSERT_NO_FATAL_FAILURE(StartWithout("Effects/Incomplete.nif"));
    // Waits until the match's own effects are over, so that the counts below start from nothing.
    ASSERT_TRUE(RunUntil(
        [] { return Match().GetState() == MatchState::CoinFlip && Effects().GetActiveEffectCount() == 0; }));
    EXPECT_TRUE(Effects().StartEffectInMap(EFFECT_MAP_GLOBAL, "Safety", "cancelled"));
    // A name can be active just once, even while its effect is still waiting to be loaded.
    EXPECT_FALSE(Effects().StartEffectInMap(EFFECT_MAP_GLOBAL, "Safety", "cancelled"));
    // Starts at 1 for the effect above. Five more fit in before the ring is full, which makes six.
    int iQueued = 1;
    while (Effects().StartEffectInMap(EFFECT_MAP_GLOBAL, "Incomplete", {}))
        ++iQueued;
    EXPECT_EQ(iQueued, 6);
    EXPECT_EQ(Effects().GetActiveEffectCount(), iQueued);

    // Stopped while it waits. It has to give up its place as the five whose model is gone do.
    Effects().StopEffect(Effects().FindActiveEffect("cancelled"));
    // Two frames for each waiting effect, twelve in all, to work through the ring.
    Step(2 * iQueued);
    EXPECT_EQ(Effects().GetActiveEffectCount(), 0);
    // The stopped effect and the five that failed are reported alike, one line each.
    EXPECT_EQ(m_reports.Count("never loaded"), iQueued);
    m_reports.Clear();
}

TEST_F(DamagedMediaTest, TheCameraBehindTheQuarterbackNeverStandsInTheGround)
{
    constexpr float HIGH_ABOVE_GROUND = 2000.0f; // far above any framing of the line-up
    ASSERT_NO_FATAL_FAILURE(
        StartWith([](const auto& kFolder)
                  { SetCameraTuning(kFolder, "m_fCameraMinHeight", std::to_string(HIGH_ABOVE_GROUND)); }));
    ASSERT_TRUE(m_bInMatch);
    ASSERT_NO_FATAL_FAILURE(LineUp());
    Step(2);
    // The height under test belongs to the view behind the quarterback, so the play must not have
    // left the line yet.
    ASSERT_EQ(Play().GetState(), PlayState::OnTheLine);
    const Vec3& kLocation = Cameras().GetPose().kLocation;
    float fGround = 0.0f;
    ASSERT_TRUE(Field().PickCameraHeight(kLocation, fGround, false, false));
    // The least height counts from the ground below the camera and not from 0. The tuned 2000 is
    // far above what the framing would choose, so it is this limit that sets the height.
    EXPECT_NEAR(kLocation.y, fGround + HIGH_ABOVE_GROUND, 1.0f);
}

TEST_F(DamagedMediaTest, ASwingAfterATurnoverGivenNoTimeEndsAtOnce)
{
    // A duration below 0 stands for no swing at all.
    ASSERT_NO_FATAL_FAILURE(
        StartWith([](const auto& kFolder) { SetCameraTuning(kFolder, "m_fSlerpDuration", "-1"); }));
    ASSERT_TRUE(m_bInMatch);
    ASSERT_NO_FATAL_FAILURE(LineUp());
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    const auto GetSight = [] { return Cameras().GetGameCamera()->GetWorldDirection().z; };
    const float fSightBefore = GetSight();
    World().SetBallCarrier(&DogAt(PlayerPosition::S));
    Play().RequestState(PlayState::DefenderPossession);

    // The camera is round at once, and the world does not wait for it.
    Step(drive::FRAMES_PER_SECOND / 3);
    EXPECT_FALSE(GetApp()->IsWorldHeld());
    EXPECT_LT(GetSight() * fSightBefore, -0.7f);
}

TEST_F(DamagedMediaTest, APassIsFollowedByACameraThatHasNoClimbToMake)
{
    ASSERT_NO_FATAL_FAILURE(StartWith(
        [](const auto& kFolder)
        {
            // A share of the climb worked out as time over 0 would not be a number. With both
            // heights at 480 there is also nothing to climb.
            SetCameraTuning(kFolder, "m_fInAirClimbTime", "0");
            SetCameraTuning(kFolder, "m_fInAirMaxHeight", "480");
            SetCameraTuning(kFolder, "m_fInAirMinHeight", "480");
        }));
    ASSERT_TRUE(m_bInMatch);
    ASSERT_NO_FATAL_FAILURE(LineUp());
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    // The throw is requested directly, so that the test need not wait for one.
    Play().RequestState(PlayState::PossessionToPassed);
    ASSERT_TRUE(RunToState(PlayState::BallPassed, 2.0f));
    const Vec3 kStart = Cameras().GetPose().kLocation;
    Step(10);
    const Vec3 kLocation = Cameras().GetPose().kLocation;
    // The sum is finite only if all three parts are, so one check covers them.
    EXPECT_TRUE(std::isfinite(kLocation.x + kLocation.y + kLocation.z)) << kLocation.x << ", " << kLocation.y;
    // Ten frames on, the camera must still be near where it began: a finite but wild position is
    // no better.
    EXPECT_LT(glm::distance(kLocation, kStart), 2000.0f);
}

TEST_F(DamagedMediaTest, AQuarterbackWithoutAHandHangsNoLauncher)
{
    ASSERT_NO_FATAL_FAILURE(StartWith(
        [](const std::filesystem::path& kFolder)
        {
            for (const auto& kEntry : std::filesystem::directory_iterator(kFolder))
            {
                // A character may have either model or both, and each one that holds the hand node
                // is changed.
                for (const char* pcModel : {"base_idle.nif", "base_idle1.nif"})
                {
                    const std::string kModel = kEntry.path() / pcModel;
                    const Ref<engine::Node> spHuman =
                        std::filesystem::exists(kModel) ? engine::LoadModel(kModel) : nullptr;
                    // Folders without the model, and models without this node, are left as they
                    // were.
                    if (!spHuman || !spHuman->FindByName("Human:ball_attach"))
                        continue;
                    spHuman->FindByName("Human:ball_attach")->Detach();
                    // The copy is a hard link to the built media, which must stay whole.
                    std::filesystem::remove(kModel);
                    ASSERT_TRUE(engine::WriteFile(kModel, engine::EncodeModel(*spHuman)));
                }
            }
        }));
    ASSERT_TRUE(m_bInMatch);
    EXPECT_NE(m_reports.Count("Assert (\"GetBallAttachNode()\") failed"), 0);
    m_reports.Clear();
    Human& kQuarterback = Quarterback();
    // The match has started without the hand; from here on every use of the node has to cope with
    // null.
    ASSERT_EQ(kQuarterback.GetBallAttachNode(), nullptr);
    const auto& kLaunchers = kQuarterback.GetConfig()->m_kLaunchers;
    // Looked up by its type among the quarterback's own launchers, which gives the item number
    // that EquipLauncher needs.
    const auto kStick = std::ranges::find(kLaunchers, LauncherInfo::CHUCK_IT, &LauncherInfo::m_eType);
    ASSERT_NE(kStick, kLaunchers.end());

    // With the ball in hand, a stick that hung nowhere would take the ball into its cup, and give it back
    // to no hand.
    World().SetBallCarrier(&kQuarterback);
    kQuarterback.EquipLauncher(kStick->m_iItemType, true);
    EXPECT_EQ(kQuarterback.GetBallAttachNode(), nullptr);
    // The launcher would bring a node of this name into his scene, so its absence shows that
    // nothing was hung.
    EXPECT_EQ(kQuarterback.GetSceneRoot()->FindByName("ball_attach"), nullptr);
    kQuarterback.UnequipLauncher();
    // Takes the ball from him again, so that the line-up below begins as usual.
    World().SetBallCarrier(nullptr);
    ASSERT_NO_FATAL_FAILURE(LineUp());
    // After all this an ordinary play must still come to the point where he has the ball.
    EXPECT_TRUE(RunToState(PlayState::QBPossession));
}

TEST_F(DamagedMediaTest, AFieldWithoutRouteFlagsHasNoLineToGainToLay)
{
    // The whole group goes, not a single flag, so the match starts after one report.
    ASSERT_NO_FATAL_FAILURE(StartWith([](const auto& kFolder) { PullFromField(kFolder, "QmRouteFlags"); }));
    EXPECT_EQ(m_reports.Count("No route flags"), 1);
    m_reports.Clear();
    ASSERT_TRUE(m_bInMatch);
    Field().SetFirstDownOverlayPosition(45.0f);
    // The line itself was loaded, but without marks it has no place, so it stays out of the world.
    EXPECT_EQ(Field().GetFirstDownOverlay()->GetParent(), nullptr);
}

TEST_F(DamagedMediaTest, AKickoffWithoutItsAuthoredMoveIsFollowedFromWhereTheCameraStood)
{
    ASSERT_NO_FATAL_FAILURE(StartWith([](const auto& kFolder) { PullFromField(kFolder, "KickOff"); }));
    ASSERT_TRUE(m_bInMatch);
    // The ball's flight from the kick is the time that the authored move would have filmed.
    ASSERT_TRUE(RunUntil(
        [] { return Match().IsKickoffPending() && Play().GetState() == PlayState::BallPassed; }, 60.0f));
    // A copy and not a reference, as the pose changes with each step and the two places are to be
    // compared.
    Vec3 kLast = Cameras().GetPose().kLocation;
    float fLongestStride = 0.0f;
    // A limit on the loop, in case the ball never comes down.
    constexpr int LONGEST_FLIGHT = 300; // frames
    for (int iFrame = 0; iFrame < LONGEST_FLIGHT && Play().GetState() == PlayState::BallPassed &&
                         !MatchBall().HasTouchedDown();
         ++iFrame)
    {
        EXPECT_FALSE(Cameras().IsMayaCameraActive());
        Step();
        const Vec3& kLocation = Cameras().GetPose().kLocation;
        // The longest way that the camera goes in any one frame. A jump to another place would
        // show as one long stride, even if the rest of the flight is smooth.
        fLongestStride = std::max(fLongestStride, glm::distance(kLocation, kLast));
        kLast = kLocation;
    }
    EXPECT_LT(fLongestStride, 200.0f) << "in one frame";
}
} // namespace
