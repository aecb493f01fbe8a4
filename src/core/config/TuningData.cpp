/*
 * Loads the game's tuning values from a chain of XML files into one shared TuningData instance.
 * Initialize creates the instance from the first file and lets the later ones add to it; LoadNerfs
 * then needs that instance to attach the rubberbanding and season records. The parsers write over
 * defaults already in the structures, so an absent optional entry keeps its default. Small
 * table-driven readers do the work, differing in whether a missing element is ignored, reported or
 * asserted. Terminate destroys the instance, after which pointers from GetInstance must not be
 * used.
 */
#include "core/config/TuningData.h"

#include "core/config/UI_OutputData.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Text.h"

#include <functional>
#include <source_location>

using QmXml::Child;

namespace
{
// Indexed by TreatKind, so the order matters: TREAT_ARF is read from "Agility". The same names
// serve as attributes for counts and as elements for durations.
constexpr const char* TREAT_NAMES[NUM_TREAT_KINDS] = {"Focus", "Boost", "Agility", "Power"};

std::unique_ptr<TuningData> s_spInstance;

/// A row of a table of values: the element's name, where it goes, and the factor from the file's unit.
struct Value
{
    const char* pszName;
    // A reference, so reading a row writes directly into the caller's structure, which must
    // outlive the row.
    float& fTarget;
    float fScale = 1.0f;
};

void ReadOptional(const TiXmlElement* pkGroup, std::initializer_list<Value> kValues)
{
    for (const Value& kValue : kValues)
    {
        if (QmXml::ReadChild(pkGroup, kValue.pszName, kValue.fTarget))
            kValue.fTarget *= kValue.fScale;
    }
}

/// A group may be absent, but one that is there must be complete.
/// The reports of these readers name the record parser that called them.
void ReadRequired(const TiXmlElement* pkGroup, std::initializer_list<Value> kValues,
                  const std::source_location& kCaller = std::source_location::current())
{
    if (!pkGroup)
        return;
    for (const Value& kValue : kValues)
    {
        const TiXmlElement* currentElement = Child(pkGroup, kValue.pszName);
        // A missing element is reported and skipped, leaving its target alone, and the remaining
        // rows are still read. The row's factor is not applied here, so values are stored in the
        // file's unit.
        if (QM_ASSERT_FOR(kCaller, currentElement))
            QmXml::Read(currentElement, kValue.fTarget);
    }
}

// For single entries that ought to exist: a missing one is reported and the value keeps its
// default.
template <class T>
void ReadOrComplain(const TiXmlElement* pkGroup, const char* pszName, T& value,
                    const std::source_location& kCaller = std::source_location::current())
{
    if (!Child(pkGroup, pszName))
        QM_REPORT_FOR(kCaller, "Missing %s\n", pszName);
    QmXml::ReadChild(pkGroup, pszName, value);
}

// An attribute that is absent leaves its count untouched. PickupData::Parse depends on this when
// one box inherits from another.
void ReadTreatCounts(const TiXmlElement* pkElement, std::array<int, NUM_TREAT_KINDS>& aiCounts)
{
    for (int i = 0; i < NUM_TREAT_KINDS; ++i)
        QmXml::ReadAttribute(pkElement, TREAT_NAMES[i], aiCounts[i]);
}

void ParseAutopilot(const TiXmlElement* pkElement, AutopilotData& kData)
{
    // Read into a local first so that only a positive time replaces the default; 0 or a negative
    // number in the file is ignored.
    float fLockTime = 0.0f;
    ReadOptional(pkElement, {{"ModifierLockTime", fLockTime},
                             {"TargetMaxLeadDist", kData.m_fTargetMaxLeadDist, UNITS_PER_METRE},
                             {"TargetMinScaleDist", kData.m_fTargetMinScaleDist, UNITS_PER_METRE},
                             {"TargetMaxScaleDist", kData.m_fTargetMaxScaleDist, UNITS_PER_METRE}});
    if (fLockTime > 0.0f)
        kData.m_fModifierLockTime = fLockTime;
}

void ParseKickMeter(const TiXmlElement* pkElement, KickMeterThresholds& kData)
{
    ReadOptional(pkElement, {{"MaxY", kData.m_fMaxY},
                             {"MaxZ", kData.m_fMaxZ},
                             {"ManlyY", kData.m_fManlyY},
                             {"ManlyZ", kData.m_fManlyZ},
                             {"MediumY", kData.m_fMediumY},
                             {"MediumZ", kData.m_fMediumZ}});
}

// Angles are written in degrees and distances in metres in the file, and are converted here. Rows
// without a factor are stored as written.
void ParseObstacleTuning(const TiXmlElement* pkElement, ObstacleTuning& kData)
{
    ReadOptional(pkElement, {{"ArfBaseAccumRate", kData.m_fArfBaseAccumRate},
                             {"MaxDecisionTurn", kData.m_fMaxDecisionTurn, RADIANS_PER_DEGREE},
                             {"DecisionTriggerAngle", kData.m_fDecisionTriggerAngle, RADIANS_PER_DEGREE},
                             {"IrAngleMult", kData.m_fIrAngleMult, RADIANS_PER_DEGREE},
                             {"MinPathJoinAngle", kData.m_fMinPathJoinAngle, RADIANS_PER_DEGREE},
                             {"MaxPathJoinAngle", kData.m_fMaxPathJoinAngle, RADIANS_PER_DEGREE},
                             {"DecisionLeadTime", kData.m_fDecisionLeadTime},
                             {"DefDeviationAngle", kData.m_fDefDeviationAngle, RADIANS_PER_DEGREE},
                             {"DefPathPointRadius", kData.m_fDefPathPointRadius, UNITS_PER_METRE},
                             {"DefRunLockDist", kData.m_fDefRunLockDist, UNITS_PER_METRE}});
}

// Unlike the other groups, each timer keeps its number in a "Time" attribute of its own element,
// so the rows only pair names with targets and their factor is not used.
void ParseVOTimers(const TiXmlElement* pkElement, VOTimers& kData)
{
    const Value akTimers[] = {{"EffectDelay", kData.m_fEffectDelay},
                              {"MusicDelay_PlayEnd", kData.m_fMusicDelay_PlayEnd},
                              {"PlaySelectDelay", kData.m_fPlaySelectDelay},
                              {"FirstTeamName", kData.m_fFirstTeamName},
                              {"Versus", kData.m_fVersus},
                              {"SecondTeamName", kData.m_fSecondTeamName},
                              {"ConversionDelay", kData.m_fConversionDelay},
                              {"ConversionRunPassDelay", kData.m_fConversionRunPassDelay},
                              {"WinDelay", kData.m_fWinDelay},
                              {"LoseDelay", kData.m_fLoseDelay},
                              {"ResultsDelay", kData.m_fResultsDelay},
                              {"ResultsDelay2", kData.m_fResultsDelay2}};
    for (const Value& kTimer : akTimers)
        QmXml::ReadAttribute(Child(pkElement, kTimer.pszName), "Time", kTimer.fTarget);
}

/// The tier is "TopTier" or "LowerTier".
void ParsePickupItem(const TiXmlElement* pkLevel, const std::string& kTier, PickupData::Item& kItem,
                     const std::source_location& kCaller)
{
    constexpr int MASK_BITS = 32;

    // Cleared before anything can return, so a tier with no item, or with a bad number, ends with
    // an empty mask.
    kItem.m_uiMask = 0;
    // "0" is both the default and the file's way of saying that there is no item, so an absent
    // type and an explicit "0" leave by the same return.
    std::string kType = "0";
    QmXml::ReadAttribute(pkLevel, (kTier + "ItemType").c_str(), kType);
    if (kType == "0")
        return;

    // Quarterback slots are tried first and NUM_SLOTS means no match. Dog slots are then numbered
    // from FIRST_DOG_ITEM_TYPE so that both kinds share one integer: "DCS_COLLAR" becomes
    // FIRST_DOG_ITEM_TYPE + 2.
    kItem.m_iType = QBCustomizationSlot::StringToEnum(kType);
    if (kItem.m_iType == QBCustomizationSlot::NUM_SLOTS)
        kItem.m_iType = PickupData::FIRST_DOG_ITEM_TYPE + DogCustomizationSlot::StringToEnum(kType);

    // The number selects one bit of the mask: item 5 gives 1 << 5, or 32. The permitted range is 0
    // to 31.
    int iNumber = 0;
    if (!QmXml::ReadAttribute(pkLevel, (kTier + "ItemNumber").c_str(), iNumber))
        QM_REPORT_FOR(kCaller, "Missing %sItemNumber", kTier.c_str());
    // An item number beyond the mask would shift past its bits and mark no item, or any.
    else if (iNumber < 0 || iNumber >= MASK_BITS)
        QM_REPORT_FOR(kCaller, "%sItemNumber %d is out of range\n", kTier.c_str(), iNumber);
    else
        kItem.m_uiMask = 1u << iNumber;
}

void ParsePickupLevel(const TiXmlElement* pkElement, PickupData::Level& kLevel,
                      const std::source_location& kCaller = std::source_location::current())
{
    constexpr int DEFAULT_ITEM_BOXES = 2;

    ParsePickupItem(pkElement, "TopTier", kLevel.m_kTopTier, kCaller);
    ParsePickupItem(pkElement, "LowerTier", kLevel.m_kLowerTier, kCaller);

    // Set before the read, so a level without the attribute is reported and gets two boxes.
    kLevel.m_iNumItemBoxes = DEFAULT_ITEM_BOXES;
    if (!QmXml::ReadAttribute(pkElement, "NumItemBoxes", kLevel.m_iNumItemBoxes))
        QM_REPORT_FOR(kCaller, "Missing NumItemBoxes");

    for (const TiXmlElement* pkBoxID : QmXml::Children(pkElement, "BoxIDLevel"))
    {
        // IDs are appended in file order, and an entry without a readable "id" is passed over.
        if (int iID = 0; QmXml::ReadAttribute(pkBoxID, "id", iID))
            kLevel.m_kBoxIDs.push_back(iID);
    }
}

void ParseGraph(const TiXmlElement* pkElement, GeneralShellData::Graph& kGraph,
                const std::source_location& kCaller = std::source_location::current())
{
    // The caller's location is handed on; otherwise ReadRequired would name ParseGraph, which does
    // not tell which parser asked for the graph.
    ReadRequired(pkElement,
                 {{"PercFullRed", kGraph.m_fPercFullRed},
                  {"PercFullYellow", kGraph.m_fPercFullYellow},
                  {"PercFullGreen", kGraph.m_fPercFullGreen}},
                 kCaller);
}

/// Loads a tuning file and hands its root to the reader. False when it does not load.
bool ReadFile(const std::string& kFileName, const std::function<void(const TiXmlElement*)>& kReader)
{
    // The root comes from this local object, so a reader should copy what it needs and keep no
    // element pointers after it returns.
    QmDOMTool kFile(kFileName);
    if (!kFile.LoadFile(true, 1, 1, "TuningData"))
        return false;
    const QmDebugSystem::FileScope kScope(kFileName);
    kReader(kFile.GetRoot());
    return true;
}
} // namespace

