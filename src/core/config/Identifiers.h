// The small integers that name characters, fields, line-up positions, sizes, treats and customisation slots,
// with their names in data files and on screen. Names compare exactly unless a lookup says otherwise.
#pragma once

#include <string_view>

namespace CharacterIDs
{
constexpr int InvalidID = -1;
constexpr int QBIDStart = 0;
constexpr int QBIDEnd = 14; ///< one past the last quarterback
constexpr int DogIDStart = QBIDEnd;
constexpr int DogIDEnd = 34;
constexpr int NUM_IDS = DogIDEnd;

constexpr int CORWIN = 13;
constexpr int ALIEN_DOG_1 = 30;
constexpr int ALIEN_DOG_2 = 31;

/// An id outside the table is reported and gives an empty text.
const char* GetDisplayString(int iID);
const char* GetDirString(int iID);

int GetIDFromDirString(std::string_view kFolder);
int GetIDFromDisplayString(std::string_view kName);

/// A quarterback's bit in masks of unlocked quarterbacks.
unsigned GetQBAccessMaskFromID(int eID);
} // namespace CharacterIDs

namespace FieldIDs
{
enum ID : int
{
    InvalidID = -1,
    COAST,
    TAHITI,
    MANSION,
    CONCERT_ARENA,
    SNOW,
    CARNIVAL,
    HAWAII,
    SKATE_PARK,
    BIKER_DESERT,
    SHOPPING_MALL,
    DOJO,
    SPACE,
    GENERIC_FIELD,
    NUM_IDS
};

/// An id outside the table is reported and gives an empty text.
const char* GetDisplayString(int iID);
const char* GetDirString(int iID);

int GetIDFromDirString(std::string_view kFolder);
} // namespace FieldIDs

/// The places of a line-up: seven on offense, then seven on defense.
namespace PlayerPosition
{
enum Enum : int
{
    QB,
    C,
    LT,
    RT,
    RB,
    WR1,
    WR2,
    S,
    N,
    RDE,
    LDE,
    LB,
    DB1,
    DB2,
    NUM_POSITIONS, ///< also what the empty name reads as
    INVALID
};

Enum StringToEnum(const char* pszName);
const char* EnumToString(int iPosition);
} // namespace PlayerPosition

namespace QBCustomizationSlot
{
enum Enum : int
{
    QCS_BODY,
    QCS_HAIR,
    QCS_HAIR_COLOR,
    QCS_HEAD,
    QCS_FACE,
    QCS_FEET,
    NUM_SLOTS
};

/// NUM_SLOTS when nothing matches.
Enum StringToEnum(std::string_view kName);
} // namespace QBCustomizationSlot

namespace DogCustomizationSlot
{
enum Enum : int
{
    DCS_HEAD,
    DCS_JERSEY,
    DCS_COLLAR,
    DCS_FEET,
    NUM_SLOTS
};

/// NUM_SLOTS when nothing matches.
Enum StringToEnum(std::string_view kName);
} // namespace DogCustomizationSlot

/// Who a controller plays for, as the gameplay configuration writes it.
namespace InputControlTeamSpec
{
enum Enum : int
{
    HOME,
    AWAY,
    CPU,
    BOTH,
    INVALID
};

/// Compares without regard to case; anything else is reported.
Enum StringToEnum(std::string_view kSide);
} // namespace InputControlTeamSpec

enum CharacterSize : int
{
    SIZE_SMALL,
    SIZE_MEDIUM,
    SIZE_LARGE,
    SIZE_QB_SHORT,
    SIZE_QB_MEDIUM,
    SIZE_QB_TALL_THIN,
    SIZE_QB_TALL_PORTLY,
    SIZE_NPC,
    NUM_CHARACTER_SIZES
};

/// NUM_CHARACTER_SIZES when nothing matches.
CharacterSize StringToCharacterSize(std::string_view kName);
/// Empty for anything but a size class.
const char* CharacterSizeToString(int iSize);

constexpr bool IsDogSize(int iSize)
{
    return iSize <= SIZE_LARGE;
}

constexpr bool IsQuarterbackSize(int iSize)
{
    return iSize >= SIZE_QB_SHORT && iSize <= SIZE_QB_TALL_PORTLY;
}

enum TreatKind : int
{
    TREAT_FOCUS, ///< sure catches
    TREAT_BOOST, ///< speed
    TREAT_ARF,   ///< bonus points on obstacles; the tuning files call it Agility
    TREAT_POWER, ///< runs through tacklers
    NUM_TREAT_KINDS,
    TREAT_NONE = NUM_TREAT_KINDS
};

enum TeamSide : int
{
    SIDE_HOME,
    SIDE_AWAY,
    NUM_SIDES,
    SIDE_NONE = NUM_SIDES
};

constexpr TeamSide OtherSide(int iSide)
{
    return iSide == SIDE_HOME ? SIDE_AWAY : SIDE_HOME;
}

enum GameMode : int
{
    GAME_MODE_EXHIBITION,
    GAME_MODE_SEASON,
    GAME_MODE_PRACTICE
};

enum ControlSchemeID : int
{
    CONTROL_SCHEME_POINTER,
    CONTROL_SCHEME_IR,
    CONTROL_SCHEME_GESTURE,
    NUM_CONTROL_SCHEMES
};

constexpr int MAX_NUM_WIIMOTES = 4;
/// The controller of whatever the computer plays.
constexpr int NO_CONTROLLER = -1;

/// A quarterback (member 0) and seven dogs.
constexpr int NUM_TEAM_MEMBERS = 8;
/// Slot 0 is a quarterback's standard ball, the others are special balls.
constexpr int NUM_BALL_SLOTS = 4;
constexpr int NUM_SEASON_GAMES = 12;
