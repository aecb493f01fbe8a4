// From one menu to the next: the movies of a menu, its buttons and their keywords, and the overlays.
#include "Shell/Varnel_UI.h"

#include "core/app/PCVarnelApp.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/movie/MovieManager.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const char* CONFIG_FILE = "UI/UI_Config.xml";
constexpr int GET_READY_DELAY_FRAMES = 70;

std::string GetMoviePath(const std::string& kFileName)
{
    return GetApp()->GetLocalizedPath("UI/", kFileName);
}

/// A registered menu whose files lie inside the media folder; anything else is reported.
bool IsUsableMenu(int iMenu, const std::string& kName)
{
    // NO_MENU is tested first, so the path check runs only for a registered menu.
    const bool bUsable = iMenu != NO_MENU && engine::JoinMediaPath("UI/" + kName);
    if (!bUsable)
        QM_REPORT("Cannot open the menu '%s'\n", kName.c_str());
    return bUsable;
}
} // namespace

void Varnel_UI::LoadConfigData()
{
    m_kMenuConfig.Load(CONFIG_FILE);
}

bool Varnel_UI::StartFirstMenu()
{
    // Coming back from a match opens the menu that SelectClosingMenu picks instead of the
    // configured one. iCurrent is set before the name is fetched, because the check below takes
    // the two as a pair.
    m_kMenu.iCurrent = m_bReturningFromMatch ? SelectClosingMenu() : m_kMenuConfig.GetStartMenu();
    const std::string& kName = GetCurrentMenu().kName;
    if (!IsUsableMenu(m_kMenu.iCurrent, kName))
        return false;

    m_kMenu.kBackgroundPath = GetMoviePath(kName + ".swf");
    m_kMenu.kCursorPath = GetMoviePath(kName + "Cursor.swf");
    // The error movie is loaded before the main one, so that ReloadMainMovie has somewhere to show
    // its message when a later main movie fails to load.
    if (!LoadBackgroundMovie() || !LoadErrorMovie())
        return false;
    PushHandshake(m_kMovies.kError, NO_CONTROLLER, true);

    // Loads the main movie from kCursorPath, which therefore has to be filled above. On failure
    // the background and error movies are already loaded.
    if (!RegisterMainCommands())
        return false;
    PushHandshake(m_kMovies.kMain, NO_CONTROLLER, true);
    return true;
}

bool Varnel_UI::LoadBackgroundMovie()
{
    if (!m_kMovies.kBackground.Load(m_kMenu.kBackgroundPath))
        return false;
    GetApp()->GetMovieManager()->SetCurrentMovie(m_kMovies.kBackground.Get());
    m_kMovies.kBackground.Get()->SetFocus();
    return true;
}

bool Varnel_UI::RegisterMainCommands()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    // Handlers are registered on the movie just loaded, so a failed load must return before the
    // first Get(). ReloadMainMovie runs this again for each menu entered, which registers the same
    // commands on the new movie.
    if (!kMovie.Load(m_kMenu.kCursorPath))
        return false;
    kMovie.Get()->SetCursorCount(MAX_NUM_WIIMOTES);
    Register(kMovie, "ButtonRelease", &Varnel_UI::OnButtonRelease);
    Register(kMovie, "SendString", &Varnel_UI::OnSendString);
    Register(kMovie, "SendInt", &Varnel_UI::OnSendInt);
    return true;
}

bool Varnel_UI::LoadErrorMovie()
{
    ShellMovie& kMovie = m_kMovies.kError;
    if (!kMovie.Load(GetMoviePath("ErrorSystem.swf")))
        return false;
    kMovie.Get()->SetCursorCount(MAX_NUM_WIIMOTES);
    Register(kMovie, "SendString", &Varnel_UI::OnErrorSendString);
    return true;
}

