// The front end's state, by topic. Varnel_UI holds one of each and is the only one to work on them.
#pragma once

#include "Shell/CharacterView.h"
#include "Shell/MenuConfig.h"
#include "Shell/ShellMovie.h"
#include "Shell/ShellSaveData.h"
#include "characters/CharacterTuning.h"

#include <functional>

class GameplayConfiguration;

namespace engine
{
class Light;
}

/// What the player is busy with. The movies set it by name, and so do the templates.
enum class MenuMode : int
{
    Exhibition,
    EditVariants,
    SeasonMode,
    PreGameMode,
    SelectField,
    Customize,
    ShopMode,
    TitleMode,
    Practice,
    Unknown
};

/// Which kind of team selection a button leads to: "Template0" to "Template4".
enum class MenuTemplate : int
{
    QuickMatch,
    CustomTeams,
    Season,
    PreGame,
    Practice
};

enum OverlaySlot : int
{
    HOME_SLIDER,
    AWAY_SLIDER,
    SETTINGS_SLIDER,
    NUM_OVERLAYS
};

/// A movie that opens over the main movie.
struct Overlay
{
    enum class State
    {
        Closed,
        Up,
        Down,
        Opening,
        OpeningForDogB
    };

    ShellMovie kMovie;
    std::string kCursorPath;
    State eState = State::Closed;
    int iController = NO_CONTROLLER;
};

struct ShellMovies
{
    ShellMovie kMain;
    ShellMovie kBackground;
    ShellMovie kError;
    ShellMovie kCredits;
    std::array<Overlay, NUM_OVERLAYS> akOverlays;
    bool bOverlayClosed = false;
    bool bRemoveOverlay = false;
    bool bSaveCompletedPending = false;
};

struct MenuState
{
    /// Where a button that leads to "Previous" goes.
    struct Saved
    {
        std::string kName;
        std::string kKeywords;
        int iMenu = NO_MENU;
        MenuTemplate eTemplate = MenuTemplate::QuickMatch;
    };

    int iCurrent = NO_MENU;
    MenuButton* pkButton = nullptr; ///< the one being followed
    bool bChangePending = false;
    bool bKeepBackground = false;
    bool bReturningViaPrevious = false;
    std::string kBackgroundPath;
    std::string kCursorPath;
    Saved kSaved;
    MenuMode eMode = MenuMode::TitleMode;
    MenuMode ePreviousMode = MenuMode::TitleMode;
    MenuTemplate eTemplate = MenuTemplate::QuickMatch;
    std::string kProfileAction;
};

/// One side of the menus' match.
struct ShellSide
{
    TeamData* pkTeam = nullptr; ///< the record in use
    int iQB = 0;                ///< of a quick match
    int iVariant = 0;
    PerQB<TeamData> akQBTeams; ///< what a quick match remembers of each quarterback
    PerQB<int> aiRememberedVariants{};
    std::string kPrimaryText;
    std::string kSecondaryText;
    int iCaptain = NO_CONTROLLER;
    int iAssignedMask = 0;
    bool bLoading = false; ///< its three models are to appear together
    bool bNewQBVoice = false;
};

struct SpareRecords
{
    TeamData kCustomHome;
    TeamData kPracticeHome;
    TeamData kOpponent;
};

/// What the customisation menus and the keyboard are working on.
struct EditState
{
    bool bCustomTeams = false; ///< the variants, rather than a profile's team
    DogSlot eDog = DOG_A;
    int iDogPosition = 0;
    std::string kProfileName;
    std::string kKeyboardTitle;
    std::string kKeyboardHelp;
};

struct ControllerState
{
    /// An assignment is one bit: the low four are the places of the home side, the next four of the away
    /// side.
    static constexpr int AWAY_SHIFT = 4;
    static constexpr int UNASSIGNED = -1;

    std::array<int, MAX_NUM_WIIMOTES> aiActive{};
    std::array<int, MAX_NUM_WIIMOTES> aiAssignments = {UNASSIGNED, UNASSIGNED, UNASSIGNED, UNASSIGNED};
    int iLastCommand = NO_CONTROLLER;
    int iFramesSincePush = 0;
};

struct HandOverState
{
    bool bExitStarted = false;
    int iExitCountdown = 0;
    bool bIRMode = false;
    bool bCPUvsCPU = false;
    std::int64_t lMatchStartTime = 0; ///< calendar seconds
};

struct ShellSoundState
{
    bool bRunning = false;
    int iCountdown = 0; ///< frames until the delayed event
    std::string kDelayedEvent;
    bool bTakeHomeGolden = false;
};

struct ErrorState
{
    bool bActive = false; ///< a message is showing
    bool bReady = false;  ///< the error movie has said that it can show one
    std::function<void(int iButton)> kOnAnswer;
};

/// What the last match unlocked.
struct UnlockRecord
{
    enum class BoxKind
    {
        None,
        OwnQBItem,
        OtherQBItem,
        OwnDogItem,
        OtherDogItem,
        Quarterback,
        Field
    };

