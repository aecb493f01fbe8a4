// Building characters from their folders, whole and damaged.
#include "characters/CharacterDefinitions.h"
#include "characters/Dog.h"
#include "characters/npc/NPCManager.h"
#include "characters/npc/Pickup.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/SceneUtil.h"
#include "engine/base/Files.h"
#include "support/MatchFixture.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace
{
// Loads characters from folders that are whole, layered or damaged, and checks what is reported,
// what still works and what is released. The damage tests play a match on a temporary media root
// of links in which one file is missing or cut short. The layer tests write tiny behavior files
// into a scratch folder and ask Character::GetBehaviorInfo for them; its results are shared and
// counted, so each successful call needs a matching release. The remaining tests equip and drop a
// quarterback's launchers and let a new dog hear a message before its first frame.
constexpr const char* PICKUP_FOLDER = "Box_Accessories";

// One way to spoil a media folder, and the parameter of the damage tests.
struct Damage
{
    const char* folder;
    const char* file;
    bool missing; ///< or else cut off in the middle
};

// GoogleTest finds this function by the type of its argument and uses it to show the parameter of
// a test; without it the parameter would appear as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.folder << '/' << damage.file;
}

class DamagedFolderTest : public MatchFixture, public testing::WithParamInterface<Damage>
{
protected:
    /// Links to the game's media, but for a damaged copy of the one folder.
    void SetUp() override
    {
        // The six X are a pattern that mkdtemp overwrites in place with a unique name while it
        // creates the folder, so the string itself has to be writable.
        m_root = fs::temp_directory_path() / "varnel-folder-XXXXXX";
        m_root = std::string(mkdtemp(m_root.data())) + "/";
        // The root is made absolute because a relative link target is resolved from the place of
        // the link, which is the temporary folder.
        for (const fs::path& entry :
             fs::directory_iterator(fs::absolute(PCVarnelApp::GetCreationParams().kMediaRoot)))
        {
            // This folder must be a real copy: removing or cutting a file through a link to the
            // folder would change the game's own media.
            if (entry.filename() == GetParam().folder)
                fs::copy(entry, m_root / entry.filename(), fs::copy_options::recursive);
            else
                fs::create_symlink(entry, m_root / entry.filename());
        }

        const fs::path file = fs::path(m_root) / GetParam().folder / GetParam().file;
        if (GetParam().missing)
            ASSERT_TRUE(fs::remove(file));
        else
            fs::resize_file(file, fs::file_size(file) / 2);
    }

    void TearDown() override
    {
        // The damage is bound to cause reports, so they are dropped before the harness shuts down.
        m_reports.Clear();
        // The harness is finished while its media still exist, and the folder goes afterwards.
        // Deleting it removes the links themselves and not what they point to.
        EXPECT_EQ(m_harness->Finish(), 0) << "objects left alive";
        fs::remove_all(m_root);
    }

    std::string m_root;
};

TEST_P(DamagedFolderTest, IsReportedAndNeverCrashes)
{
    // The harness is made in the test so that it can be given the damaged root instead of the
    // usual media.
    m_harness = std::make_unique<drive::Harness>(drive::HarnessOptions{.mediaFolder = m_root});
    drive::MatchSetup setup = PlainSetup();
    setup.field = "Coast";
    drive::StartMatch(*m_harness, setup);
    // Item boxes come only in a season: lay out the field's boxes by hand.
    if (std::string_view(GetParam().folder) == PICKUP_FOLDER)
    {
        Pickup::CreateAll(
            *World().GetNPCManager(),
            std::vector<engine::SceneObject*>{Util_CollectChildNodes(Field().GetNPCGroup()).back()});
        // Whatever the damage, no box stands on the field without a body.
        for (const auto& character : World().GetNPCManager()->GetCharacters())
            EXPECT_NE(character->GetSceneRoot(), nullptr);
    }
    // Seventy-five seconds of play, so that a character is used for a while after loading and not
    // merely created.
    Step(75 * drive::FRAMES_PER_SECOND);
    EXPECT_GT(m_harness->GetReportCount(), 0);
    // A character without a body says so as the operation that loads it.
    if (std::string_view(GetParam().file) == "Character.kfm")
    {
        // Counted line by line and compared with the number of reports that name
        // Character::Initialize, so that each failed load is shown to come from that operation.
        const auto unloaded = std::ranges::count_if(
            m_reports.Lines(), [](const std::string& line)
            { return line.find("Unable to load ActorManager from kfm file.") != std::string::npos; });
        EXPECT_GT(unloaded, 0);
        EXPECT_EQ(m_reports.Count("Character::Initialize (CharacterLoading.cpp"), unloaded);
    }
}

