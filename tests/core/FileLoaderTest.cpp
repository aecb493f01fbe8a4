/*
 * Exercises the file loader on files written into a scratch media folder: XML documents with their
 * checks and reports, models, actors and pictures with their caches, and the queue of background
 * loads. A test usually writes a file, loads it through QmDOMTool or QmFileLoader, and compares
 * both the result and the captured reports. The loader keeps state across calls, namely remembered
 * documents, pictures, files read ahead and queued loads, so the order of writing, loading and
 * clearing inside a test is part of what it checks. Background loads advance by polling, and their
 * results arrive in the fixture's two references.
 */
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/animation/Actor.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/scene/ModelFile.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum QmFileLoader::LoadStatus;

namespace
{
// Starts each test on the virtual clock with one good model in place, Dog/base_idle.nif, whose
// part is called "plain".
class FileLoader : public testing::Test
{
protected:
    FileLoader()
    {
        engine::UseVirtualClock(0);
        WriteModel("Dog/base_idle.nif", "plain");
    }

    // The model is a root with one named child, so a test can tell by FindByName() which file it
    // was given.
    void WriteModel(const std::string& kFile, const char* pszPart) const
    {
        engine::Node kRoot;
        kRoot.AttachChild(MakeRef<engine::Node>(pszPart));
        m_kMedia.Write(kFile, engine::EncodeModel(kRoot));
    }

    // Paths inside an actor file are relative to its folder. The sequence is written to
    // Dog/idle.kf, so an actor with sequences belongs in Dog. All its sequences share that file
    // and differ in their IDs, from 0 up.
    void WriteActor(const std::string& kFile, const char* pszModel, int iNumSequences) const
    {
        engine::SequenceData kIdle;
        kIdle.duration = 1.0f;
        m_kMedia.Write("Dog/idle.kf", engine::EncodeSequence(kIdle));
        engine::ActorFile kActor{.modelPath = pszModel};
        for (int i = 0; i < iNumSequences; ++i)
            kActor.sequences.push_back({.id = i, .name = "idle", .path = "idle.kf"});
        m_kMedia.Write(kFile, engine::EncodeActorFile(kActor));
    }

    /// Every answer up to the last.
    std::vector<int> Finish(int iLoadID)
    {
        // Polls at least once and stops at the first answer other than LOAD_IN_PROGRESS. A load
        // that is still waiting answers LOAD_QUEUED and would end this at once, so loads are
        // finished in the order they were started.
        std::vector<int> kAnswers;
        do
            kAnswers.push_back(Poll(iLoadID));
        while (kAnswers.back() == LOAD_IN_PROGRESS);
        return kAnswers;
    }

