/*
 * Translates between the game's small integers and the names used in data files and on screen.
 * Each table is indexed by the integer itself, so the order of its rows is part of the data: a row
 * moved or inserted changes the meaning of the IDs after it. Numbers become names through
 * bounds-checked lookups, and names become numbers through a search of the same table. A failed
 * search gives -1 for characters and fields, and a value past the real entries for the enums.
 */
#include "core/config/Identifiers.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"

#include <algorithm>

namespace
{
// One row per ID. The two names often differ, as with "Siberian Husky" and its folder "Husky", so
// a lookup must say which of them it searches.
struct Names
{
    const char* pszDisplay;
    const char* pszFolder;
};

// Quarterbacks fill rows 0 to 13 and dogs rows 14 to 33, matching QBIDEnd and DogIDEnd. The rows
// for "AlienDog1" and "AlienDog2" must stay at 30 and 31, where ALIEN_DOG_1 and ALIEN_DOG_2 point.
constexpr Names CHARACTERS[CharacterIDs::NUM_IDS] = {
    {"Milo", "Milo"},
    {"Vivian", "Vivian"},
    {"Tiffy", "Tiffy"},
    {"Kai", "Kai"},
    {"Roxy", "Roxy"},
    {"Bobo", "Bobo"},
    {"Dash", "Dash"},
    {"Leilani", "Leilani"},
    {"Bjorn", "Bjorn"},
    {"Hana", "Hana"},
    {"Zorp", "Zorp"},
    {"Axel", "Axel"},
    {"Alfonse", "Alfonse"},
    {"Corwin", "Corwin"},
    {"American Bulldog", "AmericanBulldog"},
    {"Boston Terrier", "BostonTerrier"},
    {"Boxer", "Boxer"},
    {"Chihuahua", "Chihuahua"},
    {"Collie", "Collie"},
    {"English Bulldog", "EnglishBulldog"},
    {"Golden Retriever", "GoldenRetriever"},
    {"Great Dane", "GreatDane"},
    {"Jack Russell Terrier", "JackTerrier"},
    {"Labrador", "Labrador"},
    {"Poodle", "StandardPoodle"},
    {"Saint Bernard", "SaintBernard"},
    {"Schnauzer", "GiantSchnauzer"},
    {"Scottish Terrier", "ScottishTerrier"},
    {"Siberian Husky", "Husky"},
    {"Yorkshire Terrier", "YorkshireTerrier"},
    {"Altair-Beast", "AlienDog1"},
    {"Robo-Dobo", "AlienDog2"},
    {"English Mastiff", "Mastiff"},
    {"Rottweiler", "Rottweiler"},
};

// Rows follow FieldIDs::ID: "Snow" is the fifth row and SNOW is 4.
constexpr Names FIELDS[FieldIDs::NUM_IDS] = {
    {"Golden Cliffs", "Coast"},           {"Island Paradise", "Tahiti"},
    {"Hollywoof Mansion", "Mansion"},     {"Rock n' Bark Arena", "ConcertArena"},
    {"Lake Snifflepaw", "Snow"},          {"Cirque Du Flea", "Carnival"},
    {"Houndolulu Resort", "Hawaii"},      {"Bark de Triomphe", "SkatePark"},
    {"The Waggin' Wheel", "BikerDesert"}, {"Pooch Plaza", "ShoppingMall"},
    {"Serenity Garden", "Dojo"},          {"Ducky Nebula", "Space"},
    {"The Flatlands", "GenericField"},
};

constexpr const char* POSITIONS[] = {"QB", "C", "LT",  "RT",  "RB", "WR1", "WR2",
                                     "S",  "N", "RDE", "LDE", "LB", "DB1", "DB2"};
constexpr const char* QB_SLOTS[] = {"QCS_BODY", "QCS_HAIR", "QCS_HAIR_COLOR",
                                    "QCS_HEAD", "QCS_FACE", "QCS_FEET"};
constexpr const char* DOG_SLOTS[] = {"DCS_HEAD", "DCS_JERSEY", "DCS_COLLAR", "DCS_FEET"};
// Must have an entry for each value below InputControlTeamSpec::INVALID, since the search there
// runs up to that value.
constexpr const char* SIDES[] = {"Home", "Away", "CPU", "Both"};
constexpr const char* SIZES[] = {"Small",    "Medium",     "Large",        "QBShort",
                                 "QBMedium", "QBTallThin", "QBTallPortly", "NPC"};

/// An id outside the table is reported by the lookup that was asked.
Names GetNames(std::span<const Names> kTable, int iID, const char* pszComplaint,
               const std::source_location& kCaller)
{
    if (iID >= 0 && iID < std::ssize(kTable))
        return kTable[iID];
    QM_REPORT_FOR(kCaller, "%s", pszComplaint);
    // Empty strings rather than null, so callers can use the result as text without testing it.
    return {"", ""};
}

// The default argument is evaluated where this is called, so a bad ID is reported under
// GetDisplayString or GetDirString and not under this helper.
Names GetCharacterNames(int iID, const std::source_location& kCaller = std::source_location::current())
{
    return GetNames(CHARACTERS, iID, "Invalid Character ID.\n", kCaller);
}

Names GetFieldNames(int iID, const std::source_location& kCaller = std::source_location::current())
{
    return GetNames(FIELDS, iID, "Invalid Field ID.\n", kCaller);
}

// The member pointer selects the column to search. Text is compared by content and case, and the
// first match wins: "Husky" in the folder column gives 28, while "husky" gives -1, the InvalidID
// of both characters and fields.
int FindID(std::span<const Names> kTable, const char* Names::*pszName, std::string_view kWanted)
{
    const auto kFound = std::ranges::find(kTable, kWanted, pszName);
    return kFound == kTable.end() ? -1 : static_cast<int>(kFound - kTable.begin());
}

// The index is cast to the enum unchecked, so the table must list its names in the enum's order,
// starting at 0. The caller supplies the value that means no match.
template <class Enum>
Enum ToEnum(std::string_view kName, std::span<const char* const> kTable, Enum eUnknown)
{
    const int iIndex = StringToTableIndex(kName, kTable);
    return iIndex < 0 ? eUnknown : static_cast<Enum>(iIndex);
}
} // namespace

