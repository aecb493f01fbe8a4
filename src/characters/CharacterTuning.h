// The designers' numbers for one character. Tuning files are parsed one over another into the same record,
// and each value's text sets ("3"), multiplies ("x1.1"), adds ("+2"), subtracts ("sub2") or bounds ("max5",
// "min5"). A modify-data record keeps those operations for later instead of applying them.
#pragma once

#include "characters/CharacterTuningChecks.h"
#include "characters/CharacterTuningSections.h"

#include <string_view>

class TiXmlElement;

/// The values alone: flat, without pointers, and cheap to copy.
struct CharacterTuningValues
{
    static constexpr int NUM_TERRAIN_TYPES = 17;
    static constexpr int NUM_JUMPS = 4;
    static constexpr int NUM_JUMP_CATCHES = 3;

    enum ThrowRange
    {
        THROW_SHORT,
        THROW_MEDIUM,
        THROW_LONG,
        NUM_THROW_RANGES
    };

    enum EvadeRecord
    {
        EVADE_FAILING,
        EVADE_EVEN,
        EVADE_SUCCESSFUL,
        NUM_EVADE_RECORDS
    };

    enum CauseFallRow
    {
        VS_ORDINARY,
        VS_RESISTANT,
        NUM_CAUSE_FALL_ROWS
    };

    // Sections that modify-data records cannot touch.
    TurningData kTurn;
    ShadowTuning kShadow;
    std::array<TerrainTuning, NUM_TERRAIN_TYPES> m_kTerrainData;
    TreatChoiceOdds kTreatChoice;
    std::array<float, 4> afChartStats = {TUNING_UNSET, TUNING_UNSET, TUNING_UNSET, TUNING_UNSET};
    MiscTuning kMisc;

    std::array<JumpTuning, NUM_JUMPS> kJumps;
    std::array<JumpTuning, NUM_JUMP_CATCHES> kJumpCatches;
    std::array<ThrowTuning, NUM_THROW_RANGES> kThrow;
    CatchTuning kCatch = CatchTuning::Default();
    CatchTuning kOffense_Catch; ///< on a conversion try
    CatchTuning kDefense_Catch;
    CollResponseTuning kObstacleResponse;
    CollResponseTuning kCharacterResponse;
    std::array<CauseFallTuning, NUM_CAUSE_FALL_ROWS> kCollision_CauseFall;
    std::array<TackleEvadeTuning, NUM_EVADE_RECORDS> kAutoTackleEvade;
    std::array<PlaySelectLimitTuning, 5> kTooMuchPlaySelect; ///< see GetTooMuchPlaySelectRow
    std::array<SeasonTreatsTuning, 4> kCPU_TREATS_in_SEASON; ///< by quarter
    NerfingTuning kNERFING;
    BallWearTuning kBallsandLaunchers;
    LungeTargetingTuning kLungeTargeting;
    SpeedTuning kSpeed;
    LockOnTuning kLockOnTargeting;
    SelfFallTuning kCollision_SelfFall;
    FakeoutTuning kWalk_Fakeout;
    BlitzLimitTuning kTooMuchBlitz;
    SeasonBallsTuning kCPU_BALLS_in_SEASON;
    OpponentHasBallChecks kIF_OPPONENT_HAS_BALL;
    SelfHasBallChecks kIF_SELF_HAS_BALL;
    CatchBallChecks kCATCH_BALL_Checks;
    WhimsyChecks kWHIMSY_Checks;
    ActivateTreatChecks kACTIVATE_TREAT_Checks;
    ThreatChecks kDSDD_Checks;
    AvoidanceChecks kAVOIDANCE_Checks;
    PropUseChecks kPROP_USE_Checks;
    DownfieldChecks kDOWNFIELD_Checks;
    BlockerChecks kTARGETING_ON_OFFENSE_Checks;
    PlaySelectChecks kPLAY_SELECT_Checks;
    SpecialBallChecks kSPECIAL_BALL_Checks;
    ChooseTreatChecks kCHOOSE_TREAT_Checks;
    ThrowTreatChecks kTHROW_TREAT_Checks;
    SackChecks kQB_SACK_Checks;
    ReceiverThrowChecks kRECEIVER_THROW_Checks;
    QBTargetingChecks kTARGETING_AS_QB_Checks;
    QBPropListChecks kQB_PROP_LIST_Checks;
    TreatPerformanceTuning kTreatPerformance;
    AutoSwapTuning kAutoSwap;
    KickTuning kKick;
    JumpEvadeTuning kJumpEvade;
};

class CharacterTuning : public CharacterTuningValues
{
public:
    /// What a value's text asked for.
    enum class Operation : char
    {
        NONE = 0,
        SET = 'r',
        MULTIPLY = 'x',
        ADD = '+',
        AT_MOST = 'm',
        AT_LEAST = 'n'
    };

    /// While one lives, parsing makes modify-data records.
    class ModifyDataScope
    {
    public:
        ModifyDataScope() { ms_bParsingModifyData = true; }
        ~ModifyDataScope() { ms_bParsingModifyData = false; }
        ModifyDataScope(const ModifyDataScope&) = delete;
        ModifyDataScope& operator=(const ModifyDataScope&) = delete;
    };

    static bool IsParsingModifyData() { return ms_bParsingModifyData; }

    /// Reads the element's "CharacterTuning" child over this record. What it does not mention stays.
    void Parse(const TiXmlElement* pkParent);

    /// Carries out a modify-data record's operations on this record. Finalize afterwards.
    void ApplyModifyData(const CharacterTuning& kModifyData);

    /// Derives the jumps' take-off values and validates.
    void Finalize();
    /// Reports every value that a file should have set and none did.
    void Validate() const;

    /// The value that behaviour data names by a key such as "$FRT"; an unknown key is reported and gives 0.
    float LookupTuningDataByKeyString(std::string_view kKey) const;

    /// The row for the current game mode and season game.
    const PlaySelectLimitTuning& GetTooMuchPlaySelectRow() const;

    /// What the last parse did to each four bytes of the values.
    using Operations = std::array<Operation, sizeof(CharacterTuningValues) / sizeof(float)>;

private:
    static inline bool ms_bParsingModifyData = false;

    Operations m_aeOperations{};
};

/// How a number in a tuning file is converted.
enum class TuningUnit
{
    AS_WRITTEN,
    METRES,
    DEGREES
};

/// Applies the text of the parent's child element to the value, and returns what it did. The parent may be
/// null.
CharacterTuning::Operation QueryFloatElementModify(const TiXmlElement* pkParent, const char* pszName,
                                                   float& fValue, TuningUnit eUnit = TuningUnit::AS_WRITTEN);

/// The same for a value that a modify-data record cannot carry.
void QueryFloatElement(const TiXmlElement* pkParent, const char* pszName, float& fValue,
                       TuningUnit eUnit = TuningUnit::AS_WRITTEN);
