// The built media against the sources: whatever the code and the data ask for by name must be there.
#include "InGameUI/ItemCatalogue.h"
#include "Shell/ShellSaveData.h"
#include "core/config/Identifiers.h"
#include "core/config/ItemModelTable.h"
#include "core/framework/SceneUtil.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/Font.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/Node.h"
#include "support/ReportCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

namespace
{

namespace fs = std::filesystem;

/// The first group of every match in the files below a folder that have one of these extensions.
std::set<std::string> Search(const fs::path& kFolder, const std::set<fs::path>& kExtensions,
                             const char* pszPattern)
{
    // The pattern needs at least one group, because the search below keeps group 1 and nothing
    // else of a match. A single regex runs over every file, so the slower construction that
    // optimize asks for is paid once.
    const std::regex kPattern(pszPattern, std::regex::optimize);
    std::set<std::string> kFound;
    for (const fs::path& kFile : fs::recursive_directory_iterator(kFolder))
    {
        // The extension is compared whole, with its dot and its case: ".nif" would not take in
        // ".NIF". The recursive iterator also yields folders, and this test passes over them
        // before anything tries to read them.
        if (!kExtensions.contains(kFile.extension()))
            continue;
        const engine::Bytes kBytes = engine::ReadFile(kFile).value();
        const std::string kText(kBytes.begin(), kBytes.end());
        // The token iterators point into kText, so the text has to be a named string that outlives
        // them; a temporary would leave them dangling. The set keeps a name once, however many
        // files hold it.
        kFound.insert(std::sregex_token_iterator(kText.begin(), kText.end(), kPattern, 1), {});
    }
    return kFound;
}

// Banks are keyed by their file's name without the extension, which the tests use to say where a
// sound lies. Every entry directly in the folder is taken for a bank with no look at its
// extension, so nothing else belongs there.
std::map<std::string, engine::SoundBank> LoadBanks()
{
    std::map<std::string, engine::SoundBank> kBanks;
    for (const fs::path& kFile : fs::directory_iterator(VARNEL_MEDIA_DIR "/SoundBanks"))
        kBanks[kFile.stem()] = engine::DecodeBank(engine::ReadFile(kFile).value()).value();
    return kBanks;
}

/// The events whose names the code puts together.
std::vector<std::string> ListComposedEvents()
{
    // Search() finds only names that stand whole in a literal, so a name that the game joins from
    // parts has to be repeated here by hand. A new one that is not added goes unchecked.
    // Pause_Audio and Resume_Audio are listed because the pattern of the test wants Play_ or Stop_
    // in front.
    std::vector<std::string> kEvents{"Pause_Audio",          "Resume_Audio",
                                     "Play_WelcomePlayoffs", "Play_WelcomeChampionship",
                                     "Play_Touchdown",       "Play_Def_Touchdown"};
    // Menu music is both started and stopped, so "Logo" asks for Play_Logo and Stop_Logo.
    for (const char* pszMenuMusic : {"Logo", "Victory_Music", "ShellMusic", "CreditsMusic"})
        kEvents.insert(kEvents.end(),
                       {std::string("Play_") + pszMenuMusic, std::string("Stop_") + pszMenuMusic});
    for (const char* pszTryCall : {"go_for_arf_bonus", "kick_it_in", "run_or_pass"})
        kEvents.push_back(std::string("Play_") + pszTryCall);
    for (const char* pszMusic : {"Fly_In", "First_Down", "Second_Down", "Third_Down", "Fourth_Down",
                                 "Catch_Ball", "Def_Catch_Ball", "Touchdown", "Def_Touchdown"})
        kEvents.push_back(engine::Format("Play_%s_Music", pszMusic));
    // Both ends count: eleven levels, from Set_Music_0 to Set_Music_10, and the same for Set_SFX.
    for (int iLevel = 0; iLevel <= 10; ++iLevel)
        kEvents.insert(kEvents.end(),
                       {engine::Format("Set_Music_%d", iLevel), engine::Format("Set_SFX_%d", iLevel)});
    for (int iBox = 1; iBox <= 6; ++iBox)
        kEvents.insert(kEvents.end(),
                       {engine::Format("Play_Box%dDrop", iBox), engine::Format("Play_Box%dClose", iBox)});
    for (int iField = 0; iField < FieldIDs::NUM_IDS; ++iField)
    {
        for (const char* pszVerb : {"Play_", "Stop_"})
            kEvents.push_back(std::string(pszVerb) + FieldIDs::GetDirString(iField));
    }
    // The empty ending stands for the name alone, so each ID below QBIDEnd asks for four events:
    // Play_ with its folder's name, then the same with _ball, _Win and _Lose.
    for (int iID = 0; iID < CharacterIDs::QBIDEnd; ++iID)
    {
        for (const char* pszEnding : {"", "_ball", "_Win", "_Lose"})
            kEvents.push_back(std::string("Play_") + CharacterIDs::GetDirString(iID) + pszEnding);
    }
    return kEvents;
}

/// The texts that the nodes of a model and all below them hold under that key.
void CollectTexts(const engine::SceneObject& kObject, const char* pszKey, std::set<std::string>& kTexts)
{
    if (std::string kText; Util_ExtractStringExtraData(&kObject, pszKey, kText))
        kTexts.insert(kText);
    // AsNode() is tested first in the condition, so an object that is not a node ends the descent
    // before GetChildCount() is reached. All levels add to the one set, which drops repeated
    // texts.
    for (int iChild = 0; kObject.AsNode() && iChild < kObject.AsNode()->GetChildCount(); ++iChild)
        CollectTexts(*kObject.AsNode()->GetChild(iChild), pszKey, kTexts);
}

/// The events that the data names in parts: a character's sounds by message and by the ground underfoot,
/// the sounds that its behaviours give it, and those of the fields' emitters and triggers.
std::vector<std::string> ListEventsOfTheData()
{
    // The media root must be set before this is called, since the fields' models are found through
    // engine::JoinMediaPath().
    std::vector<std::string> kEvents;
    const std::set<std::string> kGrounds = Search(VARNEL_MEDIA_DIR, {".xml"}, R"re(<Sound>(\w+)</Sound>)re");
    for (const std::string& kEvent : Search(VARNEL_MEDIA_DIR, {".xml"}, R"re(SoundMsg="([\w%]+)")re"))
    {
        // A message with %s stands for one event per ground. With the grounds Grass and Snow,
        // "Step_%s" becomes Step_Grass and Step_Snow. A message without it loops over a set of one
        // empty string, so it is added once, unchanged. Only the first %s is filled in.
        const size_t uiGround = kEvent.find("%s");
        for (const std::string& kGround :
             uiGround == std::string::npos ? std::set<std::string>{""} : kGrounds)
            kEvents.push_back(
                uiGround == std::string::npos ? kEvent : std::string(kEvent).replace(uiGround, 2, kGround));
    }
    // Search() returns one group, yet two values are needed, so the group runs from inside the
    // first pair of quotes to inside the second. From Action="Jump" Sound="Bark" it takes Jump"
    // Sound="Bark, which is cut apart below. The attributes must stand in this order with one
    // space between them.
    const char* pszCharacterSound = R"re(<CharacterSoundEvent Action="(\w+" Sound="\w+)")re";
    // Each folder of shared data goes with the range of IDs that its sounds apply to; the second
    // number of a range is the first ID outside it.
    const std::pair<const char*, std::pair<int, int>> kKinds[] = {
        {"CoreDataHuman", {CharacterIDs::QBIDStart, CharacterIDs::QBIDEnd}},
        {"CoreDataDog", {CharacterIDs::DogIDStart, CharacterIDs::DogIDEnd}}};
    for (const auto& [pszCore, kIDs] : kKinds)
    {
        for (const std::string& kActionAndSound :
             Search(std::string(VARNEL_MEDIA_DIR "/") + pszCore, {".xml"}, pszCharacterSound))
        {
            // What lies before the first quote is the action, what lies after the last one is the
            // sound. Jump" Sound="Bark gives Jump and Bark, and for a folder named Rex the event
            // is Jump_Rex_Bark.
            const std::string kAction = kActionAndSound.substr(0, kActionAndSound.find('"'));
            const std::string kSound = kActionAndSound.substr(kActionAndSound.rfind('"') + 1);
            for (int iID = kIDs.first; iID < kIDs.second; ++iID)
                kEvents.push_back(kAction + "_" + CharacterIDs::GetDirString(iID) + "_" + kSound);
        }
    }
    // Made before the first field is loaded and read after the last, so that the check below
    // covers the loading of every field.
    ReportCapture kReports;
    for (int iField = 0; iField < FieldIDs::NUM_IDS; ++iField)
    {
        const auto spField = engine::LoadModel(
            *engine::JoinMediaPath(std::string(FieldIDs::GetDirString(iField)) + "/Field.nif"));
        // One set serves both keys, so a sound that a field names under each of them is added
        // once.
        std::set<std::string> kSounds;
        for (const char* pszKey : {"SoundName", "SoundToTrigger"})
            CollectTexts(*spField, pszKey, kSounds);
        for (const std::string& kSound : kSounds)
            kEvents.push_back("Play_" + kSound);
    }
    // A fatal ASSERT would not compile here, as it returns without a value. With EXPECT the test
    // is marked as failed and the list still goes back to the caller.
    EXPECT_THAT(kReports.Lines(), testing::IsEmpty());
    return kEvents;
}

// Names are compared in lower case, so a difference in case alone is no failure. The asked names
// keep their own spelling until the comparison, and a failure prints them as they were written.
TEST(Media, EverySoundEventThatIsAskedForIsInABank)
{
    std::set<std::string> kOffered;
    for (const auto& [kName, kBank] : LoadBanks())
    {
        for (const engine::AudioEvent& kEvent : kBank.events)
            kOffered.insert(engine::ToLower(kEvent.name));
    }

    // The quotes on both sides let only whole names match. "Play_" alone has nothing after the
    // underscore and "Play_%s_Music" has a percent sign, so neither is taken for an event;
    // ListComposedEvents() supplies the names they lead to.
    const char* pszEvent = R"re("((?:Play|Stop)_\w+)")re";
    std::set<std::string> kAsked = Search(VARNEL_SOURCE_DIR "/src", {".cpp", ".h"}, pszEvent);
    kAsked.merge(Search(VARNEL_SOURCE_DIR "/media/menus", {".lua"}, pszEvent));
    kAsked.merge(Search(VARNEL_MEDIA_DIR, {".xml"}, pszEvent));
    std::ranges::copy(ListComposedEvents(), std::inserter(kAsked, kAsked.end()));
    // This has to come before ListEventsOfTheData(), which loads models from the media root.
    // Without a root the rest would mean nothing, hence ASSERT.
    ASSERT_TRUE(engine::SetMediaRoot(VARNEL_MEDIA_DIR));
    std::ranges::copy(ListEventsOfTheData(), std::inserter(kAsked, kAsked.end()));
    for (const std::string& kEvent : kAsked)
        EXPECT_TRUE(kOffered.contains(engine::ToLower(kEvent))) << kEvent;
}

/// The files that every character's folder must hold, and the pictures of each quarterback.
void AddCharacterFiles(std::vector<std::string>& kFiles)
{
    for (int iID = 0; iID < CharacterIDs::NUM_IDS; ++iID)
    {
        const std::string kFolder = CharacterIDs::GetDirString(iID);
        for (const char* pszFile :
             {"Character.kfm", "Ui.kfm", "base_idle.nif", "AnimStateMachine.xml", "BehaviorData.xml",
              "Config.xml", "CharacterTuningData.xml", "CharacterShellTuning.xml"})
            kFiles.push_back(kFolder + "/" + pszFile);
        // This relies on the order of the IDs: the quarterbacks' come first, and everyone from
        // QBIDEnd on needs only the files above.
        if (iID >= CharacterIDs::QBIDEnd)
            continue;
        if (iID != FIRST_SECRET_QB) // the title screen never shows him
            kFiles.push_back("Splash/Title_" + kFolder + ".nif");
        for (const std::string& kFile :
             {kFolder + "/base_idle1.nif", "HUD/" + kFolder + "_left.NIF", "HUD/" + kFolder + "_right.NIF",
              "HUD/CoinflipPortraits/" + kFolder + ".NIF", "VSTextures/" + kFolder + "_VS_left.NIF",
              "VSTextures/" + kFolder + "_VS_right.NIF", "EndZoneLogos/" + kFolder + "_EndZone_Logo_BM.NIF"})
            kFiles.push_back(kFile);
    }
}

void AddNumberedFiles(std::vector<std::string>& kFiles)
{
    // Numbered families, some of which a match picks at random: a dog's number, the loading screen's hint.
    struct Family
    {
        // The format takes exactly one number, as the loop below passes no other argument. Both
        // iFirst and iLast are included.
        const char* pszFormat;
        int iFirst;
        int iLast;
    };
    // %02d pads to two digits, so the messages run from message_01 to message_25 and the dogs'
    // numbers from 00 to 98. The rows that end at NUM_SEASON_GAMES follow the season: one more
    // game asks for three more files.
    constexpr Family FAMILIES[] = {{"DogAltTextures/Numbers/%02d.NIF", 0, 98},
                                   {"LoadingScreen/Messages/message_%02d.NIF", 1, 25},
                                   {"Nerfs/Difficulty_%d.xml", 1, NUM_SEASON_GAMES},
                                   {"Nerfs/Difficulty_%d_Max.xml", 1, NUM_SEASON_GAMES},
                                   {"Nerfs/Human_%d_Max.xml", 1, NUM_SEASON_GAMES},
                                   {"HUD/JoinGame/join_game_panel_p%d.NIF", 1, 4},
                                   {"HUD/JoinGame/join_game_minipanel_p%d.NIF", 1, 4},
                                   {"HUD/Options/OptionsCursor_Ball_P%d_Enabled.NIF", 1, 4},
                                   {"Splash/box%ddrop.nif", 1, 6},
                                   {"Splash/box%dopen.nif", 1, 6},
                                   {"Splash/box%dexit.nif", 1, 6},
                                   {"GenericField/BarkNum%d.nif", 1, 3}};
    for (const Family& kFamily : FAMILIES)
    {
        for (int iNumber = kFamily.iFirst; iNumber <= kFamily.iLast; ++iNumber)
            kFiles.push_back(engine::Format(kFamily.pszFormat, iNumber));
    }
}

void AddItemAndPanelFiles(std::vector<std::string>& kFiles)
{
    // The icons of the special balls and the treats, whose names the catalogue puts together.
    for (int iItem = 0; iItem < ItemModelTable::NUM_ITEMS; ++iItem)
    {
        // The paths come from the catalogue itself, so a changed icon name is followed here
        // without an edit.
        const BallItem& kBall = ItemCatalogue::GetBall(iItem);
        kFiles.insert(kFiles.end(), {kBall.pcIcon, kBall.pcDamagedIcon});
    }
    for (int iTreat = 0; iTreat < NUM_TREAT_KINDS; ++iTreat)
        kFiles.push_back(ItemCatalogue::GetTreat(iTreat).pcIcon);
    // The coin toss's panels of three heights, and each dog's portrait on the quarter's report.
    for (const int iHeight : {1, 2, 4})
        kFiles.push_back(engine::Format("HUD/CoinflipPanels/panel_height%d.NIF", iHeight));
    for (int iID = CharacterIDs::DogIDStart; iID < CharacterIDs::DogIDEnd; ++iID)
        kFiles.push_back(std::string("HUD/dog portraits/") + CharacterIDs::GetDirString(iID) + ".NIF");
}

/// The files that every field's folder must hold, and the pictures of its ends.
void AddFieldFiles(std::vector<std::string>& kFiles)
{
    for (int iField = 0; iField < FieldIDs::NUM_IDS; ++iField)
    {
        const std::string kFolder = FieldIDs::GetDirString(iField);
        for (const char* pszFile : {"Config.xml", "FirstdownOverlay.NIF", "ui.nif", "Postcard.nif",
                                    "Scripts/FlyIn.nif", "Scripts/EndOf1.nif", "Scripts/EndOf2.nif"})
            kFiles.push_back(kFolder + "/" + pszFile);
        // The first two quarters have one script each, listed above, while the last two have one
        // per result. That makes six per field, from EndOf3HomeWin.nif to EndOf4HomeTie.nif.
        for (const char* pszQuarter : {"3", "4"})
        {
            for (const char* pszEnding : {"HomeWin.nif", "HomeLose.nif", "HomeTie.nif"})
                kFiles.push_back(kFolder + "/Scripts/EndOf" + pszQuarter + pszEnding);
        }
        for (const char* pszEnd : {"_north.NIF", "_south.NIF"})
            kFiles.push_back("HUD/CoinflipFieldDirection/" + kFolder + pszEnd);
    }
}

/// The files that every character's folder and every field's folder must hold, as the code names them.
std::vector<std::string> ListComposedFiles()
{
    // The helpers only append, so their order does not matter, and the caller's set removes
    // duplicates. A new helper takes effect once it is named in this loop.
    std::vector<std::string> kFiles;
    for (const auto AddFiles : {AddCharacterFiles, AddNumberedFiles, AddItemAndPanelFiles, AddFieldFiles})
        AddFiles(kFiles);
    return kFiles;
}

// Literals from the sources and the menus are joined with the composed names, then looked up below
// the media root. The two exceptions must each be erased exactly once, so an exception that the
// sources no longer mention fails the test too.
TEST(Media, EveryFileThatIsAskedForIsInTheMediaFolder)
{
    // Names with a folder in them, whichever slash they use; a name alone is joined to a folder at run time.
    const char* pszPath =
        R"re("((?:[\w .-]+(?:/|\\\\))+[\w .-]+\.(?:nif|NIF|kfm|kf|xml|tga|nff|bnk|swf|qtg|txt|png))")re";
    std::set<std::string> kAsked;
    for (const std::string& kName : Search(VARNEL_SOURCE_DIR "/src", {".cpp", ".h"}, pszPath))
        kAsked.insert(kName);
    kAsked.merge(Search(VARNEL_SOURCE_DIR "/media/menus", {".lua"}, pszPath));
    std::ranges::copy(ListComposedFiles(), std::inserter(kAsked, kAsked.end()));
    // The command line lies beside the program, and the other is an example in a comment.
    for (const char* pszElsewhere : {"./cmdline.txt", "../Shared/idle.kf"})
        EXPECT_EQ(kAsked.erase(pszElsewhere), 1u) << pszElsewhere;

    ASSERT_TRUE(engine::SetMediaRoot(VARNEL_MEDIA_DIR));
    for (const std::string& kAsWritten : kAsked)
    {
        // The first backslash of a pair becomes a slash, and the second adds nothing because the
        // name already ends in one: Splash\\box1drop.nif turns into Splash/box1drop.nif.
        std::string kName; // a backslash is written twice in the code
        for (const char cLetter : kAsWritten)
            kName += cLetter != '\\' ? std::string(1, cLetter) : kName.ends_with('/') ? "" : "/";
        const std::optional<std::string> kPath = engine::JoinMediaPath(kName);
        EXPECT_TRUE(kPath && engine::FileExists(*kPath)) << kName;
    }
}

/// A seam clicks when the step across it is larger than the sound's own steps near it.
void ExpectNoClickAtTheSeam(const engine::Samples& kSamples)
{
    // The sound must hold at least NEARBY values and one more per channel, or the loop reads past
    // its end.
    constexpr int NEARBY = 2000;
    // The channels are interleaved, so a value's successor in its own channel lies that many
    // places on: in stereo, value 0 is compared with value 2. Comparing direct neighbours would
    // measure the difference between left and right.
    const std::vector<float>& kValues = kSamples.values;
    float fLargestStep = 0.0f;
    for (int iValue = 0; iValue < NEARBY; ++iValue)
        fLargestStep =
            std::max(fLargestStep, std::abs(kValues[iValue + kSamples.channels] - kValues[iValue]));
    // When the sound loops, its first value follows the last one of the same channel. With 10000
    // values in stereo that is number 9998, not 9999.
    EXPECT_LE(std::abs(kValues.front() - kValues[kValues.size() - kSamples.channels]), fLargestStep);
}

TEST(Media, SoundsAreAudibleDoNotClipAndLoopWithoutAClick)
{
    for (const auto& [kName, kBank] : LoadBanks())
    {
        for (const engine::AudioEvent& kEvent : kBank.events)
        {
            SCOPED_TRACE(kName + ": " + kEvent.name);
            // Only an event's first action is looked at. at(0) throws if there is none, so
            // actions[0] further down exists. The numbers in sounds are places in the bank's own
            // list.
            for (const std::uint32_t uiSound : kEvent.actions.at(0).sounds)
            {
                const engine::Samples kSamples = engine::DecodeSound(kBank.sounds[uiSound]).value();
                // The peak is the larger distance from zero on either side: a lowest value of -0.8
                // and a highest of 0.5 give 0.8. minmax needs at least one value, so an empty
                // sound must not get here.
                const auto [fLowest, fHighest] = std::ranges::minmax(kSamples.values);
                EXPECT_LT(std::max(-fLowest, fHighest), 0.99f);
                EXPECT_GT(fHighest, 0.02f);
                if (kEvent.actions[0].loop)
                    ExpectNoClickAtTheSeam(kSamples);
            }
        }
    }
}

TEST(Media, AFontsPagesHoldItsGlyphsAndFewBlankRows)
{
    // A page is held by the game and by the renderer, mipmaps and all, so blank rows cost twice.
    for (const fs::path& kFile : fs::directory_iterator(VARNEL_MEDIA_DIR "/fonts"))
    {
        const engine::Ref<engine::Font> spFont =
            engine::DecodeFont(engine::ReadFile(kFile).value(), kFile.filename());
        ASSERT_TRUE(spFont) << kFile;
        // Holds, for each page, the lowest row that a glyph reaches. A page without glyphs stays
        // at 0 and fails the second check below, since no height is less than twice 0.
        std::vector<int> kRowsReached(spFont->GetPageCount(), 0);
        // Control characters before the space are left out. The counter is an int because a char
        // could not count to 256, and the cast turns it into the character that GetGlyph() takes.
        for (int iCode = ' '; iCode < 256; ++iCode)
        {
            const engine::Glyph& kGlyph = spFont->GetGlyph(static_cast<char>(iCode));
            if (kGlyph.width > 0)
                kRowsReached[kGlyph.page] =
                    std::max(kRowsReached[kGlyph.page], kGlyph.y + spFont->GetHeight());
        }
        for (int iPage = 0; iPage < spFont->GetPageCount(); ++iPage)
        {
            // The glyphs must fit on the page and reach past its middle. On a page of 256 rows, a
            // reach of 129 to 256 passes; 128 fails, as the page could then be half as high.
            const int iRows = spFont->GetPage(iPage)->GetHeight();
            EXPECT_LE(kRowsReached[iPage], iRows) << kFile << " page " << iPage;
            EXPECT_LT(iRows, 2 * kRowsReached[iPage]) << kFile << " page " << iPage;
        }
    }
}

} // namespace
