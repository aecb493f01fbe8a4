// The framework's layer over the engine's application: the order of start-up, and the game clock with its
// fixed step and its pause.
#pragma once

#include "core/framework/QmCullingProcess.h"
#include "core/framework/Types.h"
#include "engine/app/Application.h"
#include "engine/render/Font.h"

class QmGameShell : public engine::Application
{
public:
    static constexpr float STANDARD_ASPECT = 4.0f / 3.0f;

    struct CreationParams
    {
        std::string kWindowTitle = "Varnel Demo";
        int iWidth = 1024;
        int iHeight = 768;
        engine::Display eDisplay = engine::Display::Desktop;
        bool bUseSoundDevice = true;
        bool bMovieLock = false;
        std::string kMediaRoot = "../MediaDemo/Win32/";
        bool bAdoptAspect = true; ///< take the display aspect from the renderer
        int iBackgroundQueueSize = 10;
        int iReportThreshold = 3;
        bool bSystemCursorHidden = false;
        float fFrameRate = 30.0f;
    };

    explicit QmGameShell(const CreationParams& kParams);
    ~QmGameShell() override;

    /// Null when no shell exists.
    static QmGameShell* GetInstance() { return ms_pkShell; }

    bool Initialize() override;
    void Terminate() override;

    const CreationParams& GetParams() const { return m_kParams; }
    float GetFrameRate() const { return m_kParams.fFrameRate; }
    bool IsSystemCursorHidden() const { return m_kParams.bSystemCursorHidden; }
    float GetAspect() const { return m_fAspect; }
    bool IsWideDisplay() const;

    /// Seconds of game time since the clocks were last restarted.
    float GetGameTime() const { return static_cast<float>(m_dGameTime); }
    /// What this frame added to the game time; 0 while paused.
    float GetTimeStep() const { return m_fTimeStep; }
    void ResetFrameTimer();
    /// From the next frame on every frame takes this much game time, however long it really takes.
    void SetFixedStep(float fSeconds) { m_fFixedStep = fSeconds; }
    /// Caps the measured steps that are used until a fixed step is set.
    void SetStepLimit(float fSeconds) { m_fStepLimit = fSeconds; }

    bool IsPaused() const { return m_bPaused; }
    bool IsTimeStopped() const { return m_bPaused || m_fTimeStep == 0.0f; }
    void Pause();
    void TogglePause();
    /// Makes the paused state follow the pause flags.
    virtual void ApplyPauseState() { m_bPaused = m_bPauseFlag; }

    QmCullingProcess* GetCuller() const { return m_spCuller; }
    engine::Font* GetDefaultFont() const { return m_spDefaultFont; }
    engine::Texture* GetErrorTexture() const { return m_spErrorTexture; }
    engine::Texture* GetWhiteTexture() const { return m_spWhiteTexture; }

    /// Culls a subtree and draws it into the render target in use. Nothing when either is null.
    void DrawScene(const engine::Camera* pkCamera, engine::SceneObject* pkScene);

    /// The shell's own pointer draws only while it has been shown more often than hidden; it starts hidden.
    void ShowCursor(bool bShow) { m_iCursorShowCount += bShow ? 1 : -1; }
    void DrawCursor();

protected:
    virtual bool CreateRenderer();
    virtual bool CreateScene() = 0;

    bool MeasureTime() override;
    /// A measured step starts from now, so that a long frame before it does not count as game time.
    void RestartUpdateTiming() { m_dLastRealTime = ReadTimer(); }
    void UpdateFrame() override;
    void EndUpdate() override;
    void CullFrame() override;

    bool m_bPaused = false;
    bool m_bPauseFlag = false;

private:
    /// The real-time clock starts again from zero; the game time goes on where it stood.
    void RestartRealTimeClock();
    void CreateShaderSystem();
    bool CreateCursor();

    static inline QmGameShell* ms_pkShell = nullptr;

    CreationParams m_kParams;
    float m_fAspect = STANDARD_ASPECT;

    double m_dGameTime = 0.0;
    double m_dLastRealTime = 0.0;
    float m_fTimeStep = 0.0f;
    std::optional<float> m_fFixedStep;
    std::optional<float> m_fStepLimit;
    std::optional<float> m_fArmedStep; ///< the next frame's step; measured when there is none

    Ref<QmCullingProcess> m_spCuller;
    Ref<engine::Font> m_spDefaultFont;
    Ref<engine::Texture> m_spErrorTexture;
    Ref<engine::Texture> m_spWhiteTexture;
    Ref<engine::Texture> m_spCursorPicture;
    int m_iCursorShowCount = 0;
};