std::vector<Damage> EveryDamage()
{
    // Four folders with five files each make 20 cases, alternating between missing and cut. Since
    // five is odd, the same file changes its damage from folder to folder: Config.xml is case 0
    // for Boxer and missing, then case 5 for Kai and cut.
    std::vector<Damage> damages;
    for (const char* folder : {"Boxer", "Kai", "Crab", PICKUP_FOLDER})
    {
        for (const char* file :
             {"Config.xml", "AnimStateMachine.xml", "BehaviorData.xml", "Character.kfm", "base_idle.nif"})
            damages.push_back({folder, file, damages.size() % 2 == 0});
    }
    return damages;
}

INSTANTIATE_TEST_SUITE_P(, DamagedFolderTest, testing::ValuesIn(EveryDamage()));

// Each character of names becomes a Basic behavior with that one-letter name, so AB defines A and
// B. The rest of the file's content comes in more and follows the definitions.
void WriteBehaviors(const ScratchMedia& media, const std::string& folder, const std::string& names,
                    const std::string& more)
{
    std::string definitions;
    for (const char name : names)
        definitions.append("<Behavior Type='Basic' Name='").append(1, name).append("'/>");
    fs::create_directory(media.GetRoot() + folder);
    media.Write(folder + "/BehaviorData.xml", "<BehaviorData Type='Behavior' Version='1'><Behaviors>" +
                                                  definitions + "</Behaviors>" + more + "</BehaviorData>");
}

TEST(BehaviorLayers, AFolderLiesOverItsSizeAndThatOverItsKind)
{
    // Taken before the scope opens and compared after it closes, so an info or a layer that is
    // still held shows up as an extra live object.
    const int objects = RefCounted::GetLiveCount();
    {
        const ScratchMedia media;
        // Three layers with overlaps: A is in the folder and in the size, B in the size and in the
        // core, C in the core only.
        WriteBehaviors(media, "Mutt", "A", "<DefaultBehavior Name='A'/>");
        WriteBehaviors(media, "SizeSmall", "AB", "<DefaultBehavior Name='B'/><Traversal Name='B'/>");
        WriteBehaviors(media, "CoreDataDog", "BC",
                       "<Traversal Name='C'/><Tackle><PrepareBehavior Name='C'/></Tackle>");

        const auto* info = Character::GetBehaviorInfo("Mutt", SIZE_SMALL, CharacterType::Dog);
        ASSERT_TRUE(info);
        // The five definitions come down to three names. The default is A because the folder beats
        // the size, the traversal is B because the size beats the core, and the tackle's behavior
        // is C because only the core has one.
        EXPECT_EQ(info->kDefinitions.size(), 3u);
        EXPECT_THAT((std::array{info->kDefault->kName, info->kTraversal->kName, info->kPrepare->kName}),
                    testing::ElementsAre("A", "B", "C"));
        EXPECT_EQ(info->kTraversal->kWhere.kFile, "SizeSmall/BehaviorData.xml") << "where the layer wrote it";

        // The second call returns the same object and adds a use, so one release leaves one use
        // behind.
        EXPECT_EQ(Character::GetBehaviorInfo("Mutt", SIZE_SMALL, CharacterType::Dog), info);
        Character::ReleaseBehaviorInfo("Mutt", SIZE_SMALL, CharacterType::Dog);
        EXPECT_EQ(info->iUseCount, 1);

        // The breed lets go of the layers that it lies over, whatever size its last release names.
        const auto* size = Character::GetBehaviorInfo({}, SIZE_SMALL, CharacterType::CharacterTypeCount);
        const auto* core = Character::GetBehaviorInfo({}, NUM_CHARACTER_SIZES, CharacterType::Dog);
        ASSERT_TRUE(size && core);
        // The breed's last release names another size and kind on purpose. The layers must still
        // lose the uses the breed had on them, which leaves the one that this test holds on each.
        Character::ReleaseBehaviorInfo("Mutt", SIZE_QB_SHORT, CharacterType::Human);
        EXPECT_EQ(size->iUseCount, 1);
        EXPECT_EQ(core->iUseCount, 1);
        Character::ReleaseBehaviorInfo({}, SIZE_SMALL, CharacterType::CharacterTypeCount);
        Character::ReleaseBehaviorInfo({}, NUM_CHARACTER_SIZES, CharacterType::Dog);
    }
    EXPECT_EQ(RefCounted::GetLiveCount(), objects);
}