    int Poll(int iLoadID) { return QmFileLoader::CheckBackgroundLoadCore(iLoadID, &m_spActor, &m_spRoot); }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
    Ref<engine::Actor> m_spActor;
    Ref<engine::Node> m_spRoot;
};

TEST_F(FileLoader, ChecksAnXmlRootAndLoadsItAllTheSame)
{
    const struct
    {
        const char* pszText;
        bool bLoads;
        const char* pszReport;
    } CASES[] = {
        {R"(<A Version="2" Type="Config"/>)", true, nullptr},
        {R"(<A Version="4" Type="Config"/>)", true, nullptr},
        {R"(<A Version="5" Type="Config"/>)", true, "version 5. Valid versions are in the range 2 to 4"},
        {R"(<A Version="two" Type="Config"/>)", true, "a.xml, no 'Version' specifier"},
        {R"(<A Version="2"/>)", true, "no 'Type' specifier--should be 'Config'"},
        {R"(<A Version="2" Type="config"/>)", true, "file type config and expected type Config"},
        {"<A>\n<B></A>", false, "Failed to load a.xml!\n  a.xml line 2, column 4: Error reading end tag."},
        {"", false, "Failed to load a.xml!"},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(kCase.pszText);
        m_kReports.Clear();
        m_kMedia.Write("a.xml", kCase.pszText);
        QmDOMTool kFile("a.xml");
        EXPECT_EQ(kFile.LoadFile(true, 2, 4, "Config"), kCase.bLoads);
        EXPECT_EQ(kFile.GetRoot() != nullptr, kCase.bLoads);
        EXPECT_EQ(m_kReports.Count(kCase.pszReport ? kCase.pszReport : ""), kCase.pszReport ? 1 : 0);
        if (kCase.pszReport)
        {
            // A single breach must give a single report, with no follow-up from a later check.
            EXPECT_EQ(m_kReports.Count(), 1);
            EXPECT_EQ(m_kReports.Count("QmDOMTool::LoadFile"), 1); // every breach is the loader's
        }
    }
}

TEST_F(FileLoader, AFileWithoutAnElementIsNotLoaded)
{
    // A declaration, a comment and a declaration cut short: none has an element to serve as the
    // root, and the Version inside the comment does not make it one.
    for (const char* pszText : {"<?xml version=\"1.0\"?>", "<!-- Version=\"1\" -->", "<?xm"})
    {
        SCOPED_TRACE(pszText);
        m_kReports.Clear();
        m_kMedia.Write("a.xml", pszText);
        QmDOMTool kFile("a.xml");
        EXPECT_FALSE(kFile.LoadFile(true, 1, 1, "Config"));
        EXPECT_EQ(kFile.GetRoot(), nullptr);
        EXPECT_EQ(m_kReports.Count("Failed to load a.xml!"), 1);
    }
}

TEST_F(FileLoader, ABrokenFileIsReportedOnceWhateverTheFlagAndAMissingOneOnlyWhenAsked)
{
    // With the flag off, a missing file is silent.
    EXPECT_FALSE(QmDOMTool("a.xml").LoadFile(false, 1, 1, nullptr));
    EXPECT_EQ(m_kReports.Count(), 0);

    m_kMedia.Write("a.xml", "<A Version=\"1\">\n    <B>\n</A>");
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(QmDOMTool("a.xml").LoadFile(false, 1, 1, nullptr));
    EXPECT_THAT(m_kReports.Lines(),
                ElementsAre(testing::EndsWith(" - a.xml line 3, column 1: Error reading end tag.")));
}

TEST_F(FileLoader, TextBetweenElementsIsPassedOverInSilence)
{
    // The stray "[" sits between two elements; C comes after it, so finding C shows that reading
    // went on past it.
    m_kMedia.Write("a.xml", "<A Version=\"1\">\n    <B>2</B> [\n    <C/>\n</A>");
    QmDOMTool kFile("a.xml");
    EXPECT_TRUE(kFile.LoadFile(false, 1, 1, nullptr));
    EXPECT_TRUE(QmXml::Child(kFile.GetRoot(), "C"));
    EXPECT_EQ(m_kReports.Count(), 0);
}

TEST_F(FileLoader, AFloatAttributeIsWrittenWithFiveDecimalsAndLargeOnesWhole)
{
    TiXmlElement kElement("Rotate");
    QmDOMTool::SetFloatAttribute(kElement, "Angle", 1.5f);
    EXPECT_STREQ(kElement.Attribute("Angle"), "1.50000");
    // Written out, this value has 31 digits before the point. Reading it back shows that none was
    // cut off.
    QmDOMTool::SetFloatAttribute(kElement, "Rate", 3.0e30f);
    EXPECT_FLOAT_EQ(std::stof(kElement.Attribute("Rate")), 3.0e30f);
}

TEST_F(FileLoader, AValueThatDoesNotConvertIsReportedOnceWhereItWasWritten)
{
    m_kMedia.Write("a.xml", R"(<A Version="1" Count="many">
        <Speed>fast</Speed><On>yes</On>
        <Spot>1, 2</Spot><Fine>3</Fine><Empty/>
    </A>)");
    QmDOMTool kFile("a.xml");
    ASSERT_TRUE(kFile.LoadFile(true, 1, 1, nullptr));
    const TiXmlElement* pkRoot = kFile.GetRoot();

    // Start values that no failed conversion should leave behind: if they are unchanged after the
    // loop, a failed read does not touch its target.
    int iCount = 7;
    float fSpeed = 7.0f;
    bool bOn = true;
    Vec3 kSpot(7.0f);
    // The second round fails in the same places and must add no further report.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(QmXml::ReadAttribute(pkRoot, "Count", iCount));
        EXPECT_FALSE(QmXml::ReadChild(pkRoot, "Speed", fSpeed));
        EXPECT_FALSE(QmXml::ReadChild(pkRoot, "On", bOn));
        EXPECT_FALSE(QmXml::ReadChild(pkRoot, "Spot", kSpot));
        // An empty or missing node also gives false, but without a report: the list below holds
        // just the four values that were there and did not convert.
        EXPECT_FALSE(QmXml::ReadChild(pkRoot, "Empty", fSpeed));
        EXPECT_FALSE(QmXml::ReadChild(pkRoot, "Missing", fSpeed));
        EXPECT_FALSE(QmXml::ReadAttribute(pkRoot, "Missing", iCount));
    }
    EXPECT_EQ(std::tuple(iCount, fSpeed, bOn, kSpot), std::tuple(7, 7.0f, true, Vec3(7.0f)));
    float fFine = 0.0f;
    EXPECT_TRUE(QmXml::ReadChild(pkRoot, "Fine", fFine));
    EXPECT_EQ(fFine, 3.0f);

