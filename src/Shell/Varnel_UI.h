// The front end: the mode of the application that plays the menu movies, answers their commands, shows the
// teams behind them, keeps the profiles and hands a match over. Its source files are named for the topics
// below.
#pragma once

#include "Shell/ShellState.h"
#include "core/app/AppWrapper.h"
#include "core/config/TuningData.h"

#include <memory>

class ShadowManager;
struct MovieCommand;

/// Posts an audio event on the sound service's default object.
void PostShellEvent(std::string_view kName);

class Varnel_UI : public AppWrapper
{
public:
    Varnel_UI();
    ~Varnel_UI() override;
    Varnel_UI(const Varnel_UI&) = delete;
    Varnel_UI& operator=(const Varnel_UI&) = delete;

    bool CreateScene() override;
    bool Initialize() override;
    /// Reads the front end's own files: the quarterbacks' colours, the shop's prices and the customising
    /// cameras.
    void ReadDataFiles();
    void MarkControllerActive() override;
    void PreUpdate(float fTime) override;
    void Update(float fTime, float fTimeStep) override;
    void RenderFrame() override;
    void Terminate() override;

    /// Tells the front end, before it starts again, that there is a result to read.
    void SetReturningFromMatch() { m_bReturningFromMatch = true; }

    /// The commands of the main movie.
    void OnButtonRelease(std::string_view kCommand, std::string_view kArgument);
    void OnSendString(std::string_view kCommand, std::string_view kText);
    void OnSendInt(std::string_view kCommand, std::string_view kText);

    /// The commands of the overlays and of the error movie.
    void OnOverlaySendString(std::string_view kCommand, std::string_view kText);
    void OnOverlaySendInt(std::string_view kCommand, std::string_view kText);
    void OnRemoveMovie(std::string_view kCommand, std::string_view kText);
    void OnErrorSendString(std::string_view kCommand, std::string_view kText);

    /// Shows a message over everything, and tells the callback which of its buttons, from 1, was chosen.
    void ShowErrorMessage(std::string_view kMessage, const std::vector<std::string>& kButtons,
                          std::function<void(int iButton)> kOnAnswer = {});

    const MenuEntry& GetCurrentMenu() const { return m_kMenuConfig.GetMenu(m_kMenu.iCurrent); }

    /// The one movie that takes input: the topmost. Null while a match is about to start.
    engine::Movie* GetInputMovie() const;

    TeamData& GetTeam(TeamSide eSide) const { return *m_akSides[eSide].pkTeam; }
    ShellSaveData& GetSaveData() const { return *m_spSaveData; }

    /// The active profile; the default one stands in after the active one was deleted.
    UserProfile& GetProfile() { return m_pkActiveUserProfile ? *m_pkActiveUserProfile : m_kDefaultProfile; }

    /// Draws the twelve opponents of a quarterback's season.
    static void Season_SelectOpponents(int iTeam, SeasonSchedule& aiOpponents);

    /// The next opponent of a quarterback's season, and that opponent's field. False after a report.
    bool Season_InqCurrentOpponent(int iTeam, int& o_eOpponentQB, int& o_ePlayField);

    /// How much is left of a special ball whose fresh and worn states have these hit points.
    static int GetBallPercent(const UI_OutputData::BallSlot& kBall, float fFresh, float fWorn, int iMinimum);

private:
    using CommandHandler = void (Varnel_UI::*)(std::string_view kCommand, std::string_view kText);
    using DeferredCall = void (Varnel_UI::*)();

    // The frame (Varnel_UI.cpp).
    void FollowPendingButton();
    void CloseOverlays();
    void RemoveFirstOverlay();
    void UpdateExit();
    void PushControllerActivity(bool bForce, bool bSticky);
    bool IsErrorVisible() const;
    void DrawMovies();
    void ReleaseMovies();