void CursorColorSet::Parse(const TiXmlElement* pkElement)
{
    ReadOrComplain(pkElement, "Ambient", m_kAmbient);
    ReadOrComplain(pkElement, "Diffuse", m_kDiffuse);
    ReadOrComplain(pkElement, "ArrowAlpha", m_fArrowAlpha);
}

// Colour sets are matched by position, not by name. Surplus sets are ignored, and each one that is
// lacking is reported while its entry keeps the defaults. An absent element is accepted without a
// report.
void CursorData::Parse(const TiXmlElement* pkElement)
{
    if (!pkElement)
        return;
    const std::vector<const TiXmlElement*> kSets = QmXml::Children(pkElement, "ColorSet");
    for (std::size_t i = 0; i < m_akColorSets.size(); ++i)
    {
        if (i < kSets.size())
            m_akColorSets[i].Parse(kSets[i]);
        else
            QM_REPORT("Missing ColorSet\n");
    }
    ReadOrComplain(pkElement, "ShadowScale", m_fShadowScale);
}

void PickupData::Parse(const TiXmlElement* pkElement)
{
    for (const TiXmlElement* pkLevel : QmXml::Children(pkElement, "Level"))
    {
        int iNumber = 0;
        // A level without a readable "Number" ends the reading of levels, so those after it are
        // not read either; the boxes still are.
        if (!QmXml::ReadAttribute(pkLevel, "Number", iNumber))
            break;
        // Levels count from 1 in the file and from 0 in the array: level 12 goes to index 11.
        // Numbers outside 1 to NUM_SEASON_GAMES are skipped.
        if (iNumber >= 1 && iNumber <= NUM_SEASON_GAMES)
            ParsePickupLevel(pkLevel, m_akLevels[iNumber - 1]);
    }

    Box kBox; // What a box leaves out carries over from the one before.
    for (const TiXmlElement* pkBox : QmXml::Children(pkElement, "Box"))
    {
        QmXml::ReadAttribute(pkBox, "DoggieDollarsMin", kBox.m_iDoggieDollarsMin);
        QmXml::ReadAttribute(pkBox, "DoggieDollarsMax", kBox.m_iDoggieDollarsMax);
        ReadTreatCounts(pkBox, kBox.m_aiTreats);
        // A copy is stored and kBox goes on to the next element. If the first box gives 10 to 20
        // dollars and the second gives only a maximum of 30, the second is stored as 10 to 30.
        m_kBoxes.push_back(kBox);
    }
}