TEST(BehaviorLayers, LayersThatCannotBeNamedOrReadAreReportedByTheOperation)
{
    const ScratchMedia media;
    WriteBehaviors(media, "CoreDataDog", "C", "");
    WriteBehaviors(media, "Mutt", "A", "<DefaultBehavior Name='A'/>");
    fs::create_directory(media.GetRoot() + "Broken");
    media.Write("Broken/BehaviorData.xml", "<BehaviorData Type='Behavior' Version='1'><Behaviors>");
    ReportCapture reports;

    // A size beyond the classes names no layer; a breed of no size class takes no core layer either.
    EXPECT_EQ(Character::GetBehaviorInfo({}, static_cast<CharacterSize>(9), CharacterType::Dog), nullptr);
    // The assertion reports name the operation too, so they are subtracted, and what remains is
    // the one report about the call itself.
    EXPECT_EQ(reports.Count("Character::GetBehaviorInfo") -
                  reports.Count("Assert (\"bDoingBreed || bDoingSize || bDoingCore\") failed!"),
              1);
    reports.Clear();
    const auto* mutt =
        Character::GetBehaviorInfo("Mutt", NUM_CHARACTER_SIZES, CharacterType::CharacterTypeCount);
    ASSERT_TRUE(mutt);
    // CoreDataDog is there, but without a size class or a kind the breed gets its own definition
    // and nothing more.
    EXPECT_EQ(mutt->kDefinitions.size(), 1u);
    EXPECT_EQ(reports.Count("Assert (\"(bDoingCore == false) || (eChType != CharacterTypeCount)\")"), 2);
    // Equal counts mean that no report came from anywhere but this operation.
    EXPECT_EQ(reports.Count("Character::GetBehaviorInfo ("), reports.Count());
    Character::ReleaseBehaviorInfo("Mutt", NUM_CHARACTER_SIZES, CharacterType::CharacterTypeCount);
    EXPECT_EQ(reports.Count("Character::ReleaseBehaviorInfo (CharacterDefinitions.cpp"), 2);

    // A file that is there but broken is reported with its line, and the folder that wanted it as well.
    reports.Clear();
    // The text breaks off with its elements still open, so the file is found but cannot be parsed.
    EXPECT_EQ(Character::GetBehaviorInfo("Broken", SIZE_SMALL, CharacterType::CharacterTypeCount), nullptr);
    EXPECT_EQ(reports.Count("'Broken', S 0, Ch 1"), 1) << "a small breed is a dog";
    EXPECT_GT(reports.Count(), 1);
}

TEST(BehaviorLayers, ATransitionWithoutAKnownPlayStateIsSkippedAndReportedByTheReader)
{
    const ScratchMedia media;
    // The first transition has no play state and the second an unknown one. Neither may stop the
    // reader, or the third, which is valid, would be lost.
    WriteBehaviors(media, "Mutt", "AB",
                   "<PlayStateBehaviorTransitions><Transition BehaviorName='A'/>"
                   "<Transition PlayState='Nap' BehaviorName='A'/>"
                   "<Transition PlayState='OnTheLine' BehaviorName='B'/></PlayStateBehaviorTransitions>");
    ReportCapture reports;
    const auto* info = Character::GetBehaviorInfo("Mutt", SIZE_SMALL, CharacterType::Dog);
    ASSERT_TRUE(info);
    const char* reader = "Character::BehaviorInfoData::LoadRegistrationData (CharacterDefinitions.cpp";
    EXPECT_EQ(reports.Count("Play State must have name."), 1);
    EXPECT_EQ(reports.Count("Nap is an invalid play state."), 1);
    EXPECT_EQ(reports.Count(reader), 2);
    ASSERT_TRUE(info->akTransitions[static_cast<int>(PlayState::OnTheLine)]);
    EXPECT_EQ(info->akTransitions[static_cast<int>(PlayState::OnTheLine)]->kName, "B");
    Character::ReleaseBehaviorInfo("Mutt", SIZE_SMALL, CharacterType::Dog);
}

