// What a menu is told when it opens, by its function.
#include "Shell/Varnel_UI.h"

#include "core/config/CharacterConfiguration.h"
#include "core/config/TuningData.h"
#include "engine/base/Text.h"

#include <algorithm>

using CharacterIDs::GetDisplayString;
using std::to_string;

namespace
{
std::vector<MovieValue> GetStats(const CharacterConfiguration& kConfig)
{
    // The results keep the order of afChartStats. Each figure goes through MovieValue to become a
    // whole number, so the movie gets no fractions.
    return Collect(kConfig.m_kTuning.afChartStats, [](float fStat) { return MovieValue(fStat).ToInt(); });
}
} // namespace

// The order matters. The next menu is entered first, so that GetCurrentMenu describes the menu
// being opened. The main movie is reloaded before any data is pushed, because ShellMovie writes to
// whatever movie is in its place at that moment. The handshake goes last, since its call tells the
// movie that loading is complete and the variables should be there by then.
void Varnel_UI::PushMenuData()
{
    EnterNextMenu();
    LoadBackgroundMovie();
    ReloadMainMovie();

    const MenuFunction eFunction = GetCurrentMenu().eFunction;
    // The reset comes before PushFunctionData, so the data for these menus is built from the
    // default state.
    if (eFunction == MenuFunction::Splash || eFunction == MenuFunction::Title)
        ReturnToTitle();
    PushFunctionData(eFunction);
    PushHandshake(m_kMovies.kMain, m_kControllers.iLastCommand, true);
}

void Varnel_UI::ReturnToTitle()
{
    m_pkActiveUserProfile = &m_kDefaultProfile;
    // CustomTeamSelect may have pointed a side at a team in m_kRecords. This points it back at the
    // side's own team for its current quarterback. The pointer leads into akQBTeams and owns
    // nothing.
    for (ShellSide& kSide : m_akSides)
        kSide.pkTeam = &kSide.akQBTeams[kSide.iQB];
    m_kEdit.bCustomTeams = false;
    m_bReturningFromMatch = false;
    UI_OutputData::GetInstance().m_eGameMode = GAME_MODE_EXHIBITION;
}

// Sends what one kind of menu needs beyond the handshake. A function without a case here pushes
// nothing and still gets its handshake from PushMenuData.
void Varnel_UI::PushFunctionData(MenuFunction eFunction)
{
    ShellMovie& kMovie = m_kMovies.kMain;
    switch (eFunction)
    {
    case MenuFunction::Title:
        PushVersions();
        break;
    case MenuFunction::TeamSelect:
        PushTeamSelect();
        break;
    case MenuFunction::CustomTeamSelect:
        // From here both sides use the teams in m_kRecords in place of their own, and edits made
        // through pkTeam reach those records. ReturnToTitle undoes the pointers and the flag
        // together.
        m_akSides[SIDE_AWAY].pkTeam = &m_kRecords.kOpponent;
        m_akSides[SIDE_HOME].pkTeam = &m_kRecords.kCustomHome;
        m_kEdit.bCustomTeams = true;
        break;
    case MenuFunction::CustomTeams:
        PushCustomTeams();
        break;
    case MenuFunction::Season:
        kMovie.Set("_root.NumProfiles", static_cast<int>(std::ranges::count(m_spSaveData->m_akProfiles, true,
                                                                            &UserProfile::m_bFilled)));
        break;
    case MenuFunction::LoadProfile:
        PushProfileSlots();
        // With no action chosen the variable is not set at all. Otherwise "1" stands for deleting
        // and "0" for every other action.
        if (!m_kMenu.kProfileAction.empty())
            kMovie.Set("_root.Action", m_kMenu.kProfileAction == "DeleteProfile" ? "1" : "0");
        break;
    case MenuFunction::Shop:
        PushShopData(GetTeam(SIDE_HOME).m_iQBID);
        m_kScene.eBackground = BACKGROUND_SHOP;
        m_kScene.bRefreshModels = true;
        break;
    case MenuFunction::FieldSelect:
        PushControllerAssignment();
        break;
    case MenuFunction::Options:
        PushSettings();
        break;
    case MenuFunction::PostGame:
        PushPostGameData();
        break;
    case MenuFunction::CreditScreen:
        InitializeCreditsMovie();
        break;
    default:
        break;
    }
}