    EXPECT_THAT(m_kReports.Lines(),
                ElementsAre(testing::EndsWith(" - a.xml line 1: <A Count=\"many\"> is not a whole number"),
                            testing::EndsWith(" - a.xml line 2: <Speed>fast</Speed> is not a number"),
                            testing::EndsWith(" - a.xml line 2: <On>yes</On> is not TRUE or FALSE"),
                            testing::EndsWith(" - a.xml line 3: <Spot>1, 2</Spot> is not three numbers")));
}

TEST_F(FileLoader, AReportAfterAProbeNamesTheProbedPlaceOnItsSecondLine)
{
    m_kMedia.Write("a.xml", "<A Version=\"1\">\n<Jump Type=\"high\"/></A>");
    QmDOMTool kFile("a.xml");
    ASSERT_TRUE(kFile.LoadFile(true, 1, 1, nullptr));
    const TiXmlElement* pkJump = QmXml::Child(kFile.GetRoot(), "Jump");

    int iType = -1;
    // A failed probe makes no report itself; it leaves its place for the next one. That report
    // takes it as a second line and uses it up, so the one after stands alone.
    EXPECT_FALSE(QmXml::ProbeAttribute(pkJump, "Type", iType));
    QM_REPORT("No usable jump type\n");
    QM_REPORT("Nothing more to say\n");
    // A child that is not found leaves its place in the same way, this time naming the missing
    // element.
    QmXml::Child(pkJump, "Height");
    QM_REPORT("No height\n");
    EXPECT_THAT(m_kReports.Lines(),
                ElementsAre(testing::EndsWith("No usable jump type\n  in a.xml line 2: <Jump Type=\"high\">"),
                            testing::EndsWith("Nothing more to say"),
                            testing::EndsWith("No height\n  in a.xml line 2: <Jump> has no <Height>")));
}

TEST_F(FileLoader, RemembersDocumentsAndFailuresUntilTheCacheIsCleared)
{
    EXPECT_FALSE(QmFileLoader::LoadXML("a.xml", nullptr, 1, false));
    m_kMedia.Write("a.xml", R"(<A Version="1"/>)");
    // The file exists by now, but the earlier failure is remembered, so the load still fails until
    // the cache is cleared.
    EXPECT_FALSE(QmFileLoader::LoadXML("a.xml", nullptr, 1));
    QmFileLoader::ClearXMLCache();
    const TiXmlElement* pkRoot = QmFileLoader::LoadXML("a.xml", nullptr, 1);
    ASSERT_TRUE(pkRoot);
    // The same pointer, so the document was not parsed again. Clearing the cache is what makes the
    // loader read the file afresh.
    EXPECT_EQ(QmFileLoader::LoadXML("a.xml", nullptr, 1), pkRoot);
    EXPECT_EQ(m_kReports.Count(), 0);
}

