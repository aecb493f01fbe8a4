/*
 * Builds the state that a player starts from, and names the dogs of a team for a match.
 * BuildDefaultTeam makes each default team out of QB_DEFAULTS and an optional colour table, and
 * both the profiles and the shell's resets are built on it. ResetSaveDataToDefaults refills the
 * save block in place, while ResetTeamRecords does the same for the teams the menus work on.
 * Colours are copied into the teams as they are built, so the colour table has to be loaded before
 * either reset. Quarterback ids index the tables directly and without a check, so callers must
 * pass 0 to NUM_QBS - 1.
 */
#include "Shell/ShellSaveData.h"

#include "Shell/Varnel_UI.h"

#include <algorithm>

namespace
{
struct QBDefaults
{
    // Ids of breeds, not rows of a table; GetBreedIndex turns one into a row.
    std::array<int, NUM_DOG_SLOTS> aiDogs;
    int iHead;
};

// The row is the quarterback's id: quarterback 3 has breeds 20 and 15 and wears head item 0. Each
// head here is 0 or 1, the two items that DEFAULT_HEAD_MASK grants; another number would need a
// wider mask, or the team would wear what it doesn't own.
constexpr PerQB<QBDefaults> QB_DEFAULTS = {{
    {{27, 26}, 1},
    {{17, 24}, 1},
    {{18, 29}, 1},
    {{20, 15}, 0},
    {{29, 14}, 0},
    {{22, 24}, 1},
    {{19, 16}, 1},
    {{23, 22}, 1},
    {{28, 25}, 1},
    {{21, 23}, 1},
    {{30, 31}, 0},
    {{32, 17}, 1},
    {{24, 17}, 0},
    {{33, 15}, 0},
}};

// Rows go by GetBreedIndex, columns by position on the field. Names repeat between breeds, such as
// "Buster" and "Lad", so a name can't identify a dog.
const DogNameTable DEFAULT_DOG_NAMES = {{
    {"T-Bone", "Sport", "Storm", "Champ", "Tiger", "Chance", "Petey"},
    {"Roxy", "Mirabell", "Blitz", "Spuds", "Bingo", "Bubba", "Truffles"},
    {"Chester", "Tango", "Melody", "Bullseye", "Baboo", "Cindy", "Mabel"},
    {"Zeus", "Elwood", "Mr. Winkle", "Cupcake", "Zira", "Bella", "Sadie"},
    {"Shep", "Sniffer", "Lad", "Echo", "Betsy", "Meg", "Bobbie"},
    {"Hooch", "Jack", "Happy", "Pickles", "Rocko", "Muttson", "Vinnie"},
    {"Orca", "Bonnie", "Kody", "Goldie", "Lucky", "Buddy", "Shadow"},
    {"Patch", "Fred", "Sinbad", "Jet", "Sparky", "Buster", "Zip"},
    {"Ace", "Yukon", "Zeke", "Zero", "Ball-toe", "Buster", "Lad"},
    {"Cole", "Sadie", "Velvet", "Nelson", "Chomps", "Zorro", "Jake"},
    {"Roly", "Duchess", "Chalcy", "Diamond", "Princess", "Lady", "Penelope"},
    {"Roscoe", "Paddington", "Tracker", "Skippy", "Barney", "Rex", "Brahms"},
    {"Bruce", "Percy", "Chips", "Bo", "Chester", "Lucky", "Rusty"},
    {"Dax", "Piper", "Ducky", "Bubbles", "Scotty", "Tibbles", "Seamus"},
    {"Sammy", "Benjee", "Moose", "Daisy", "Spike", "Tora", "Sumi"},
    {"Dorothy", "Tino", "Higgins", "Lion", "Cherry", "Lucy", "Gidget"},
    {"Petra", "Taro", "Rags", "Mearth", "Muffit II", "Twinky", "Strapper"},
    {"Hydro", "ZudOve", "Pleo", "Appollo", "Loteki", "Runner", "Lobo"},
    {"CB", "King", "Zorba", "Nitro", "Duke", "Tiny", "Dubs"},
    {"Snout", "Terry", "Baxter", "Chase", "Prancer", "Oskel", "Sonic"},
}};

constexpr std::array STARTING_QBS = {1, 4};
// One of STARTING_QBS, so that the first quick match offers an unlocked quarterback.
constexpr int DEFAULT_HOME_QB = 4;
// Must begin with '?', the character by which Variant::IsFree knows an unused variant.
constexpr const char* FREE_VARIANT_NAME = "???     ";

/// Bareheaded, and the first hat.
constexpr unsigned DEFAULT_HEAD_MASK = 0b11;
constexpr unsigned DEFAULT_FACE_MASK = 0b1;

/// The safety's bit in a breed mask; the other positions have the bit of their own number.
constexpr int SAFETY_MEMBER = 7;
} // namespace