void Varnel_UI::Register(ShellMovie& kMovie, const char* pszCommand, CommandHandler pfnHandler)
{
    // The bound handler keeps a plain pointer to this object and does not own it, so the object
    // must stay at its address for as long as a movie can send commands.
    kMovie.Get()->SetCommandHandler(pszCommand, std::bind_front(pfnHandler, this));
}

MenuButton* Varnel_UI::FindButton(std::string_view kText)
{
    // Movies send "<menu>_<name>_<kind>".
    const std::size_t uiStart = kText.find('_') + 1;
    const std::size_t uiEnd = kText.find('_', uiStart);
    if (uiEnd == std::string_view::npos)
        return nullptr;
    return m_kMenuConfig.FindButton(m_kMenu.iCurrent, kText.substr(uiStart, uiEnd - uiStart));
}

// Only notes the press; GoToMenu works out later what it leads to. A text that names no button of
// the current menu leaves an earlier pending change as it was.
void Varnel_UI::FollowButton(std::string_view kText)
{
    if (MenuButton* pkButton = FindButton(kText))
    {
        m_kMenu.pkButton = pkButton;
        m_kMenu.bChangePending = true;
    }
}

// Turns the noted button into paths to load. A full menu change fills the background and cursor
// paths of m_kMenu, a slider fills the cursor path of one overlay, and false means that the press
// leads nowhere. pkButton must be set. On the way forward iCurrent does not move here but in
// EnterNextMenu.
bool Varnel_UI::GoToMenu()
{
    MenuButton& kButton = *m_kMenu.pkButton;
    // Old paths are cleared before any return. OpenOverlay takes the first overlay whose path is
    // not empty, so one left from an earlier press would be opened in place of the new one.
    m_kMenu.kBackgroundPath.clear();
    m_kMenu.kCursorPath.clear();
    for (Overlay& kOverlay : m_kMovies.akOverlays)
        kOverlay.kCursorPath.clear();

    const bool bGoesBack = kButton.kNext == "Previous";
    // A copy and not a reference: on the way back ApplyKeywords can overwrite kSaved, and the name
    // is still needed below for the background path.
    const std::string kTarget = bGoesBack ? m_kMenu.kSaved.kName : kButton.kNext;
    // A button to a menu that is not registered, or whose name leaves the menus' folder, leads nowhere.
    if (!IsUsableMenu(bGoesBack ? m_kMenu.kSaved.iMenu : kButton.iNextMenu, kTarget))
        return false;
    // Has to run before ApplyKeywords, because it replaces the keywords that are read there. It
    // comes after the check above, so an unusable saved menu changes neither the current menu nor
    // the modes.
    if (bGoesBack)
        RestoreSavedMenu(kButton);

    const std::string kCursorPath = GetMoviePath(kTarget + "Cursor.swf");
    ApplyKeywords(kButton, engine::ContainsNoCase(kCursorPath, "SelectTeam"));
    if (IsBlockedBySlider(kButton))
        return false;
    if (engine::ContainsNoCase(kButton.kExtra, "Slider"))
    {
        PrepareOverlay(kButton, kCursorPath);
        return true;
    }

    m_kMenu.kBackgroundPath = GetMoviePath(kTarget + ".swf");
    m_kMenu.kCursorPath = kCursorPath;
    // The comparison is with the button's own target, so a return through "Previous" releases the
    // views whatever the saved menu is.
    if (kButton.kNext != "SelectField" && kButton.kNext != "SelectTeam")
        ReleaseAllViews();
    return true;
}

void Varnel_UI::RestoreSavedMenu(MenuButton& kButton)
{
    // This writes into the configured button itself, so that ApplyKeywords handles the return with
    // the saved keywords.
    kButton.kExtra = m_kMenu.kSaved.kKeywords;
    m_kMenu.iCurrent = m_kMenu.kSaved.iMenu;
    m_kMenu.eTemplate = m_kMenu.kSaved.eTemplate;
    // Going back makes the previous mode current and keeps the one being left as the previous one.
    // A template applied afterwards can still set another mode.
    std::swap(m_kMenu.eMode, m_kMenu.ePreviousMode);
    m_kMenu.bReturningViaPrevious = true;
}