// The variables are set before the call so that the movie's handler finds them. With bInvoke false
// only the variables are refreshed and the handler does not run.
void Varnel_UI::PushHandshake(ShellMovie& kMovie, int iController, bool bInvoke)
{
    kMovie.Set("_root.WiiMoteClicked", iController);
    kMovie.Set("_root.bIsGFx", true);
    PushControllerActivity(true, true);
    kMovie.Set("_root.bIsFinalShip", true);
    if (bInvoke)
        kMovie.Invoke("_root.GFxLoadCompleted");
}

void Varnel_UI::PushVersions()
{
    m_kMovies.kMain.Set("_root.sUIVersion", "");
    m_kMovies.kMain.Set("_root.sGameVersion", "");
}

void Varnel_UI::PushCustomTeams()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    const TeamData& kTeam = GetTeam(SIDE_HOME);
    kMovie.Set("_root.iGameType", UI_OutputData::GetInstance().m_eGameMode);
    kMovie.Set("_root.DogA", GetDisplayString(kTeam.m_aiDogIDs[DOG_A]));
    kMovie.Set("_root.DogB", GetDisplayString(kTeam.m_aiDogIDs[DOG_B]));
    kMovie.Set("_root.BreedMask", to_string(kTeam.m_ucBreedMask));
    kMovie.Set("_root.eQBID", kTeam.m_iQBID);
    kMovie.Set("_root.eDogAID", kTeam.m_aiDogIDs[DOG_A]);
    kMovie.Set("_root.eDogBID", kTeam.m_aiDogIDs[DOG_B]);
    // Variants matter only with custom teams: the mask is not sent without them, and the flag
    // below is then false without looking at the home side's variant.
    if (m_kEdit.bCustomTeams)
        kMovie.Set("_root.VariantMask", to_string(VariantMask(kTeam.m_iQBID)));
    kMovie.Set("_root.bIsNewVariant", m_kEdit.bCustomTeams && GetVariant(SIDE_HOME).IsFree());
    PushDogNames();
    CancelTeamLoads(SIDE_AWAY);
}

// The steps depend on each other. AssignControllers settles the captains and masks that
// PushHomeTeam sends. PushHomeTeam can clear m_bShowAwayModels, which is tested further down.
// ChooseGameMode comes before PushUnlocks and PushAwayTeam, which both ask whether this is a
// season. PushAwayTeam can change the field, so PushFieldName follows it. The returning flag is
// cleared last because PushHomeVariant and PushAwayTeam still read it.
void Varnel_UI::PushTeamSelect()
{
    // After a match the controllers keep the sides and captains they played with.
    if (!m_bReturningFromMatch)
        AssignControllers();
    PushHomeTeam();
    ChooseGameMode();
    PushUnlocks();
    if (m_bShowAwayModels)
        PushAwayTeam();
    PushTemplate(m_kMovies.kMain);
    PushFieldName();
    m_bReturningFromMatch = false;
}

