/*
 * Owns the front end and the match and runs one of them at a time through m_pkWrapper, which
 * receives the input, update and drawing of each frame. A mode asks for its end with
 * StartFadeAndExit; the frames then darken, and UpdateFrame swaps the modes when the count runs
 * out. The loading screen stands outside this loop: it draws its own frames from a hook that the
 * file loader calls.
 */
#include "core/app/PCVarnelApp.h"

#include "InGameUI/hud/HUD.h"
#include "Shell/Varnel_UI.h"
#include "app/LoadingScreen.h"
#include "app/VarnelMain.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/sound/SoundManager.h"
#include "engine/app/System.h"
#include "engine/base/Text.h"
#include "input/InputManager.h"
#include "world/NiCommonMaterialLibrary.h"

namespace
{
constexpr const char* INSTANCE_LOCK = "PCVarnel-1A347BB9-2265-4431-86D5-CFB865701C5A";
constexpr int FADE_FRAMES = 12;
constexpr float LOADING_FADE_SECONDS = 0.3f;

/// A box would open behind a full-screen window.
void PrintMessageBox(const std::string& kText, const std::string&)
{
    QmDebugSystem::Print(engine::Format("MessageBox: %s\n", kText.c_str()));
}
} // namespace

QmGameShell::CreationParams PCVarnelApp::GetCreationParams()
{
    return {.bMovieLock = true,
            .bAdoptAspect = false,
            .iReportThreshold = QmDebugSystem::SEVERITY_ERROR,
            .bSystemCursorHidden = true};
}

std::unique_ptr<PCVarnelApp> PCVarnelApp::Create()
{
    // Held until the process ends, past the application's teardown.
    static engine::SingleInstance s_kInstanceLock(INSTANCE_LOCK);
    // A second process gets null and no application.
    if (!s_kInstanceLock.IsFirst())
        return nullptr;

    auto spApp = std::make_unique<PCVarnelApp>(GetCreationParams());
    // The lock is static, so this pointer stays valid for as long as the application lives.
    spApp->AnswerKnocks(&s_kInstanceLock);
    return spApp;
}

PCVarnelApp::PCVarnelApp(const CreationParams& kParams) : QmGameShell(kParams)
{
    engine::ReturnLargeBlocksWhenFreed();
    // The instance pointer is set before the two modes are built and cleared after they are
    // destroyed, so it is valid throughout their lives.
    ms_pkApp = this;
    m_spMaterialLibrary = std::make_unique<NiCommonMaterialLibrary>();
    m_spFrontEnd = std::make_unique<Varnel_UI>();
    m_spMatch = std::make_unique<VarnelMain>();
}

PCVarnelApp::~PCVarnelApp()
{
    m_spMatch.reset();
    m_spFrontEnd.reset();
    ms_pkApp = nullptr;
}

bool PCVarnelApp::Initialize()
{
    DetermineAppDataDirectory();
    // This only records the wish; the window changes when ApplyWindowMode runs at the start of a
    // frame.
    SetFullScreen(true);
    if (!QmGameShell::Initialize())
        return false;
    SetMaxFrameRate(GetFrameRate());
    if (!InitializeGFx())
        return false;
    SoundManager::GetInstance().Initialize(GetParams().bUseSoundDevice);

    // Relies on CreateScene having chosen the wrapper. The sound manager is initialised first, so
    // the mode can already use it.
    const bool bStarted = m_pkWrapper->Initialize();
    ResetFrameTimer();
    return bStarted;
}

void PCVarnelApp::Terminate()
{
    // A player who quits gets the desktop back before the teardown, which takes a moment.
    if (m_bFullScreen && m_bQuitRequested)
    {
        SetFullScreen(false);
        // No further frame will apply the change, so it is done here directly.
        ApplyWindowMode();
    }

    // The mode is ended first, while sound, movies and scene still exist for it to release. The
    // pointer can be null if the start failed before a scene was created.
    if (m_pkWrapper)
        m_pkWrapper->Terminate();
    m_pkWrapper = nullptr;
    m_iFadeFramesLeft = 0;
    SoundManager::GetInstance().Shutdown();
    ReleaseMovies();
    SetScene(nullptr);
    SetCamera(nullptr);
    QmGameShell::Terminate();
}

void PCVarnelApp::QuitApplication()
{
    m_bQuitRequested = true;
    PostQuit();
}