void Varnel_UI::ApplyKeywords(const MenuButton& kButton, bool bSelectsTeam)
{
    // Looks for a part of the text, ignoring case, so a keyword also counts inside a longer word.
    // "3D" alone refreshes the models and shows the away side; "3D Custom" refreshes them and
    // hides it.
    const auto Has = [&kButton](std::string_view kKeyword)
    { return engine::ContainsNoCase(kButton.kExtra, kKeyword); };
    if (Has("3D") || Has("Custom"))
    {
        m_kScene.bRefreshModels = true;
        m_bShowAwayModels = !Has("Custom");
    }
    if (Has("NoBGLoad"))
        m_kMenu.bKeepBackground = true;
    // When both words are present, "DeleteProfile" wins because it is tried last.
    for (const char* pszAction : {"LoadProfile", "DeleteProfile"})
    {
        if (Has(pszAction))
            m_kMenu.kProfileAction = pszAction;
    }
    // Noted while iCurrent and eTemplate still describe the menu being left: ApplyTemplate below
    // replaces the template, and EnterNextMenu the menu.
    if (Has("SavePrev"))
        m_kMenu.kSaved = {kButton.kMenu, kButton.kPrev, m_kMenu.iCurrent, m_kMenu.eTemplate};
    // Unlike the other keywords, this one counts only when it is the whole text.
    if (engine::EqualsNoCase(kButton.kExtra, "SaveOptions"))
        m_kScene.bRefreshModels = true;

    // The place of a name is the value of its MenuTemplate, so "Template2", at index 2, becomes
    // the template of value 2. The order must follow the enumeration, and the first name found
    // wins.
    constexpr std::array TEMPLATES = {"Template0", "Template1", "Template2", "Template3", "Template4"};
    if (const auto kFound = std::ranges::find_if(TEMPLATES, Has); kFound != TEMPLATES.end())
        ApplyTemplate(static_cast<MenuTemplate>(kFound - TEMPLATES.begin()), bSelectsTeam);
}

void Varnel_UI::ApplyTemplate(MenuTemplate eTemplate, bool bSelectsTeam)
{
    // Backing out of the pre-game menu keeps the teams as they are, like coming back from the match.
    if (eTemplate == MenuTemplate::Season && m_kMenu.eTemplate == MenuTemplate::PreGame)
        m_bReturningFromMatch = true;
    // Replaced only after the test above, which needs the old template. Every menu with a template
    // records it, but teams and mode change only on the way to a SelectTeam menu.
    m_kMenu.eTemplate = eTemplate;
    if (!bSelectsTeam)
        return;

    ShellSide& kHome = m_akSides[SIDE_HOME];
    // The sides point at the records and do not copy them, so in a season the home side plays with
    // the career's own team.
    const auto PlayOpponent = [&](TeamData& kHomeTeam, MenuMode eMode)
    {
        kHome.pkTeam = &kHomeTeam;
        m_akSides[SIDE_AWAY].pkTeam = &m_kRecords.kOpponent;
        SetMenuMode(eMode);
    };
    switch (eTemplate)
    {
    case MenuTemplate::QuickMatch:
        if (!m_bReturningFromMatch)
            ResetQuickMatchTeams();
        SetMenuMode(MenuMode::Exhibition);
        break;
    case MenuTemplate::CustomTeams:
        kHome.pkTeam = &m_kRecords.kCustomHome;
        // pkTeam has to point at the custom team first, because that team's quarterback decides
        // where the search for a free variant takes place.
        kHome.iVariant = FirstFreeVariant(kHome.pkTeam->m_iQBID);
        LoadVariant(kHome.iVariant, SIDE_HOME);
        SetMenuMode(MenuMode::EditVariants);
        break;
    case MenuTemplate::Season:
        PlayOpponent(GetProfile().GetCurrentCareer().m_kTeam, MenuMode::SeasonMode);
        m_kScene.eBackground = BACKGROUND_TITLE;
        CancelTeamLoads(SIDE_AWAY);
        break;
    case MenuTemplate::PreGame:
        PlayOpponent(GetProfile().GetCurrentCareer().m_kTeam, MenuMode::PreGameMode);
        m_kScene.eBackground = BACKGROUND_FIELD;
        ScheduleSound("Play_GetReadyNext", GET_READY_DELAY_FRAMES);
        break;
    case MenuTemplate::Practice:
        PlayOpponent(m_kRecords.kPracticeHome, MenuMode::Practice);
        break;
    }
}

