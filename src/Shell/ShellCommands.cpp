// The commands of the main movie.
#include "Shell/Varnel_UI.h"

#include "Shell/MovieCommand.h"
#include "core/app/PCVarnelApp.h"
#include "core/sound/SoundManager.h"

#include <algorithm>

using enum CommandRule::Match;

namespace
{
using Command = const MovieCommand&;

constexpr std::size_t MAX_KEYBOARD_TEXT = 63;

/// A movie cannot send a negative number for a controller, and sends this for "none".
constexpr int NO_CONTROLLER_IN_MOVIE = 100;

constexpr int RICH_CHEAT_DOLLARS = 10000;
constexpr int SMALL_CHEAT_DOLLARS = 250;
constexpr int CHEAT_TREATS = 3;
constexpr int MAX_CHEAT_TREATS = 20;

// OnSetMode casts the index of a name to MenuMode, so the names must keep the order of that
// enumeration.
constexpr const char* MODE_NAMES[] = {
    "Exhibition", "EditVariants", "SeasonMode", "PreGameMode", "SelectField",
    "Customize",  "ShopMode",     "TitleMode",  "Practice",    ""};

// An argument that is no number reads as 0, and so names controller 0 rather than none.
int GetController(Command kCommand)
{
    return kCommand.GetNumber() == NO_CONTROLLER_IN_MOVIE ? NO_CONTROLLER : kCommand.GetNumber();
}
} // namespace

// Buttons do nothing until the settings slider is fully closed. The command is compared in any
// case, but its argument must match exactly; a name not listed here goes to FollowButton.
void Varnel_UI::OnButtonRelease(std::string_view kCommand, std::string_view kArgument)
{
    if (!engine::EqualsNoCase(kCommand, "ButtonRelease") || !IsSliderClosed(SETTINGS_SLIDER))
        return;
    if (kArgument == "PlayGame")
        StartMatch();
    else if (kArgument == "PlayPractice")
        StartPracticeMatch();
    else if (kArgument != "Ignore")
        FollowButton(kArgument);
}

void Varnel_UI::OnSendString(std::string_view kCommand, std::string_view kText)
{
    if (!engine::EqualsNoCase(kCommand, "SendString"))
        return;
    // With ANY_BASE a leading zero changes the value: "010" is read as 8 and "0x10" as 16.
    const MovieCommand kParsed(kText, MovieCommand::Numbers::ANY_BASE);
    // Both tables see the command. DispatchCommand stops at the first match within one table, so a
    // command could still run one rule from each.
    DispatchTeamCommand(kParsed);
    DispatchMenuCommand(kParsed);
}

void Varnel_UI::DispatchTeamCommand(const MovieCommand& kCommand)
{
    // The actions capture nothing, since CommandRule holds a plain function pointer; the shell
    // reaches them as kUI. Keys are compared whole, so "HQB" does not catch "HQBC". Only the first
    // underscore splits the text: "KBHT_a_b" has the key "KBHT" and the argument "a_b".
    static constexpr CommandRule RULES[] = {
        {KEY, "HQB", [](Varnel_UI& kUI, Command k) { kUI.OnChooseQB(SIDE_HOME, k.kArgument); }},
        {KEY, "AQB", [](Varnel_UI& kUI, Command k) { kUI.OnChooseQB(SIDE_AWAY, k.kArgument); }},
        {KEY, "HQBC", [](Varnel_UI& kUI, Command) { kUI.OnStepHomeColour(); }},
        {KEY, "AQBC", [](Varnel_UI& kUI, Command) { kUI.OnStepAwayColour(); }},
        {KEY, "Change", [](Varnel_UI& kUI, Command) { kUI.OnChangeVolumes(); }},
        {KEY, "HDA", [](Varnel_UI& kUI, Command k) { kUI.OnChooseDog(SIDE_HOME, DOG_A, k.kArgument); }},
        {KEY, "HDB", [](Varnel_UI& kUI, Command k) { kUI.OnChooseDog(SIDE_HOME, DOG_B, k.kArgument); }},
        {KEY, "ADA", [](Varnel_UI& kUI, Command k) { kUI.OnChooseDog(SIDE_AWAY, DOG_A, k.kArgument); }},
        {KEY, "ADB", [](Varnel_UI& kUI, Command k) { kUI.OnChooseDog(SIDE_AWAY, DOG_B, k.kArgument); }},
        {KEY, "KBKBT",
         [](Varnel_UI& kUI, Command k) { kUI.m_kEdit.kKeyboardTitle = k.GetText(MAX_KEYBOARD_TEXT); }},
        {KEY, "KBHT",
         [](Varnel_UI& kUI, Command k) { kUI.m_kEdit.kKeyboardHelp = k.GetText(MAX_KEYBOARD_TEXT); }},
    };
    DispatchCommand(RULES, *this, kCommand);
}

