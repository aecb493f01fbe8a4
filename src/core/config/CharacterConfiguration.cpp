/*
 * Builds a character's configuration by laying the contents of XML files over built-in defaults.
 * LoadConfigFile opens the folder's configuration and hands its root to ParseModelConfigByFile,
 * which settles the size class first, because the tuning layers and the default meshes depend on
 * it, and then passes each section to its own parser. The parsers write straight into the model,
 * launcher and tuning members; bad entries are mostly reported and passed over, so one mistake
 * does not stop the rest of the file. GetPlayOverrideData looks up the overrides afterwards.
 */
#include "core/config/CharacterConfiguration.h"

#include "core/config/TuningData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmText.h"
#include "core/framework/QmXml.h"
#include "engine/base/Random.h"

using QmXml::Attribute;
using QmXml::Child;
using QmXml::Children;

namespace
{
constexpr int HIGHEST_CONFIG_VERSION = 25;
constexpr int HIGHEST_TUNING_VERSION = 3;
constexpr int RANDOM_NUMBER_RANGE = 99;
/// Each part of the file's reading reports in the name of the whole.
constexpr const char* PARSING = "CharacterConfiguration::ParseModelConfigByFile";
/// A character folder's own files, in the order of reading: the configuration and two tuning layers.
constexpr const char* FOLDER_FILES[] = {"/Config.xml", "/CharacterTuningData.xml",
                                        "/CharacterShellTuning.xml"};

// The position in this table is added to ItemModelTable::FIRST_LAUNCHER, so the order must follow
// the launcher items there.
constexpr const char* LAUNCHER_ITEMS[] = {"Chuck-It",   "Guitar",    "Tennis Racket",
                                          "Wiffle Bat", "Jumbo Bat", "Diamond Chuckit"};
// In the order of LauncherInfo::Type, to which ParseLauncher casts the index: "Whacker" is 1.
constexpr const char* LAUNCHER_TYPES[] = {"ChuckIt", "Whacker"};
// In the order of MeshModifier::Kind. The empty string keeps the place of NO_KIND at 2, so that
// "HAIR" lands on 3; removing it would shift every kind after it.
constexpr const char* MODIFIER_KINDS[] = {"PRIMARY",     "SECONDARY",  "",          "HAIR",      "HEAD",
                                          "FACE",        "DOGCOLLAR",  "DOGNUMBER", "DOGJERSEY", "FEET",
                                          "JERSEYPATCH", "NUMBERPATCH"};

/// In the order of PlayOverrideSlot.
constexpr const char* DEFAULT_OVERRIDES[OVERRIDE_SLOTS_END - OVERRIDE_FORWARD_TO_POINT] = {
    "Forward2Point",
    "Line",
    "ManCoverage",
    "DropBackCoverage",
    "PuntControlSwitch",
    "PuntCatchFromSnap",
    "PuntQBPossession",
    "KickReception",
    "Kickoff_OntheLine",
    "Kickoff_SnapBall",
    "ExtraPoint_OntheLine",
    "ExtraPoint_SnapToPossession",
    "ExtraPoint_SnapCenterOverride",
    "ExtraPoint_RBOntheLineOverride",
    "ExtraPoint_RBSnapToPossessionOverride",
    "ReadyLeft45",
    "ReadyLeft90",
    "ReadyLeft135",
    "ReadyRight45",
    "ReadyRight90",
    "ReadyRight135",
    "IsKickSwitch",
    "AimToPointRunningBlock",
    "RemoveDefault",
    "ExtraPoint_OffenseNonBallCarrier",
    "FakeKickOTL",
    "FakeKickCadence",
    "ExtraPoint_QB_KickAwayIdle",
};

/// The mesh families that every dog or quarterback has unless its file names its own.
struct DefaultModifier
{
    MeshModifier::Kind eKind;
    const char* pszDogPattern;
    const char* pszQuarterbackPattern;
};

// A null pattern means that the size class gets no such family: a quarterback has no default
// collar. Keep each kind to one row, since a second would find the first already added and be
// passed over.
constexpr DefaultModifier DEFAULT_MODIFIERS[] = {
    {MeshModifier::HEAD, "Dog:Head_%02dShape", "Human:Head_%02dShape"},
    {MeshModifier::FEET, "Dog:Feet_%02dShape", "Human:Feet_%02dShape"},
    {MeshModifier::FACE, "Human:Face_%02dShape", "Human:Face_%02dShape"},
    {MeshModifier::HAIR, "Human:Hair_%02dShape", "Human:Hair_%02dShape"},
    {MeshModifier::DOGCOLLAR, "Dog:Collar_%02dShape", nullptr},
};

// Two separate ranges are valid, the custom slots 0 to 9 and the default ones 100 to 127. So 9 and
// 100 pass, while 10, 99 and 128 do not.
bool IsOverrideSlot(int iSlot)
{
    return (iSlot >= 0 && iSlot < NUM_CUSTOM_OVERRIDES) ||
           (iSlot >= OVERRIDE_FORWARD_TO_POINT && iSlot < OVERRIDE_SLOTS_END);
}

// Ignores case, so "hair" gives HAIR. An unknown name ends as NO_KIND without a report.
MeshModifier::Kind ToModifierKind(std::string_view kName)
{
    for (int i = 0; i < std::ssize(MODIFIER_KINDS); ++i)
    {
        if (engine::EqualsNoCase(kName, MODIFIER_KINDS[i]))
            return static_cast<MeshModifier::Kind>(i);
    }
    return MeshModifier::NO_KIND;
}

// Scales only after a successful read. Otherwise a second entry for the same slot that leaves the
// attribute out would scale the stored value again.
void ReadScaled(const TiXmlElement* pkElement, const char* pszAttribute, float fScale, float& fValue)
{
    if (QmXml::ReadAttribute(pkElement, pszAttribute, fValue))
        fValue *= fScale;
}

/// The index of a launcher's attribute in the table; -1, after a report, when it is empty or unknown.
int ReadLauncherName(std::string_view kName, std::span<const char* const> kTable, const char* pszWhat,
                     const std::string& kFolder)
{
    const int iIndex = StringToTableIndex(kName, kTable);
    // The tests only choose the report. The index goes back in either case, so the caller has to
    // cope with a negative one.
    if (kName.empty())
        QM_REPORT_IN(PARSING, "Empty launcher %s name in %s config file.\n", pszWhat, kFolder.c_str());
    else if (iIndex < 0)
        QM_REPORT_IN(PARSING, "Invalid launcher %s name ('%s') in %s config file.\n", pszWhat,
                     std::string(kName).c_str(), kFolder.c_str());
    return iIndex;
}

/// The "File" of a launcher's child element; empty after a report.
std::string ReadLauncherFile(const TiXmlElement* pkElement, const char* pszWhat, const std::string& kFolder)
{
    const std::string kFile(Attribute(pkElement, "File"));
    // A missing element and a missing file name get different reports but the same empty result,
    // on which ParseLauncher leaves its path empty.
    if (!pkElement)
        QM_REPORT_IN(PARSING, "No launcher %s file in %s config file.\n", pszWhat, kFolder.c_str());
    else if (kFile.empty())
        QM_REPORT_IN(PARSING, "Empty launcher %s file name in %s config file.\n", pszWhat, kFolder.c_str());
    return kFile;
}
} // namespace

