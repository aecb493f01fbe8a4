// The game's one application object. It owns the two modes, front end and match, and the fade that leads from
// one to the other; the pause; the window mode; the movie player; and the loading screen. It is declared
// here, where the match that pauses and holds it can see it, and built in app/, above both modes.
#pragma once

#include "core/framework/QmGameShell.h"

namespace engine
{
class Movie;
class MovieInputRouter;
class MovieManager;
} // namespace engine

class AppWrapper;
class LoadingScreen;
class NiCommonMaterialLibrary;
class VarnelMain;
class Varnel_UI;

class PCVarnelApp : public QmGameShell
{
public:
    /// The settings that the game runs with.
    static CreationParams GetCreationParams();
    /// Null when another copy of the game runs; that copy's window is raised instead.
    static std::unique_ptr<PCVarnelApp> Create();

    explicit PCVarnelApp(const CreationParams& kParams);
    ~PCVarnelApp() override;

    /// Null when no application exists.
    static PCVarnelApp* GetInstance() { return ms_pkApp; }

    bool Initialize() override;
    void Terminate() override;
    /// Ends the run as the player asks it to: full screen gives way to the desktop before the teardown.
    void QuitApplication();

    // Modes.
    /// Fades to black over twelve frames, then switches to the other mode.
    void StartFadeAndExit();
    bool IsFading() const { return m_iFadeFramesLeft > 0; }
    /// The opacity of the black overlay in this frame.
    float GetFadeAlpha() const;
    bool IsMatchCurrent() const;
    /// False until the game first leaves the front end.
    bool HasSwitchedOnce() const { return m_bSwitchedOnce; }
    Varnel_UI* GetFrontEnd() const { return m_spFrontEnd.get(); }
    /// Creates the head-up display with everything shown, unless it exists.
    void CreateHUD();

    // Pausing.
    /// Sets the game pause, applies it, pauses or resumes the audio, and lets go of a captured pointer.
    void SetPaused(bool bPaused, bool bMuteAudio);
    /// The bare flag. It stops the game clock at the next ApplyPauseState or frame.
    void SetGamePause(bool bPaused) { m_bGamePause = bPaused; }
    bool IsGamePaused() const { return m_bGamePause; }
    void ApplyPauseState() override;
    /// Holds the match still while the game clock, the camera and the interface run on.
    void SetWorldHold(bool bHold) { m_bWorldHold = bHold; }
    bool IsWorldHeld() const { return m_bWorldHold; }

    /// Takes effect at the start of the next frame.
    void SetFullScreen(bool bFullScreen);
    bool IsFullScreen() const { return m_bFullScreen; }

    // Movies.
    /// Starts the movie player, unless it runs already.
    bool InitializeGFx();
    engine::MovieManager* GetMovieManager() const;
    /// A movie that fills the screen, or null after a report.
    Ref<engine::Movie> LoadMovieFile(const std::string& kFileName);
    /// The file in the language's subfolder when it is there, otherwise in the folder itself.
    static std::string GetLocalizedPath(const std::string& kFolder, const std::string& kFile);
    /// The application gives input to the active movies of its list and draws them over the match.
    void AddMovie(Ref<engine::Movie> spMovie);
    /// Takes the movie off that list; the movie manager keeps it until it is told otherwise.
    void RemoveMovie(const engine::Movie* pkMovie);
    const std::vector<Ref<engine::Movie>>& GetMovies() const { return m_kMovies; }
    /// Gives this frame's mouse and keyboard to one movie.
    void ProcessMovieInput(engine::Movie* pkMovie);
    /// Moves the movie clock on, and every movie with it.
    void AdvanceMovie(float fTimeStep);
    void RenderMovies();

    // The loading screen, which draws frames of its own from inside the loads.
    bool InitLoadingScreen();
    /// True when a frame was due, and drawn.
    bool UpdateLoadingScreen();
    /// Waits until the screen has been up for four seconds.
    void EndLoadingScreen();
    bool IsLoadingScreenUp() const { return m_spLoadingScreen != nullptr; }

protected:
    bool CreateRenderer() override;
    bool CreateScene() override;
    void ProcessInput() override;
    void PreUpdate() override;
    void UpdateFrame() override;
    void RenderFrame() override;

private:
    static void DetermineAppDataDirectory();
    void ApplyWindowMode();
    void SwitchMode();
    bool StartOtherWrapper();

    Ref<engine::MovieManager> DoCoreGFxInit();
    void DeliverMovieInput();
    void ReleaseMovies();

    void RenderLoadingScreen();

    static inline PCVarnelApp* ms_pkApp = nullptr;

    std::unique_ptr<NiCommonMaterialLibrary> m_spMaterialLibrary;
    std::unique_ptr<Varnel_UI> m_spFrontEnd;
    std::unique_ptr<VarnelMain> m_spMatch;
    AppWrapper* m_pkWrapper = nullptr; ///< the current mode, from its CreateScene to its Terminate
    int m_iFadeFramesLeft = 0;
    bool m_bSwitchedOnce = false;
    bool m_bGamePause = false;
    bool m_bWorldHold = false;
    bool m_bFullScreen = false;
    bool m_bWindowModePending = false;
    bool m_bQuitRequested = false;

    Ref<engine::MovieManager> m_spMovieManager;
    Ref<engine::MovieInputRouter> m_spMovieInputRouter;
    std::vector<Ref<engine::Movie>> m_kMovies;
    double m_dMovieClock = 0.0;

    std::unique_ptr<LoadingScreen> m_spLoadingScreen;
    float m_fLoadingFadeTimer = 0.0f; ///< never reset: only the first loading screen fades to white
};

inline PCVarnelApp* GetApp()
{
    return PCVarnelApp::GetInstance();
}