    // Navigation.
    void LoadConfigData();
    bool StartFirstMenu();
    bool LoadBackgroundMovie();
    bool RegisterMainCommands();
    bool LoadErrorMovie();
    void Register(ShellMovie& kMovie, const char* pszCommand, CommandHandler pfnHandler);
    MenuButton* FindButton(std::string_view kText);
    void FollowButton(std::string_view kText);
    bool GoToMenu();
    void RestoreSavedMenu(MenuButton& kButton);
    void ApplyKeywords(const MenuButton& kButton, bool bSelectsTeam);
    void ApplyTemplate(MenuTemplate eTemplate, bool bSelectsTeam);
    void ResetQuickMatchTeams();
    void SetMenuMode(MenuMode eMode);
    bool IsBlockedBySlider(const MenuButton& kButton) const;
    void PrepareOverlay(const MenuButton& kButton, const std::string& kCursorPath);
    void EnterNextMenu();
    void ReloadMainMovie();
    void SwitchMenuQuick();
    void OpenOverlay();
    void PushOverlayData(ShellMovie& kMovie, const std::string& kPath);

    // The data that the menus are given.
    void PushMenuData();
    void PushFunctionData(MenuFunction eFunction);
    void ReturnToTitle();
    void PushHandshake(ShellMovie& kMovie, int iController, bool bInvoke);
    void PushVersions();
    void PushCustomTeams();
    void PushTeamSelect();
    void AssignControllers();
    void AssignController(int iController, TeamSide eSide, int iPlace);
    void PushHomeTeam();
    void PushStatBars(const GeneralShellData::Graph& kGraph);
    void PushHomeVariant();
    void ChooseGameMode();
    void PushAwayTeam();
    void PushTeamStats();
    void PushTemplate(ShellMovie& kMovie);
    void PushControllerAssignment();
    void PushFieldName();
    void PushVariants();
    void PushUnlocks();
    DogNameTable& PrepareDogNames();
    void PushDogNames();

    // The shop's and the wardrobe's data.
    void PushShopData(int iQB);
    void PushShopBalls(int iQB, const TeamData& kTeam, int iMinimumPercent);
    float GetBallHitPoints(int iQB, int iSlot, int iState) const;
    void RestoreBall(TeamData& kTeam, int iSlot, int iTunedSlot) const;
    void PushQBCustomizeData(int iQB);
    void PushDogCustomizeData(int iQB, DogSlot eDog);

    // The results of a match.
    void PushPostGameData();
    void PushUnlockBoxItem();
    void PushUnlockedCharacters();
    void PushCollectionBox(std::string_view kNumber);

    // The main movie's commands.
    void DispatchTeamCommand(const MovieCommand& kCommand);
    void DispatchMenuCommand(const MovieCommand& kCommand);
    bool IsSliderClosed(OverlaySlot eSlot) const;
    void OnChooseQB(TeamSide eSide, std::string_view kName);
    void OnChooseDog(TeamSide eSide, DogSlot eDog, std::string_view kName);
    void OnChooseDogPosition(int iPosition);
    void OnStepHomeColour();
    void OnStepAwayColour();
    void OnChangeVolumes();
    void OnStoreVariant();
    void OnChooseVariant(const MovieCommand& kCommand);
    void OnDeleteProfile(int iSlot);
    void OnChooseLogo(int iLogo);
    void OnUnlock(std::string_view kWhat);
    void GrantTreats();
    void OnSetMode(std::string_view kName);
    void OnBoxCommand(const MovieCommand& kCommand, PrizeScenes::Stage eStage);
    void OnTrophyCommand(std::string_view kStage);
    void OnEndCredits();

    // The overlays' commands.
    void OnMoveSlider(OverlaySlot eSlot, std::string_view kDirection);
    void OnSaveVariant(std::string_view kName);
    void OnSaveDogName(std::string_view kName);
    void OnKeyboardConfirm();
    void OnDogItem(const MovieCommand& kCommand);
    void OnQBItem(const MovieCommand& kCommand);
    void AnswerError(int iButton);