// Starts from a clean slate, seats a captain where the mode calls for one, then deals out the
// other active controllers. In EditVariants and Practice only the captain is seated and the rest
// stay unassigned.
void Varnel_UI::AssignControllers()
{
    m_kControllers.aiAssignments.fill(ControllerState::UNASSIGNED);
    for (ShellSide& kSide : m_akSides)
    {
        kSide.aiRememberedVariants = {};
        kSide.iCaptain = NO_CONTROLLER;
        // AssignController only adds bits, so the mask has to be emptied here or old assignments
        // would linger.
        kSide.iAssignedMask = 0;
    }

    const MenuMode eMode = m_kMenu.eMode;
    const bool bSeason = eMode == MenuMode::SeasonMode || eMode == MenuMode::PreGameMode;
    if (bSeason || eMode == MenuMode::EditVariants || eMode == MenuMode::Practice)
    {
        const int iLast = m_kControllers.iLastCommand;
        // Before any controller has clicked, the first one captains: there is no controller -1.
        AssignController(iLast >= 0 && iLast < MAX_NUM_WIIMOTES ? iLast : 0, SIDE_HOME, 0);
    }

    // A quick match deals the controllers out to both sides; in the season all of them join the captain.
    int iDealt = 0;
    for (int iController = 0; iController < MAX_NUM_WIIMOTES; ++iController)
    {
        // The captain seated above is skipped here so as not to be dealt a second place. Skipped
        // controllers do not raise iDealt, so the places have no gaps.
        if (!m_kControllers.aiActive[iController] ||
            m_kControllers.aiAssignments[iController] != ControllerState::UNASSIGNED)
            continue;
        // In a quick match the first active controller captains the home side, the second captains
        // the away side and the third takes home place 1 (2 % 2 = 0, 2 / 2 = 1). In the season
        // place 0 is the captain's, so the others start at place 1.
        if (eMode == MenuMode::Exhibition)
            AssignController(iController, static_cast<TeamSide>(iDealt % NUM_SIDES), iDealt / NUM_SIDES);
        else if (bSeason)
            AssignController(iController, SIDE_HOME, iDealt + 1);
        ++iDealt;
    }
}

// Gives a controller one bit that encodes both side and place, and adds it to the side's mask.
// Home place 2 is 1 << 2 = 4, and away place 0 is 1 << AWAY_SHIFT. A home place must stay below
// AWAY_SHIFT, or its bit would read as an away one. Whoever gets place 0 is captain.
void Varnel_UI::AssignController(int iController, TeamSide eSide, int iPlace)
{
    const int iBit = 1 << (eSide * ControllerState::AWAY_SHIFT + iPlace);
    m_kControllers.aiAssignments[iController] = iBit;
    m_akSides[eSide].iAssignedMask |= iBit;
    if (iPlace == 0)
        m_akSides[eSide].iCaptain = iController;
}

// Sends the home team and also prepares its models. The configurations of the quarterback and both
// dogs are stored in their views before RedressSide runs at the end.
void Varnel_UI::PushHomeTeam()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    const int iQB = GetTeam(SIDE_HOME).m_iQBID;
    GetQBView(SIDE_HOME).m_spConfiguration = GetCharacterConfig(iQB);
    SelectQB(iQB, SIDE_HOME);
    kMovie.Set("_root.HomeQB", GetDisplayString(iQB));

    // With no tuning file (the accessor reports it) the teams still show, without their bars' thresholds.
    if (const TuningData* pkTuning = TuningData::GetInstance())
        PushStatBars(pkTuning->m_kShell.m_kCharacterGraphs);
    PushTeamStats();

    kMovie.Set("_root.HomeSelectedId", iQB);
    kMovie.Set("_root.HomeCaptain", m_akSides[SIDE_HOME].iCaptain);
    kMovie.Set("_root.AwayCaptain", m_akSides[SIDE_AWAY].iCaptain);
    kMovie.Set("_root.HomeAssigned", m_akSides[SIDE_HOME].iAssignedMask);
    kMovie.Set("_root.AwayAssigned", m_akSides[SIDE_AWAY].iAssignedMask);
    kMovie.SetArray("_root.dogsHomeID", GetTeam(SIDE_HOME).m_aiDogIDs);
    kMovie.SetArray("_root.dogsAwayID", GetTeam(SIDE_AWAY).m_aiDogIDs);
    kMovie.SetArray("_root.WiiMotes", m_kControllers.aiAssignments);

    PushHomeVariant();
    kMovie.SetArray("_root.aiDogPrices", m_kData.aiAdoptionPrices);
    if (m_kMenu.eMode == MenuMode::Exhibition)
    {
        kMovie.Set("_root.CurrentAwayVariant", m_akSides[SIDE_AWAY].iVariant);
        kMovie.Set("_root.AwayVariantName", GetVariant(SIDE_AWAY).m_kName);
    }
    if (m_kMenu.eMode == MenuMode::SeasonMode)
        PlayQBVoice(iQB);
    kMovie.Set("_root.iDoggieDollars", GetProfile().m_iDoggyDollars);
    // With this flag set, PrepareDogNames takes the dogs' names from the variant and not from the
    // career.
    if (m_kMenu.eMode == MenuMode::EditVariants)
        m_kEdit.bCustomTeams = true;
    // PushTeamSelect tests this flag after PushHomeTeam returns, so in Practice it skips
    // PushAwayTeam.
    if (m_kMenu.eMode == MenuMode::Practice)
        m_bShowAwayModels = false;

    PlaceDogs(SIDE_HOME);
    for (const DogSlot eDog : {DOG_A, DOG_B})
        GetDogView(SIDE_HOME, eDog).m_spConfiguration =
            GetCharacterConfig(GetTeam(SIDE_HOME).m_aiDogIDs[eDog], eDog);
    RedressSide(SIDE_HOME);
}

