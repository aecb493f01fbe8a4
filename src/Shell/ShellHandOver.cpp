// Handing a match over through UI_OutputData, and taking its result back. The menus' home team travels in the
// second record, because the match draws that side on the left, where the menus show it.
#include "Shell/Varnel_UI.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace
{
constexpr int EXIT_COUNTDOWN_FRAMES = 60;

// ReadBackMatch asks this before it files a team, because the quarterback's number then serves as
// an index into the tables of each side.
bool IsValidTeam(const TeamData& kTeam)
{
    return IsQB(kTeam.m_iQBID) && std::ranges::all_of(kTeam.m_aiDogIDs, IsDog);
}

// Takes the first free place, so controllers stand in the order of the calls. When no place is
// free, the controller is left out.
void AppendController(TeamData& kTeam, int iController)
{
    if (const auto kFree = std::ranges::find(kTeam.m_aiControllers, NO_CONTROLLER);
        kFree != kTeam.m_aiControllers.end())
        *kFree = iController;
}
} // namespace

void Varnel_UI::StartMatch()
{
    UI_OutputData& kOutput = UI_OutputData::GetInstance();
    ShellSaveData& kSave = *m_spSaveData;
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        TeamData& kTeam = GetTeam(eSide);
        // Precedes the copy below, so the record handed over starts without old results as well.
        kTeam.ResetResults();
        if (kOutput.m_eGameMode == GAME_MODE_EXHIBITION)
        {
            kTeam.m_iVariant = m_akSides[eSide].iVariant;
            // ReadBackMatch takes the quick match teams and the field from here when the menus
            // come back.
            kSave.m_akLastTeams[eSide] = kTeam;
            kSave.m_iLastField = m_iSelectedField;
        }
        // Must also be done before the copy, or the match would not receive the names.
        FillPositionNames(eSide);

        TeamData& kHandedOver = kOutput.m_akTeams[OtherSide(eSide)];
        // A full copy: what follows changes only the record for the match, and the menus' own team
        // keeps its balls.
        kHandedOver = kTeam;
        kHandedOver.m_akBallSlots[0].m_bAvailable = true;
        RestoreBall(kHandedOver, 0, 0);
        // AppendController looks for this value, so the lists have to be emptied before
        // HandOverControllers runs.
        kHandedOver.m_aiControllers.fill(NO_CONTROLLER);
    }

    kOutput.m_iFieldID = m_iSelectedField;
    kOutput.m_fQuarterMinutes = kSave.m_fQuarterMinutes;
    kOutput.m_iTreatLevel = kSave.m_iTreatFrequency;
    kOutput.m_iSpecialBalls = kSave.m_iSpecialBalls;
    kOutput.m_iControlType = m_kHandOver.bIRMode ? CONTROL_SCHEME_IR : CONTROL_SCHEME_POINTER;
    kOutput.m_kOptions = kSave.m_kOptions;
    kOutput.m_kPractice = kSave.m_kPractice;
    if (kOutput.IsSeason())
    {
        kOutput.m_iSeasonGameNumber = GetProfile().GetCurrentCareer().m_iSeasonMatch;
        kOutput.m_bSeasonCompleted = GetProfile().GetCurrentCareer().m_bSeasonCompleted;
    }
    // There is no practice without a pupil.
    if (!m_kHandOver.bCPUvsCPU || kOutput.IsPractice())
        HandOverControllers();

    m_kHandOver.iExitCountdown = EXIT_COUNTDOWN_FRAMES;
    m_kHandOver.bExitStarted = true;
    // ReadBackSeasonMatch subtracts this to find the time played.
    m_kHandOver.lMatchStartTime = engine::GetCalendarSeconds();
}

