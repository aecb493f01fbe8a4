/*
 * Runs the menus frame by frame and tears them down before a match. Update advances the movies
 * first and then works off the requests left in flags, clearing each one before it is acted on, so
 * that a handler can raise its own request again for the next frame. Input goes to a single movie,
 * while drawing runs through all loaded ones from back to front. Terminate releases movies, scene
 * and sounds but keeps the save data, because the same object is started again after a match.
 */
#include "Shell/Varnel_UI.h"

#include "core/app/PCVarnelApp.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/movie/MovieManager.h"
#include "engine/scene/Light.h"
#include "world/ShadowManager.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr float FIXED_TIME_STEP = 1.0f / 30.0f;
constexpr int FRAMES_BETWEEN_ACTIVITY_PUSHES = 30;

// Goes by slot order and by whether a movie is loaded, not whether it is active, so a closed
// overlay still counts until it is released. Null when no slot is loaded.
Overlay* FindFirstOverlay(ShellMovies& kMovies)
{
    const auto kFound = std::ranges::find_if(kMovies.akOverlays, [](const Overlay& kOverlay)
                                             { return kOverlay.kMovie.Get() != nullptr; });
    return kFound != kMovies.akOverlays.end() ? &*kFound : nullptr;
}
} // namespace

Varnel_UI::Varnel_UI()
{
    // The team pointer is taken from the index, so the away side's index has to be set before the
    // loop. Each pointer leads into its own side's array.
    m_akSides[SIDE_AWAY].iQB = CHAMPION_QB;
    for (ShellSide& kSide : m_akSides)
        kSide.pkTeam = &kSide.akQBTeams[kSide.iQB];
}

Varnel_UI::~Varnel_UI() = default;

bool Varnel_UI::CreateScene()
{
    LoadConfigData();
    GetApp()->SetScene(MakeRef<engine::Node>("Shell"));
    // The first menu is started only if InitializeGFx succeeded; a failure of either makes the
    // result false.
    return GetApp()->InitializeGFx() && StartFirstMenu();
}

bool Varnel_UI::Initialize()
{
    engine::SeedRandom(static_cast<std::uint32_t>(engine::GetCalendarSeconds()));
    GetApp()->SetFixedStep(FIXED_TIME_STEP);
    engine::GetDefaultFog().enabled = false;

    // This runs at every return from a match too, and after CreateScene, so the values set from
    // here on replace whatever the scene's start left in these fields.
    m_kUnlocks = {};
    m_kSound.bTakeHomeGolden = false;
    m_kHandOver.bIRMode = m_kHandOver.bCPUvsCPU = m_kHandOver.bExitStarted = false;
    for (ShellSide& kSide : m_akSides)
        kSide.iVariant = kSide.iAssignedMask = 0;
    m_pkActiveUserProfile = &m_kDefaultProfile;
    m_kError.bActive = false;

    // The block outlives the matches: nothing else keeps the profiles.
    if (!m_spSaveData)
        m_spSaveData = std::make_unique<ShellSaveData>();
    ReadAheadPostBootFiles();
    return true;
}

void Varnel_UI::MarkControllerActive()
{
    m_kControllers.aiActive[0] = 1;
}

void Varnel_UI::PreUpdate(float)
{
    if (engine::Movie* pkMovie = GetInputMovie(); pkMovie && GetApp()->GetMovieManager())
        GetApp()->ProcessMovieInput(pkMovie);
}

engine::Movie* Varnel_UI::GetInputMovie() const
{
    if (m_kHandOver.bExitStarted)
        return nullptr;
    // Between messages the error movie, always active, must leave the clicks to the menus.
    if (IsErrorVisible())
        return m_kMovies.kError.Get();
    // Only an active slider takes the input. A closed one may still be loaded, and then the clicks
    // have to reach the main movie.
    for (const OverlaySlot eSlot : {SETTINGS_SLIDER, HOME_SLIDER, AWAY_SLIDER})
    {
        if (const ShellMovie& kMovie = m_kMovies.akOverlays[eSlot].kMovie; kMovie.IsActive())
            return kMovie.Get();
    }
    return m_kMovies.kMain.Get();
}

bool Varnel_UI::IsErrorVisible() const
{
    return m_kMovies.kError.IsActive() && m_kError.bActive && m_kError.bReady;
}

void Varnel_UI::Update(float fTime, float fTimeStep)
{
    m_fTime = fTime;
    // While the menus run, loading a file must not call a hook, so an empty one is set in every
    // frame that has a movie manager.
    if (GetApp()->GetMovieManager())
        QmFileLoader::SetLoadHook({});
    UpdateSounds(fTimeStep);
    GetApp()->AdvanceMovie(fTimeStep);

    if (std::exchange(m_kMenu.bChangePending, false))
        FollowPendingButton();
    if (std::exchange(m_kMovies.bOverlayClosed, false))
        CloseOverlays();
    if (std::exchange(m_kMovies.bRemoveOverlay, false))
        RemoveFirstOverlay();
    if (m_kScene.bReady)
        UpdateScene(fTime);

    PushControllerActivity(false, false);
    // The pointer is cleared before the call, so a deferred step can schedule its successor, which
    // then runs one frame later.
    if (const DeferredCall pfnCall = std::exchange(m_pfnDeferredCall, nullptr))
        (this->*pfnCall)();
    UpdateExit();
    if (std::exchange(m_kMovies.bSaveCompletedPending, false))
        m_kMovies.kMain.Invoke("_root.SaveCompleted");
}

