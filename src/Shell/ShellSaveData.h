// Everything that the player has earned or chosen: unlocks, team variants, settings and the six profiles. It
// is kept in memory for the whole run and never written to a file.
#pragma once

#include "core/config/UI_OutputData.h"

#include <array>
#include <string>

using TeamData = UI_OutputData::TeamData;

constexpr int NUM_QBS = CharacterIDs::QBIDEnd;
constexpr int NUM_DOGS = CharacterIDs::DogIDEnd - CharacterIDs::DogIDStart;
constexpr int NUM_DOG_POSITIONS = 7;
constexpr int NUM_VARIANTS = 5;
constexpr int NUM_COLOR_PAIRS = 5;
constexpr int NUM_PROFILES = 6;
constexpr int NUM_SEASON_MATCHES = NUM_SEASON_GAMES;

/// The quarterback who ends every season, and is the first opponent of a quick match.
constexpr int CHAMPION_QB = 10;
/// Two quarterbacks who are never in a schedule, and are unlocked by several seasons.
constexpr int FIRST_SECRET_QB = 12;
constexpr int SECOND_SECRET_QB = CharacterIDs::CORWIN;
/// The breed that comes with the second of them.
constexpr int SECRET_DOG = 33;

/// The two breeds of a team.
enum DogSlot : int
{
    DOG_A,
    DOG_B,
    NUM_DOG_SLOTS
};

template <class T>
using PerQB = std::array<T, NUM_QBS>;

/// For each breed, the names of the dogs in the order of TeamData::m_akPositionNames.
using DogNames = std::array<std::string, NUM_DOG_POSITIONS>;
using DogNameTable = std::array<DogNames, NUM_DOGS>;
using SeasonSchedule = std::array<int, NUM_SEASON_MATCHES>;

/// Two colours as 0xRRGGBB.
struct ColorPair
{
    unsigned uiPrimary = 0;
    unsigned uiSecondary = 0;
};
using QBColorTable = PerQB<std::array<ColorPair, NUM_COLOR_PAIRS>>;

constexpr bool IsQB(int iID)
{
    return iID >= CharacterIDs::QBIDStart && iID < CharacterIDs::QBIDEnd;
}

constexpr bool IsDog(int iID)
{
    return iID >= CharacterIDs::DogIDStart && iID < CharacterIDs::DogIDEnd;
}

constexpr bool IsField(int iID)
{
    return iID >= 0 && iID < FieldIDs::NUM_IDS;
}

/// A breed's row in a table of dogs, and its bit in a mask of them.
constexpr int GetBreedIndex(int iDogID)
{
    return iDogID - CharacterIDs::DogIDStart;
}

constexpr unsigned GetDogBit(int iDogID)
{
    return 1u << GetBreedIndex(iDogID);
}

/// How large the movies take a breed to be: 0 small, 1 medium, 2 large. Any id but a breed's, as a damaged
/// record can hold, reads as small.
constexpr int GetDogSize(int iDogID)
{
    constexpr std::array<int, NUM_DOGS> DOG_SIZES = {1, 0, 1, 0, 1, 0, 1, 2, 0, 1,
                                                     1, 2, 1, 0, 1, 0, 0, 2, 2, 2};
    return IsDog(iDogID) ? DOG_SIZES[GetBreedIndex(iDogID)] : 0;
}

bool IsStartingQB(int iQB);
unsigned GetDefaultDogMask(int iQB);
void CopyDefaultDogNames(DogNameTable& kNames);

Color ToColor(unsigned uiRGB);

/// A quarterback's default team. Without the table it keeps the colours of a new record.
TeamData BuildDefaultTeam(int iQB, TeamSide eSide, const QBColorTable* pkColors);

struct UserProfile
{
    /// What the profile has achieved with one quarterback.
    struct Career
    {
        bool m_bUnlocked = false;
        unsigned m_uiDogsUnlocked = 0; ///< the breeds that may be adopted
        unsigned m_uiDogsPurchased = 0;
        SeasonSchedule m_aiOpponents{};
        TeamData m_kTeam;
        DogNameTable m_kDogNames;
        int m_iSeasonMatch = 1;
        bool m_bSeasonCompleted = false;
    };

    /// An empty slot with every career at its start.
    explicit UserProfile(const QBColorTable* pkColors = nullptr);

    Career& GetCurrentCareer() { return m_akCareers[m_iCurrentTeam]; }
    int CountCompletedSeasons() const;

    bool m_bFilled = false;
    std::string m_kName;
    int m_iLogo = 0;
    int m_iPlaySeconds = 0;
    int m_iDoggyDollars = 0;
    PerQB<Career> m_akCareers;
    int m_iCurrentTeam = 0;
};

struct ShellSaveData
{
    /// The header of a block that has been given its defaults.
    static constexpr int VALID_SIZE = 472084;
    static constexpr float VERSION = 1.98f;

    static constexpr float DEFAULT_QUARTER_MINUTES = 1.0f;
    static constexpr int DEFAULT_TREAT_FREQUENCY = 1;
    static constexpr int DEFAULT_SPECIAL_BALLS = 2;

    /// A team as the player has arranged it. Variant 0 is the quarterback's default team.
    struct Variant
    {
        bool IsFree() const { return m_kName.starts_with('?'); }

        TeamData m_kTeam;
        std::string m_kName;
        DogNameTable m_kDogNames;
    };

    /// What one quarterback has outside the season.
    struct Roster
    {
        bool m_bUnlocked = false;
        unsigned m_uiDogsUnlocked = 0;
        UI_OutputData::QBItemMasks m_auiQBItems{};
        UI_OutputData::DogItemMasks m_auiDogItems{};
        std::array<Variant, NUM_VARIANTS> m_akVariants;
    };

    int m_iSize = 0;
    float m_fVersion = 0.0f;
    std::array<bool, FieldIDs::NUM_IDS> m_abFieldUnlocked{};
    PerQB<Roster> m_akRosters;
    int m_iMatchCount = 0;
    std::array<TeamData, NUM_SIDES> m_akLastTeams; ///< of the last quick match
    int m_iLastField = FieldIDs::COAST;
    float m_fQuarterMinutes = DEFAULT_QUARTER_MINUTES;
    int m_iTreatFrequency = DEFAULT_TREAT_FREQUENCY;
    int m_iSpecialBalls = DEFAULT_SPECIAL_BALLS;
    UI_OutputData::PracticeProgress m_kPractice;
    UI_OutputData::Options m_kOptions;
    std::array<UserProfile, NUM_PROFILES> m_akProfiles;
};