TEST(BehaviorLayers, ALongFolderNameOpensItsOwnFileOrNone)
{
    const ScratchMedia media;
    WriteBehaviors(media, "Mutt", "A", "<DefaultBehavior Name='A'/>");
    // The first 79 characters of this folder's path name Mutt's own file.
    std::string cut = "Mutt";
    // Each added pair means the same folder again, so the path keeps naming Mutt. From 4
    // characters it grows by 2 up to 62, and the 17 of the file's name bring it to 79.
    while (cut.size() < 62)
        cut += "/.";
    cut += "/BehaviorData.xml";
    ASSERT_EQ(cut.size(), 79u);
    // Proves that the path of 79 characters really opens, without which the refusal below would
    // show nothing.
    ASSERT_TRUE(QmDOMTool(cut).LoadFile(false, 0, 25, "Behavior"));

    // One more character names a folder that does not exist. If the path were cut at 79
    // characters, Mutt's file would be opened in its place and the result would not be null.
    const std::string folder = cut + "X";
    ReportCapture reports;
    EXPECT_EQ(Character::GetBehaviorInfo(folder, SIZE_SMALL, CharacterType::Dog), nullptr);
    EXPECT_EQ(reports.Count("'" + folder + "', S 0, Ch 1"), 1);
}

using QuarterbackFolderTest = MatchFixture;

TEST_F(QuarterbackFolderTest, AQuarterbacksCompanionSequenceComesFromHisLauncherOrHisEmptyHands)
{
    StartMatch();
    Human& quarterback = Quarterback();
    const auto companion = [&](int animation)
    {
        // Starts as true so that a false in the result must have been written by the call.
        bool synchronised = true;
        const int sequence = quarterback.GetLauncherItemInfo(animation, synchronised);
        return std::pair(sequence, synchronised);
    };
    const auto& [handsAnimation, handsSequence] = *quarterback.GetConfig()->m_kNoBallOverlays.begin();
    EXPECT_EQ(companion(handsAnimation), std::pair(handsSequence, true));
    // With the ball his hands are not empty, so the same animation no longer has a companion.
    World().SetBallCarrier(&quarterback);
    EXPECT_EQ(companion(handsAnimation), std::pair(Character::NO_COMPANION, false));

    const auto& launchers = quarterback.GetConfig()->m_kLaunchers;
    const auto withOverlays = std::ranges::find_if(launchers, [](const LauncherInfo& launcher)
                                                   { return !launcher.m_kOverlays.empty(); });
    ASSERT_NE(withOverlays, launchers.end());
    // He still carries the ball, so the sequence found now comes from the launcher's own table. It
    // is not synchronised, unlike the one for empty hands.
    quarterback.EquipLauncher(withOverlays->m_iItemType, false);
    const auto& [swingAnimation, swingSequence] = *withOverlays->m_kOverlays.begin();
    EXPECT_EQ(companion(swingAnimation), std::pair(swingSequence, false));
    quarterback.UnequipLauncher();
}

TEST_F(QuarterbackFolderTest, ALauncherLeavesHisHandAtTheReset)
{
    StartMatch();
    Human& quarterback = Quarterback();
    const auto& launchers = quarterback.GetConfig()->m_kLaunchers;
    ASSERT_FALSE(launchers.empty());
    const engine::Node& hand = *quarterback.GetBallAttachNode();
    // The hand can have children of its own, so the launcher is counted relative to this number.
    const int held = hand.GetChildCount();

    quarterback.EquipLauncher(launchers.front().m_iItemType, true);
    EXPECT_EQ(hand.GetChildCount(), held + 1);
    quarterback.ResetToStart(false);
    EXPECT_EQ(hand.GetChildCount(), held);

    // Given up before the next play, the special ball leaves nothing of its launcher in his hand.
    quarterback.EquipLauncher(launchers.front().m_iItemType, true);
    // The reset takes the launcher out of his hand but leaves him its owner, so the release that
    // follows finds nothing to detach and must not remove anything else.
    quarterback.ResetToStart(false);
    quarterback.UnequipLauncher();
    EXPECT_EQ(hand.GetChildCount(), held);
}

