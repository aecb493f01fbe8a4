// A modder's mistake in the media's text is reported once, where it was made, and the game goes on as it
// does with the value or the file that it could not read.
#include "behaviors/Behavior.h"
#include "characters/CharacterTuning.h"
#include "characters/Dog.h"
#include "engine/base/Files.h"
#include "support/MatchFixture.h"
#include "support/MediaCopy.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

class Modding : public MatchFixture
{
protected:
    void SetUp() override
    {
        CopyBuiltMedia(m_folder);
        m_mediaFolder = m_folder;
    }

    ~Modding() override { fs::remove_all(m_folder); }

    /// The file's text with the first match of the pattern replaced.
    std::string Edit(const std::string& name, const std::string& pattern,
                     const std::string& replacement) const
    {
        const std::optional<engine::Bytes> bytes = engine::ReadFile((m_folder / name).string());
        EXPECT_TRUE(bytes) << name;
        const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : "";
        return std::regex_replace(text, std::regex(pattern), replacement,
                                  std::regex_constants::format_first_only);
    }

    /// The copy's file is a link to the built one: it is replaced, never written through.
    void Replace(const std::string& name, const std::string& text) const
    {
        fs::remove(m_folder / name);
        ASSERT_TRUE(engine::WriteFile((m_folder / name).string(), text));
    }

    /// Where a line of the text begins, counting from 1.
    static std::size_t LineStart(const std::string& text, int line)
    {
        std::size_t start = 0;
        for (int i = 1; i < line; ++i)
            start = text.find('\n', start) + 1;
        return start;
    }

    /// The line of the first appearance of the text in the copy's file.
    int LineOf(const std::string& name, const std::string& text) const
    {
        const std::string whole = Edit(name, "$^", "");
        return 1 + static_cast<int>(std::count(whole.begin(), whole.begin() + whole.find(text), '\n'));
    }

    static drive::MatchSetup WithDogs(const drive::MatchSetup::Team& home,
                                      const drive::MatchSetup::Team& away)
    {
        drive::MatchSetup setup = PlainSetup();
        setup.home = home;
        setup.away = away;
        return setup;
    }

    static drive::MatchSetup SmallDogs()
    {
        return WithDogs({"Alfonse", "Chihuahua", "JackTerrier"},
                        {"Axel", "BostonTerrier", "YorkshireTerrier"});
    }

    const fs::path m_folder = fs::absolute("../ModdedMedia");
};

TEST_F(Modding, ARunningSpeedThatIsNoNumberIsReportedOnceAndCountsAsZero)
{
    const std::string tuning = "SmallTuning.xml";
    Replace(tuning, Edit(tuning, "<RunningSpeed>[^<]*</RunningSpeed>", "<RunningSpeed>fast</RunningSpeed>"));
    const int line = LineOf(tuning, "<RunningSpeed>");

    ASSERT_NO_FATAL_FAILURE(StartMatch(SmallDogs()));
    const std::string expected = "SmallTuning.xml line " + std::to_string(line) +
                                 ": <RunningSpeed>fast</RunningSpeed> is not a number, so it counts as 0";
    EXPECT_THAT(m_reports.Lines(), testing::ElementsAre(HasSubstr(expected)));
    EXPECT_EQ(DogAt(PlayerPosition::C).GetActiveCharacterTuning().kSpeed.fRunningSpeed, 0.0f);
    m_reports.Clear();
}

TEST_F(Modding, AnUnclosedElementNamesTheBrokenFileAndLineFirstAndOnlyOnce)
{
    // Line 49 closes a ChangePose element in itself; without its slash the element stays open.
    const std::string behaviors = "CoreDataDog/BehaviorData.xml";
    std::string text = Edit(behaviors, "$^", "");
    const std::size_t line49 = LineStart(text, 49);
    text.replace(text.find("\"/>", line49), 3, "\">");
    Replace(behaviors, text);

    ASSERT_NO_FATAL_FAILURE(StartMatch(SmallDogs()));
    // The parser sees the mistake at the next closing tag. The dogs then lack their shared behaviours,
    // which their own reports say.
    ASSERT_FALSE(m_reports.Lines().empty());
    EXPECT_THAT(m_reports.Lines().front(),
                HasSubstr(behaviors + " line 50, column 17: Error reading end tag."));
    EXPECT_EQ(m_reports.Count(behaviors), 1);
    // Each dog that wanted the core layer then says so.
    EXPECT_GT(m_reports.Count("S 8, Ch 1"), 0);
    m_reports.Clear();
}