TEST_F(FileLoader, AFileReadAheadLoadsAndIsReportedAsOneReadAtOnce)
{
    // A value that does not convert, a wrong end tag, a version out of range beside stray text,
    // and an empty file. Each gives at least one report to compare.
    const char* TEXTS[] = {R"(<A Version="1" Type="Config"><B Count="many"/></A>)",
                           "<A Version=\"1\">\n<B>\n</A>", "<A Version=\"3\">\n  <B/> [\n</A>", ""};
    for (int iText = 0; iText < std::ssize(TEXTS); ++iText)
    {
        SCOPED_TRACE(TEXTS[iText]);
        // A file is reported once, so each way reads a file of its own.
        std::vector<std::string> kReports[2];
        bool abLoaded[2] = {};
        for (const bool bAhead : {false, true})
        {
            const std::string kFile = engine::Format("%s%d.xml", bAhead ? "b" : "a", iText);
            m_kMedia.Write(kFile, TEXTS[iText]);
            m_kReports.Clear();
            // The missing file must add no report of its own, or the two lists would differ.
            if (bAhead)
                QmFileLoader::ReadAheadXML(std::vector<std::string>{kFile, "missing.xml"});
            QmDOMTool kDocument(kFile);
            abLoaded[bAhead] = kDocument.LoadFile(true, 1, 2, "Config");
            int iCount = 0;
            // For a text that does not load the root is null, and the null goes through both
            // calls.
            QmXml::ReadAttribute(QmXml::Child(kDocument.GetRoot(), "B"), "Count", iCount);
            for (std::string kLine : m_kReports.Lines())
            {
                // The two files have different names, so each mention is replaced by one word
                // before the lists are compared. The loop ends because "file" does not contain the
                // name it replaces.
                for (std::size_t uiAt = kLine.find(kFile); uiAt != std::string::npos;
                     uiAt = kLine.find(kFile))
                    kLine.replace(uiAt, kFile.size(), "file");
                kReports[bAhead].push_back(kLine);
            }
            // Each file is read ahead once, whatever was written after.
            m_kMedia.Write(kFile, "<A Version=\"1\" Type=\"Config\"/>");
            // The text read ahead was used up by the first load, so this one gets the new, valid
            // text even where the first one failed.
            EXPECT_TRUE(QmDOMTool(kFile).LoadFile(true, 1, 2, "Config"));
        }
        EXPECT_EQ(abLoaded[1], abLoaded[0]);
        EXPECT_EQ(kReports[1], kReports[0]);
        // Two empty lists would be equal too, so this makes sure there was something to compare.
        EXPECT_FALSE(kReports[0].empty());
    }
}

TEST_F(FileLoader, ClearingTheCacheDropsWhatWasReadAheadAndNotTaken)
{
    m_kMedia.Write("a.xml", "<A Version=\"1\"/>");
    QmFileLoader::ReadAheadXML(std::vector<std::string>{"a.xml"});
    QmFileLoader::ClearXMLCache();
    m_kMedia.Write("a.xml", "<B Version=\"1\"/>");
    const TiXmlElement* pkRoot = QmFileLoader::LoadXML("a.xml", nullptr, 1);
    ASSERT_TRUE(pkRoot);
    // The root is B from the second text; had the text read ahead survived the clearing, it would
    // be A.
    EXPECT_STREQ(pkRoot->Value(), "B");
}