    // Team editing.
    TeamData MakeDefaultTeam(int iQB, TeamSide eSide) const;
    void ResetTeamRecords();
    ShellSaveData::Variant& GetVariant(TeamSide eSide) const;
    UserProfile::Career& GetHomeCareer() { return GetProfile().m_akCareers[GetTeam(SIDE_HOME).m_iQBID]; }
    void SelectQB(int iQB, TeamSide eSide);
    void SelectHomeQB(int iQB);
    void SelectAwayQB(int iQB);
    void SelectQuickMatchQB(int iQB, TeamSide eSide);
    void SelectSeasonQB(int iQB);
    void PlaceDog(int iDog, TeamSide eSide, DogSlot eDog);
    void PlaceDogs(TeamSide eSide);
    void PushDefaultDog(ShellMovie& kMovie, TeamSide eSide);
    void SelectField(std::string_view kFolder);
    void CopyVariant(int iQB, int iVariant, TeamSide eSide);
    void LoadVariant(int iVariant, TeamSide eSide);
    unsigned StoreVariant(int iVariant);
    unsigned VariantMask(int iQB) const;
    int FirstFreeVariant(int iQB) const;
    void ClaimFreeVariant();
    void StepColour(TeamSide eSide, bool bUp);
    void ResolveColourClash(TeamSide eSide);
    void ApplyTeamColours(TeamSide eSide, bool bRefresh);
    void ApplyItemMasks(TeamData& kTeam) const;

    // Handing a match over, and taking its result back.
    void StartMatch();
    void StartPracticeMatch();
    void FillPositionNames(TeamSide eSide);
    void HandOverControllers();
    void ReadBackMatch();
    void ReadBackControllers();
    void ReadBackQuickMatch();
    void ReadBackSeasonMatch();
    void ReadBackPractice();
    void UseQuickMatchTeam(TeamSide eSide, const TeamData& kTeam);
    int SelectClosingMenu() const;

    // Profiles and the season.
    void ResetSaveDataToDefaults();
    void PushProfileSlots();
    void LoadProfile(int iSlot);
    void CreateProfile(int iLogo);
    void DeleteProfile(int iSlot);
    static int Season_ChooseRandomOpponentFromList(std::vector<int>& kList);
    int Season_InqSecondaryQBUnlock() const;
    void ApplySeasonResults();
    void ApplySeasonWin();
    void ApplyCollectionBox(const UI_OutputData::CollectionBox& kBox);
    void CompleteSeason(int iQB);
    void UnlockQB(int iQB);
    void UnlockSecretQB(int iQB);

    // Settings and the shop.
    void PushSettings();
    void GetSettingsFromMovie();
    void PushMatchSettings();
    void GetMatchSettingsFromMovie();
    void PushKeyboardTexts(ShellMovie& kMovie);
    void GetShopDataFromMovie();
    void PurchaseDog();
    void ReadShopData();

    // Starting up.
    void PostBootInitialize();
    void PostBootInitialize_Validate();
    void PostBootInitialize_AfterValidate();
    void PostBootInitialize_CheckCompleted();
    void ReadQBColors();
    void ReadCustomizeCameras();
    void LoadCharacters();
    void LoadBallTuning(int iQB);
    /// Starts parsing the character and ball files that the post-boot steps read, while the logo shows.
    void ReadAheadPostBootFiles();
    static std::string GetBallTuningFile(int iQB, int iSlot, int iState);
    void CreateShellCharacterConfig(int iSlot, int iID, int iDogSlot);
    CharacterConfiguration* GetCharacterConfig(int iID, DogSlot eDog = DOG_A) const;

    // Sounds.
    void PlayUISound(std::string_view kName);
    void ScheduleSound(std::string_view kEvent, int iFrames);
    void UpdateSounds(float fTimeStep);
    static void StopShellMusics();
    static void PlayQBVoice(int iQB);
    void LoadShellBank();
    /// True until the shell's bank has loaded or failed to; the shell's sounds run from then on.
    bool IsShellBankLoading();
    void UnloadShellBank();

    // The scene.
    void SetupShellCamera();
    void InitializeModelSystem(float fTime);
    void CreateCursorLight(float fTime);
    void AddCursorLight(engine::Node& kNode) const;
    void CreateViews();
    void CreateViewNode(CharacterView& kView);
    static void AttachToAppScene(engine::Node* pkNode);
    static void DetachFromAppScene(engine::Node* pkNode);
    void UpdateScene(float fTime);
    void ChooseScene(float fTime);
    BackgroundSlot GetModelBackground(MenuFunction eFunction) const;
    void ShowTitleGroup(bool bTitle);
    static void CheckFrameTimer(float fTime);
    void StartTurntableTurn(int iTurntable, int iSteps);
    void ResetTurntable(int iTurntable);
    void UpdateTurntables();
    void SetCustomizeCamera(CustomizeCamera eCamera);
    void UpdateCustomizeCamera(float fTime);
    void InitializeCreditsMovie();
    void ReleaseScene();