void HudUIData::Parse(const TiXmlElement* pkElement)
{
    ReadRequired(Child(pkElement, "JumpMeter"), {{"JarThresh", m_fJarThresh},
                                                 {"MaxThrobRate", m_fMaxThrobRate},
                                                 {"BaseThrobRate", m_fBaseThrobRate}});
}

void GeneralData::Parse(const TiXmlElement* pkElement)
{
    // The position of a name is the first index into m_aaiExhibitionTreats, and the treat kind is
    // the second.
    constexpr const char* TREAT_LEVELS[NUM_TREAT_LEVELS] = {"LevelNone", "LevelSome", "LevelLots"};

    ReadRequired(Child(pkElement, "DirectionalCursor"),
                 {{"EllipseHeight", m_kDirectionalCursor.m_fEllipseHeight},
                  {"EllipseWidth", m_kDirectionalCursor.m_fEllipseWidth},
                  {"EllipseDepth", m_kDirectionalCursor.m_fEllipseDepth}});
    m_kCursorData.Parse(Child(pkElement, "CursorData"));
    ParseAutopilot(Child(pkElement, "Autopilot"), m_kAutopilot);
    ParseKickMeter(Child(pkElement, "KickMeterUserWiiMoteThresholds"), m_kKickMeter);
    ParseObstacleTuning(Child(pkElement, "ObstacleTuning"), m_kObstacleTuning);
    m_kPickupData.Parse(Child(pkElement, "PickupData"));
    for (int i = 0; i < NUM_TREAT_LEVELS; ++i)
        ReadTreatCounts(Child(Child(pkElement, "ExhibitionTreatLevelAmounts"), TREAT_LEVELS[i]),
                        m_aaiExhibitionTreats[i]);
    m_kHudUI.Parse(Child(pkElement, "HudUI"));
    ParseVOTimers(Child(pkElement, "VOTimers"), m_kVOTimers);
}