void Varnel_UI::HandOverControllers()
{
    // Places form the outer loop, so each team's list follows the order of places and not that of
    // controller numbers.
    for (int iPlace = 0; iPlace < MAX_NUM_WIIMOTES; ++iPlace)
    {
        for (int iController = 0; iController < MAX_NUM_WIIMOTES; ++iController)
        {
            const int iMask = m_kControllers.aiAssignments[iController];
            // Each controller's mask has one bit per place, the home side's at the bottom and the
            // away side's AWAY_SHIFT higher. A mask of 2 means place 1 on the home side.
            const bool bHome = (iMask >> iPlace) & 1;
            const bool bAway = (iMask >> (ControllerState::AWAY_SHIFT + iPlace)) & 1;
            // UNASSIGNED is a marker and no mask, so its bits must not be taken for places.
            if (iMask == ControllerState::UNASSIGNED || !(bHome || bAway))
                continue;
            AppendController(UI_OutputData::GetInstance().m_akTeams[bHome ? SIDE_AWAY : SIDE_HOME],
                             iController);
            // One controller is enough in this mode: the first one found at the lowest place.
            if (m_kHandOver.bIRMode)
                return;
        }
    }
}

void Varnel_UI::StartPracticeMatch()
{
    const auto IsPartner = [this](int iQB)
    { return m_spSaveData->m_akRosters[iQB].m_bUnlocked && iQB != GetTeam(SIDE_HOME).m_iQBID; };
    // Finds out first whether anyone qualifies, since the draw below would otherwise never end. If
    // nobody does, the first draw stands.
    bool bAnyPartner = false;
    for (int iQB = 0; iQB < NUM_QBS; ++iQB)
        bAnyPartner |= IsPartner(iQB);

    int iPartner = engine::Random() % NUM_QBS;
    while (bAnyPartner && !IsPartner(iPartner))
        iPartner = engine::Random() % NUM_QBS;

    // Set before the partner is filled in, so that he does not overwrite one of the away side's
    // quick match teams.
    m_akSides[SIDE_AWAY].pkTeam = &m_kRecords.kOpponent;
    CopyVariant(iPartner, 0, SIDE_AWAY);
    ResolveColourClash(SIDE_AWAY);
    StartMatch();
}

int Varnel_UI::SelectClosingMenu() const
{
    const GameMode eMode = UI_OutputData::GetInstance().m_eGameMode;
    // Relies on the order of GameMode: every mode from exhibition to practice has closing screens.
    return eMode >= GAME_MODE_EXHIBITION && eMode <= GAME_MODE_PRACTICE
               ? m_kMenuConfig.FindMenu("ClosingScreens")
               : NO_MENU;
}

void Varnel_UI::ReadBackMatch()
{
    UI_OutputData& kOutput = UI_OutputData::GetInstance();
    // Undoes the crossing made by StartMatch. Everything below counts on SIDE_HOME being the
    // menus' home team again, so the swap must happen once per read-back.
    std::swap(kOutput.m_akTeams[SIDE_HOME], kOutput.m_akTeams[SIDE_AWAY]);
    // The remembered teams go in first; the result of a match then replaces them where it applies.
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
        UseQuickMatchTeam(eSide, m_spSaveData->m_akLastTeams[eSide]);
    m_iSelectedField = m_spSaveData->m_iLastField;
    if (!m_bReturningFromMatch)
        return;

    ReadBackControllers();
    m_spSaveData->m_kOptions = kOutput.m_kOptions;
    // A record that names no quarterback or dog has no team of ours to be filed under.
    const bool bFileable = std::ranges::all_of(kOutput.m_akTeams, IsValidTeam);
    if (bFileable && kOutput.m_eGameMode == GAME_MODE_EXHIBITION)
        ReadBackQuickMatch();
    else if (bFileable && kOutput.IsSeason())
        ReadBackSeasonMatch();
    else if (bFileable && kOutput.IsPractice())
        ReadBackPractice();

    // Replaces the remembered field with the one the match was played on.
    m_iSelectedField = kOutput.m_iFieldID;
    PushPostGameData();
    PushHandshake(m_kMovies.kMain, m_kControllers.iLastCommand, true);
}