// With the pattern "Dog:Head_%02dShape", number 3 gives "Dog:Head_03Shape".
std::string MeshModifier::GetMeshName(int iNumber) const
{
    return QmSubstituteNumber(m_kPattern, iNumber);
}

// Stores only the identity. The size class, the tuning and the rest keep their defaults until
// LoadConfigFile runs.
CharacterConfiguration::CharacterConfiguration(int iPlayerIndex, int iBreedSlot, int iCharacterID,
                                               std::string_view kFolder,
                                               PlayerPosition::Enum eOffensePosition,
                                               PlayerPosition::Enum eDefensePosition)
{
    m_kModel.m_iPlayerIndex = iPlayerIndex;
    m_kModel.m_iBreedSlot = iBreedSlot;
    m_kModel.m_iCharacterID = iCharacterID;
    m_kModel.m_kFolder = kFolder;
    m_kModel.m_eOffensePosition = eOffensePosition;
    m_kModel.m_eDefensePosition = eDefensePosition;
}

void CharacterConfiguration::LoadConfigFile(std::string_view kFolder)
{
    if (!kFolder.empty())
        m_kModel.m_kFolder = kFolder;

    const std::string kFile = GetFolder() + FOLDER_FILES[0];
    // The tuning files hang on this one: LoadTuning is called from the parse, so a folder without
    // "Config.xml" gets no tuning layers at all.
    if (const TiXmlElement* pkRoot = QmFileLoader::LoadXML(kFile, "Config", HIGHEST_CONFIG_VERSION, false))
    {
        const QmDebugSystem::FileScope kScope(kFile);
        ParseModelConfigByFile(pkRoot);
    }
}