void GeneralShellData::Parse(const TiXmlElement* pkElement)
{
    const TiXmlElement* pkCharts = Child(pkElement, "Chart_Values");
    ParseGraph(Child(pkCharts, "Character_Graphs"), m_kCharacterGraphs);
    // "Ball_Graphs" is read twice, here for its own two values and below for the three it shares
    // with the character graphs. If the element exists, all five have to be in it.
    ReadRequired(Child(pkCharts, "Ball_Graphs"),
                 {{"MinGraphValue", m_fMinGraphValue}, {"ValueBetweenStates", m_fValueBetweenStates}});
    ParseGraph(Child(pkCharts, "Ball_Graphs"), m_kBallGraphs);
    ReadRequired(Child(pkCharts, "Character_Stats"), {{"Stat1", m_afCharacterStats[0]},
                                                      {"Stat2", m_afCharacterStats[1]},
                                                      {"Stat3", m_afCharacterStats[2]},
                                                      {"Stat4", m_afCharacterStats[3]}});
}

void TuningData::ParseGlobalDefaults(const TiXmlElement* pkElement)
{
    // An array index, not the number in the file: 2 stands for "Losing_3" and "Winning_3", the
    // elements whose "ARFs" are read.
    constexpr int LEVEL_WITH_ARFS = 2;

    QueryFloatElement(Child(pkElement, "Misc"), "DropBackToFollowDist", m_fDropBackToFollowDist);
    QueryFloatElement(Child(pkElement, "Misc"), "PercConeAppear", m_fPercConeAppear);

    const TiXmlElement* pkRubberbanding = Child(pkElement, "RUBBERBANDING");
    for (int i = 0; i < NUM_RUBBERBAND_LEVELS; ++i)
    {
        // The file numbers levels from 1, so index 0 takes "Losing_1". The formatted string is a
        // temporary that lasts until the end of the statement, long enough for the lookup.
        const TiXmlElement* pkLosing = Child(pkRubberbanding, engine::Format("Losing_%d", i + 1).c_str());
        const TiXmlElement* pkWinning = Child(pkRubberbanding, engine::Format("Winning_%d", i + 1).c_str());
        QueryFloatElement(pkLosing, "DownByX", m_akLosing[i].m_fMargin);
        QueryFloatElement(pkWinning, "UpByX", m_akWinning[i].m_fMargin);
        if (i == LEVEL_WITH_ARFS)
        {
            QueryFloatElement(pkLosing, "ARFs", m_akLosing[i].m_fARFs);
            QueryFloatElement(pkWinning, "ARFs", m_akWinning[i].m_fARFs);
        }
    }

    const TiXmlElement* pkDurations = Child(Child(pkElement, "TreatPerformance"), "TreatDurations_Plays");
    for (int i = 0; i < NUM_TREAT_KINDS; ++i)
        QueryFloatElement(pkDurations, TREAT_NAMES[i], m_afTreatDurations[i]);
}

