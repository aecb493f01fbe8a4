/*
 * Builds the set-up of one match, either from an XML file or, once the application has switched,
 * from what UI_OutputData already holds. The constructor chooses the source and then wraps each
 * side's record in a TeamConfiguration, so loading has to come first. The parsers write the teams,
 * field ID, controls and game mode into the shared UI_OutputData instance, while the field name,
 * the toss and the test mode stay in the object. A required entry that is missing is reported and
 * parsing goes on with the next one.
 */
#include "core/config/GameplayConfiguration.h"

#include "core/app/PCVarnelApp.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmText.h"
#include "match/TeamConfiguration.h"

using QmXml::Child;

namespace
{
constexpr int FILE_VERSION = 4;
constexpr std::size_t LONGEST_FIELD_NAME = 18;
// The position of a word becomes m_iControlType, so the order has to follow ControlSchemeID: "IR"
// is at 1, which is CONTROL_SCHEME_IR.
constexpr const char* CONTROL_TYPES[] = {"Pointer", "IR", "Gesture"};
// LoadFile casts the position straight to GameMode, so both orders must agree: "Season" is at 1,
// GAME_MODE_SEASON.
constexpr const char* GAME_MODES[] = {"Exhibition", "Season", "Practice"};

using Controllers = std::array<int, MAX_NUM_WIIMOTES>;

/// The two operations in whose names the file's problems are reported.
constexpr const char* CONSTRUCTION = "GameplayConfiguration::GameplayConfiguration";
constexpr const char* TEAM_DATA = "GameplayConfiguration::ParseTeamData";

// Reports a missing node and still returns null. The result can go straight into RequireAttribute,
// which says nothing about a null element, so one missing node gives one report instead of two.
const TiXmlElement* RequireChild(const char* pszOperation, const TiXmlElement* pkParent, const char* pszName)
{
    const TiXmlElement* pkChild = Child(pkParent, pszName);
    if (!pkChild)
        QM_REPORT_IN(pszOperation, "No '%s' node\n", pszName);
    return pkChild;
}

/// An absent element is quietly passed over; an absent or empty attribute is reported.
template <class T>
bool RequireAttribute(const char* pszOperation, const TiXmlElement* pkElement, const char* pszName, T& value)
{
    if (!pkElement)
        return false;
    // The emptiness test comes first, so an attribute written as "" counts as missing even when T
    // is a string, and the value is then left as the caller set it.
    if (!QmXml::Attribute(pkElement, pszName).empty() && QmXml::ReadAttribute(pkElement, pszName, value))
        return true;
    QM_REPORT_IN(pszOperation, "Error getting the '%s' attribute of the '%s' node.\n", pszName,
                 pkElement->Value());
    return false;
}

/// The index of the element's "Type" in the table; -1 when it has none or an unknown one.
int ReadType(const TiXmlElement* pkElement, std::span<const char* const> kTable, const char* pszComplaint)
{
    std::string kType;
    if (!RequireAttribute(CONSTRUCTION, pkElement, "Type", kType))
        return -1;
    const int iIndex = StringToTableIndex(kType, kTable);
    if (iIndex < 0)
        QM_REPORT_IN(CONSTRUCTION, "%s: %s\n", pszComplaint, kType.c_str());
    return iIndex;
}

// Without a usable name the ID keeps its earlier value, but a name that no character's folder
// matches overwrites it with -1.
void ReadCharacterID(const TiXmlElement* pkTeam, const char* pszNode, int& iID)
{
    if (std::string kFolder;
        RequireAttribute(TEAM_DATA, RequireChild(TEAM_DATA, pkTeam, pszNode), "Name", kFolder))
        iID = CharacterIDs::GetIDFromDirString(kFolder);
}

// Each channel is read and reported separately, so a colour lacking only "G" still takes its new
// red and blue.
void ReadColor(const TiXmlElement* pkElement, Color& kColor)
{
    RequireAttribute(TEAM_DATA, pkElement, "R", kColor.r);
    RequireAttribute(TEAM_DATA, pkElement, "G", kColor.g);
    RequireAttribute(TEAM_DATA, pkElement, "B", kColor.b);
}

void ReadQBItems(const TiXmlElement* pkItems, UI_OutputData::QBItems& aiItems)
{
    using namespace QBCustomizationSlot;
    // Listed in the order of the slot enum, because the loop below uses one index for both the
    // attribute and the slot.
    constexpr const char* ATTRIBUTES[NUM_SLOTS] = {"QBBody", "QBHair", "QBHairColor",
                                                   "QBHead", "QBFace", "QBFeet"};

    // Defaults go in before the attributes, which then replace them. Hair and feet start at 1 even
    // without a "QBItems" element; hair colour does so only when there is one.
    aiItems[QCS_HAIR] = aiItems[QCS_FEET] = 1;
    if (pkItems)
        aiItems[QCS_HAIR_COLOR] = 1;
    for (int i = 0; i < NUM_SLOTS; ++i)
        QmXml::ReadAttribute(pkItems, ATTRIBUTES[i], aiItems[i]);
}

void ReadDogItemSet(const TiXmlElement* pkItems, UI_OutputData::DogItems& aiItems)
{
    constexpr const char* ATTRIBUTES[] = {"DogHead", "DogJersey", "DogCollar", "DogFeet"};
    for (int i = 0; i < DogCustomizationSlot::NUM_SLOTS; ++i)
        QmXml::ReadAttribute(pkItems, ATTRIBUTES[i], aiItems[i]);
}

/// One "DogItems" without "Which" dresses both breeds; otherwise there is one for each.
void ReadDogItems(const TiXmlElement* pkFirst, std::array<UI_OutputData::DogItems, 2>& aaiItems)
{
    if (!pkFirst)
        return;

    // Stays 0 when "Which" is absent, so a single set for both dogs passes the check below without
    // a report.
    int iWhich = 0;
    const bool bOneEach = QmXml::ReadAttribute(pkFirst, "Which", iWhich);
    if (iWhich != 0)
        QM_REPORT_IN(TEAM_DATA, "First set of dog items must be for Dog A\n");
    ReadDogItemSet(pkFirst, aaiItems[0]);
    if (!bOneEach)
    {
        aaiItems[1] = aaiItems[0];
        return;
    }

    // From here on the first set belongs to Dog A alone. If its partner is missing, Dog B keeps
    // the items it had before.
    const TiXmlElement* pkSecond = pkFirst->NextSiblingElement("DogItems");
    if (!pkSecond)
    {
        QM_REPORT_IN(TEAM_DATA, "Expecting second '%s' node\n", "DogItems");
        return;
    }
    if (!QmXml::ReadAttribute(pkSecond, "Which", iWhich))
        QM_REPORT_IN(TEAM_DATA, "Missing '%s' attribute on second '%s' node\n", "Which", "DogItems");
    else if (iWhich != 1)
        QM_REPORT_IN(TEAM_DATA, "First set of dog items must be for Dog B\n");
    // Emptied first so that slots the second element leaves out do not keep items from an earlier
    // set-up.
    aaiItems[1] = {};
    ReadDogItemSet(pkSecond, aaiItems[1]);
}

void ReadPlayerAssignments(const TiXmlElement* pkAssignments)
{
    // The position of a child is the controller's number, whatever the child is called: the third
    // one assigns controller 2. Children beyond MAX_NUM_WIIMOTES are ignored.
    const std::vector<const TiXmlElement*> kPlayers = QmXml::Children(pkAssignments);
    for (int i = 0; i < std::min<int>(kPlayers.size(), MAX_NUM_WIIMOTES); ++i)
    {
        if (std::string kSide; RequireAttribute(CONSTRUCTION, kPlayers[i], "Side", kSide))
            GameplayConfiguration::SetControllerAssignment(i, kSide);
    }
}

// Puts the controller in the first free place. Nothing changes when it is already listed or the
// list is full, so an ID never appears twice: adding 0 to {2, -1, -1, -1} gives {2, 0, -1, -1},
// and adding it again changes nothing.
void AddController(Controllers& aiControllers, int iControllerID)
{
    const auto kFree = std::ranges::find(aiControllers, NO_CONTROLLER);
    if (kFree != aiControllers.end() && std::ranges::count(aiControllers, iControllerID) == 0)
        *kFree = iControllerID;
}

// Closes the gap and refills the tail, which keeps the used places at the front: taking 0 out of
// {2, 0, 3, -1} leaves {2, 3, -1, -1}. An ID that is not listed leaves the array as it was.
void RemoveController(Controllers& aiControllers, int iControllerID)
{
    std::ranges::fill(std::ranges::remove(aiControllers, iControllerID), NO_CONTROLLER);
}

// A missing element or attribute counts as off; any number but 0 counts as on.
bool IsEnabled(const TiXmlElement* pkElement)
{
    int iEnable = 0;
    RequireAttribute(CONSTRUCTION, pkElement, "Enable", iEnable);
    return iEnable != 0;
}

/// 0 when the attribute is that word, 1 when it is another; nothing when it is missing.
std::optional<int> ReadChoice(const TiXmlElement* pkElement, const char* pszAttribute,
                              const char* pszFirstWord)
{
    std::string kWord;
    if (!RequireAttribute(CONSTRUCTION, pkElement, pszAttribute, kWord))
        return std::nullopt;
    return engine::EqualsNoCase(kWord, pszFirstWord) ? 0 : 1;
}
} // namespace