void Varnel_UI::ResetQuickMatchTeams()
{
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        ShellSide& kSide = m_akSides[eSide];
        for (int iQB = 0; iQB < NUM_QBS; ++iQB)
            kSide.akQBTeams[iQB] = MakeDefaultTeam(iQB, eSide);
        kSide.aiRememberedVariants = {};
        // iQB is kept, so each side still has the quarterback it had chosen, now with the default
        // team. All remembered variants go back to zero.
        kSide.pkTeam = &kSide.akQBTeams[kSide.iQB];
        kSide.iVariant = 0;
    }
}

void Varnel_UI::SetMenuMode(MenuMode eMode)
{
    // From Exhibition to EditVariants, the previous mode becomes Exhibition, which is what
    // RestoreSavedMenu swaps back in.
    m_kMenu.ePreviousMode = std::exchange(m_kMenu.eMode, eMode);
}

bool Varnel_UI::IsBlockedBySlider(const MenuButton& kButton) const
{
    // Only a slider that has reported "Up" counts; one that is still opening does not block.
    const auto IsUp = [this](OverlaySlot eSlot)
    { return m_kMovies.akOverlays[eSlot].eState == Overlay::State::Up; };
    // With the home slider up, a button to "Home" is refused while "Away" and "Settings" pass.
    // With the settings slider up, all three are refused.
    const auto Blocks = [&](std::string_view kWord, OverlaySlot eSlot)
    { return engine::ContainsNoCase(kButton.kNext, kWord) && (IsUp(eSlot) || IsUp(SETTINGS_SLIDER)); };
    return Blocks("Home", HOME_SLIDER) || Blocks("Away", AWAY_SLIDER) || Blocks("Settings", SETTINGS_SLIDER);
}

void Varnel_UI::PrepareOverlay(const MenuButton& kButton, const std::string& kCursorPath)
{
    struct Rule
    {
        const char* pszWord;
        OverlaySlot eSlot;
        bool bChoosesDog;
    };
    // The first row whose word occurs in the target wins, so a name with both "Home" and "Custom"
    // follows the "Home" row. A name that matches no row leaves the overlays alone.
    constexpr Rule RULES[] = {{"Home", HOME_SLIDER, true},
                              {"Away", AWAY_SLIDER, true},
                              {"Settings", SETTINGS_SLIDER, false},
                              {"Custom", HOME_SLIDER, false},
                              {"CreateProfile", HOME_SLIDER, false}};
    for (const Rule& kRule : RULES)
    {
        if (!engine::ContainsNoCase(kButton.kNext, kRule.pszWord))
            continue;
        // Only the "Home" and "Away" rows tell the dogs apart: there, a button without "DogA" in
        // its name opens for dog B.
        const bool bDogB = kRule.bChoosesDog && !engine::ContainsNoCase(kButton.kName, "DogA");
        Overlay& kOverlay = m_kMovies.akOverlays[kRule.eSlot];
        kOverlay.kCursorPath = kCursorPath;
        kOverlay.eState = bDogB ? Overlay::State::OpeningForDogB : Overlay::State::Opening;
        return;
    }
}

void Varnel_UI::EnterNextMenu()
{
    // The flag is read and cleared in one step, so it covers a single return, and the next forward
    // change takes the button's menu again.
    if (!std::exchange(m_kMenu.bReturningViaPrevious, false))
        m_kMenu.iCurrent = m_kMenu.pkButton->iNextMenu;
}