void PCVarnelApp::DetermineAppDataDirectory()
{
    // Neither failure stops the start; both are only reported.
    const std::optional<std::string> kUserFolder = engine::GetUserDataFolder();
    if (!kUserFolder)
        QM_REPORT("System Error:  Program Data Path\n");
    else if (const int iError = engine::CreateFolders(*kUserFolder + "/Quillmere/Varnel"))
        QM_REPORT("System Error:  Failed Create Data Directory (%d)\n", iError);
}

bool PCVarnelApp::CreateRenderer()
{
    if (!QmGameShell::CreateRenderer())
    {
        engine::ShowMessageBox("Unable to create renderer.\nVarnel\nis not compatible with your system.",
                               "Renderer creation error");
        return false;
    }
    GetRenderer()->SetBackgroundColor(engine::WHITE);
    // Set only after the renderer exists, so the box about a failed creation above does not go
    // through this hook.
    if (m_bFullScreen)
        engine::SetMessageBoxHook(PrintMessageBox);
    return true;
}

bool PCVarnelApp::CreateScene()
{
    // Chooses the front end at the first start only. On a switch, StartOtherWrapper has already
    // set the pointer.
    if (!m_pkWrapper)
        m_pkWrapper = m_spFrontEnd.get();
    return m_pkWrapper->CreateScene();
}

void PCVarnelApp::SetFullScreen(bool bFullScreen)
{
    // Once pending, a change stays pending until it is applied, even if the mode is switched back
    // in between; the window is then set to the mode it already has.
    m_bWindowModePending = m_bWindowModePending || bFullScreen != m_bFullScreen;
    m_bFullScreen = bFullScreen;
}

void PCVarnelApp::ApplyWindowMode()
{
    if (std::exchange(m_bWindowModePending, false))
        GetWindow().SetFullScreen(m_bFullScreen);
}

void PCVarnelApp::ProcessInput()
{
    m_pkWrapper->MarkControllerActive();
    QmGameShell::ProcessInput();
}

void PCVarnelApp::PreUpdate()
{
    // The pause is only ever raised here. Lowering it is left to ApplyPauseState.
    m_bPaused = m_bPaused || m_bGamePause;
    DeliverMovieInput();
    m_pkWrapper->PreUpdate(GetGameTime());
}

void PCVarnelApp::UpdateFrame()
{
    ApplyWindowMode();
    // The switch comes before the wrapper's update, so the new mode is the one updated and drawn
    // in this same frame.
    if (IsFading() && --m_iFadeFramesLeft == 0)
        SwitchMode();
    SetMaxFrameRate(GetFrameRate());
    QmGameShell::UpdateFrame();
    m_pkWrapper->Update(GetGameTime(), GetTimeStep());
}

void PCVarnelApp::RenderFrame()
{
    engine::Renderer& kRenderer = *GetRenderer();
    kRenderer.SetBackgroundColor(engine::BLACK);
    m_pkWrapper->RenderFrame();
    // Drawn after the wrapper's frame, so the fade covers the movies and the cursor as well.
    if (IsFading())
    {
        kRenderer.BeginTarget(false);
        kRenderer.DrawScreenQuad({}, {.color = ColorA(engine::BLACK, GetFadeAlpha())});
        kRenderer.EndTarget();
    }
}

void PCVarnelApp::StartFadeAndExit()
{
    m_iFadeFramesLeft = FADE_FRAMES;
}

float PCVarnelApp::GetFadeAlpha() const
{
    // With 12 frames left the alpha is 0, with 11 it is 1/11, and with 1 it is 11/11. Dividing by
    // one less than the frame count makes the last frame before the switch fully black.
    return IsFading() ? static_cast<float>(FADE_FRAMES - m_iFadeFramesLeft) / (FADE_FRAMES - 1) : 0.0f;
}

bool PCVarnelApp::IsMatchCurrent() const
{
    return m_pkWrapper == m_spMatch.get();
}

// StartOtherWrapper changes m_pkWrapper before it reports failure, so after a failed match
// IsMatchCurrent is true and the second call ends the match and returns to the front end. A front
// end that fails is not tried again.
void PCVarnelApp::SwitchMode()
{
    // A match that cannot be built leads straight back to the menus.
    if (!StartOtherWrapper() && IsMatchCurrent())
        StartOtherWrapper();
    // A fade begun while the new mode was starting is dropped with this.
    m_iFadeFramesLeft = 0;
    RestartUpdateTiming();
}

