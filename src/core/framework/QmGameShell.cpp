/*
 * Brings the application up and down in a fixed order and turns real time into game time.
 * Initialize starts the file loader before anything that reads media, and Terminate lets go in the
 * opposite direction. In a frame, MeasureTime uses the step that EndUpdate armed in the frame
 * before, or else the measured one. DrawScene and the culler share one visible set, which is
 * refilled on each draw.
 */
#include "core/framework/QmGameShell.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/app/System.h"
#include "engine/base/Files.h"

namespace
{
// Just above 4:3, so 1024 by 768 (1.333) is not wide, while 1920 by 1080 (1.778) is.
constexpr float WIDE_ASPECT = 1.34f;
constexpr const char* CURSOR_FILE = "QmGameShell/Cursors.qtg";
constexpr const char* DEFAULT_FONT = "ArialBlack_12.nff";
constexpr double LONGEST_PAUSED_CLOCK = 7200.0; // two hours of real time

engine::WindowSettings MakeWindowSettings(const QmGameShell::CreationParams& kParams)
{
    return {.title = kParams.kWindowTitle,
            .size = {kParams.iWidth, kParams.iHeight},
            .display = kParams.eDisplay};
}

Ref<engine::Texture> LoadShellTexture(const char* pszFile)
{
    // Asks for no report on a missing file, since the line below makes its own. A failure leaves
    // the pointer null and start-up goes on, unlike a missing cursor.
    Ref<engine::Texture> spTexture = QmFileLoader::LoadTexture(pszFile, true, false);
    if (!spTexture)
        QM_REPORT_IN("QmGameShell::CreateShaderSystem", "Unable to load the error texture file (%s)\n",
                     pszFile);
    return spTexture;
}
} // namespace

QmGameShell::QmGameShell(const CreationParams& kParams)
    : Application(MakeWindowSettings(kParams)), m_kParams(kParams)
{
    ms_pkShell = this;
    // Comes before the media root is set, because a failure there is reported through it.
    QmDebugSystem::Initialize(kParams.iReportThreshold);
    // A root that was set earlier is good enough: the report is made only when the new one fails
    // and there is none to fall back on.
    if (!engine::SetMediaRoot(kParams.kMediaRoot) && engine::GetMediaRoot().empty())
        QM_REPORT("'%s' failed verify!\n", "iRet > 0");
}

QmGameShell::~QmGameShell()
{
    ms_pkShell = nullptr;
}

bool QmGameShell::Initialize()
{
    QmFileLoader::Initialize(m_kParams.iBackgroundQueueSize);
    m_spCuller = MakeRef<QmCullingProcess>(&GetVisibleSet());
    // Opening the renderer is mostly the loading of the graphics driver: the font decodes meanwhile.
    QmFileLoader::PrepareFont(DEFAULT_FONT);
    if (!CreateRenderer())
        return false;
    if (m_kParams.bAdoptAspect)
        m_fAspect = static_cast<float>(GetRenderer()->GetWidth()) / GetRenderer()->GetHeight();

    CreateCamera();
    // Collects the decode that PrepareFont started; loading the font before the renderer opens
    // would lose the overlap.
    m_spDefaultFont = QmFileLoader::LoadFont(DEFAULT_FONT);
    CreateShaderSystem();
    if (!CreateCursor() || !CreateScene())
        return false;

    if (GetScene())
        GetScene()->Update(0.0f);
    if (GetCamera())
    {
        // Uses the renderer's own ratio, so the frustum fits the real window even when
        // bAdoptAspect is off and m_fAspect stays at 4:3.
        GetCamera()->FitFrustum(static_cast<float>(GetRenderer()->GetWidth()) / GetRenderer()->GetHeight());
        GetCamera()->Update(0.0f);
    }
    return true;
}

// The shell drops its own references, then the loader drops its caches, so neither holds a texture
// or font when the base class terminates.
void QmGameShell::Terminate()
{
    m_spCursorPicture.Reset();
    m_spErrorTexture.Reset();
    m_spWhiteTexture.Reset();
    m_spDefaultFont.Reset();
    m_spCuller.Reset();
    QmFileLoader::Shutdown();
    Application::Terminate();
}

bool QmGameShell::CreateRenderer()
{
    return OpenRenderer(engine::RendererKind::OpenGL) || OpenRenderer(engine::RendererKind::OpenGLES);
}

/// The renderer brings its own shaders; what is left to load is the stand-in textures.
void QmGameShell::CreateShaderSystem()
{
    m_spErrorTexture = LoadShellTexture("QmGameShell/ErrorTexture.tga");
    m_spWhiteTexture = LoadShellTexture("QmGameShell/WhiteTexture.tga");
}