GameplayConfiguration::GameplayConfiguration()
{
    UI_OutputData& kSettings = UI_OutputData::GetInstance();
    if (!GetApp() || !GetApp()->HasSwitchedOnce())
    {
        LoadFile();
    }
    else
    {
        // The settings may hold no field yet, and looking up InvalidID would be reported and give
        // an empty folder, so the generic field stands in.
        const bool bHasField = kSettings.m_iFieldID != FieldIDs::InvalidID;
        m_kFieldName = FieldIDs::GetDirString(bHasField ? kSettings.m_iFieldID : FieldIDs::GENERIC_FIELD);
    }

    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        // The side is written before the TeamConfiguration is made from the record, so the record
        // already names its side at that point.
        kSettings.m_akTeams[eSide].m_eSide = eSide;
        m_aspTeams[eSide] = MakeRef<TeamConfiguration>(kSettings.m_akTeams[eSide]);
    }
}

GameplayConfiguration::~GameplayConfiguration() = default;

// Any value but SIDE_HOME gives the away team. The object keeps its own reference to the team it
// returns.
TeamConfiguration* GameplayConfiguration::GetTeamConfiguration(int iSide) const
{
    return m_aspTeams[iSide == SIDE_HOME ? SIDE_HOME : SIDE_AWAY];
}