TEST_F(Modding, AValueThatNamesNothingIsReportedWithThePlaceWhereItWasWritten)
{
    // A transition type out of range, and a behaviour renamed while another still names it.
    const std::string behaviors = "CoreDataDog/BehaviorData.xml";
    std::string text = Edit(behaviors, "TransType=\"0\"", "TransType=\"9\"");
    const int transition =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + text.find("\"9\""), '\n'));
    const int reference = LineOf(behaviors, "<Behavior Name=\"AfterGettingUp\"/>");
    text = std::regex_replace(text, std::regex("<Behavior Name=\"AfterGettingUp\" Type"),
                              "<Behavior Name=\"AfterGettingDown\" Type");
    Replace(behaviors, text);

    ASSERT_NO_FATAL_FAILURE(StartMatch(SmallDogs()));
    const std::string where = "\n  in " + behaviors + " line ";
    EXPECT_EQ(m_reports.Count("Invalid ChangePose type." + where + std::to_string(transition) +
                              ": <ChangePose TransType=\"9\">"),
              1);
    const std::string unlinked = "Error initializing children of behavior 'GetUp'-check log" + where +
                                 std::to_string(reference) + ": <Behavior Name=\"AfterGettingUp\">";
    EXPECT_GT(m_reports.Count(unlinked), 0);
    EXPECT_EQ(m_reports.Count(unlinked), m_reports.Count("Error initializing children"));
    m_reports.Clear();
}

TEST_F(Modding, ACutOptionalTuningFileIsReportedOnceAndTheMatchGoesOnWithoutIt)
{
    const std::string shell = "GoldenRetriever/CharacterShellTuning.xml";
    Replace(shell, Edit(shell, "$^", "").substr(0, LineStart(Edit(shell, "$^", ""), 8)));

    ASSERT_NO_FATAL_FAILURE(
        StartMatch(WithDogs({"Kai", "GoldenRetriever", "Labrador"}, {"Roxy", "Boxer", "Labrador"})));
    EXPECT_THAT(m_reports.Lines(),
                testing::ElementsAre(HasSubstr(shell + " line 8, column 1: Error reading end tag.")));
    m_reports.Clear();
    ASSERT_NO_FATAL_FAILURE(LineUp());
    // A tackle hands the play over without passing through PlayDead, so the play's end is the match moving
    // on.
    EXPECT_TRUE(RunUntil([] { return Match().GetState() != MatchState::PlayInProgress; }, 60.0f))
        << PlayManager::GetPlayStateName(Play().GetState());
}

} // namespace

TEST_F(Modding, AQuarterbackWhoseFolderGivesADogsSizeTakesNoDogsName)
{
    const std::string config = "Alfonse/Config.xml";
    Replace(config, Edit(config, "<Size>[^<]*</Size>", "<Size>Small</Size>"));

    ASSERT_NO_FATAL_FAILURE(StartMatch(SmallDogs()));
    const Character& quarterback = *World().GetHomeTeam()->GetRosterQuarterback();
    EXPECT_EQ(quarterback.GetSize(), SIZE_SMALL);
    EXPECT_EQ(quarterback.m_kName, "");
    m_reports.Clear();
}