std::array<std::string, 3> CharacterConfiguration::GetFolderFiles(std::string_view kFolder)
{
    std::array<std::string, 3> kFiles;
    // Each name brings its own leading slash, so the folder is given without a trailing one.
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        kFiles[i] = std::string(kFolder) + FOLDER_FILES[i];
    return kFiles;
}

void CharacterConfiguration::ParseModelConfigByFile(const TiXmlElement* pkRoot)
{
    // A file without a size counts as "NPC". The name is kept as text besides the enumerator,
    // because LoadTuning builds a file name from it.
    std::string kSizeName = "NPC";
    QmXml::ReadChild(pkRoot, "Size", kSizeName);
    m_kModel.m_eSize = StringToCharacterSize(kSizeName);
    QmXml::ReadChild(pkRoot, "TurnInPlace", m_kModel.m_bTurnInPlace);
    // Drawn anew at each parse, so loading a character again can change its number.
    m_kModel.m_iRandomNumber = engine::Random() % RANDOM_NUMBER_RANGE;
    // The variant normally follows the player index, but ALIEN_DOG_2 has variant 1 wherever it
    // plays: at index 5 it still gets 1.
    m_kModel.m_iModelVariant =
        m_kModel.m_iCharacterID == CharacterIDs::ALIEN_DOG_2 ? 1 : m_kModel.m_iPlayerIndex;

    LoadTuning(pkRoot, kSizeName);
    // The map is a multimap, so several entries with one message all stay, each with its own
    // sound.
    for (const TiXmlElement* pkEntry : Children(Child(pkRoot, "SoundMsgMap"), "Entry"))
        m_kModel.m_kSoundMessages.emplace(Attribute(pkEntry, "Msg"), Attribute(pkEntry, "SoundMsg"));
    ParseParticleLocators(Child(pkRoot, "ParticleLocators"));
    ParseMeshModifiers(Child(pkRoot, "MeshModifiers"));
    ParseBehaviorOverrides(Child(pkRoot, "BehaviorOverride"));

    const TiXmlElement* pkKick = Child(pkRoot, "KickAnimData");
    // The assignment yields the member itself, so the reads below fill the stored struct, which
    // has just gone back to its defaults.
    KickAnimData& kKick = m_kModel.m_kKickAnimData = {};
    QueryFloatElement(pkKick, "SetupOffsetX", kKick.m_fSetupOffsetX);
    QueryFloatElement(pkKick, "SetupOffsetZ", kKick.m_fSetupOffsetZ);
    QueryFloatElement(pkKick, "MoveSpeed", kKick.m_fMoveSpeed);

    ParsePropParts(Child(pkRoot, "PropParts"));
    for (const TiXmlElement* pkLauncher : Children(pkRoot, "LauncherInfo"))
        ParseLauncher(pkLauncher);
    ParseOverlaySequenceMap(Child(pkRoot, "NoBallOverlays"), m_kNoBallOverlays);
}

/// Each layer is parsed over the one before: global, size class, the configuration itself, the folder's
/// files.
void CharacterConfiguration::LoadTuning(const TiXmlElement* pkRoot, const std::string& kSizeName)
{
    // Without the global record (reported by the accessor) the other layers still go over the defaults.
    const TuningData* pkTuningData = TuningData::GetInstance();
    // Replaces the whole tuning, so nothing from an earlier load shows through the new layers.
    m_kTuning = pkTuningData ? pkTuningData->m_kGlobalCharacterTuning : CharacterTuning();

    const auto ParseFile = [this](const std::string& kFile, bool bRequired)
    {
        const QmDebugSystem::FileScope kScope(kFile);
        m_kTuning.Parse(QmFileLoader::LoadXML(kFile, "TuningData", HIGHEST_TUNING_VERSION, bRequired));
    };
    // The size class file is the only required layer and is named without the character's folder:
    // "NPC" gives "NPCTuning.xml".
    ParseFile(kSizeName + "Tuning.xml", true);
    m_kTuning.Parse(pkRoot);
    ParseFile(GetFolder() + FOLDER_FILES[1], false);
    ParseFile(GetFolder() + FOLDER_FILES[2], false);
    // Has to follow the last layer, so that it works on the combined values.
    m_kTuning.Finalize();
}