void Varnel_UI::DispatchMenuCommand(const MovieCommand& kCommand)
{
    // The order matters here. A KEY_CONTAINS rule takes any key with its letters in it, so an
    // exact key that holds "UPD", "SND", "UNLK" or "TROPHY" has to stand above that rule to be
    // reached. For "SVDAB", any argument other than "DogA" means the second dog.
    static constexpr CommandRule RULES[] = {
        {KEY, "Field", [](Varnel_UI& kUI, Command k) { kUI.SelectField(k.kArgument); }},
        {KEY, "SVAR", [](Varnel_UI& kUI, Command) { kUI.OnStoreVariant(); }},
        {KEY, "SVDAB",
         [](Varnel_UI& kUI, Command k) { kUI.m_kEdit.eDog = k.kArgument == "DogA" ? DOG_A : DOG_B; }},
        {KEY_CONTAINS, "UPD", [](Varnel_UI& kUI, Command k) { kUI.OnChooseVariant(k); }},
        {KEY_CONTAINS, "SND", [](Varnel_UI& kUI, Command k) { kUI.PlayUISound(k.kArgument); }},
        {KEY_CONTAINS, "UNLK", [](Varnel_UI& kUI, Command k) { kUI.OnUnlock(k.kArgument); }},
        {KEY, "CP", [](Varnel_UI& kUI, Command k) { kUI.m_kEdit.kProfileName = k.kArgument; }},
        {KEY, "SHOWBOX", [](Varnel_UI& kUI, Command k) { kUI.OnBoxCommand(k, PrizeScenes::ENTER); }},
        {KEY, "OPENBOX", [](Varnel_UI& kUI, Command k) { kUI.OnBoxCommand(k, PrizeScenes::SHOW); }},
        {KEY, "CLOSEBOX", [](Varnel_UI& kUI, Command k) { kUI.OnBoxCommand(k, PrizeScenes::LEAVE); }},
        {KEY, "FILLBOX", [](Varnel_UI& kUI, Command k) { kUI.PushCollectionBox(k.kArgument); }},
        {KEY, "MODE", [](Varnel_UI& kUI, Command k) { kUI.OnSetMode(k.kArgument); }},
        {KEY_CONTAINS, "TROPHY", [](Varnel_UI& kUI, Command k) { kUI.OnTrophyCommand(k.kArgument); }},
        {WORD, "PostBootInitialize", [](Varnel_UI& kUI, Command) { kUI.PostBootInitialize(); }},
        {WORD, "LegalOver", [](Varnel_UI& kUI, Command) { kUI.m_kScene.bCycleSplashAnims = true; }},
        {WORD, "OptionsGetSettings", [](Varnel_UI& kUI, Command) { kUI.GetSettingsFromMovie(); }},
        {WORD, "ShopGetData", [](Varnel_UI& kUI, Command) { kUI.GetShopDataFromMovie(); }},
        {WORD, "PurchaseDog", [](Varnel_UI& kUI, Command) { kUI.PurchaseDog(); }},
        {WORD, "SaveUserProfiles",
         [](Varnel_UI& kUI, Command) { kUI.m_kMovies.bSaveCompletedPending = true; }},
        {WORD, "QUIT", [](Varnel_UI&, Command) { GetApp()->QuitApplication(); }},
        {WORD, "ENDCREDITS", [](Varnel_UI& kUI, Command) { kUI.OnEndCredits(); }},
    };
    DispatchCommand(RULES, *this, kCommand);
}

