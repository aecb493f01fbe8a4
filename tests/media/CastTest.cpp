// The characters, balls and their animation, as the game's own loaders see them.
#include "characters/CharacterLooks.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/TuningData.h"
#include "core/framework/QmFileLoader.h"
#include "engine/animation/Actor.h"
#include "engine/scene/Mesh.h"
#include "support/ReportCapture.h"
#include "world/NiCommonMaterialLibrary.h"

#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

namespace
{

using TeamData = UI_OutputData::TeamData;

class Cast : public testing::Test
{
protected:
    Cast()
    {
        // The media root comes first because the loader and the tuning data read their files below
        // it. The destructor takes the two down in the opposite order.
        engine::SetMediaRoot("../MediaDemo/Win32/");
        QmFileLoader::Initialize(1);
        TuningData::Initialize();
    }

    ~Cast() override
    {
        // Many calls in these tests have no result that is looked at, so a report is the only sign
        // that something went wrong. Any report at all fails the test, including those made while
        // the fixture was set up.
        EXPECT_THAT(m_kReports.Lines(), testing::IsEmpty());
        TuningData::Terminate();
        QmFileLoader::Shutdown();
    }

    static Ref<CharacterConfiguration> Configure(int iID)
    {
        const auto spConfig = MakeRef<CharacterConfiguration>(
            iID % 8, 0, iID, CharacterIDs::GetDirString(iID), PlayerPosition::QB, PlayerPosition::INVALID);
        spConfig->LoadConfigFile();
        return spConfig;
    }