void CharacterConfiguration::ParseParticleLocators(const TiXmlElement* pkLocators)
{
    for (const TiXmlElement* pkEntry : Children(pkLocators, "Entry"))
    {
        std::string kName;
        if (!QmXml::ReadAttribute(pkEntry, "Name", kName))
        {
            QM_REPORT_IN(PARSING, "Particle Locator without a name!\n");
            continue;
        }
        // The reset makes a repeated name start over: the later entry replaces the earlier one
        // whole, and does not inherit its bone or offset.
        ParticleLocator& kLocator = m_kModel.m_kParticleLocators[kName] = {};
        QmXml::ReadChild(pkEntry, "Bone", kLocator.m_kBone);
        QmXml::ReadChild(pkEntry, "Offset", kLocator.m_kOffset);
    }
}

void CharacterConfiguration::ParseMeshModifiers(const TiXmlElement* pkModifiers)
{
    std::vector<MeshModifier>& kModifiers = m_kModel.m_kMeshModifiers;
    for (const TiXmlElement* pkEntry : Children(pkModifiers, "Entry"))
    {
        // The reference holds only until the next element is added, as the vector may then move
        // its contents; it is not used beyond this pass.
        MeshModifier& kModifier = kModifiers.emplace_back();
        kModifier.m_kPattern = Attribute(pkEntry, "Name");
        kModifier.m_eKind = ToModifierKind(Attribute(pkEntry, "Type"));
        QmXml::ReadAttribute(pkEntry, "NumMeshes", kModifier.m_iNumMeshes);
    }

    // Only dogs and quarterbacks get default families. The test relies on their sizes coming
    // before SIZE_NPC in the enumeration.
    if (m_kModel.m_eSize >= SIZE_NPC)
        return;
    for (const auto& [eKind, pszDogPattern, pszQuarterbackPattern] : DEFAULT_MODIFIERS)
    {
        const char* pszPattern = IsDogSize(m_kModel.m_eSize) ? pszDogPattern : pszQuarterbackPattern;
        // One entry of a kind in the file is enough to suppress the default of that kind. A dog
        // whose file lists only a HEAD family still gets FEET, FACE, HAIR and DOGCOLLAR.
        if (pszPattern && std::ranges::count(kModifiers, eKind, &MeshModifier::m_eKind) == 0)
            kModifiers.push_back({.m_kPattern = pszPattern, .m_eKind = eKind});
    }
}

void CharacterConfiguration::ParseBehaviorOverrides(const TiXmlElement* pkOverrides)
{
    // The defaults go in before the file's entries, which may then change single attributes. Index
    // 1, "Line", lands in slot 101, OVERRIDE_LINE.
    for (int i = 0; i < std::ssize(DEFAULT_OVERRIDES); ++i)
    {
        PlayOverrideData& kOverride = m_kModel.m_kPlayOverrides[OVERRIDE_FORWARD_TO_POINT + i];
        kOverride.m_kBehavior = DEFAULT_OVERRIDES[i];
        kOverride.m_fDelay = 0.0f;
    }

    for (const TiXmlElement* pkEntry : Children(pkOverrides, "Entry"))
    {
        // The starting value of -1 is no slot, so an entry whose type cannot be read is dropped by
        // the test below.
        int iSlot = -1;
        if (!QmXml::ProbeAttribute(pkEntry, "Type", iSlot))
            QM_REPORT_IN(PARSING, "Invalid parse behavior override of %s config file.\n",
                         GetFolder().c_str());
        // A readable number outside both ranges is skipped without a report.
        if (!IsOverrideSlot(iSlot))
            continue;

        // A custom slot is created here on first use, while a default slot exists already: an
        // entry for 101 that gives only a delay keeps the behaviour "Line".
        PlayOverrideData& kOverride = m_kModel.m_kPlayOverrides[iSlot];
        QmXml::ReadAttribute(pkEntry, "Behavior", kOverride.m_kBehavior);
        QmXml::ReadAttribute(pkEntry, "Delay", kOverride.m_fDelay);
        QmXml::ReadAttribute(pkEntry, "MoveTime", kOverride.m_fMoveTime);
        // The file gives degrees and metres, the game works in radians and its own units: a turn
        // of 90 is stored as about 1.571.
        ReadScaled(pkEntry, "Turn", RADIANS_PER_DEGREE, kOverride.m_fTurn);
        ReadScaled(pkEntry, "MoveForward", UNITS_PER_METRE, kOverride.m_fMoveForward);
        ReadScaled(pkEntry, "MoveLeft", UNITS_PER_METRE, kOverride.m_fMoveLeft);
    }
}

void CharacterConfiguration::ParsePropParts(const TiXmlElement* pkParts)
{
    for (const TiXmlElement* pkPart : Children(pkParts, "Part"))
    {
        if (Attribute(pkPart, "Name").empty())
            QM_REPORT_IN(PARSING, "Empty prop part in %s config file.\n", GetFolder().c_str());
        else
            m_kPropParts.emplace_back(Attribute(pkPart, "Name"));
    }
}