TEST_F(FileLoader, NeverLeavesTheMediaRoot)
{
    // Lands beside the media folder, so the file does exist and a failure to load it is due to its
    // place.
    WriteModel("../secret.nif", "secret");
    m_kMedia.Write("../secret.xml", R"(<A Version="1"/>)");
    WriteActor("Dog/Thief.kfm", "../../secret.nif", 0);

    // Mixed slashes, other letter case, a leading slash and a ".." are all accepted as long as the
    // path ends up inside the folder, here at Dog/base_idle.nif.
    EXPECT_TRUE(QmFileLoader::LoadNIF("/dog\\..\\DOG/Base_Idle.NIF"));
    EXPECT_EQ(m_kReports.Count(), 0);
    EXPECT_FALSE(QmFileLoader::LoadNIF("Dog\\..\\..\\secret.nif"));
    EXPECT_FALSE(QmFileLoader::LoadXML("../secret.xml", nullptr, 1));
    EXPECT_FALSE(QmDOMTool("/../secret.xml").LoadDocument(false));
    EXPECT_EQ(Poll(QmFileLoader::StartBackgroundLoadNIF("../secret.nif")), LOAD_FAILED);
    // One each for the model, the two XML loads and the background load; the XML load with its
    // flag off is reported like the rest. The actor is tried after this count.
    EXPECT_EQ(m_kReports.Count("outside the media folder"), 4);
    EXPECT_FALSE(QmFileLoader::LoadActor("Dog/Thief.kfm"));
}

TEST_F(FileLoader, UsesPackedNamesWhenTheMarkerFontIsThere)
{
    // The marker is not there yet, so the name comes back unchanged.
    EXPECT_EQ(QmFileLoader::GetPackedFileName("a.nif"), "a.nif");
    m_kMedia.Write("fonts/ArialBlack_12.qft", "");
    WriteModel("Ball.qmd", "packed");
    // Called after the marker has been written, because this is where the loader takes note of it.
    // The argument is the size of the background queue.
    QmFileLoader::Initialize(1);

    // The extension is matched without regard to case and the rest of the name is kept. A type
    // without a packed form stays as it is, and so does "kf", which has no dot and so no
    // extension.
    for (const auto& [pszPlain, pszPacked] : {std::pair{"Character.kfm", "Character.qcd"},
                                              {"RUN.KF", "RUN.qad"},
                                              {"a.Xml", "a.qtd"},
                                              {"a.nff", "a.qft"},
                                              {"a.bnk", "a.bnk"},
                                              {"kf", "kf"}})
        EXPECT_EQ(QmFileLoader::GetPackedFileName(pszPlain), pszPacked);
    EXPECT_TRUE(QmFileLoader::LoadNIF("Ball.NIF"));
}

TEST_F(FileLoader, SharesTheDataOfCachedThingsButNotTheObjects)
{
    int iHookCalls = 0;
    QmFileLoader::SetLoadHook([&iHookCalls] { ++iHookCalls; });
    m_kMedia.Write("Logo.nif", engine::EncodePictureModel(engine::Image::Filled(2, 2, {})));
    const auto spFirst = QmFileLoader::LoadTexture("Logo.nif");
    const auto spSecond = QmFileLoader::LoadTexture("Logo.nif");
    // Two objects over one source: a caller has a texture of its own, while the picture was read
    // once, as the hook's count shows.
    EXPECT_NE(spFirst.Get(), spSecond.Get());
    EXPECT_EQ(&spFirst->GetSource(), &spSecond->GetSource());
    EXPECT_EQ(iHookCalls, 1);

    WriteActor("Dog/Character.kfm", "base_idle.nif", 1);
    WriteModel("Dog/base_idle2.nif", "spotted");
    EXPECT_TRUE(QmFileLoader::LoadActor("Dog/Character.kfm")->GetModel()->FindByName("plain"));
    // The number picks a variant of the model by adding it to the file's name: base_idle.nif
    // becomes base_idle2.nif.
    EXPECT_TRUE(QmFileLoader::LoadActor("Dog/Character.kfm", true, 2)->GetModel()->FindByName("spotted"));
    EXPECT_FALSE(QmFileLoader::LoadActor("Dog/Character.kfm", true, 3));
    // There is no variant 3, and the failure is reported twice, by the model's load and by the
    // actor's.
    EXPECT_EQ(m_kReports.Count("QmFileLoader::LoadUniqueNIF (QmFileLoader.cpp"), 1);
    EXPECT_EQ(m_kReports.Count("QmFileLoader::LoadUniqueActor (QmFileLoader.cpp"), 1);
    EXPECT_EQ(m_kReports.Count("base_idle3.nif') could not be loaded"), 1);
}

