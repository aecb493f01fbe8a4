/*
 * Small scene files are built from nodes, written into a copy of the match's media and started
 * through the ScriptManager, to see how it treats characters it cannot use and a second script on
 * top of the first. The fixture points the match at the copy in SetUp, so a scene has to be
 * written before StartScript asks for it. Outcomes are read from the script state and from the
 * captured reports.
 */
#include "match/ScriptManager.h"

#include "engine/base/Files.h"
#include "engine/scene/ModelFile.h"
#include "support/MatchFixture.h"
#include "support/MediaCopy.h"

#include <filesystem>

namespace
{
constexpr const char* SCENE = "GenericField/Scripts/Strangers.nif";
constexpr const char* EMPTY_SCENE = "GenericField/Scripts/Nobody.nif";

Ref<engine::Node> MakeNode(const std::string& kName, const std::vector<engine::ExtraDatum>& kData,
                           const std::vector<Ref<engine::Node>>& kChildren = {})
{
    auto spNode = MakeRef<engine::Node>(kName);
    for (const engine::ExtraDatum& kDatum : kData)
        spNode->GetExtraData().Add(kDatum.name, kDatum.value);
    for (const Ref<engine::Node>& spChild : kChildren)
        spNode->AttachChild(spChild);
    return spNode;
}

/// A region whose waypoints 0 and 1 lead to each other.
Ref<engine::Node> MakeRegion()
{
    // A Next or Prev of -1 marks the end of the path in that direction.
    return MakeNode("Region0", {{"ID", 0}, {"InitForward", true}},
                    {MakeNode("First", {{"ID", 0}, {"Next", 1}, {"Prev", -1}}),
                     MakeNode("Last", {{"ID", 1}, {"Next", -1}, {"Prev", 0}})});
}

/// The match's own media, and a scene of its own beside them.
class Scripts : public MatchFixture
{
protected:
    void SetUp() override
    {
        CopyBuiltMedia(m_kFolder);
        m_mediaFolder = m_kFolder;
    }

    // The copy goes with the fixture, so no scene of one test is found by the next.
    ~Scripts() override { std::filesystem::remove_all(m_kFolder); }

    void WriteScene(const Ref<engine::Node>& spGroup, const char* pcPath = SCENE) const
    {
        const Ref<engine::Node> spScene = MakeNode("Scene", {}, {spGroup});
        ASSERT_TRUE(engine::WriteFile(m_kFolder / pcPath, engine::EncodeModel(*spScene)));
    }

    static ScriptManager& Scenes() { return *ScriptManager::GetInstance(); }

    // Made absolute once, so the copying, the writing and the removal mean the same folder even if
    // the working directory changes in between.
    const std::filesystem::path m_kFolder = std::filesystem::absolute("../ScriptMedia");
};

TEST_F(Scripts, LeaveOutACharacterWhoIsNotThereOrHasNowhereToStand)
{
    // Each of the two fails for one reason: no character has the unique ID 99, and the region has
    // waypoints 0 and 1 but no 7.
    WriteScene(MakeNode(
        "QmNPC_Group", {},
        {MakeNode("Ghost", {{"UniqueID", 99}, {"SpawnRegionID", 0}, {"SpawnWayPtID", 0}}, {MakeRegion()}),
         MakeNode("Lost", {{"UniqueID", 0}, {"SpawnRegionID", 0}, {"SpawnWayPtID", 7}}, {MakeRegion()})}));
    LineUp();

    // Starting succeeds although nobody can take part; the script is merely not running
    // afterwards, and its scene stays loaded until it is unloaded.
    EXPECT_TRUE(Scenes().StartScript(World().GetGameClock(), SCENE));
    EXPECT_FALSE(Scenes().IsScriptRunning());
    EXPECT_EQ(m_reports.Count("Script names no character with unique ID 99"), 1);
    EXPECT_EQ(m_reports.Count("Spawn waypoint cannot be null"), 1);
    EXPECT_EQ(m_reports.Count("does not have a script cam"), 1);
    m_reports.Clear();

    Scenes().UnloadScript(World().GetGameClock());
    EXPECT_FALSE(Scenes().IsSceneLoaded());
}

TEST_F(Scripts, StartedOverAnotherLetTheCharactersOfTheFirstGo)
{
    WriteScene(MakeNode(
        "QmNPC_Group", {},
        {MakeNode("Actor", {{"UniqueID", 0}, {"SpawnRegionID", 0}, {"SpawnWayPtID", 0}}, {MakeRegion()})}));
    WriteScene(MakeNode("QmNPC_Group", {}), EMPTY_SCENE);
    LineUp();
    Character& kActor = *World().GetCharacterByPlayerTag(0);

    ASSERT_TRUE(Scenes().StartScript(World().GetGameClock(), SCENE));
    ASSERT_TRUE(kActor.IsInScriptMode());
    // The second scene has no actors, so nothing in it could take the character over. He leaves
    // script mode only because the first script lets him go.
    EXPECT_TRUE(Scenes().StartScript(World().GetGameClock(), EMPTY_SCENE));
    EXPECT_FALSE(kActor.IsInScriptMode());
    EXPECT_FALSE(Scenes().IsScriptRunning());
    // One report for each of the two scenes, as neither holds a camera.
    EXPECT_EQ(m_reports.Count("does not have a script cam"), 2);
    m_reports.Clear();
    Scenes().UnloadScript(World().GetGameClock());
}
} // namespace