    struct Box
    {
        BoxKind eKind = BoxKind::None;
        int iQB = CharacterIDs::InvalidID;
        int iField = FieldIDs::InvalidID;
        int iSlot = 0;
        int iItem = -1;
    };

    static constexpr int SECRET_DOG_PLACE = NUM_DOG_SLOTS;

    std::array<int, NUM_DOG_SLOTS + 1> aiDogs = {CharacterIDs::InvalidID, CharacterIDs::InvalidID,
                                                 CharacterIDs::InvalidID};
    int iQB = CharacterIDs::InvalidID;
    int iSecondQB = CharacterIDs::InvalidID;
    int iField = FieldIDs::InvalidID;
    bool bSeasonFinished = false;
    Box kBox;
};

enum CustomizeCamera : int
{
    CAMERA_NORMAL,
    CAMERA_QB,
    CAMERA_DOG_A,
    CAMERA_DOG_B,
    NUM_CUSTOMIZE_CAMERAS
};

/// What the front end reads from files each time it starts.
struct ShellData
{
    static constexpr int NUM_PRICES = 20;
    static constexpr int NUM_TUNED_BALL_STATES = 2; ///< fresh and worn

    using BallTuning = std::array<CharacterTuning, NUM_TUNED_BALL_STATES>;

    QBColorTable kColors{};
    std::array<int, NUM_PRICES> aiPrices{};
    UI_OutputData::TreatCounts aiTreatMaximums{};
    std::array<int, NUM_DOGS> aiAdoptionPrices{};
    std::array<Vec3, NUM_CUSTOMIZE_CAMERAS> akCameras{};
    PerQB<std::array<BallTuning, NUM_BALL_SLOTS>> aakBallTuning;

    /// By character id, and then every breed again as dog B.
    std::array<Ref<CharacterConfiguration>, CharacterIDs::NUM_IDS + NUM_DOGS> aspCharacters;
    Ref<GameplayConfiguration> spGameplay;
};

enum BackgroundSlot : int
{
    BACKGROUND_TITLE,
    BACKGROUND_CUSTOMIZE,
    BACKGROUND_SHOP,
    BACKGROUND_CREDITS,
    BACKGROUND_FIELD,
    NUM_BACKGROUNDS
};

struct BackgroundScene
{
    Ref<engine::Node> spRoot;
    bool bAttached = false;
    bool bAttachWhenLoaded = false;
    int iLoadID = QmFileLoader::NO_LOAD;
};

constexpr int NUM_SPLASH_ANIMS = 3;
constexpr int NO_SPLASH_ANIM = -1;

/// A quarterback and a dog at play behind the title menus.
struct SplashAnim
{
    int m_eLoadedAnimID = CharacterIDs::InvalidID;
    Ref<engine::Node> m_spRoot;
    float m_fLoadTime = 0.0f;
    bool m_bIsAttached = false;
    bool m_bIsRunning = false;
    int m_iLoadID = QmFileLoader::NO_LOAD;
};

/// A box or the trophy: three scenes that take turns.
struct PrizeScenes
{
    enum Stage
    {
        ENTER,
        SHOW,
        LEAVE,
        NUM_STAGES
    };

    std::array<Ref<engine::Node>, NUM_STAGES> aspScenes;
    std::array<bool, NUM_STAGES> abStart{};
};

struct Turntable
{
    float fStartAngle = engine::HALF_PI;
    float fTargetAngle = engine::HALF_PI;
    int iFrameCount = 0;
    int iFramesLeft = 0;
    bool bLocked = false;
};

struct CameraMove
{
    Vec3 kStart{0.0f};
    Vec3 kTarget{0.0f};
    int iFramesLeft = 0;
};

/// The 3D scene behind the movies. It is built anew each time the front end starts.
struct ShellScene
{
    static constexpr int MAX_BOXES = 6;

    bool bReady = false;
    bool bTitleShown = false;
    bool bRefreshModels = false;
    Ref<engine::Node> spBackgroundRoot;
    Ref<engine::Node> spTitleRoot;
    Ref<engine::Node> spModelRoot;

    std::array<BackgroundScene, NUM_BACKGROUNDS> akBackgrounds;
    BackgroundSlot eBackground = BACKGROUND_TITLE;
    int iBackgroundField = FieldIDs::InvalidID; ///< whose scene BACKGROUND_FIELD holds or is loading

    std::array<CharacterView, NUM_VIEWS> akViews;
    std::array<Turntable, VIEWS_PER_SIDE> akTurntables; ///< under the home views
    CameraMove kCameraMove;

    bool bCycleSplashAnims = false;
    std::array<SplashAnim, NUM_SPLASH_ANIMS> akSplashAnims;
    int iActiveSplashAnim = NO_SPLASH_ANIM;

    std::array<PrizeScenes, MAX_BOXES> akBoxes;
    int iNumBoxes = 0;
    PrizeScenes kTrophy;
};