void GameplayConfiguration::LoadFile()
{
    // A local file, when there is one, replaces the standard file entirely; the two are not
    // merged.
    constexpr const char* LOCAL_FILE = "LocalGpConfig.xml";
    QmDOMTool kFile(QmFileLoader::FileExists(LOCAL_FILE) ? LOCAL_FILE : "GameplayConfig.xml");
    // On failure the settings and the members stay as they were, and the constructor still builds
    // both teams from them.
    if (!kFile.LoadFile(true, FILE_VERSION, FILE_VERSION, "GameplayConfig"))
        return;

    const QmDebugSystem::FileScope kScope(kFile.GetFileName());
    const TiXmlElement* pkRoot = kFile.GetRoot();
    UI_OutputData& kSettings = UI_OutputData::GetInstance();

    RequireAttribute(CONSTRUCTION, RequireChild(CONSTRUCTION, pkRoot, "QuarterTime"), "Duration",
                     kSettings.m_fQuarterMinutes);
    ParseTeamData(RequireChild(CONSTRUCTION, pkRoot, "Home"), SIDE_HOME);
    ParseTeamData(RequireChild(CONSTRUCTION, pkRoot, "Away"), SIDE_AWAY);
    ParseField(pkRoot);

    const int iControlType =
        ReadType(RequireChild(CONSTRUCTION, pkRoot, "ControlType"), CONTROL_TYPES, "Invalid control config.");
    if (iControlType >= 0)
        kSettings.m_iControlType = iControlType;
    ReadPlayerAssignments(Child(pkRoot, "PlayerAssignments"));
    // Has to run before ParseTestMode, which turns round the toss read here.
    ParseCoinFlip(Child(pkRoot, "CoinFlipOverride"));

    // "GameType" is optional and read without a complaint when absent. The mode is stored before
    // ParseTestMode because that asks IsPractice.
    const int iGameMode = ReadType(Child(pkRoot, "GameType"), GAME_MODES, "Invalid game type.");
    if (iGameMode >= 0)
        kSettings.m_eGameMode = static_cast<GameMode>(iGameMode);
    ParseTestMode(pkRoot);
}

void GameplayConfiguration::ParseField(const TiXmlElement* pkRoot)
{
    if (!RequireAttribute(CONSTRUCTION, RequireChild(CONSTRUCTION, pkRoot, "Field"), "Name", m_kFieldName))
        return;

    // The ID comes from the full name, before any shortening. An unknown folder gives -1, which
    // the constructor later treats as having no field.
    UI_OutputData::GetInstance().m_iFieldID = FieldIDs::GetIDFromDirString(m_kFieldName);
    if (m_kFieldName.size() > LONGEST_FIELD_NAME)
    {
        // The reported size is one more than the number of characters: a name of 20 is reported as
        // 21 and then cut to 18.
        QM_REPORT_IN(CONSTRUCTION, "Field name too large (%d)\n", static_cast<int>(m_kFieldName.size()) + 1);
        m_kFieldName.resize(LONGEST_FIELD_NAME);
    }
}