TEST_F(FileLoader, LetsGoOfPicturesThatNothingHoldsAndReadsThemAgainWhenAskedFor)
{
    m_kMedia.Write("Held.nif", engine::EncodePictureModel(engine::Image::Filled(2, 2, {})));
    m_kMedia.Write("Dropped.nif", engine::EncodePictureModel(engine::Image::Filled(4, 4, {})));
    const auto spHeld = QmFileLoader::LoadTexture("Held.nif");
    // The returned texture is gone after this statement, so from here on the cache alone holds the
    // picture.
    EXPECT_TRUE(QmFileLoader::LoadTexture("Dropped.nif"));
    EXPECT_TRUE(QmFileLoader::IsTextureCached("Dropped.nif"));

    QmFileLoader::ReleaseUnusedTextures();
    EXPECT_TRUE(QmFileLoader::IsTextureCached("Held.nif"));
    EXPECT_FALSE(QmFileLoader::IsTextureCached("Dropped.nif"));

    int iReads = 0;
    // Set after the first loads, so it counts just the reads that follow the release. The held
    // picture needs none and the dropped one needs one.
    QmFileLoader::SetLoadHook([&iReads] { ++iReads; });
    EXPECT_EQ(&QmFileLoader::LoadTexture("Held.nif")->GetSource(), &spHeld->GetSource());
    EXPECT_EQ(iReads, 0);
    EXPECT_EQ(QmFileLoader::LoadTexture("Dropped.nif")->GetWidth(), 4);
    EXPECT_EQ(iReads, 1);
}

TEST_F(FileLoader, LetsGoOnlyOfTheUnusedPicturesOfTheFolderGiven)
{
    const engine::Bytes kPicture = engine::EncodePictureModel(engine::Image::Filled(2, 2, {}));
    // Plays.nif shares the first letters of the folder's name but lies outside it, so it must
    // survive the release.
    for (const char* pszFile : {"Plays/Held.nif", "Plays/Dropped.nif", "Plays.nif", "Other/Kept.nif"})
        m_kMedia.Write(pszFile, kPicture);
    const auto spHeld = QmFileLoader::LoadTexture("Plays\\Held.nif");
    for (const char* pszFile : {"Plays\\Dropped.nif", "Plays.nif", "Other\\Kept.nif"})
        EXPECT_TRUE(QmFileLoader::LoadTexture(pszFile));

    // The release is given a backslash and the queries use slashes; both have to mean the same
    // cached files.
    QmFileLoader::ReleaseUnusedTextures("Plays\\");
    EXPECT_TRUE(QmFileLoader::IsTextureCached("Plays/Held.nif"));
    EXPECT_FALSE(QmFileLoader::IsTextureCached("Plays/Dropped.nif"));
    EXPECT_TRUE(QmFileLoader::IsTextureCached("Plays.nif"));
    EXPECT_TRUE(QmFileLoader::IsTextureCached("Other/Kept.nif"));
}