void Varnel_UI::ReloadMainMovie()
{
    // Without a main movie there is no button left to press.
    if (!RegisterMainCommands())
        ShowErrorMessage("This menu could not be loaded.", {"Quit"},
                         [](int) { GetApp()->QuitApplication(); });
}

void Varnel_UI::SwitchMenuQuick()
{
    // On the way back the restored menu stays current: no button is ever found in the menu "Previous".
    EnterNextMenu();
    ReloadMainMovie();
    // Read after EnterNextMenu, so it describes the menu just entered. The pushes follow the
    // reload, because values sent earlier would have gone to the old main movie.
    const MenuFunction eFunction = GetCurrentMenu().eFunction;
    if (eFunction == MenuFunction::TeamSelect || eFunction == MenuFunction::CustomTeams)
        PushTeamSelect();
    else if (eFunction == MenuFunction::FieldSelect)
        PushControllerAssignment();
}

void Varnel_UI::OpenOverlay()
{
    auto& akOverlays = m_kMovies.akOverlays;
    // A path that is not empty is the request PrepareOverlay left; without one there is nothing to
    // open.
    const auto kPath = std::ranges::find_if(akOverlays, [](const Overlay& kOverlay)
                                            { return !kOverlay.kCursorPath.empty(); });
    if (kPath == akOverlays.end())
        return;
    // The slider that was given the path is opening too, so the first opening one is at or before it.
    const auto kSlot =
        std::find_if(akOverlays.begin(), std::next(kPath),
                     [](const Overlay& kOverlay) { return kOverlay.eState >= Overlay::State::Opening; });

    // Movie, state and controller are those of kSlot, while the file name comes from kPath; the
    // two can be different overlays.
    ShellMovie& kMovie = kSlot->kMovie;
    if (!kMovie.Load(kPath->kCursorPath))
    {
        // Otherwise the slot would stay marked as opening and could be picked for the next
        // overlay's file.
        kSlot->eState = Overlay::State::Closed;
        return;
    }
    kMovie.Get()->SetCursorCount(MAX_NUM_WIIMOTES);
    Register(kMovie, "ButtonRelease", &Varnel_UI::OnButtonRelease);
    Register(kMovie, "RemoveMovie", &Varnel_UI::OnRemoveMovie);
    Register(kMovie, "SendString", &Varnel_UI::OnOverlaySendString);
    Register(kMovie, "SendInt", &Varnel_UI::OnOverlaySendInt);

    PushOverlayData(kMovie, kPath->kCursorPath);
    // The main movie stays hidden beneath the overlay until OnRemoveMovie shows it again.
    m_kMovies.kMain.Set("_root._visible", false);
    PushHandshake(kMovie, kSlot->iController, true);
    // Only the away slider belongs to the away side; the settings slider counts as home.
    PushDefaultDog(kMovie, kSlot - akOverlays.begin() == AWAY_SLIDER ? SIDE_AWAY : SIDE_HOME);
}

void Varnel_UI::PushOverlayData(ShellMovie& kMovie, const std::string& kPath)
{
    // The words are looked for in the whole path and the first match decides, so an overlay gets
    // one set of data in addition to the template, which is pushed for all of them.
    const auto Is = [&kPath](std::string_view kWord) { return engine::ContainsNoCase(kPath, kWord); };
    const int iQB = GetTeam(SIDE_HOME).m_iQBID;
    PushTemplate(kMovie);
    if (Is("QBCustom"))
        PushQBCustomizeData(iQB);
    else if (Is("DogCustom"))
        PushDogCustomizeData(iQB, engine::ContainsNoCase(m_kMenu.pkButton->kName, "A") ? DOG_A : DOG_B);
    else if (Is("Settings"))
        PushMatchSettings();
    else if (Is("CreateProfile"))
        PushKeyboardTexts(kMovie);
}