// A launcher is loaded even when its file or its cup is missing, and then leaves the ball in his hand.
TEST_F(QuarterbackFolderTest, ALauncherWithoutItsFileOrItsCupLeavesTheBallInHisHand)
{
    StartMatch();
    Human& quarterback = Quarterback();
    // The changes go into a copy, because the original configuration is in use by the quarterback
    // on the field.
    const auto config = MakeRef<CharacterConfiguration>(*quarterback.GetConfig());
    ASSERT_GE(config->m_kLaunchers.size(), 2U);
    LauncherInfo cupless = config->m_kLaunchers[0];
    cupless.m_eType = LauncherInfo::CHUCK_IT;
    // A model that exists but has no node for the ball, unlike the second launcher, whose file
    // does not exist at all.
    cupless.m_kAttachmentFile = "/BarkExclamation/BarkIcon.nif";
    cupless.m_kHiddenObjects.clear();
    LauncherInfo lost = cupless;
    // The two need different item types, since a launcher is equipped by its type.
    lost.m_iItemType = config->m_kLaunchers[1].m_iItemType;
    lost.m_kAttachmentFile = "/Launchers/Lost.nif";
    config->m_kLaunchers = {cupless, lost};

    // A new character is built because the launchers are loaded during Initialize, where both
    // reports must appear.
    const auto fresh = MakeRef<Human>(quarterback.GetTeam());
    ASSERT_TRUE(fresh->Initialize(config.Get()));
    EXPECT_EQ(m_reports.Count("'/BarkExclamation/BarkIcon.nif' does not have a 'ball_attach' node"), 1);
    EXPECT_EQ(m_reports.Count("Lost.nif' does not exist"), 1);
    m_reports.Clear();

    engine::Node* hand = fresh->GetBallAttachNode();
    ASSERT_NE(hand, nullptr);
    const int held = hand->GetChildCount();
    fresh->EquipLauncher(cupless.m_iItemType, true);
    EXPECT_EQ(hand->GetChildCount(), held + 1) << "the launcher hangs on his hand";
    EXPECT_EQ(fresh->GetBallAttachNode(), hand) << "and the ball stays in it";
    // Equipping the second launcher takes the first one out of his hand, so the count falls back
    // although nothing new could be attached.
    fresh->EquipLauncher(lost.m_iItemType, true);
    EXPECT_EQ(hand->GetChildCount(), held) << "a launcher without a file has nothing to hang";
    EXPECT_EQ(fresh->GetBallAttachNode(), hand);
    fresh->UnequipLauncher();
    fresh->Terminate();
}

using FreshDogTest = MatchFixture;

// Until his first frame a dog stands on no terrain, and a step that he hears then is of no surface.
TEST_F(FreshDogTest, HearsAStepBeforeHeStandsAnywhere)
{
    StartMatch();
    Dog& model = DogAt(PlayerPosition::WR1);
    // The new dog borrows the team and configuration of one on the field but takes no part in the
    // match, so no frame has updated him yet.
    const auto fresh = MakeRef<Dog>(model.GetTeam());
    ASSERT_TRUE(fresh->Initialize(model.GetConfig()));
    ASSERT_EQ(fresh->GetTerrainKind(), TERRAIN_NONE);

    MessageDispatcher::PostMessage("step", fresh.Get());
    // Swapping before his first PreUpdate makes the step available in that very frame, when his
    // terrain is still unset.
    MessageDispatcher::SwapLists();
    fresh->PreUpdate(World().GetGameClock(), STEP);
    EXPECT_NE(fresh->GetTerrainKind(), TERRAIN_NONE) << "he stands on the field from then on";
    fresh->Terminate();
}
} // namespace