void Varnel_UI::PushStatBars(const GeneralShellData::Graph& kGraph)
{
    m_kMovies.kMain.Set("_root.StatBarRedPercent", kGraph.m_fPercFullRed);
    m_kMovies.kMain.Set("_root.StatBarYellowPercent", kGraph.m_fPercFullYellow);
    m_kMovies.kMain.Set("_root.StatBarGreenPercent", kGraph.m_fPercFullGreen);
}

void Varnel_UI::PushHomeVariant()
{
    ShellSide& kHome = m_akSides[SIDE_HOME];
    if (m_kMenu.eMode == MenuMode::EditVariants)
        kHome.iVariant = FirstFreeVariant(kHome.pkTeam->m_iQBID);
    // Coming back through "Previous" or from a match, the side keeps its present state; loading
    // the variant again would replace it. The number and name are sent either way.
    if (m_kMenu.pkButton->kNext != "Previous" && !m_bReturningFromMatch)
        LoadVariant(kHome.iVariant, SIDE_HOME);
    m_kMovies.kMain.Set("_root.CurrentHomeVariant", kHome.iVariant);
    m_kMovies.kMain.Set("_root.HomeVariantName", GetVariant(SIDE_HOME).m_kName);
}

void Varnel_UI::ChooseGameMode()
{
    // A reference, so the mode is written straight into the shared output data that IsSeason is
    // asked of later.
    GameMode& eGameMode = UI_OutputData::GetInstance().m_eGameMode;
    switch (m_kMenu.eMode)
    {
    case MenuMode::Exhibition:
    case MenuMode::EditVariants:
    case MenuMode::Practice:
        eGameMode = m_kMenu.eMode == MenuMode::Practice ? GAME_MODE_PRACTICE : GAME_MODE_EXHIBITION;
        m_iSelectedField = m_spSaveData->m_iLastField;
        break;
    case MenuMode::SeasonMode:
    // The field is left alone here, because PushAwayTeam deals with it together with the season's
    // opponent.
    case MenuMode::PreGameMode:
        eGameMode = GAME_MODE_SEASON;
        break;
    default:
        break;
    }
}