bool IsStartingQB(int iQB)
{
    return std::ranges::count(STARTING_QBS, iQB) > 0;
}

// One bit for each of the quarterback's two breeds, so breeds 27 and 26 give two neighbouring
// bits.
unsigned GetDefaultDogMask(int iQB)
{
    return GetDogBit(QB_DEFAULTS[iQB].aiDogs[DOG_A]) | GetDogBit(QB_DEFAULTS[iQB].aiDogs[DOG_B]);
}

void CopyDefaultDogNames(DogNameTable& kNames)
{
    kNames = DEFAULT_DOG_NAMES;
}

Color ToColor(unsigned uiRGB)
{
    // 0xFF8000 gives 255, 128 and 0, and so about 1.0, 0.5 and 0.0. Bits above the lowest 24 are
    // ignored.
    return Color((uiRGB >> 16) & 0xFF, (uiRGB >> 8) & 0xFF, uiRGB & 0xFF) / 255.0f;
}

TeamData BuildDefaultTeam(int iQB, TeamSide eSide, const QBColorTable* pkColors)
{
    using namespace QBCustomizationSlot;

    TeamData kTeam;
    kTeam.m_iQBID = iQB;
    kTeam.m_aiDogIDs = QB_DEFAULTS[iQB].aiDogs;
    kTeam.m_eSide = eSide;
    if (pkColors)
    {
        // The index is the one a new TeamData holds, so the pair picked matches the index stored
        // in the team.
        const ColorPair& kPair = (*pkColors)[iQB][kTeam.m_iColorIndex];
        kTeam.m_kPrimaryColor = ToColor(kPair.uiPrimary);
        kTeam.m_kSecondaryColor = ToColor(kPair.uiSecondary);
    }
    // The items worn here must be among those in the masks set below.
    kTeam.m_aiQBItems[QCS_HEAD] = QB_DEFAULTS[iQB].iHead;
    kTeam.m_aiQBItems[QCS_FACE] = 0;
    kTeam.m_auiOwnedQBItems[QCS_HEAD] = DEFAULT_HEAD_MASK;
    kTeam.m_auiOwnedQBItems[QCS_FACE] = DEFAULT_FACE_MASK;
    return kTeam;
}

UserProfile::UserProfile(const QBColorTable* pkColors)
{
    for (int iQB = 0; iQB < NUM_QBS; ++iQB)
    {
        Career& kCareer = m_akCareers[iQB];
        kCareer.m_bUnlocked = IsStartingQB(iQB);
        // The default breeds count as purchased too, so a career starts with two dogs it needn't
        // adopt.
        kCareer.m_uiDogsUnlocked = kCareer.m_uiDogsPurchased = GetDefaultDogMask(iQB);
        kCareer.m_kTeam = BuildDefaultTeam(iQB, SIDE_HOME, pkColors);
        CopyDefaultDogNames(kCareer.m_kDogNames);
        // A new season needs its opponents from the start, not only after a season is won.
        Varnel_UI::Season_SelectOpponents(iQB, kCareer.m_aiOpponents);
    }
}

int UserProfile::CountCompletedSeasons() const
{
    return static_cast<int>(std::ranges::count(m_akCareers, true, &Career::m_bSeasonCompleted));
}

TeamData Varnel_UI::MakeDefaultTeam(int iQB, TeamSide eSide) const
{
    return BuildDefaultTeam(iQB, eSide, &m_kData.kColors);
}