TEST_F(Modding, ADefaultBehaviorThatNamesNothingIsToldOnceForEachCharacterWithItsPlace)
{
    const std::string dog = "CoreDataDog/BehaviorData.xml";
    const std::string written = "<DefaultBehavior Name=\"StandingIdle\"";
    const int line = LineOf(dog, written);
    ASSERT_GT(line, 1) << written << " is not in " << dog;
    Replace(dog, Edit(dog, written, "<DefaultBehavior Name=\"StandingIdl\""));

    ASSERT_NO_FATAL_FAILURE(StartMatch(SmallDogs()));
    const std::string place =
        "\n  in " + dog + " line " + std::to_string(line) + ": <DefaultBehavior Name=\"StandingIdl\">";
    EXPECT_EQ(m_reports.Count("Def. behavior null '"), 14) << "one for each dog of the two rosters";
    EXPECT_EQ(m_reports.Count(place), 14);
    EXPECT_EQ(m_reports.Count("Invalid Behavior Name"), 0);
    m_reports.Clear();
}

TEST_F(Modding, EachKindOfNameThatNamesNothingIsReportedOnceWithItsPlace)
{
    struct Misspelling
    {
        std::string file;
        std::string written; ///< the first appearance of the name's attribute in the file
        std::string attribute;
        std::string misspelt;
        std::string operation; ///< the operation that reports it, as a report names it
        std::string text;
    };
    const std::string human = "CoreDataHuman/BehaviorData.xml";
    const std::string dog = "CoreDataDog/BehaviorData.xml";
    const Misspelling misspellings[] = {
        {human, "<SwitchEntry", "BehaviorName=\"Celebrate\"", "BehaviorName=\"Celebrat\"",
         "SwitchBehavior::Initialize (SwitchBehavior.cpp:", "No Behavior with name Celebrat."},
        {dog, "<ChangePose", "AnimState=\"DogCelebrate\"", "AnimState=\"DogCelebrat\"",
         "ChangePose::ChangePose (ChangePose.cpp:", "Invalid animation state with name DogCelebrat."},
        {dog, "<SoundEvent", "Event=\"Play_Jump\"", "Event=\"Play_Jmup\"",
         "SoundEventBehavior::OnCoreStart (Sounds.cpp:", "No sound event with name Play_Jmup."},
        {dog, "<Entry", "Behavior=\"EatTreat\"", "Behavior=\"EatTret\"", "",
         "No behavior named EatTret which was triggered by message catch."},
        {dog, "<Transition", "BehaviorName=\"AfterMissedKick\"", "BehaviorName=\"AfterMissedKik\"", "",
         "Invalid Behavior Name AfterMissedKik."},
        {dog, "<Traversal", "Name=\"RunningPose\"", "Name=\"RunningPos\"", "",
         "Invalid Behavior Name RunningPos."},
    };
    std::vector<std::string> expected;
    for (const Misspelling& name : misspellings)
    {
        const std::string written = name.written + " " + name.attribute;
        const int line = LineOf(name.file, written);
        ASSERT_GT(line, 1) << written << " is not in " << name.file;
        Replace(name.file, Edit(name.file, written, name.written + " " + name.misspelt));
        expected.push_back(name.text + "\n  in " + name.file + " line " + std::to_string(line) + ": " +
                           name.written + " " + name.misspelt + ">");
    }

    ASSERT_NO_FATAL_FAILURE(StartMatch(SmallDogs()));
    // Which sounds the banks hold is known when one is posted: a dog that jumps twice posts its sound twice.
    const Behavior* jump = DogAt(PlayerPosition::C).GetNamedBehavior("JumpSound");
    ASSERT_TRUE(jump);
    for (int time = 0; time < 2; ++time)
        jump->Clone()->Start();
    for (size_t i = 0; i < std::size(misspellings); ++i)
    {
        EXPECT_EQ(m_reports.Count(expected[i]), 1) << expected[i];
        EXPECT_EQ(m_reports.Count(misspellings[i].text), 1) << "once however many characters share the file";
        if (!misspellings[i].operation.empty())
        {
            EXPECT_EQ(m_reports.Count(misspellings[i].operation), 1) << misspellings[i].text;
        }
    }
    m_reports.Clear();
}