bool QmGameShell::CreateCursor()
{
    if (!QmFileLoader::FileExists(CURSOR_FILE))
        return false;
    m_spCursorPicture = QmFileLoader::LoadTexture(CURSOR_FILE, true);
    if (!m_spCursorPicture)
    {
        QM_REPORT("Failed to create a cursor!\n");
        return false;
    }
    // Takes the count from 0 to -1, so the pointer first draws after two calls of
    // ShowCursor(true).
    ShowCursor(false);
    GetWindow().SetSystemCursorHidden(IsSystemCursorHidden());
    return true;
}

void QmGameShell::DrawCursor()
{
    if (m_iCursorShowCount <= 0 || !m_spCursorPicture)
        return;
    const Vec2 kScreen(GetRenderer()->GetWidth(), GetRenderer()->GetHeight());
    // Position and size are fractions of the screen: at 1024 by 768, a cursor at (512, 384) gives
    // the corner (0.5, 0.5), and a picture 32 wide gives a width of 0.03125.
    const Vec2 kCorner = Vec2(GetCursor().GetPosition()) / kScreen;
    const Vec2 kSize = Vec2(m_spCursorPicture->GetWidth(), m_spCursorPicture->GetHeight()) / kScreen;
    GetRenderer()->DrawScreenQuad({{kCorner.x, kCorner.y, kSize.x, kSize.y}, {}}, {m_spCursorPicture});
}

void QmGameShell::DrawScene(const engine::Camera* pkCamera, engine::SceneObject* pkScene)
{
    if (!pkCamera || !pkScene || !QM_ASSERT_AS(m_spCuller, "pkThis->m_spCuller") ||
        !GetRenderer()->IsDrawing())
        return;
    // The culler was built over this same set, so whatever an earlier cull left in it is lost
    // here.
    GetVisibleSet().clear();
    m_spCuller->Process(pkCamera, pkScene);
    GetRenderer()->Draw(*pkCamera, GetVisibleSet());
}

bool QmGameShell::IsWideDisplay() const
{
    return m_fAspect > WIDE_ASPECT;
}

void QmGameShell::ResetFrameTimer()
{
    RestartRealTimeClock();
    m_dGameTime = 0.0;
}

void QmGameShell::RestartRealTimeClock()
{
    ResetTimer();
    ResetFrameCount();
    m_dLastRealTime = 0.0;
}

void QmGameShell::Pause()
{
    m_bPauseFlag = true;
    ApplyPauseState();
}

void QmGameShell::TogglePause()
{
    m_bPauseFlag = !m_bPauseFlag;
    ApplyPauseState();
}

bool QmGameShell::MeasureTime()
{
    // A restart during a pause costs no game time, since the armed step is 0. The timer and
    // m_dLastRealTime must go back together, or the next difference would be about -7200 seconds.
    if (m_bPaused && m_dLastRealTime > LONGEST_PAUSED_CLOCK)
        RestartRealTimeClock();
    if (!TakeFrame())
        return false;

    const double dNow = ReadTimer();
    const float fMeasured = static_cast<float>(dNow - m_dLastRealTime);
    // Updated even when an armed step is used, so the first measured step after a pause covers one
    // frame and not the whole pause.
    m_dLastRealTime = dNow;

    // An armed step wins over the limit. Without one, a measured 0.25 under a limit of 0.1 gives
    // 0.1, and with no limit the measured step is compared with itself.
    m_fTimeStep = m_fArmedStep.value_or(std::min(fMeasured, m_fStepLimit.value_or(fMeasured)));
    m_dGameTime += m_fTimeStep;
    QmDebugSystem::ms_fTime = GetGameTime();
    return true;
}

void QmGameShell::UpdateFrame()
{
    // A complaint in a later frame is about something else than the value last read.
    QmDebugSystem::ForgetPlace();
    Application::UpdateFrame();
    GetCursor().Move(GetMouse().GetDelta());
}

void QmGameShell::EndUpdate()
{
    Application::EndUpdate();
    // A pause arms a step of 0, which is not the same as no step: an empty value would mean
    // measured time. Since arming happens here, a pause or a new fixed step takes hold with the
    // next frame.
    m_fArmedStep = m_bPaused ? 0.0f : m_fFixedStep;
}

void QmGameShell::CullFrame()
{
    Application::CullFrame();
    m_spCuller->ResetCounters();
}