void GameplayConfiguration::ParseCoinFlip(const TiXmlElement* pkCoinFlip)
{
    m_kCoinFlip.m_bEnabled = IsEnabled(pkCoinFlip);
    // ReadChoice gives 0 for "Home" and 1 for another word, which are the values of SIDE_HOME and
    // SIDE_AWAY. Without the attribute the away team receives.
    m_kCoinFlip.m_eTeam = static_cast<TeamSide>(ReadChoice(pkCoinFlip, "Team", "Home").value_or(SIDE_AWAY));
    m_kCoinFlip.m_iDirection = ReadChoice(pkCoinFlip, "Direction", "North").value_or(1);
}

void GameplayConfiguration::ParseTestMode(const TiXmlElement* pkRoot)
{
    const TiXmlElement* pkTestMode = Child(pkRoot, "OffensePlaybookTestMode");
    m_bOffensePlaybookTestMode = IsEnabled(pkTestMode);
    if (!m_bOffensePlaybookTestMode && !UI_OutputData::GetInstance().IsPractice())
        return;

    // These modes skip the kickoff, so the named team must be the one that would have kicked.
    m_kCoinFlip.m_bEnabled = true;
    if (Child(pkRoot, "CoinFlipOverride"))
    {
        // Both halves of the toss are turned round together: Home and north (0, 0) becomes Away
        // and south (1, 1).
        m_kCoinFlip.m_eTeam = OtherSide(m_kCoinFlip.m_eTeam);
        m_kCoinFlip.m_iDirection = 1 - m_kCoinFlip.m_iDirection;
        return;
    }
    // The test mode element is preferred whenever it exists, even if it is disabled and practice
    // mode is what led here.
    const TiXmlElement* pkNamesTeam = pkTestMode ? pkTestMode : Child(pkRoot, "GameType");
    // The named team is the one that does not receive: "Home" makes the away team the receiver.
    // Any other word, or no attribute, makes it the home team.
    m_kCoinFlip.m_eTeam = ReadChoice(pkNamesTeam, "Team", "Home") == 0 ? SIDE_AWAY : SIDE_HOME;
}

// Fills the record piece by piece, so whatever the element leaves out generally keeps the value
// already in UI_OutputData. A null element changes nothing.
void GameplayConfiguration::ParseTeamData(const TiXmlElement* pkTeam, TeamSide eSide)
{
    if (!pkTeam)
        return;
    UI_OutputData::TeamData& kTeam = UI_OutputData::GetInstance().m_akTeams.at(eSide);

    ReadCharacterID(pkTeam, "QBName", kTeam.m_iQBID);
    ReadQBItems(Child(pkTeam, "QBItems"), kTeam.m_aiQBItems);
    ReadCharacterID(pkTeam, "DogAName", kTeam.m_aiDogIDs[0]);
    ReadCharacterID(pkTeam, "DogBName", kTeam.m_aiDogIDs[1]);
    ReadColor(RequireChild(TEAM_DATA, pkTeam, "Primary"), kTeam.m_kPrimaryColor);
    ReadColor(RequireChild(TEAM_DATA, pkTeam, "Secondary"), kTeam.m_kSecondaryColor);
    // The number is narrowed to eight bits, so a mask of 255 is the largest that is stored
    // unchanged.
    if (int iMask = 0;
        RequireAttribute(TEAM_DATA, RequireChild(TEAM_DATA, pkTeam, "BreedMask"), "Mask", iMask))
        kTeam.m_ucBreedMask = static_cast<std::uint8_t>(iMask);
    ReadDogItems(Child(pkTeam, "DogItems"), kTeam.m_aaiDogItems);
}

void GameplayConfiguration::SetControllerAssignment(int iControllerID, std::string_view kSide)
{
    // A controller the game has no place for must not land in a side's list.
    if (!QM_ASSERT((iControllerID >= 0) && (iControllerID <= 3)))
        return;

    const InputControlTeamSpec::Enum eSpec = InputControlTeamSpec::StringToEnum(kSide);
    TeamSide eJoined =
        eSpec == InputControlTeamSpec::AWAY || eSpec == InputControlTeamSpec::BOTH ? SIDE_AWAY : SIDE_HOME;
    // SIDE_NONE equals neither side in the loop below, so a controller given to the computer is
    // removed from both lists.
    if (eSpec == InputControlTeamSpec::CPU)
        eJoined = SIDE_NONE;

    // Both lists are visited on each call, so joining one side also takes the controller off the
    // other.
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        Controllers& aiControllers = UI_OutputData::GetInstance().m_akTeams[eSide].m_aiControllers;
        if (eSide == eJoined)
            AddController(aiControllers, iControllerID);
        else
            RemoveController(aiControllers, iControllerID);
    }
}