// The quarterback's number must be in range, as it selects the record to overwrite. The side's
// teams for other quarterbacks stay untouched.
void Varnel_UI::UseQuickMatchTeam(TeamSide eSide, const TeamData& kTeam)
{
    ShellSide& kSide = m_akSides[eSide];
    kSide.iQB = kTeam.m_iQBID;
    kSide.pkTeam = &kSide.akQBTeams[kSide.iQB];
    *kSide.pkTeam = kTeam;
}

void Varnel_UI::ReadBackControllers()
{
    // Masks and captains are emptied first, so that nothing from before the match mixes with the
    // assignments made below.
    m_kControllers.aiAssignments.fill(ControllerState::UNASSIGNED);
    for (ShellSide& kSide : m_akSides)
    {
        kSide.iCaptain = NO_CONTROLLER;
        kSide.iAssignedMask = 0;
    }
    for (int iPlace = 0; iPlace < MAX_NUM_WIIMOTES; ++iPlace)
    {
        for (const TeamSide eSide : {SIDE_AWAY, SIDE_HOME})
        {
            const int iController = UI_OutputData::GetInstance().m_akTeams[eSide].m_aiControllers[iPlace];
            // A controller number from a damaged hand-over would mark a place of no controller.
            if (iController >= 0 && iController < MAX_NUM_WIIMOTES)
                AssignController(iController, eSide, iPlace);
        }
    }
}

void Varnel_UI::ReadBackQuickMatch()
{
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        const TeamData& kTeam = UI_OutputData::GetInstance().m_akTeams[eSide];
        UseQuickMatchTeam(eSide, kTeam);
        // The variant becomes both the current one and the one remembered for this quarterback.
        m_akSides[eSide].iVariant = m_akSides[eSide].aiRememberedVariants[kTeam.m_iQBID] = kTeam.m_iVariant;
    }
    // A match that was broken off does not count, and the box unlock stays as it was.
    if (GetTeam(SIDE_HOME).m_kResults.m_bMatchCompleted)
    {
        ++m_spSaveData->m_iMatchCount;
        m_kUnlocks.kBox = {};
    }
}

void Varnel_UI::ReadBackSeasonMatch()
{
    const UI_OutputData& kOutput = UI_OutputData::GetInstance();
    // Comes first, because the lines below reach the career through the profile.
    LoadProfile(kOutput.m_iProfile);
    // Nothing else counts the time played: without this, every profile would show 0:00 in the profile menu.
    GetProfile().m_iPlaySeconds +=
        static_cast<int>(engine::GetCalendarSeconds() - m_kHandOver.lMatchStartTime);

    // Points into the career itself, so the assignment below files the result directly in the
    // profile.
    m_akSides[SIDE_HOME].pkTeam = &GetProfile().GetCurrentCareer().m_kTeam;
    // The opponent gets a copy of his own, so the away side does not depend on the shared output
    // record.
    m_kRecords.kOpponent = kOutput.m_akTeams[SIDE_AWAY];
    m_akSides[SIDE_AWAY].pkTeam = &m_kRecords.kOpponent;
    // After an unfinished match the career keeps the team it had. ApplySeasonResults runs only
    // once the new results are in place.
    if (m_kRecords.kOpponent.m_kResults.m_bMatchCompleted)
    {
        GetTeam(SIDE_HOME) = kOutput.m_akTeams[SIDE_HOME];
        ApplySeasonResults();
    }
    m_kMenu.eTemplate = MenuTemplate::PreGame;
}

// Both teams go into records of their own, apart from the career and the quick match teams; only
// the practice settings reach the save data.
void Varnel_UI::ReadBackPractice()
{
    const UI_OutputData& kOutput = UI_OutputData::GetInstance();
    m_kRecords.kPracticeHome = kOutput.m_akTeams[SIDE_HOME];
    m_kRecords.kOpponent = kOutput.m_akTeams[SIDE_AWAY];
    m_spSaveData->m_kPractice = kOutput.m_kPractice;
}
