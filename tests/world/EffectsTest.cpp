// What the effect and particle lists define, and how shadows lie.
#include "core/config/TuningData.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/Node.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ParticleManager.h"

#include <gtest/gtest.h>

namespace
{
// Writes small effect lists into a scratch media folder, loads them through the effect and
// particle managers, and checks which effects start, what they carry and which complaints are
// reported. A list has to be written before its Load call, and a start can only name a type that a
// loaded list defines. Both managers are singletons, so their state outlasts a fixture unless the
// destructor ends them. The last three tests leave the lists aside and drive a ShadowManager of
// their own, two of them with TuningData set up first.
class EffectsTest : public testing::Test
{
protected:
    // An empty node is model enough, since the tests look at whether a scene exists and is shared,
    // not at what it shows. Lists in the Park folder name it without a folder.
    EffectsTest() { m_kMedia.Write("Park/Puff.nif", engine::EncodeModel(*MakeRef<engine::Node>("Puff"))); }

    // This body runs before the members are destroyed, so the managers end while the scratch media
    // and the report capture still exist.
    ~EffectsTest() override
    {
        EffectManager::Terminate();
        ParticleManager::Terminate();
    }

    void WriteList(const std::string& kFile, const std::string& kEntries)
    {
        // The entries are pasted in as they are, so a caller has to pass well-formed XML.
        m_kMedia.Write(kFile, R"(<Effects Type="EffectsList" Version="1">)" + kEntries + "</Effects>");
    }