    // The team members' models.
    std::span<CharacterView, VIEWS_PER_SIDE> GetViews(TeamSide eSide);
    CharacterView& GetQBView(TeamSide eSide) { return GetViews(eSide)[0]; }
    CharacterView& GetDogView(TeamSide eSide, DogSlot eDog) { return GetViews(eSide)[1 + eDog]; }
    void RefreshTeamModels();
    void RefreshSideModels(TeamSide eSide);
    void RedressSide(TeamSide eSide);
    void LoadQBView(TeamSide eSide);
    void LoadDogView(TeamSide eSide, DogSlot eDog);
    bool RequestModels(CharacterView& kView, int iID);
    void PlaceView(CharacterView& kView);
    void ShowView(CharacterView& kView);
    bool MayShowModels() const;
    void FinishView(CharacterView& kView);
    static void ReleaseViewScenes(CharacterView& kView);
    static void ReleaseView(CharacterView& kView);
    void ReleaseAllViews();
    /// Takes the team members' models out of the title group.
    void DetachViewModels();
    static void CancelViewLoads(CharacterView& kView);
    void CancelTeamLoads(TeamSide eSide);
    bool MonitorTeamLoading(TeamSide eSide);
    bool MonitorBackgroundLoads(float fTime);
    void RefreshQBOutfit(TeamSide eSide);
    void RefreshDogModel(TeamSide eSide, DogSlot eDog);
    void ApplyViewCustomisation(CharacterView& kView);
    void UpdateViewAnimations(float fTime);

    // Backgrounds.
    void LoadBackgroundScene(BackgroundSlot eSlot, bool bAttach, bool bImmediate);
    std::string GetBackgroundFile(BackgroundSlot eSlot) const;
    void AttachBackground(BackgroundSlot eSlot);
    void DetachAllOtherFields(BackgroundSlot eSlotToLeave);
    bool MonitorFieldLoad();

    // Title animations, boxes and the trophy.
    void UpdateSplashAnims(float fTime);
    void RefillSplashAnims(float fTime);
    void LoadNewSplashAnim(int iSlot, int iQB);
    void CancelSplashAnimLoads();
    bool MonitorSplashAnimLoad(float fTime);
    void ApplyAnimCustomizations(int iSlot);
    bool ActivateSplashAnim(int iSlot);
    void DeactivateActiveSplashAnim();
    void PrepareBoxScenes();
    Ref<engine::Node> LoadPrizeScene(const std::string& kFileName) const;
    void StartPrizeStage(PrizeScenes& kPrize, PrizeScenes::Stage eStage);
    static void DetachPrize(PrizeScenes& kPrize);
    void UpdatePrizeScenes();

    MenuConfig m_kMenuConfig;
    MenuState m_kMenu;
    ShellMovies m_kMovies;
    ErrorState m_kError;
    ShellSoundState m_kSound;
    ControllerState m_kControllers;
    HandOverState m_kHandOver;
    bool m_bReturningFromMatch = false;

    std::array<ShellSide, NUM_SIDES> m_akSides;
    SpareRecords m_kRecords;
    EditState m_kEdit;
    int m_iSelectedField = FieldIDs::COAST;
    bool m_bShowAwayModels = true;

    std::unique_ptr<ShellSaveData> m_spSaveData;
    UserProfile m_kDefaultProfile;
    UserProfile* m_pkActiveUserProfile = &m_kDefaultProfile;
    UnlockRecord m_kUnlocks;

    ShellData m_kData;
    ShellScene m_kScene;
    Ref<engine::Light> m_spCursorLight;
    Ref<engine::Light> m_spCursorAmbientLight;
    std::unique_ptr<ShadowManager> m_spShadows;

    DeferredCall m_pfnDeferredCall = nullptr; ///< runs once, at the end of a frame
    float m_fValidatedTime = 0.0f;
    float m_fTime = 0.0f;
};