// Every part is overwritten, profiles included, so nothing earned before survives. m_spSaveData
// must already exist.
void Varnel_UI::ResetSaveDataToDefaults()
{
    ShellSaveData& kSave = *m_spSaveData;
    kSave.m_iSize = ShellSaveData::VALID_SIZE;
    kSave.m_fVersion = ShellSaveData::VERSION;
    // Clears the old unlocks first, so that the coast is the only field left open.
    kSave.m_abFieldUnlocked = {};
    kSave.m_abFieldUnlocked[FieldIDs::COAST] = true;

    for (int iQB = 0; iQB < NUM_QBS; ++iQB)
    {
        const TeamData kTeam = MakeDefaultTeam(iQB, SIDE_HOME);
        ShellSaveData::Roster& kRoster = kSave.m_akRosters[iQB];
        kRoster.m_bUnlocked = IsStartingQB(iQB);
        kRoster.m_uiDogsUnlocked = GetDefaultDogMask(iQB);
        kRoster.m_auiQBItems = kTeam.m_auiOwnedQBItems;
        kRoster.m_auiDogItems = kTeam.m_auiOwnedDogItems;
        for (ShellSaveData::Variant& kVariant : kRoster.m_akVariants)
        {
            // Free variants also get a full team and names, but an invalid quarterback id and the
            // '?' name mark them as unused.
            kVariant = {kTeam, FREE_VARIANT_NAME, DEFAULT_DOG_NAMES};
            kVariant.m_kTeam.m_iQBID = CharacterIDs::InvalidID;
        }
        // Has to follow the loop, which would otherwise mark variant 0 as free again.
        kRoster.m_akVariants[0].m_kTeam.m_iQBID = iQB;
        kRoster.m_akVariants[0].m_kName = "Default";
    }

    kSave.m_iMatchCount = 0;
    kSave.m_akLastTeams = {MakeDefaultTeam(DEFAULT_HOME_QB, SIDE_HOME),
                           MakeDefaultTeam(CHAMPION_QB, SIDE_AWAY)};
    kSave.m_iLastField = FieldIDs::COAST;
    kSave.m_fQuarterMinutes = ShellSaveData::DEFAULT_QUARTER_MINUTES;
    kSave.m_iTreatFrequency = ShellSaveData::DEFAULT_TREAT_FREQUENCY;
    kSave.m_iSpecialBalls = ShellSaveData::DEFAULT_SPECIAL_BALLS;
    kSave.m_kPractice = {};
    kSave.m_kOptions = {};
    // Assigning a new profile empties the slot: m_bFilled, name, dollars and all careers go back
    // to their start.
    for (UserProfile& kProfile : kSave.m_akProfiles)
        kProfile = UserProfile(&m_kData.kColors);
}

void Varnel_UI::ResetTeamRecords()
{
    m_kRecords.kPracticeHome = MakeDefaultTeam(0, SIDE_HOME);
    m_kRecords.kOpponent = MakeDefaultTeam(CHAMPION_QB, SIDE_AWAY);
    m_kRecords.kCustomHome = MakeDefaultTeam(0, SIDE_HOME);
    for (ShellSide& kSide : m_akSides)
    {
        for (int iQB = 0; iQB < NUM_QBS; ++iQB)
            kSide.akQBTeams[iQB] = MakeDefaultTeam(iQB, SIDE_HOME);
        // Variant 0 is the default team, so each remembered choice returns to it.
        kSide.aiRememberedVariants = {};
    }
}

// In a quick match the names come from the side's chosen variant. Elsewhere the home side uses its
// career's names and the away side the default ones.
void Varnel_UI::FillPositionNames(TeamSide eSide)
{
    TeamData& kTeam = GetTeam(eSide);
    const DogNameTable* pkNames = &DEFAULT_DOG_NAMES;
    if (m_kMenu.eTemplate == MenuTemplate::QuickMatch)
        pkNames = &GetVariant(eSide).m_kDogNames;
    else if (eSide == SIDE_HOME)
        pkNames = &GetHomeCareer().m_kDogNames;

    for (int iPosition = 0; iPosition < NUM_DOG_POSITIONS; ++iPosition)
    {
        // Only the breed lookup uses the safety's number: position 0 asks for the slot of member
        // 7, yet its name is still taken from column 0. The slot must hold a valid breed, as its
        // id becomes a row of the table.
        const int iDog = kTeam.m_aiDogIDs[kTeam.GetBreedSlot(iPosition == 0 ? SAFETY_MEMBER : iPosition)];
        kTeam.m_akPositionNames[iPosition] = (*pkNames)[GetBreedIndex(iDog)][iPosition];
    }
}