void Varnel_UI::OnSendInt(std::string_view kCommand, std::string_view kText)
{
    // The last character of the key is the index: "WM2" gives '2' - '0' = 2. Only keys that end in
    // a digit within the array may use this action.
    static constexpr auto Assign = [](Varnel_UI& kUI, Command k)
    { kUI.m_kControllers.aiAssignments[k.kKey.back() - '0'] = GetController(k); };
    static constexpr auto Operate = [](Varnel_UI& kUI, OverlaySlot eSlot, Command k)
    { kUI.m_kMovies.akOverlays[eSlot].iController = k.GetNumber(); };

    // The exact keys may stand in any order, as "WM" does not match "WM0". The breed mask keeps
    // its low eight bits, so 0x1FF is stored as 0xFF.
    static constexpr CommandRule RULES[] = {
        {KEY, "WM", [](Varnel_UI& kUI, Command k) { kUI.m_kControllers.iLastCommand = GetController(k); }},
        {KEY, "HC", [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_HOME].iCaptain = k.GetNumber(); }},
        {KEY, "AC", [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_AWAY].iCaptain = k.GetNumber(); }},
        {KEY, "HS", [](Varnel_UI& kUI, Command k) { Operate(kUI, HOME_SLIDER, k); }},
        {KEY, "AS", [](Varnel_UI& kUI, Command k) { Operate(kUI, AWAY_SLIDER, k); }},
        {KEY, "SS", [](Varnel_UI& kUI, Command k) { Operate(kUI, SETTINGS_SLIDER, k); }},
        {KEY, "WM0", Assign},
        {KEY, "WM1", Assign},
        {KEY, "WM2", Assign},
        {KEY, "WM3", Assign},
        {KEY, "HA",
         [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_HOME].iAssignedMask = k.GetNumber(); }},
        {KEY, "AA",
         [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_AWAY].iAssignedMask = k.GetNumber(); }},
        {KEY, "SVDID", [](Varnel_UI& kUI, Command k) { kUI.OnChooseDogPosition(k.GetNumber()); }},
        {KEY, "DBM",
         [](Varnel_UI& kUI, Command k) { kUI.GetTeam(SIDE_HOME).m_ucBreedMask = k.GetNumber() & 0xFF; }},
        {KEY, "LOAD", [](Varnel_UI& kUI, Command k) { kUI.LoadProfile(k.GetNumber()); }},
        {KEY, "DELETE", [](Varnel_UI& kUI, Command k) { kUI.OnDeleteProfile(k.GetNumber()); }},
        {KEY, "LOGO", [](Varnel_UI& kUI, Command k) { kUI.OnChooseLogo(k.GetNumber()); }},
        {KEY_CONTAINS, "DOGC", [](Varnel_UI& kUI, Command k) { kUI.OnDogItem(k); }},
    };
    if (!engine::EqualsNoCase(kCommand, "SendInt"))
        return;
    const MovieCommand kParsed(kText, MovieCommand::Numbers::ANY_BASE);
    DispatchCommand(RULES, *this, kParsed);
    // Handled outside the table, where no exact key holds "QBC". The arrival of the command is
    // what counts; its number is not read.
    if (kParsed.bKeyed && engine::ContainsNoCase(kParsed.kKey, "QBC"))
        RefreshQBOutfit(SIDE_HOME);
}

// Any state but Closed counts as open, so a slider that is still on its way blocks the same
// actions.
bool Varnel_UI::IsSliderClosed(OverlaySlot eSlot) const
{
    return m_kMovies.akOverlays[eSlot].eState == Overlay::State::Closed;
}

void Varnel_UI::OnChooseQB(TeamSide eSide, std::string_view kName)
{
    SelectQB(CharacterIDs::GetIDFromDisplayString(kName), eSide);
    m_akSides[eSide].bNewQBVoice = true;
    // Follows the choice of quarterback, since the dogs are placed on the team that is then in
    // use.
    PlaceDogs(eSide);
    // The movie is told last, when the quarterback and his dogs are both dealt with.
    m_kMovies.kMain.Invoke("_root.ProcessingDone");
}

void Varnel_UI::OnChooseDog(TeamSide eSide, DogSlot eDog, std::string_view kName)
{
    PlaceDog(CharacterIDs::GetIDFromDisplayString(kName), eSide, eDog);
}

void Varnel_UI::OnChooseDogPosition(int iPosition)
{
    // A breed has seven names; a number past them would name a dog in another breed's row.
    if (iPosition >= 0 && iPosition < NUM_DOG_POSITIONS)
        m_kEdit.iDogPosition = iPosition;
}