/// Without its first file nothing is created, and the instance that was current stays so.
void TuningData::Initialize()
{
    const auto ReadGeneral = [](const TiXmlElement* pkRoot)
    {
        // Created inside the reader, which runs only after the file has loaded. A failed load
        // therefore leaves the current instance alone, while a successful one destroys it and
        // invalidates pointers to it.
        s_spInstance = std::make_unique<TuningData>();
        s_spInstance->m_kGeneral.Parse(Child(pkRoot, "GeneralData"));
        s_spInstance->m_kGlobalCharacterTuning.Parse(pkRoot);
    };
    if (!ReadFile("TuningData.xml", ReadGeneral))
        return;

    // The instance exists from here on, since ReadFile returned true only after running the reader
    // that creates it.
    TuningData& kData = *s_spInstance;
    const auto ReadShell = [&kData](const TiXmlElement* pkRoot)
    { kData.m_kShell.Parse(Child(pkRoot, "CharacterTuning")); };
    // Parses into the same object that "TuningData.xml" has already filled, so this file has to
    // come second for its values to take precedence.
    const auto ReadCharacter = [&kData](const TiXmlElement* pkRoot)
    { kData.m_kGlobalCharacterTuning.Parse(pkRoot); };
    const auto ReadDefaults = [&kData](const TiXmlElement* pkRoot)
    { kData.ParseGlobalDefaults(Child(pkRoot, "CharacterTuning")); };

    // Each file is tried only if the one before it loaded. When one fails, the instance stays in
    // place with what was read up to then.
    if (ReadFile("GlobalShellTuning.xml", ReadShell) &&
        ReadFile("GlobalCharacterDefaults.xml", ReadCharacter))
        ReadFile("GlobalDefaults.xml", ReadDefaults);
}