const char* CharacterIDs::GetDisplayString(int iID)
{
    return GetCharacterNames(iID).pszDisplay;
}

const char* CharacterIDs::GetDirString(int iID)
{
    return GetCharacterNames(iID).pszFolder;
}

int CharacterIDs::GetIDFromDirString(std::string_view kFolder)
{
    return FindID(CHARACTERS, &Names::pszFolder, kFolder);
}

int CharacterIDs::GetIDFromDisplayString(std::string_view kName)
{
    return FindID(CHARACTERS, &Names::pszDisplay, kName);
}

unsigned CharacterIDs::GetQBAccessMaskFromID(int eID)
{
    constexpr int SHIFT_BITS = 31;
    QM_ASSERT(eID >= QBIDStart && eID < QBIDEnd);
    // Quarterback 13 gets 1 << 13, or 8192. The assertion does not stop the function, so the mask
    // keeps the shift within 0 to 31 for other IDs too.
    return 1u << (eID & SHIFT_BITS);
}

const char* FieldIDs::GetDisplayString(int iID)
{
    return GetFieldNames(iID).pszDisplay;
}

const char* FieldIDs::GetDirString(int iID)
{
    return GetFieldNames(iID).pszFolder;
}

int FieldIDs::GetIDFromDirString(std::string_view kFolder)
{
    return FindID(FIELDS, &Names::pszFolder, kFolder);
}

PlayerPosition::Enum PlayerPosition::StringToEnum(const char* pszName)
{
    // Null has to be ruled out before the first character is read. Null and unknown names give
    // INVALID, while the empty name gives NUM_POSITIONS.
    if (!pszName)
        return INVALID;
    return *pszName == '\0' ? NUM_POSITIONS : ToEnum(pszName, POSITIONS, INVALID);
}

const char* PlayerPosition::EnumToString(int iPosition)
{
    // A negative position would read a name from before the table.
    return iPosition >= 0 && iPosition < NUM_POSITIONS ? POSITIONS[iPosition] : "INVALID";
}

QBCustomizationSlot::Enum QBCustomizationSlot::StringToEnum(std::string_view kName)
{
    return ToEnum(kName, QB_SLOTS, NUM_SLOTS);
}

DogCustomizationSlot::Enum DogCustomizationSlot::StringToEnum(std::string_view kName)
{
    return ToEnum(kName, DOG_SLOTS, NUM_SLOTS);
}

InputControlTeamSpec::Enum InputControlTeamSpec::StringToEnum(std::string_view kSide)
{
    for (int i = 0; i < INVALID; ++i)
    {
        if (engine::EqualsNoCase(kSide, SIDES[i]))
            return static_cast<Enum>(i);
    }
    // The view need not end in a null character, which "%s" relies on, so the text is copied into
    // a string first.
    QM_REPORT("Invalid side string '%s'\n", std::string(kSide).c_str());
    return INVALID;
}

CharacterSize StringToCharacterSize(std::string_view kName)
{
    return ToEnum(kName, SIZES, NUM_CHARACTER_SIZES);
}

const char* CharacterSizeToString(int iSize)
{
    // NUM_CHARACTER_SIZES, which the reverse lookup returns for an unknown name, is outside the
    // range and comes back as an empty string.
    return iSize >= 0 && iSize < NUM_CHARACTER_SIZES ? SIZES[iSize] : "";
}