void Varnel_UI::FollowPendingButton()
{
    // A false result drops the request. Otherwise the button leads one of three ways: a quick
    // switch that keeps the background, new data for the main movie if there is a cursor path, or
    // an overlay.
    if (!GoToMenu())
        return;
    if (std::exchange(m_kMenu.bKeepBackground, false))
        SwitchMenuQuick();
    else if (!m_kMenu.kCursorPath.empty())
        PushMenuData();
    else
        OpenOverlay();
}

void Varnel_UI::CloseOverlays()
{
    m_kMovies.kMain.SetActive(true);
    for (Overlay& kOverlay : m_kMovies.akOverlays)
    {
        // Overlays in any other state are left as they are. The closed ones are only deactivated
        // here and stay loaded.
        if (kOverlay.eState != Overlay::State::Down)
            continue;
        kOverlay.kMovie.SetActive(false);
        kOverlay.eState = Overlay::State::Closed;
    }
}

void Varnel_UI::RemoveFirstOverlay()
{
    if (Overlay* pkOverlay = FindFirstOverlay(m_kMovies))
        pkOverlay->kMovie.Release();
}

void Varnel_UI::UpdateExit()
{
    // The countdown is lowered before it is tested: from 2 it passes two frames and starts the
    // fade on the third. Clearing the flag below makes the fade start once.
    if (!m_kHandOver.bExitStarted || --m_kHandOver.iExitCountdown >= 0)
        return;
    m_kHandOver.bExitStarted = false;
    GetApp()->StartFadeAndExit();
}

void Varnel_UI::PushControllerActivity(bool bForce, bool bSticky)
{
    // After a push, 30 calls return here and the 31st pushes again. A forced push also restarts
    // the count.
    if (++m_kControllers.iFramesSincePush <= FRAMES_BETWEEN_ACTIVITY_PUSHES && !bForce)
        return;
    m_kControllers.iFramesSincePush = 0;

    Overlay* pkOverlay = FindFirstOverlay(m_kMovies);
    for (ShellMovie* pkMovie :
         {&m_kMovies.kMain, pkOverlay ? &pkOverlay->kMovie : nullptr, &m_kMovies.kError})
    {
        if (!pkMovie)
            continue;
        // The array is set before the call that announces it, so the movie finds the new values.
        pkMovie->SetArray("_root.aiWiiMoteActive", m_kControllers.aiActive, 0,
                          bSticky ? ShellMovie::SetMode::Sticky : ShellMovie::SetMode::Normal);
        pkMovie->Invoke("_root.GFxDataPushed");
    }
}

void Varnel_UI::RenderFrame()
{
    PCVarnelApp& kApp = *GetApp();
    engine::Renderer& kRenderer = *kApp.GetRenderer();
    // The credits are drawn into a texture, so this happens before the frame's own target is
    // begun.
    if (m_kMovies.kCredits && kRenderer.IsDrawing())
    {
        const auto kLock = kApp.GetMovieManager()->Lock();
        m_kMovies.kCredits.Get()->DrawToTexture();
    }

    kRenderer.BeginTarget(true);
    kApp.DrawScene(kApp.GetCamera(), kApp.GetScene());
    kRenderer.EndTarget();

    DrawMovies();

    kRenderer.BeginTarget(false);
    kApp.DrawCursor();
    kRenderer.EndTarget();
}

void Varnel_UI::DrawMovies()
{
    engine::MovieManager* pkManager = GetApp()->GetMovieManager();
    if (!pkManager)
        return;
    const auto Draw = [](const ShellMovie& kMovie)
    {
        if (kMovie)
            kMovie.Get()->Draw(*GetApp()->GetRenderer());
    };

    // The lock is held to the end of the function and so covers everything between BeginDrawing
    // and EndDrawing. The order of the calls is the stacking order, with the error movie on top.
    const auto kLock = pkManager->Lock();
    pkManager->BeginDrawing();
    Draw(m_kMovies.kBackground);
    Draw(m_kMovies.kMain);
    for (const Overlay& kOverlay : m_kMovies.akOverlays)
        Draw(kOverlay.kMovie);
    if (IsErrorVisible())
        Draw(m_kMovies.kError);
    pkManager->EndDrawing();
}

void Varnel_UI::Terminate()
{
    UnloadShellBank();
    ReleaseScene();
    ReleaseMovies();
    m_kData.aspCharacters = {};
    m_kData.spGameplay.Reset();
    // A click in the fade's last frame must not be followed after the match, through a button read anew.
    m_kMenu.bChangePending = false;
    GetApp()->SetScene(nullptr);
}

void Varnel_UI::ReleaseMovies()
{
    for (ShellMovie* pkMovie :
         {&m_kMovies.kCredits, &m_kMovies.kMain, &m_kMovies.kBackground, &m_kMovies.kError})
        pkMovie->Release();
    for (Overlay& kOverlay : m_kMovies.akOverlays)
        kOverlay.kMovie.Release();
    // Resetting the whole record also clears its pending flags, so no overlay or save request of
    // this visit is carried into the next.
    m_kMovies = {};
    m_kError = {};
}