void TuningData::LoadNerfs()
{
    // Without an instance GetInstance reports the problem and nothing is loaded, so Initialize
    // must have succeeded first.
    if (TuningData* pkData = GetInstance())
        pkData->LoadModifyRecords();
}

/// The first file that fails ends the list.
void TuningData::LoadModifyRecords()
{
    // Pairs each file with the address of the pointer that will own its record, so one loop can
    // fill members of different structures. The order of insertion is the order of loading.
    std::vector<std::pair<std::string, std::unique_ptr<CharacterTuning>*>> kFiles;
    for (int i = 0; i < NUM_RUBBERBAND_LEVELS; ++i)
        kFiles.emplace_back(engine::Format("Nerfs/Losing_%d.xml", i + 1), &m_akLosing[i].m_spTuning);
    for (int i = 0; i < NUM_RUBBERBAND_LEVELS; ++i)
        kFiles.emplace_back(engine::Format("Nerfs/Winning_%d.xml", i + 1), &m_akWinning[i].m_spTuning);
    // These records exist only in season mode and depend on the game number, so both must be set
    // in UI_OutputData beforehand. Game 3 asks for "Nerfs/Difficulty_3_Max.xml" first.
    if (UI_OutputData::GetInstance().IsSeason())
    {
        const int iGame = UI_OutputData::GetInstance().m_iSeasonGameNumber;
        kFiles.emplace_back(engine::Format("Nerfs/Difficulty_%d_Max.xml", iGame), &m_spDifficultyMax);
        kFiles.emplace_back(engine::Format("Nerfs/Difficulty_%d.xml", iGame), &m_spDifficulty);
        kFiles.emplace_back(engine::Format("Nerfs/Human_%d_Max.xml", iGame), &m_spHumanMax);
    }

    // Lives until the function ends, so every record in the loop below is created and parsed while
    // the scope is active.
    const CharacterTuning::ModifyDataScope kModifyData;
    for (const auto& kFile : kFiles)
    {
        // Runs only for a file that has loaded, so a record from an earlier call is replaced only
        // when its successor is available.
        const auto ReadRecord = [&kFile](const TiXmlElement* pkRoot)
        {
            *kFile.second = std::make_unique<CharacterTuning>();
            (*kFile.second)->Parse(pkRoot);
        };
        // Stopping here leaves the targets of the remaining files as they were, possibly null.
        // Since the season files come last, a missing rubberbanding file also keeps them from
        // loading.
        if (!ReadFile(kFile.first, ReadRecord))
            break;
    }
}

void TuningData::Terminate()
{
    s_spInstance.reset();
}

// Gives null, with a report, before a successful Initialize and after Terminate, so callers have
// to test the result. The instance remains owned here.
TuningData* TuningData::GetInstance()
{
    if (!s_spInstance)
        QM_REPORT("Tuning Data not initialized!\n");
    return s_spInstance.get();
}

// The quiet way to ask, for callers to whom a missing instance is no error, since GetInstance
// would report it.
bool TuningData::Exists()
{
    return s_spInstance != nullptr;
}