void Varnel_UI::PushAwayTeam()
{
    int iQB = GetTeam(SIDE_AWAY).m_iQBID;
    // In a season the opponent lookup is handed both iQB and m_iSelectedField, and the lines below
    // work with iQB as it stands afterwards. Outside a season the away side keeps its quarterback
    // and the last field played is used.
    if (UI_OutputData::GetInstance().IsSeason())
        Season_InqCurrentOpponent(GetProfile().m_iCurrentTeam, iQB, m_iSelectedField);
    else
        m_iSelectedField = m_spSaveData->m_iLastField;

    GetQBView(SIDE_AWAY).m_spConfiguration = GetCharacterConfig(iQB);
    SelectQB(iQB, SIDE_AWAY);
    if (!m_bReturningFromMatch)
        LoadVariant(m_akSides[SIDE_AWAY].iVariant, SIDE_AWAY);
    m_kMovies.kMain.Set("_root.AwayQB", GetDisplayString(iQB));
    m_kMovies.kMain.Invoke("_root.setAwayDisabled", {0});
    m_kMovies.kMain.Set("_root.AwaySelectedId", iQB);
    PlaceDogs(SIDE_AWAY);
    RedressSide(SIDE_AWAY);
}

void Varnel_UI::PushTeamStats()
{
    // Rows follow TeamSide. Column 0 is the quarterback and the dogs come after it, hence 1 + eDog
    // below: the away side's DOG_B is [1][2], "_root.aiAwayDogBStats".
    constexpr const char* VARIABLES[NUM_SIDES][VIEWS_PER_SIDE] = {
        {"_root.aiQBStats", "_root.aiDogAStats", "_root.aiDogBStats"},
        {"_root.aiAwayQBStats", "_root.aiAwayDogAStats", "_root.aiAwayDogBStats"}};
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        const TeamData& kTeam = GetTeam(eSide);
        // The configuration is dereferenced without a test, so GetCharacterConfig has to find one
        // for every member of both teams.
        m_kMovies.kMain.SetArray(VARIABLES[eSide][0], GetStats(*GetCharacterConfig(kTeam.m_iQBID)));
        for (const DogSlot eDog : {DOG_A, DOG_B})
            m_kMovies.kMain.SetArray(VARIABLES[eSide][1 + eDog],
                                     GetStats(*GetCharacterConfig(kTeam.m_aiDogIDs[eDog], eDog)));
    }
    // Called once, after all six arrays are in place, so that the movie does not draw a mixture of
    // old and new figures.
    m_kMovies.kMain.Invoke("_root.UpdateStats");
}

void Varnel_UI::PushTemplate(ShellMovie& kMovie)
{
    kMovie.Set("_root.Template", static_cast<int>(m_kMenu.eTemplate));
}

// Sends the masks and assignments as text, where PushHomeTeam sends them as numbers. Each
// controller also gets a variable of its own here, such as "_root.WiiMote2Assignment", in place of
// one array.
void Varnel_UI::PushControllerAssignment()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    PushFieldName();
    kMovie.Set("_root.AwayCaptain", to_string(m_akSides[SIDE_AWAY].iCaptain));
    kMovie.Set("_root.HomeAssigned", to_string(m_akSides[SIDE_HOME].iAssignedMask));
    kMovie.Set("_root.AwayAssigned", to_string(m_akSides[SIDE_AWAY].iAssignedMask));
    for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
        kMovie.Set(engine::Format("_root.WiiMote%dAssignment", i),
                   to_string(m_kControllers.aiAssignments[i]));
}

void Varnel_UI::PushFieldName()
{
    m_kMovies.kMain.Set("_root.FieldName", FieldIDs::GetDisplayString(m_iSelectedField));
    // Fields count from 0 in the program and from 1 in this variable, so field 0 is sent as 1.
    m_kMovies.kMain.Set("_root.m_iSelectedField", m_iSelectedField + 1);
}

