// The designers' values that belong to no one character, and the records that every character's tuning starts
// from and is bent by. Lengths are in world units and angles in radians.
#pragma once

#include "characters/CharacterTuning.h"
#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

#include <array>
#include <memory>
#include <vector>

/// The colours of one user's cursor and selection ring.
struct CursorColorSet
{
    void Parse(const TiXmlElement* pkElement);

    Color m_kAmbient{0.0f};
    Color m_kDiffuse{1.0f};
    float m_fArrowAlpha = 0.5f;
};

struct CursorData
{
    void Parse(const TiXmlElement* pkElement);

    std::array<CursorColorSet, MAX_NUM_WIIMOTES> m_akColorSets;
    float m_fShadowScale = 2.0f;
};

struct DirectionalCursorData
{
    float m_fEllipseHeight = 175.0f;
    float m_fEllipseWidth = 290.0f;
    float m_fEllipseDepth = 500.0f;
};

struct AutopilotData
{
    float m_fModifierLockTime = 1.5f;
    float m_fTargetMaxLeadDist = 500.0f;
    float m_fTargetMinScaleDist = 200.0f;
    float m_fTargetMaxScaleDist = 1000.0f;
};

/// How hard a swing must be for each strength of kick.
struct KickMeterThresholds
{
    float m_fMaxY = 0.0f;
    float m_fMaxZ = 0.0f;
    float m_fManlyY = 4.0f;
    float m_fManlyZ = 2.5f;
    float m_fMediumY = 3.2f;
    float m_fMediumZ = 1.4f;
};

struct ObstacleTuning
{
    float m_fArfBaseAccumRate = 0.5f; ///< seconds for each ARF point
    float m_fMaxDecisionTurn = 65.0f * RADIANS_PER_DEGREE;
    float m_fDecisionTriggerAngle = 10.0f * RADIANS_PER_DEGREE;
    float m_fIrAngleMult = 45.0f * RADIANS_PER_DEGREE;
    float m_fMinPathJoinAngle = 20.0f * RADIANS_PER_DEGREE;
    float m_fMaxPathJoinAngle = 45.0f * RADIANS_PER_DEGREE;
    float m_fDecisionLeadTime = 0.4f;
    float m_fDefDeviationAngle = 30.0f * RADIANS_PER_DEGREE;
    float m_fDefPathPointRadius = 25.0f;
    float m_fDefRunLockDist = 150.0f;
};

/// What the boxes on the field hold in each game of the season.
struct PickupData
{
    /// Item types count the quarterback's customisation slots, then the dog's.
    static constexpr int FIRST_DOG_ITEM_TYPE = QBCustomizationSlot::NUM_SLOTS;
    static constexpr int UNKNOWN_ITEM_TYPE = FIRST_DOG_ITEM_TYPE + DogCustomizationSlot::NUM_SLOTS;

    struct Item
    {
        int m_iType = 0;
        unsigned m_uiMask = 0; ///< the item's bit; 0 when the level has no such item
    };

    struct Level
    {
        std::vector<int> m_kBoxIDs;
        Item m_kTopTier;
        Item m_kLowerTier;
        int m_iNumItemBoxes = 0;
    };

    struct Box
    {
        int m_iDoggieDollarsMin = 0;
        int m_iDoggieDollarsMax = 0;
        std::array<int, NUM_TREAT_KINDS> m_aiTreats{};
    };

    void Parse(const TiXmlElement* pkElement);

    std::array<Level, NUM_SEASON_GAMES> m_akLevels; ///< the first season game is index 0
    std::vector<Box> m_kBoxes;
};

/// The jump meter.
struct HudUIData
{
    void Parse(const TiXmlElement* pkElement);

    float m_fJarThresh = 0.25f;
    float m_fMaxThrobRate = 22.1f;
    float m_fBaseThrobRate = 5.33f;
};

/// The announcer's delays, in seconds.
struct VOTimers
{
    float m_fEffectDelay = 1.0f;
    float m_fMusicDelay_PlayEnd = 0.0f;
    float m_fPlaySelectDelay = 1.0f;
    float m_fFirstTeamName = 7.5f;
    float m_fVersus = 8.3f;
    float m_fSecondTeamName = 9.1f;
    float m_fConversionDelay = 0.05f;
    float m_fConversionRunPassDelay = 0.0f;
    float m_fWinDelay = 3.5f;
    float m_fLoseDelay = 0.5f;
    float m_fResultsDelay = 0.02f;
    float m_fResultsDelay2 = 0.0f;
};

struct GeneralData
{
    static constexpr int NUM_TREAT_LEVELS = 3;

    void Parse(const TiXmlElement* pkElement);

    DirectionalCursorData m_kDirectionalCursor;
    CursorData m_kCursorData;
    AutopilotData m_kAutopilot;
    KickMeterThresholds m_kKickMeter;
    ObstacleTuning m_kObstacleTuning;
    PickupData m_kPickupData;
    /// By treat level (none, some, lots), then by TreatKind.
    std::array<std::array<int, NUM_TREAT_KINDS>, NUM_TREAT_LEVELS> m_aaiExhibitionTreats = {
        {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}}};
    HudUIData m_kHudUI;
    VOTimers m_kVOTimers;
};

/// The scales of the menus' statistics bars.
struct GeneralShellData
{
    struct Graph
    {
        float m_fPercFullRed = 0.0f;
        float m_fPercFullYellow = 0.0f;
        float m_fPercFullGreen = 0.0f;
    };

    void Parse(const TiXmlElement* pkElement);

    Graph m_kCharacterGraphs;
    Graph m_kBallGraphs;
    float m_fMinGraphValue = 0.0f;
    float m_fValueBetweenStates = 0.0f;
    std::array<float, 4> m_afCharacterStats{};
};

class TuningData
{
public:
    static constexpr int NUM_RUBBERBAND_LEVELS = 4;

    /// A handicap or a helping hand, and the score margin at which it sets in.
    struct Rubberband
    {
        float m_fMargin = TUNING_UNSET; ///< DownByX or UpByX
        float m_fARFs = TUNING_UNSET;   ///< only the third level has one
        std::unique_ptr<CharacterTuning> m_spTuning;
    };

    /// Reads the general files into a new instance; there is none when "TuningData.xml" fails.
    static void Initialize();
    /// Adds the difficulty files to the instance.
    static void LoadNerfs();
    static void Terminate();

    /// Null, with a report, when there is no instance.
    static TuningData* GetInstance();
    static bool Exists();

    GeneralData m_kGeneral;
    GeneralShellData m_kShell;

    /// What every character's record starts as.
    CharacterTuning m_kGlobalCharacterTuning;

    /// Modify-data records; null until LoadNerfs has read them, which it does only in the season.
    std::unique_ptr<CharacterTuning> m_spDifficulty;
    std::unique_ptr<CharacterTuning> m_spDifficultyMax;
    std::unique_ptr<CharacterTuning> m_spHumanMax;

    std::array<Rubberband, NUM_RUBBERBAND_LEVELS> m_akLosing;
    std::array<Rubberband, NUM_RUBBERBAND_LEVELS> m_akWinning;

    float m_fDropBackToFollowDist = TUNING_UNSET;
    float m_fPercConeAppear = TUNING_UNSET;
    /// In plays, by TreatKind.
    std::array<float, NUM_TREAT_KINDS> m_afTreatDurations = {TUNING_UNSET, TUNING_UNSET, TUNING_UNSET,
                                                             TUNING_UNSET};

private:
    void ParseGlobalDefaults(const TiXmlElement* pkElement);
    void LoadModifyRecords();
};