void CharacterConfiguration::ParseLauncher(const TiXmlElement* pkLauncher)
{
    // Added before anything is read, so a launcher with bad attributes still takes its place in
    // the list, with NO_ITEM or NO_TYPE where a name failed.
    LauncherInfo& kLauncher = m_kLaunchers.emplace_back();

    const int iItem =
        ReadLauncherName(Attribute(pkLauncher, "ItemType"), LAUNCHER_ITEMS, "ItemType", GetFolder());
    // "Tennis Racket" has index 2 and becomes FIRST_LAUNCHER + 2. Without the test, a failed
    // lookup would give FIRST_LAUNCHER - 1 instead of leaving NO_ITEM.
    if (iItem >= 0)
        kLauncher.m_iItemType = ItemModelTable::FIRST_LAUNCHER + iItem;
    // Needs no test, because the -1 of a failed lookup is the value of NO_TYPE.
    kLauncher.m_eType = static_cast<LauncherInfo::Type>(
        ReadLauncherName(Attribute(pkLauncher, "Type"), LAUNCHER_TYPES, "type", GetFolder()));

    int iFlip = 0;
    QmXml::ReadAttribute(pkLauncher, "FlipAboutX", iFlip);
    kLauncher.m_bFlipAboutX = iFlip != 0;

    const std::string kAttachment =
        ReadLauncherFile(Child(pkLauncher, "Attachment"), "attachment", GetFolder());
    // Left empty without a file name, since the prefix alone would look like a path.
    if (!kAttachment.empty())
        kLauncher.m_kAttachmentFile = "/Launchers/" + kAttachment;
    // The ammo's name is that of a folder, unlike the attachment's: "Tennis" would give
    // "/Tennis/Ball.kfm".
    const std::string kAmmo = ReadLauncherFile(Child(pkLauncher, "Ammo"), "ammo", GetFolder());
    if (!kAmmo.empty())
        kLauncher.m_kAmmoFile = "/" + kAmmo + "/Ball.kfm";

    for (const TiXmlElement* pkHide : Children(pkLauncher, "HideObject"))
    {
        if (Attribute(pkHide, "Name").empty())
            QM_REPORT_IN(PARSING, "Empty HideObject node name in %s config file.\n", GetFolder().c_str());
        else
            kLauncher.m_kHiddenObjects.emplace_back(Attribute(pkHide, "Name"));
    }
    // The pairs are direct children of the launcher element and go into this launcher's own map,
    // apart from m_kNoBallOverlays.
    ParseOverlaySequenceMap(pkLauncher, kLauncher.m_kOverlays);
}

void CharacterConfiguration::ParseOverlaySequenceMap(const TiXmlElement* pkElement, OverlaySequenceMap& kMap)
{
    const auto ReadID = [this](const TiXmlElement* pkPair, const char* pszAttribute)
    {
        // Stays at -1 when the attribute cannot be read, which makes the caller drop the pair.
        int iID = -1;
        if (!QmXml::ReadAttribute(pkPair, pszAttribute, iID))
            QM_REPORT("Error getting '%s' attribute from the 'SeqOverlay' element in %s config file.\n",
                      pszAttribute, GetFolder().c_str());
        return iID;
    };
    for (const TiXmlElement* pkPair : Children(pkElement, "SeqOverlay"))
    {
        const int iSequence = ReadID(pkPair, "Seq");
        // Read before either id is tested, so that a pair lacking both attributes gets both
        // reports.
        const int iOverlay = ReadID(pkPair, "Overlay");
        // The first pair for a sequence wins, since emplace leaves an existing key alone: sequence
        // 5 with overlay 7 and then with 8 keeps 7.
        if (iSequence >= 0 && iOverlay >= 0)
            kMap.emplace(iSequence, iOverlay);
    }
}

const PlayOverrideData& CharacterConfiguration::GetPlayOverrideData(int iSlot) const
{
    // Static, so that the returned reference outlives the call. All lookups that find nothing
    // share it.
    static const PlayOverrideData s_kEmpty;
    if (!IsOverrideSlot(iSlot))
        QM_REPORT("Invalid Override Index.\n");
    // Uses find so that a lookup never adds a slot. A custom slot that the file does not fill, and
    // any slot before the configuration is parsed, gives the empty override without a report.
    const auto kFound = m_kModel.m_kPlayOverrides.find(iSlot);
    return kFound == m_kModel.m_kPlayOverrides.end() ? s_kEmpty : kFound->second;
}