TEST_F(FileLoader, RunsBackgroundLoadsOneAtATimeInOrder)
{
    WriteActor("Dog/Character.kfm", "base_idle.nif", 12);
    const int iActor = QmFileLoader::StartBackgroundLoadActor("Dog/Character.kfm");
    const int iMissing = QmFileLoader::StartBackgroundLoadNIF("Nothing.nif");
    const int iModel = QmFileLoader::StartBackgroundLoadNIF("Dog/base_idle.nif");
    // Three loads fill the queue, so the fourth is turned away with a report and gets no ID.
    EXPECT_EQ(QmFileLoader::StartBackgroundLoadNIF("Dog/base_idle.nif"), QmFileLoader::QUEUE_FULL);
    EXPECT_EQ(Poll(iModel), LOAD_QUEUED);

    // The actor with 12 sequences is spread over three polls. The last one hands over the finished
    // actor, with sequence 11 as its highest.
    EXPECT_THAT(Finish(iActor), ElementsAre(LOAD_IN_PROGRESS, LOAD_IN_PROGRESS, LOAD_COMPLETE));
    EXPECT_TRUE(m_spActor->GetModel() && m_spActor->GetSequence(11));
    // A result is handed out once; after that the ID is no longer known to the queue.
    EXPECT_EQ(Poll(iActor), LOAD_NOT_ACTIVE);
    EXPECT_THAT(Finish(iMissing), ElementsAre(LOAD_FAILED));
    // One poll is enough here, though a model at the head of the queue takes two in the corrupt
    // model's test: the queue had already moved on to it.
    EXPECT_THAT(Finish(iModel), ElementsAre(LOAD_COMPLETE));
    EXPECT_TRUE(m_spRoot->FindByName("plain"));
    // Each failure names the operation that met it: the start, then the poll that moved the queue on.
    EXPECT_THAT(m_kReports.Lines(), ElementsAre(AllOf(HasSubstr("QmFileLoader::StartBackgroundLoadNIF ("),
                                                      HasSubstr("Queue full")),
                                                AllOf(HasSubstr("QmFileLoader::CheckBackgroundLoadCore ("),
                                                      HasSubstr("Nothing.nif' does not exist"))));
}

TEST_F(FileLoader, AQueueWithoutRoomIsReportedAndTakesNoLoad)
{
    // A size of 0 trips the assertion and leaves a queue without room, so the very first load is
    // refused.
    QmFileLoader::Initialize(0);
    EXPECT_EQ(m_kReports.Count("Assert (\"iBackgroundQueueSize > 0\") failed!"), 1);
    EXPECT_EQ(QmFileLoader::StartBackgroundLoadNIF("Dog/base_idle.nif"), QmFileLoader::QUEUE_FULL);
    EXPECT_EQ(m_kReports.Count("Queue full on load of 'Dog/base_idle.nif'"), 1);
}

TEST_F(FileLoader, CancellingStartsNoLoadThatIsAlsoCancelled)
{
    // The list holds the load in front, a NO_LOAD to be passed over, and a waiting load of a file
    // that does not exist.
    const int aiLoads[] = {QmFileLoader::StartBackgroundLoadNIF("Dog/base_idle.nif"), QmFileLoader::NO_LOAD,
                           QmFileLoader::StartBackgroundLoadNIF("WouldBeReported.nif")};
    const int iKept = QmFileLoader::StartBackgroundLoadNIF("Dog/base_idle.nif");
    // Were the first load cancelled alone, the queue could move on to the missing file and report
    // it. No report at the end shows that this did not happen, and the load that was not listed
    // still completes.
    EXPECT_TRUE(QmFileLoader::CancelBackgroundLoads(aiLoads));
    // Nothing from the list is left to cancel, so the answer is now false.
    EXPECT_FALSE(QmFileLoader::CancelBackgroundLoads(aiLoads));
    EXPECT_THAT(Finish(iKept), ElementsAre(LOAD_COMPLETE));
    EXPECT_EQ(m_kReports.Count(), 0);
}

TEST_F(FileLoader, ACorruptModelGivesNoRootAndNoActor)
{
    m_kMedia.Write("Dog/broken.nif", "not a model");
    WriteActor("Dog/Broken.kfm", "broken.nif", 1);
    // A file that exists but cannot be decoded ends as LOAD_COMPLETE with a null root, so a caller
    // has to check the root as well as the status. An actor built on the same model ends as
    // LOAD_FAILED.
    EXPECT_THAT(Finish(QmFileLoader::StartBackgroundLoadNIF("Dog/broken.nif")),
                ElementsAre(LOAD_IN_PROGRESS, LOAD_COMPLETE));
    EXPECT_EQ(Finish(QmFileLoader::StartBackgroundLoadActor("Dog/Broken.kfm")).back(), LOAD_FAILED);
    EXPECT_FALSE(m_spRoot || m_spActor || QmFileLoader::LoadActor("Dog/Broken.kfm"));
}
} // namespace