void Varnel_UI::OnStepHomeColour()
{
    // The colour stays as it is while either slider is in use.
    if (IsSliderClosed(HOME_SLIDER) && IsSliderClosed(SETTINGS_SLIDER))
        StepColour(SIDE_HOME, true);
}

void Varnel_UI::OnChangeVolumes()
{
    UI_OutputData::Options& kOptions = m_spSaveData->m_kOptions;
    // Each volume is read straight into the saved options, and the sound manager follows only if
    // that read succeeds. The two are independent: a failure for music does not stop the effects.
    if (m_kMovies.kMain.Read("_root.iSettingMusic", kOptions.m_iMusicVolume))
        SoundManager::GetInstance().SetMusicVolume(kOptions.m_iMusicVolume);
    if (m_kMovies.kMain.Read("_root.iSettingSFX", kOptions.m_iSFXVolume))
        SoundManager::GetInstance().SetSFXVolume(kOptions.m_iSFXVolume);
}

void Varnel_UI::OnStoreVariant()
{
    // The movie gets the mask back as decimal text, so that it can show the result of the store.
    m_kMovies.kMain.Set("_root.VariantMask", std::to_string(StoreVariant(m_akSides[SIDE_HOME].iVariant)));
}

// In a quick match either side may choose. In the variant editor only the home side may, and in
// other modes the command does nothing.
void Varnel_UI::OnChooseVariant(const MovieCommand& kCommand)
{
    // Only a capital A at the start of the key means the away side; every other key falls to the
    // home side.
    const TeamSide eSide = kCommand.kKey.starts_with('A') ? SIDE_AWAY : SIDE_HOME;
    const bool bQuickMatch = m_kMenu.eMode == MenuMode::Exhibition;
    const bool bEditing = m_kMenu.eMode == MenuMode::EditVariants && eSide == SIDE_HOME;
    // A quarterback has five variants; a number past them chooses none.
    const std::optional<int> iVariant = kCommand.GetIndex(NUM_VARIANTS);
    if (!iVariant || !(bQuickMatch || bEditing))
        return;

    ShellSide& kSide = m_akSides[eSide];
    // Kept for each quarterback, and written even when the number is the one already in use.
    // ReadBackQuickMatch writes the same memory after a match.
    if (bQuickMatch)
        kSide.aiRememberedVariants[kSide.pkTeam->m_iQBID] = *iVariant;
    // The exchange returns the former number, so choosing the same variant again loads nothing and
    // leaves the models alone.
    if (std::exchange(kSide.iVariant, *iVariant) == *iVariant)
        return;
    LoadVariant(*iVariant, eSide);
    m_kScene.bRefreshModels = true;
}

void Varnel_UI::OnDeleteProfile(int iSlot)
{
    DeleteProfile(iSlot);
    m_kMovies.bSaveCompletedPending = true;
    // Sent after the deletion, so the movie receives the slots as they now are.
    PushProfileSlots();
}

void Varnel_UI::OnChooseLogo(int iLogo)
{
    CreateProfile(iLogo);
    m_kMovies.bSaveCompletedPending = true;
}

// The words must match exactly, case included. A money word without an active profile matches none
// of the later branches and so does nothing.
void Varnel_UI::OnUnlock(std::string_view kWhat)
{
    // Without a profile there is no purse to fill, for the small sum as for the large.
    if ((kWhat == "Dollars" || kWhat == "250") && m_pkActiveUserProfile)
    {
        // Sets the purse instead of adding to it: "250" turns 5000 into 250.
        m_pkActiveUserProfile->m_iDoggyDollars =
            kWhat == "Dollars" ? RICH_CHEAT_DOLLARS : SMALL_CHEAT_DOLLARS;
    }
    else if (kWhat == "Credits")
    {
        // Goes the way of a real button, so an open settings slider blocks it too.
        OnButtonRelease("ButtonRelease", "Title_CreditScreen_Display");
    }
    else if (kWhat == "ULTRA")
    {
        PostShellEvent("Play_Ultra");
        UI_OutputData::GetInstance().m_bUltra = true;
    }
    else if (kWhat == "IR")
    {
        PostShellEvent("Play_IR_Mode");
        // StartMatch reads this flag for the control scheme, and HandOverControllers then hands
        // over a single controller.
        m_kHandOver.bIRMode = true;
    }
    else if (kWhat == "TREATS")
    {
        PostShellEvent("Play_Reset");
        GrantTreats();
    }
    else if (kWhat == "CPUvsCPU" && m_kMenu.eTemplate != MenuTemplate::Practice)
    {
        // Makes StartMatch leave the controller lists empty, except in practice.
        m_kHandOver.bCPUvsCPU = true;
        PostShellEvent("Play_IR_Mode");
    }
}