    // Declared first, so it is already listening when the material library and the constructor
    // body do their work.
    ReportCapture m_kReports;
    NiCommonMaterialLibrary m_kMaterials;
};

int CountShownTriangles(const engine::SceneObject& kObject)
{
    // A hidden node hides all that hangs below it, so its children are not visited.
    if (kObject.IsHidden())
        return 0;
    // Three indices make one triangle. An object that is not a mesh adds nothing itself but may
    // still have children that do.
    int iCount = kObject.AsMesh() ? static_cast<int>(kObject.AsMesh()->GetGeometry().indices.size() / 3) : 0;
    for (int iChild = 0; kObject.AsNode() && iChild < kObject.AsNode()->GetChildCount(); ++iChild)
        iCount += CountShownTriangles(*kObject.AsNode()->GetChild(iChild));
    return iCount;
}

// What a character needs before it can play: a pivot with collision data, the places where a ball
// is attached, few enough triangles, and launchers whose files load. The type is the prefix of its
// node names, such as "Dog" in "Dog:ball_attach".
void ExpectPlayable(const CharacterConfiguration& kConfig, engine::Node& kModel, const std::string& kType)
{
    constexpr int MOST_TRIANGLES = 5200;
    const engine::SceneObject* pkPivot = kModel.FindByName(kType + ":r");
    // The pivot is tested first, so a missing one fails the check instead of being dereferenced.
    EXPECT_TRUE(pkPivot && pkPivot->GetCollisionData());
    EXPECT_TRUE(kModel.Find<engine::Node>(kType + ":ball_attach"));
    EXPECT_TRUE(kModel.Find<engine::Node>("snap_locator"));
    EXPECT_LT(CountShownTriangles(kModel), MOST_TRIANGLES);
    for (const LauncherInfo& kLauncher : kConfig.m_kLaunchers)
    {
        EXPECT_TRUE(QmFileLoader::LoadNIF(kLauncher.m_kAttachmentFile));
        EXPECT_TRUE(QmFileLoader::LoadActor(kLauncher.m_kAmmoFile));
    }
}

TEST_F(Cast, EveryQuarterbackLoadsInBothOutfitsWithEveryItem)
{
    for (int iID = CharacterIDs::QBIDStart; iID < CharacterIDs::QBIDEnd; ++iID)
    {
        const Ref<CharacterConfiguration> spConfig = Configure(iID);
        SCOPED_TRACE(spConfig->GetFolder());
        for (const int iOutfit : {0, 1})
        {
            const auto spActor = QmFileLoader::LoadActor(spConfig->GetFolder() + "/Ui.kfm", true, iOutfit);
            ASSERT_TRUE(spActor);
            ExpectPlayable(*spConfig, *spActor->GetModel(), "Human");
            TeamData kTeam;
            for (int iChoice = 0; iChoice < 9; ++iChoice)
            {
                // Nine choices pair three values with three others: choice 5 gives item 1 + 5 % 3
                // = 3 with 1 + 5 / 3 = 2 in the third place.
                const int iItem = 1 + iChoice % 3;
                kTeam.m_aiQBItems = {iOutfit, iItem, 1 + iChoice / 3, iItem, iItem, iItem};
                // The look is laid over the same model again and again, so each choice must also
                // work on top of the one before. A texture that is missing would show up in the
                // reports.
                Character::ApplyAlternateTextures(spConfig->m_kModel, kTeam, *spActor->GetModel(),
                                                  LOOK_EVERYTHING);
            }
        }
    }
}

TEST_F(Cast, EveryDogLoadsWithEveryItemOfEveryTeam)
{
    constexpr float HIGHEST_PICK_UP = 62.0f; // any higher, and a loose ball is out of the dog's reach
    for (int iID = CharacterIDs::DogIDStart; iID < CharacterIDs::DogIDEnd; ++iID)
    {
        const Ref<CharacterConfiguration> spConfig = Configure(iID);
        SCOPED_TRACE(spConfig->GetFolder());
        const auto spActor = QmFileLoader::LoadActor(spConfig->GetFolder() + "/Ui.kfm");
        ASSERT_TRUE(spActor);
        ExpectPlayable(*spConfig, *spActor->GetModel(), "Dog");
        // World positions are derived from the local ones, so they must be worked out before the
        // height of the attachment can be read.
        spActor->GetModel()->UpdateTransforms();
        EXPECT_LT(spActor->GetModel()->FindByName("Dog:ball_attach")->GetWorldTranslate().y, HIGHEST_PICK_UP);
        TeamData kTeam;
        // The team's quarterback is itself the loop variable, so each pass dresses the dog for
        // another team.
        for (kTeam.m_iQBID = 0; kTeam.m_iQBID < CharacterIDs::QBIDEnd; ++kTeam.m_iQBID)
        {
            for (int iItem = 0; iItem < 7; ++iItem)
            {
                // The second and fourth places have only four values, so they wrap round: item 5
                // gives 5, 1, 5, 1.
                kTeam.m_aaiDogItems[0] = {iItem, iItem % 4, iItem, iItem % 4};
                Character::ApplyAlternateTextures(spConfig->m_kModel, kTeam, *spActor->GetModel(),
                                                  LOOK_EVERYTHING);
            }
        }
    }
}

/// The edges of some meshes together that only one triangle borders, with corners matched by place.
int CountOpenEdges(const std::vector<const engine::Geometry*>& kGeometries)
{
    using Corner = std::array<long, 3>;
    // Maps each edge to the number of triangles that use it, over all the meshes together, so an
    // edge where two meshes meet counts as closed.
    std::map<std::pair<Corner, Corner>, int> kEdges;
    for (const engine::Geometry* pkGeometry : kGeometries)
    {
        const auto place = [&](std::uint32_t uiIndex)
        {
            // Corners are compared in whole thousandths of a unit, as meshes that meet may differ
            // by rounding and have their own indices for the same place.
            const Vec3 kAt = glm::round(pkGeometry->positions[uiIndex] * 1000.0f);
            return Corner{static_cast<long>(kAt.x), static_cast<long>(kAt.y), static_cast<long>(kAt.z)};
        };
        for (std::size_t uiCorner = 0; uiCorner < pkGeometry->indices.size(); ++uiCorner)
        {
            const Corner kFrom = place(pkGeometry->indices[uiCorner]);
            // The next corner of the same triangle, wrapping at its end: corner 4 leads to 3 + 2 =
            // 5, and corner 5 back to 3 + 0 = 3.
            const Corner kTo = place(pkGeometry->indices[uiCorner - uiCorner % 3 + (uiCorner + 1) % 3]);
            // Two corners in one place make no edge. Neighbouring triangles run along a shared
            // edge in opposite directions, so its ends are put in order to give both the same key.
            if (kFrom != kTo)
                ++kEdges[std::minmax(kFrom, kTo)];
        }
    }
    return static_cast<int>(std::ranges::count(kEdges | std::views::values, 1));
}

TEST_F(Cast, EveryDogsLighterLevelsAreLighterAndOpenNoGaps)
{
    const char* const MEETING_MESHES[] = {"Dog:1Body", "Dog:0Body", "Dog:Trim"};
    for (int iID = CharacterIDs::DogIDStart; iID < CharacterIDs::DogIDEnd; ++iID)
    {
        SCOPED_TRACE(CharacterIDs::GetDirString(iID));
        const Ref<engine::Node> spModel =
            QmFileLoader::LoadNIF(std::string(CharacterIDs::GetDirString(iID)) + "/base_idle.nif");
        ASSERT_TRUE(spModel);
        // The meshes meet at every distance where one of them changes its level.
        std::vector<const engine::Mesh*> kMeshes;
        // The set sorts the sizes and drops those that meshes share, so the loop below goes from
        // near to far and meets each change once.
        std::set<float> kPixelSizes;
        for (const char* pcName : MEETING_MESHES)
        {
            const engine::Mesh* pkMesh = spModel->Find<engine::Mesh>(pcName);
            ASSERT_TRUE(pkMesh);
            kMeshes.push_back(pkMesh);
            for (const engine::Mesh::Level& kLevel : pkMesh->GetLevels())
                kPixelSizes.insert(kLevel.pixelSize);
        }
        // Without any level the loop below would check nothing and the test would say little about
        // the gaps.
        ASSERT_FALSE(kPixelSizes.empty());
        const auto drawnAt = [&](float fPixelSize)
        {
            std::vector<const engine::Geometry*> kDrawn;
            // Only pointers to the geometry are kept, so the model has to outlive every list made
            // here.
            for (const engine::Mesh* pkMesh : kMeshes)
                kDrawn.push_back(&pkMesh->GetSharedGeometry(fPixelSize).geometry);
            return kDrawn;
        };
        const auto countTriangles = [](const std::vector<const engine::Geometry*>& kDrawn)
        {
            int iCount = 0;
            for (const engine::Geometry* pkGeometry : kDrawn)
                iCount += static_cast<int>(pkGeometry->indices.size() / 3);
            return iCount;
        };
        // At a pixel size of zero the meshes are drawn in full, which is the measure for the
        // lighter levels.
        const std::vector<const engine::Geometry*> kWhole = drawnAt(0.0f);
        const int iWhole = countTriangles(kWhole);
        int iTriangles = iWhole;
        for (const float fPixelSize : kPixelSizes)
        {
            SCOPED_TRACE(fPixelSize);
            const std::vector<const engine::Geometry*> kLevel = drawnAt(fPixelSize);
            const int iLighter = countTriangles(kLevel);
            // Strictly fewer, because at each of these sizes at least one of the three meshes
            // changes to another level.
            EXPECT_LT(iLighter, iTriangles);
            // A dog may have open edges from the start, so a level is held against the full model
            // and not against zero.
            EXPECT_LE(CountOpenEdges(kLevel), CountOpenEdges(kWhole));
            iTriangles = iLighter;
        }
        // The multiplication comes first, since 4 / 9 alone would be zero in whole numbers. Of
        // 4500 triangles, fewer than 2000 may be left at the last level.
        EXPECT_LT(iTriangles, iWhole * 4 / 9);
    }
}

/// The triangles of the shown meshes of a model, as drawn where a pixel spans so many units.
int CountDrawnTriangles(const engine::SceneObject& kObject, float fPixelSize)
{
    if (kObject.IsHidden())
        return 0;
    const engine::Mesh* pkMesh = kObject.AsMesh();
    // Unlike CountShownTriangles, this counts the level that would be drawn at the given pixel
    // size; at zero that is the whole mesh.
    int iCount =
        pkMesh ? static_cast<int>(pkMesh->GetSharedGeometry(fPixelSize).geometry.indices.size() / 3) : 0;
    for (int iChild = 0; kObject.AsNode() && iChild < kObject.AsNode()->GetChildCount(); ++iChild)
        iCount += CountDrawnTriangles(*kObject.AsNode()->GetChild(iChild), fPixelSize);
    return iCount;
}

TEST_F(Cast, PeopleAndCreaturesGrowLighterWithDistance)
{
    const char* const CREATURES[] = {"Duck", "Chicken", "Penguin", "Crab", "Cat", "Turtle", "Skateboard"};
    std::vector<std::string> kFiles;
    for (int iID = CharacterIDs::QBIDStart; iID < CharacterIDs::QBIDEnd; ++iID)
    {
        // The two files are the two outfits of a quarterback, each with a model of its own.
        for (const char* pcFile : {"/base_idle.nif", "/base_idle1.nif"})
            kFiles.push_back(CharacterIDs::GetDirString(iID) + std::string(pcFile));
    }
    for (const char* pcCreature : CREATURES)
        kFiles.push_back(pcCreature + std::string("/base_idle.nif"));

    for (const std::string& kFile : kFiles)
    {
        SCOPED_TRACE(kFile);
        const Ref<engine::Node> spModel = QmFileLoader::LoadNIF(kFile);
        ASSERT_TRUE(spModel);
        const int iWhole = CountDrawnTriangles(*spModel, 0.0f);
        int iHeavier = iWhole;
        for (const float fPixelSize : {1.0f, 2.0f, 4.0f, 8.0f})
        {
            const int iTriangles = CountDrawnTriangles(*spModel, fPixelSize);
            // A step may leave the count as it was, because a model need not change its level at
            // each of these sizes, but it must never grow.
            EXPECT_LE(iTriangles, iHeavier) << fPixelSize;
            iHeavier = iTriangles;
        }
        // The steps above would pass for a model without any levels; this demands a real saving,
        // under 2000 of 3000 triangles at the largest size.
        EXPECT_LT(iHeavier, iWhole * 2 / 3);
    }
}

TEST_F(Cast, EveryBallLoadsWithItsSequences)
{
    for (int iItem = 0; iItem < ItemModelTable::NO_ITEM; ++iItem)
    {
        // Launchers are not balls; ExpectPlayable loads their files along with the characters that
        // use them.
        if (ItemModelTable::IsLauncher(iItem))
            continue;
        const auto spBall = QmFileLoader::LoadActor(ItemModelTable::GetModelName(iItem));
        ASSERT_TRUE(spBall) << iItem;
        EXPECT_TRUE(spBall->GetModel()->FindByName("ball:r"));
        for (const int iSequence : {0, 1, 2, 3, 4, 5, 6, 7, 20, 21})
            EXPECT_TRUE(spBall->GetSequence(iSequence)) << iItem << ", " << iSequence;
    }
}

/// A clip completes about a frame before its end, and a key that comes later is never sent: the play would
/// stall.
TEST_F(Cast, EveryTextKeyComesBeforeItsClipCompletes)
{
    // Two frames at 30 a second, about 0.067 seconds, leave one to spare. In a clip of one second
    // the last key has to come before 0.933.
    constexpr float TWO_FRAMES = 2.0f / 30.0f;
    for (int iID = 0; iID < CharacterIDs::NUM_IDS; ++iID)
    {
        const std::string kFolder = CharacterIDs::GetDirString(iID);
        const auto spActor = QmFileLoader::LoadActor(kFolder + "/Character.kfm");
        ASSERT_TRUE(spActor) << kFolder;
        // The clips are taken from the list in the actor file, so one that is added there is
        // checked without a change here.
        for (const engine::ActorFile::Entry& kEntry : spActor->GetFile().sequences)
        {
            const auto spClip = engine::LoadSequence(kEntry.path);
            for (const engine::TextKey& kKey : spClip->textKeys)
                EXPECT_LT(kKey.time, spClip->duration - TWO_FRAMES) << kEntry.path << ": " << kKey.text;
        }
    }
}

TEST_F(Cast, AGallopingPawStandsStillOnTheGround)
{
    constexpr float STEP = 0.014f; // the shortest legs are on the ground for three of these
    for (int iID = CharacterIDs::DogIDStart; iID < CharacterIDs::DogIDEnd; ++iID)
    {
        const Ref<CharacterConfiguration> spConfig = Configure(iID);
        const auto spActor = QmFileLoader::LoadActor(spConfig->GetFolder() + "/Character.kfm");
        spActor->Restart(spActor->FindSequenceId("DogGallop"));
        const auto PawAt = [&](float fTime)
        {
            // The actor sets the pose for the time first, and the model then carries it through to
            // the world positions that are read.
            spActor->Update(fTime);
            spActor->GetModel()->Update(fTime);
            return spActor->GetModel()->FindByName("Dog:hlPaw")->GetWorldTranslate();
        };
        PawAt(0.0f); // the left hind paw lands as the stride begins
        const Vec3 kBefore = PawAt(STEP);
        // The paw's speed is measured over the second step, when it is already down, and not from
        // the moment of landing.
        const Vec3 kVelocity = (PawAt(2.0f * STEP) - kBefore) / STEP;
        const float fSpeed = spConfig->m_kTuning.kSpeed.fRunningSpeed;
        // The clip gallops on the spot, so a paw that is to stand still on the ground must move
        // backwards as fast as the dog runs forwards along z. The two velocities then cancel out,
        // to within a tenth of the running speed: at 500 units a second the paw goes back about 7
        // units in a step, and may be off by less than 0.7.
        EXPECT_LT(engine::Length(kVelocity + engine::UNIT_Z * fSpeed), 0.1f * fSpeed)
            << spConfig->GetFolder();
    }
}

} // namespace