    // The result of the start is dropped: a refused start shows as a null element instead. That
    // works only with a name that no active effect bears yet, so callers pass a new one each time.
    static const EffectManager::EffectListElement* Start(const char* pcType, const char* pcName)
    {
        EffectManager::GetInstance()->StartEffectInMap(EFFECT_MAP_GLOBAL, pcType, pcName);
        return EffectManager::GetInstance()->FindActiveEffect(pcName);
    }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
};

TEST_F(EffectsTest, AnEffectTakesItsPlaceAndItsSceneFromItsEntry)
{
    // The empty third entry lacks everything, and Bare lacks a place. That makes two complaints
    // about 'Location' (Bare and the empty one) and one each about 'File' and 'Type'.
    WriteList("Park/Effects.xml", R"(
        <Effect Type="Placed" File="Puff.nif">
            <MultiPlay>TRUE</MultiPlay> <Location>1, 2, 3</Location> <Scale>4</Scale>
            <CameraRelative>FALSE</CameraRelative> <Facing>0, 0, -1</Facing>
        </Effect>
        <Effect Type="Bare" File="Puff.nif"><KeepResident>TRUE</KeepResident></Effect>
        <Effect/>)");
    EffectManager::GetInstance()->LoadEffectsForField("Park");
    for (const auto& [pcMissing, iCount] :
         {std::pair{"No 'Location'", 2}, {"No 'File'", 1}, {"No 'Type'", 1}})
        EXPECT_EQ(m_kReports.Count(pcMissing), iCount) << pcMissing;

    const auto* pkPlaced = Start("Placed", "a");
    const auto* pkBare = Start("Bare", "b");
    // The elements are read below and again after further starts, so they must exist and stay
    // where they are.
    ASSERT_TRUE(pkPlaced && pkBare);
    EXPECT_EQ(pkPlaced->kPlacement.kPosition, Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(pkPlaced->kPlacement.kFacing, -engine::UNIT_Z);
    EXPECT_EQ(pkPlaced->kPlacement.fScale, 4.0f);
    // Placed says FALSE; Bare says nothing and is relative to the camera by default.
    EXPECT_TRUE(!pkPlaced->kPlacement.bCameraRelative && pkBare->kPlacement.bCameraRelative);
    // A MultiPlay effect gets a scene of its own at each start, while the resident one hands out
    // the same scene again.
    EXPECT_NE(Start("Placed", "c")->spScene, pkPlaced->spScene);
    EXPECT_EQ(Start("Bare", "d")->spScene, pkBare->spScene);

    // Unnamed effects do not clash with each other, so the loop ends only when the manager has no
    // place left. The four named ones above take up places too.
    while (EffectManager::GetInstance()->StartEffectInMap(EFFECT_MAP_GLOBAL, "Placed", {}))
        continue;
    EXPECT_EQ(EffectManager::GetInstance()->GetActiveEffectCount(), EffectManager::MAX_ACTIVE_EFFECTS);
}

TEST_F(EffectsTest, EachEffectTellsWhatItLacksInTurnEvenWhenBothTeamsHaveItsType)
{
    // Both entries lack a place as well, so each gives two complaints: File and Location, then
    // Type and Location.
    WriteList("Park/Effects.xml", R"(<Effect Type="NoModel"/> <Effect File="Puff.nif"/>)");
    for (const char* pcTeam : {"Home/Effects.xml", "Away/Effects.xml"})
        WriteList(pcTeam, R"(<Effect Type="Shared" File="Puff.nif"><Location>0, 0, 0</Location></Effect>)");
    // The global entry adds the fifth complaint, a Location. It is still made although both teams
    // have already defined Shared.
    WriteList("Effects.xml", R"(<Effect Type="Shared" File="Puff.nif"/>)");
    EffectManager& kEffects = *EffectManager::GetInstance();
    kEffects.LoadEffectsForField("Park");
    kEffects.LoadEffectsForTeam(0, "Home");
    kEffects.LoadEffectsForTeam(1, "Away");
    kEffects.LoadGlobalEffects();

    std::vector<std::string> kMissing;
    for (const std::string& kLine : m_kReports.Lines())
    {
        for (const char* pcItem : {"File", "Type", "Location"})
        {
            // The quotes belong to the search, so that only the item's own complaint counts and
            // not a file name in the line.
            if (kLine.find(std::string("No '") + pcItem + "'") != std::string::npos)
                kMissing.emplace_back(pcItem);
        }
    }
    EXPECT_EQ(kMissing, (std::vector<std::string>{"File", "Location", "Type", "Location", "Location"}));
    // The total leaves no room for a sixth report, such as one about Shared being defined again.
    EXPECT_EQ(m_kReports.Count(), 5);
}

TEST_F(EffectsTest, ASharedEffectWhoseModelIsMissingNeverStarts)
{
    WriteList("Park/Effects.xml", R"(
        <Effect Type="Lost" File="Gone.nif"><MultiPlay>TRUE</MultiPlay><Location>0, 0, 0</Location></Effect>)");
    EffectManager& kEffects = *EffectManager::GetInstance();
    kEffects.LoadEffectsForField("Park");
    // The complaint is there before any start is asked for: a MultiPlay model is loaded along with
    // its list.
    EXPECT_EQ(m_kReports.Count("Gone.nif"), 1);
    EXPECT_FALSE(kEffects.StartEffectInMap(EFFECT_MAP_GLOBAL, "Lost", "lost"));
    EXPECT_EQ(kEffects.GetActiveEffectCount(), 0);
}

TEST_F(EffectsTest, AStartThatTheFullLoadRingTurnsAwayFailsUntilAWaitingEffectIsStopped)
{
    // With neither MultiPlay nor KeepResident the scene has yet to be loaded at the start, so each
    // start waits in the ring. No frame runs here, so nothing leaves it by itself.
    WriteList("Park/Effects.xml", R"(<Effect Type="Loose" File="Puff.nif"/>)");
    EffectManager& kEffects = *EffectManager::GetInstance();
    kEffects.LoadEffectsForField("Park");
    for (const char* pcName : {"1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(kEffects.StartEffectInMap(EFFECT_MAP_GLOBAL, "Loose", pcName)) << pcName;
    EXPECT_FALSE(kEffects.StartEffectInMap(EFFECT_MAP_GLOBAL, "Loose", "7"));
    EXPECT_FALSE(kEffects.FindActiveEffect("7"));
    EXPECT_EQ(kEffects.GetActiveEffectCount(), 6);

    // Effect 3 waits in the middle of the ring, not at either end. Its place has to become free
    // all the same: 6 - 1 + 1 gives 6 again.
    kEffects.StopEffect(kEffects.FindActiveEffect("3"));
    EXPECT_EQ(m_kReports.Count("Stopped effect never loaded: '3'/'Loose'"), 1);
    EXPECT_TRUE(kEffects.StartEffectInMap(EFFECT_MAP_GLOBAL, "Loose", "7"));
    EXPECT_EQ(kEffects.GetActiveEffectCount(), 6);
}

TEST_F(EffectsTest, ParticlesWithoutAModelOrACountStartNothing)
{
    // An empty File is a legal way to say that nothing is to be shown and passes in silence, even
    // twice under one name. A count of 0 is reported once.
    WriteList("Park/Particles.xml", R"(
        <Effect Type="Silent" File=""/> <Effect Type="None" File="Puff.nif" Count="0"/>)");
    ParticleManager& kParticles = *ParticleManager::GetInstance();
    kParticles.LoadEffectsForField("Park");
    for (const char* pcType : {"Silent", "Silent", "None"})
        kParticles.StartEffect(0.0f, pcType, {}, "same name");
    EXPECT_EQ(m_kReports.Count("iNumItems > 0"), 1);
    EXPECT_EQ(m_kReports.Count(), 1);
}

TEST_F(EffectsTest, AParticleTypeWithoutItsFileIsStillDefinedAndShadowsTheGlobalOne)
{
    WriteList("Park/Particles.xml", R"(<Effect Type="Dust"/>)");
    WriteList("Particles.xml", R"(<Effect Type="Dust" File="Puff.nif"/>)");
    ParticleManager& kParticles = *ParticleManager::GetInstance();
    kParticles.LoadEffectsForField("Park");
    kParticles.LoadGlobalEffects();
    kParticles.StartEffect(0.0f, "Dust", {}, "");
    EXPECT_EQ(m_kReports.Count("No 'File' attribute on 'Effect' node"), 1);
    EXPECT_EQ(m_kReports.Count("Effect type Dust already loaded"), 1);
    // The start adds no third report: the field's Dust is found, has no model and shows nothing.
    // The global entry did not take its place.
    EXPECT_EQ(m_kReports.Count(), 2);
}

TEST_F(EffectsTest, AShadowLeansWithTheGroundAndIsDrawnNearerToTheCamera)
{
    ShadowManager kShadows(60.0f);
    kShadows.Initialize();
    const Ref<Shadow> spShadow = kShadows.CreateShadow(50.0f, false);
    // The ground's normal leans to +X, so the shadow's own X axis must turn to (0.8, -0.6, 0),
    // which is at right angles to it: 0.48 - 0.48 = 0.
    spShadow->Update({}, {0.6f, 0.8f, 0.0f}, 0.0f);
    // The manager's update comes second, as it moves the shadow from the place just given. The
    // camera is 1000 units off in the direction (0, 0.6, 0.8); 60 units of that way give (0, 36,
    // 48).
    kShadows.Update({0.0f, 600.0f, 800.0f}, 0.0f);

    const engine::Node& kNode = *spShadow->GetNode();
    EXPECT_LT(glm::distance(kNode.GetWorldTranslate(), Vec3(0.0f, 36.0f, 48.0f)), 0.001f);
    EXPECT_LT(glm::distance(kNode.GetWorldRotate() * engine::UNIT_X, Vec3(0.8f, -0.6f, 0.0f)), 0.001f);
}

TEST_F(EffectsTest, ARingPulsesAndTheBlobComesBackAtItsOwnSize)
{
    for (const char* pcTexture : {"Cursors/Shadow.NIF", "Cursors/Select_Ring.NIF"})
        m_kMedia.Write(pcTexture, engine::EncodePictureModel(engine::Image::Filled(2, 2, {0, 0, 0, 255})));
    // The file sets no values, so the tuning keeps its defaults. The expected ring size is read
    // from the same instance and holds whatever they are.
    m_kMedia.Write("TuningData.xml", R"(<TuningData Type="TuningData" Version="1"/>)");
    TuningData::Initialize();
    ShadowManager kShadows(0.0f);
    kShadows.Initialize();
    const Ref<Shadow> spShadow = kShadows.CreateShadow(50.0f, true);
    const engine::Node& kNode = *spShadow->GetNode();
    // The blob is the first child of the shadow's node; the tests rely on that order.
    const engine::SceneObject& kBlob = *kNode.GetChild(0);
    const float fRingSize = 50.0f * TuningData::GetInstance()->m_kGeneral.m_kCursorData.m_fShadowScale;

    spShadow->SetRingColorSet(2, true);
    EXPECT_TRUE(kBlob.IsHidden());
    // Seconds into the match, and the share of its size that the ring has then.
    for (const auto& [fTime, fShare] : {std::pair{2.0f, 0.7f},
                                        {1.98f, 0.78f},
                                        {2.02f, 0.78f},
                                        {2.05f, 0.8175f},
                                        {2.3f, 0.982f},
                                        {2.4f, 1.0f}})
    {
        // The ring is smallest on the full second, alike 0.02 s before and after it, and back at
        // its whole size 0.4 s later.
        spShadow->Update({}, engine::UNIT_Y, fTime);
        EXPECT_NEAR(kNode.GetScale(), fRingSize * fShare, 0.01f) << fTime;
    }

    spShadow->SetRingColorSet(-1, false);
    // At this time the ring had shrunk to 0.7, so a scale of exactly 50 shows that neither the
    // pulse nor the ring's tuned size is left.
    spShadow->Update({}, engine::UNIT_Y, 2.0f);
    EXPECT_FALSE(kBlob.IsHidden());
    EXPECT_EQ(kNode.GetScale(), 50.0f);
    EXPECT_EQ(kBlob.AsMesh()->GetMaterial().emissive, engine::BLACK);
    kShadows.Terminate();
    TuningData::Terminate();
}

TEST_F(EffectsTest, AShadowWithoutARingHidesItsBlobUnderTheHoldingRingAndAColourSetLeavesItAsItIs)
{
    // No ring picture is written, since a shadow created without a ring does not need one.
    m_kMedia.Write("Cursors/Shadow.NIF",
                   engine::EncodePictureModel(engine::Image::Filled(2, 2, {0, 0, 0, 255})));
    m_kMedia.Write("TuningData.xml", R"(<TuningData Type="TuningData" Version="1"/>)");
    TuningData::Initialize();
    ShadowManager kShadows(0.0f);
    kShadows.Initialize();
    const Ref<Shadow> spShadow = kShadows.CreateShadow(50.0f, false);
    const engine::SceneObject& kBlob = *spShadow->GetNode()->GetChild(0);

    spShadow->SetRingVisible(true);
    EXPECT_TRUE(kBlob.IsHidden());
    // With no ring of its own, the shadow still takes on the green of the holding ring, on the
    // blob that it hides.
    EXPECT_EQ(kBlob.AsMesh()->GetMaterial().emissive, Color(0.0f, 1.0f, 0.0f));
    spShadow->SetRingVisible(false);
    EXPECT_FALSE(kBlob.IsHidden());
    EXPECT_EQ(kBlob.AsMesh()->GetMaterial().emissive, engine::BLACK);
    // Here the set's colour goes onto the blob, which stays in view.
    spShadow->SetRingColorSet(1, false);
    EXPECT_FALSE(kBlob.IsHidden());
    EXPECT_EQ(kBlob.AsMesh()->GetMaterial().emissive,
              TuningData::GetInstance()->m_kGeneral.m_kCursorData.m_akColorSets[1].m_kDiffuse);
    spShadow->SetRingVisible(true);
    // The same call with the holding ring up must not bring the blob back: a colour set changes
    // the colour and leaves the visibility alone.
    spShadow->SetRingColorSet(1, false);
    EXPECT_TRUE(kBlob.IsHidden());
    kShadows.Terminate();
    TuningData::Terminate();
}
} // namespace