void Varnel_UI::GrantTreats()
{
    TeamData& kTeam = GetProfile().GetCurrentCareer().m_kTeam;
    // Capping before adding keeps the sum within 20: a count of 5 becomes 8, while 18 is first cut
    // to 17 and becomes 20.
    for (int& iCount : kTeam.m_aiTreats)
        iCount = std::min(iCount, MAX_CHEAT_TREATS - CHEAT_TREATS) + CHEAT_TREATS;
    // Slot 0 is left out, as StartMatch makes it available in every record it hands over.
    for (int iSlot = 1; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        kTeam.m_akBallSlots[iSlot].m_bAvailable = true;
        RestoreBall(kTeam, iSlot, 0);
    }
}

void Varnel_UI::OnSetMode(std::string_view kName)
{
    const int iMode = StringToTableIndex(kName, MODE_NAMES);
    // A name that is not in the table becomes Unknown instead of a cast of a negative index.
    const MenuMode eMode = iMode < 0 ? MenuMode::Unknown : static_cast<MenuMode>(iMode);
    // This one step sets the mode directly and skips everything else that SetMenuMode does.
    if (m_kMenu.eMode == MenuMode::TitleMode && eMode == MenuMode::Customize)
        m_kMenu.eMode = eMode;
    else
        SetMenuMode(eMode);

    const bool bLeavesFields = m_kMenu.ePreviousMode == MenuMode::SelectField;
    if (eMode == MenuMode::SelectField || bLeavesFields)
    {
        // Choosing a field puts that field behind the menu, and coming back from it restores the
        // title scene.
        m_kScene.eBackground = bLeavesFields ? BACKGROUND_TITLE : BACKGROUND_FIELD;
        m_kScene.bRefreshModels = true;
    }
    if (eMode == MenuMode::SeasonMode)
        m_kSound.iCountdown = 0;
}

void Varnel_UI::OnBoxCommand(const MovieCommand& kCommand, PrizeScenes::Stage eStage)
{
    // The movie counts boxes from 1, so "OPENBOX_2" uses element 1. An argument that is no number
    // reads as 0 and is refused below.
    const int iNumber = kCommand.GetNumber();
    // Only a box that was collected has scenes to show.
    if (iNumber < 1 || iNumber > m_kScene.iNumBoxes)
        return;

    StartPrizeStage(m_kScene.akBoxes[iNumber - 1], eStage);
    if (eStage == PrizeScenes::ENTER)
        PostShellEvent(engine::Format("Play_Box%iDrop", m_kScene.iNumBoxes));
    else if (eStage == PrizeScenes::SHOW)
        PostShellEvent("Play_Box_Open");
    else
        PostShellEvent(engine::Format("Play_Box%iClose", m_kScene.iNumBoxes));
}

void Varnel_UI::OnTrophyCommand(std::string_view kStage)
{
    // The position of a name is cast to PrizeScenes::Stage: "IN" is ENTER, "LOOP" is SHOW and
    // "OUT" is LEAVE. "CLEAR" is no stage, so it is handled apart from the table.
    constexpr const char* STAGE_NAMES[] = {"IN", "LOOP", "OUT", ""};
    if (const int iStage = StringToTableIndex(kStage, STAGE_NAMES); iStage >= 0)
        StartPrizeStage(m_kScene.kTrophy, static_cast<PrizeScenes::Stage>(iStage));
    else if (kStage == "CLEAR")
        DetachPrize(m_kScene.kTrophy);
}

void Varnel_UI::OnEndCredits()
{
    // The credits are switched off before the button is followed. FollowButton is called directly,
    // so the slider test in OnButtonRelease does not apply.
    m_kMovies.kCredits.SetActive(false);
    FollowButton(UI_OutputData::GetInstance().IsSeason() ? "CreditScreen_ReturnSeason_Btn"
                                                         : "CreditScreen_ReturnTitle_Btn");
}