bool PCVarnelApp::StartOtherWrapper()
{
    // The old mode is ended completely before the pointer moves, because CreateScene and
    // Initialize below act on whatever m_pkWrapper names.
    SetScene(nullptr);
    SetCamera(nullptr);
    EndUpdate();
    m_pkWrapper->Terminate();
    // The renderer's second context would cost a match some 12 MiB, more than its first frames gain from it:
    // the fly-in covers them.
    if (engine::Renderer* pkRenderer = GetRenderer())
        pkRenderer->StopRehearsals();

    SoundManager::GetInstance().Reset();
    m_bWorldHold = false;
    // Lifts a pause that the old mode left behind, so the new one does not start frozen.
    SetPaused(false, false);
    m_bSwitchedOnce = true;

    if (IsMatchCurrent())
    {
        m_pkWrapper = m_spFrontEnd.get();
        // Has to be set before the front end's CreateScene and Initialize run below.
        m_spFrontEnd->SetReturningFromMatch();
    }
    else
    {
        m_pkWrapper = m_spMatch.get();
    }
    CreateCamera();
    CreateScene();
    return m_pkWrapper->Initialize();
}

void PCVarnelApp::CreateHUD()
{
    // An existing HUD is kept as it is; a new one is shown only if its creation succeeded.
    if (!HUD::GetInstance() && HUD::Create(GetRenderer()))
        HUD::GetInstance()->SetVisible(true);
}

void PCVarnelApp::SetPaused(bool bPaused, bool bMuteAudio)
{
    // A repeated pause changes nothing, so the first one's choice about the audio stands. Resuming
    // is never filtered. The input capture is released on a pause but not taken again here on
    // resuming.
    if (bPaused && m_bGamePause)
        return;
    m_bGamePause = bPaused;
    ApplyPauseState();
    SoundManager::GetInstance().PostGlobalEvent(bPaused && bMuteAudio ? "Pause_Audio" : "Resume_Audio");
    if (bPaused)
        InputManager::GetInstance().SetCapture(false);
}

void PCVarnelApp::ApplyPauseState()
{
    // Two sources can hold the pause, and the game runs on only when both have let go.
    m_bPaused = m_bPauseFlag || m_bGamePause;
}

bool PCVarnelApp::InitLoadingScreen()
{
    // Each call of the hook can draw a frame, which keeps the screen moving while files load. The
    // hook holds this object's pointer until EndLoadingScreen removes it.
    QmFileLoader::SetLoadHook([this] { UpdateLoadingScreen(); });
    if (QM_ASSERT_AS(GetRenderer(), "pkRenderer"))
        GetRenderer()->SetBackgroundColor(engine::BLACK);
    m_spLoadingScreen = std::make_unique<LoadingScreen>();
    SetScene(m_spLoadingScreen->GetScene());
    SetCamera(m_spLoadingScreen->GetCamera());
    return true;
}

bool PCVarnelApp::UpdateLoadingScreen()
{
    // The hook is set before the loading screen is built, and building it loads files, so a call
    // may come while there is no screen yet.
    if (!m_spLoadingScreen || !MeasureTime())
        return false;
    PumpEvents();
    m_spLoadingScreen->Update(GetGameTime(), GetTimeStep());
    SoundManager::GetInstance().Update(GetTimeStep());
    EndUpdate();
    if (GetRenderer())
    {
        CullFrame();
        RenderLoadingScreen();
        DisplayFrame();
    }
    return true;
}

void PCVarnelApp::RenderLoadingScreen()
{
    engine::Renderer& kRenderer = *GetRenderer();
    // The background goes from black to white: 0.15 seconds in, it is half grey. The last step can
    // overshoot, from 0.29 to 0.32 for example, so the factor is capped at 1.
    if (m_fLoadingFadeTimer < LOADING_FADE_SECONDS)
    {
        m_fLoadingFadeTimer += GetTimeStep();
        kRenderer.SetBackgroundColor(engine::WHITE *
                                     std::min(m_fLoadingFadeTimer / LOADING_FADE_SECONDS, 1.0f));
    }
    kRenderer.BeginTarget(true);
    DrawScene(m_spLoadingScreen->GetCamera(), m_spLoadingScreen->GetScene());
    kRenderer.EndTarget();
}

void PCVarnelApp::EndLoadingScreen()
{
    // If loading was quicker than the shortest display time, frames are still drawn here until the
    // screen may end.
    while (m_spLoadingScreen && !m_spLoadingScreen->MayEnd())
    {
        WaitForNextFrame();
        UpdateLoadingScreen();
    }
    QmFileLoader::SetLoadHook(nullptr);
    m_spLoadingScreen.reset();
    SetScene(nullptr);
    SetCamera(nullptr);
}