void Varnel_UI::PushVariants()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    const int iHomeQB = GetTeam(SIDE_HOME).m_iQBID;
    const int iAwayQB = GetTeam(SIDE_AWAY).m_iQBID;
    // The quarterback's ID is the index into m_akRosters, so it must be a valid one. Names are
    // listed for all of the roster's variants, free ones included.
    const auto GetNames = [this](int iQB)
    { return Collect(m_spSaveData->m_akRosters[iQB].m_akVariants, &ShellSaveData::Variant::m_kName); };

    kMovie.Set("_root.HomeVariantMask", to_string(VariantMask(iHomeQB)));
    kMovie.Set("_root.AwayVariantMask", to_string(VariantMask(iAwayQB)));
    kMovie.SetArray("_root.HomeVariantNames", GetNames(iHomeQB));
    kMovie.SetArray("_root.AwayVariantNames", GetNames(iAwayQB));

    // The masks and name lists above are taken before this call, while the current variants below
    // are read after it and show what it leaves behind.
    ClaimFreeVariant();
    kMovie.Set("_root.CurrentHomeVariant", m_akSides[SIDE_HOME].iVariant);
    kMovie.Set("_root.HomeVariantName", GetVariant(SIDE_HOME).m_kName);
    kMovie.Set("_root.CurrentAwayVariant", to_string(m_akSides[SIDE_AWAY].iVariant));
    kMovie.Set("_root.AwayVariantName", GetVariant(SIDE_AWAY).m_kName);
}

void Varnel_UI::PushUnlocks()
{
    using Career = UserProfile::Career;
    using Roster = ShellSaveData::Roster;
    ShellMovie& kMovie = m_kMovies.kMain;
    const auto& akCareers = GetProfile().m_akCareers;
    const auto& akRosters = m_spSaveData->m_akRosters;
    // Picks the source of an array: the profile's careers in a season, the rosters of the save
    // data otherwise. The parameters are auto because the members passed in differ in type. It
    // relies on ChooseGameMode having set the mode already.
    const auto Choose = [&](auto pCareerMember, auto pRosterMember)
    {
        return UI_OutputData::GetInstance().IsSeason() ? Collect(akCareers, pCareerMember)
                                                       : Collect(akRosters, pRosterMember);
    };

    kMovie.SetArray("_root.UnlockedQBs", Choose(&Career::m_bUnlocked, &Roster::m_bUnlocked));
    kMovie.SetArray("_root.UnlockedFields", m_spSaveData->m_abFieldUnlocked);
    kMovie.SetArray("_root.teamSeasonCompleted", Collect(akCareers, &Career::m_bSeasonCompleted));
    kMovie.SetArray("_root.UnlockedDogs", Choose(&Career::m_uiDogsUnlocked, &Roster::m_uiDogsUnlocked));
    // Rosters supply the unlocked dogs here too, so outside a season every unlocked dog counts as
    // purchased.
    kMovie.SetArray("_root.PurchasedDogs", Choose(&Career::m_uiDogsPurchased, &Roster::m_uiDogsUnlocked));
}

// Returns the live table and not a copy, so changes made through it reach the career or the
// variant. In EditVariants it also moves the home side to its first free variant, so calling it is
// more than a read.
DogNameTable& Varnel_UI::PrepareDogNames()
{
    if (!m_kEdit.bCustomTeams)
        return GetHomeCareer().m_kDogNames;
    if (m_kMenu.eMode == MenuMode::EditVariants)
        m_akSides[SIDE_HOME].iVariant = FirstFreeVariant(GetTeam(SIDE_HOME).m_iQBID);
    return GetVariant(SIDE_HOME).m_kDogNames;
}

void Varnel_UI::PushDogNames()
{
    const DogNameTable& kNames = PrepareDogNames();
    const auto& aiDogs = GetTeam(SIDE_HOME).m_aiDogIDs;
    // The table has one list of names per breed, and GetBreedIndex turns a dog's ID into the row.
    // Two dogs of one breed get the same list.
    m_kMovies.kMain.SetArray("_root.DogANames", kNames[GetBreedIndex(aiDogs[DOG_A])]);
    m_kMovies.kMain.SetArray("_root.DogBNames", kNames[GetBreedIndex(aiDogs[DOG_B])]);
}
