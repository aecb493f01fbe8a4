#include "drive/harness/Harness.h"

#include "core/config/UI_OutputData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "drive/harness/GameView.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <chrono>

namespace drive
{
namespace
{

constexpr int STALL_FRAMES = 120 * FRAMES_PER_SECOND;
/// A screen is pictured once it has slid or faded in.
constexpr int SETTLE_FRAMES = 20;
/// The game seeds its random numbers from the calendar, so each seed gets a day of its own.
constexpr std::int64_t FIRST_CALENDAR_SECOND = 1'500'000'000;
constexpr std::int64_t SECONDS_PER_SEED = 86'413;

/// The game reads 32 bits of the calendar, and an odd step gives every 32-bit seed a moment of its own among
/// them: a date from 1970 to 2106, not one thousands of years ahead.
std::int64_t GetCalendarStart(unsigned seed)
{
    return static_cast<std::uint32_t>(FIRST_CALENDAR_SECOND + seed * SECONDS_PER_SEED);
}

QmGameShell::CreationParams Prepare(const HarnessOptions& options)
{
    engine::UseVirtualClock(GetCalendarStart(options.seed));
    engine::SeedRandom(options.seed);
    UI_OutputData::GetInstance() = {};

    QmGameShell::CreationParams params = PCVarnelApp::GetCreationParams();
    params.eDisplay =
        options.draw || !options.shotsFolder.empty() ? engine::Display::Offscreen : engine::Display::None;
    params.bUseSoundDevice = false;
    if (!options.mediaFolder.empty())
        params.kMediaRoot = options.mediaFolder;
    return params;
}

} // namespace

/// The game's application, timed, and spared the pictures that nobody will see.
class Harness::App : public PCVarnelApp
{
public:
    explicit App(Harness& harness) : PCVarnelApp(Prepare(harness.m_options)), m_harness(harness) {}

private:
    using Clock = std::chrono::steady_clock;

    float GetFrameMilliseconds() const
    {
        return std::chrono::duration<float, std::milli>(Clock::now() - m_frameStart).count();
    }

    bool IsPictureWanted() const
    {
        return !GetRenderer()->IsDrawing() || m_harness.m_options.draw || !m_harness.m_shotLabel.empty();
    }

    void UpdateFrame() override
    {
        m_frameStart = Clock::now();
        m_loadingFrames = 0;
        PCVarnelApp::UpdateFrame();
        m_loadingFrames.reset();
        if (IsPlayLive())
            m_harness.m_timings.update.push_back(GetFrameMilliseconds());
        m_harness.AfterUpdate();
    }

    void RenderFrame() override
    {
        if (IsPictureWanted())
            PCVarnelApp::RenderFrame();
    }

    void DisplayFrame() override
    {
        if (m_loadingFrames && m_harness.m_options.onLoadingFrame)
            m_harness.m_options.onLoadingFrame();
        if (m_loadingFrames && ++*m_loadingFrames == SETTLE_FRAMES)
        {
            m_harness.Shoot("Loading");
            m_harness.SaveShot();
        }
        if (!IsPictureWanted())
            return;
        PCVarnelApp::DisplayFrame();
        if (m_harness.m_options.draw && IsPlayLive())
            m_harness.m_timings.frame.push_back(GetFrameMilliseconds());
    }

    Harness& m_harness;
    Clock::time_point m_frameStart;
    std::optional<int> m_loadingFrames; ///< the frames shown from inside an update are the loading screen's
};

Harness::Harness(HarnessOptions options)
    : m_options(std::move(options)), m_initialObjects(RefCounted::GetLiveCount()),
      m_initialReports(QmDebugSystem::GetReportCount()), m_app(std::make_unique<App>(*this)),
      m_hand(m_app->GetWindow()), m_started(m_app->Initialize())
{
}

Harness::~Harness()
{
    Finish();
}

PCVarnelApp& Harness::GetApp() const
{
    return *m_app;
}

bool Harness::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        if (!m_started || !m_app->Step())
            return false;
        SaveShot();
    }
    return true;
}

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds)
{
    for (int framesLeft = static_cast<int>(seconds * FRAMES_PER_SECOND); m_started && !condition();
         --framesLeft)
    {
        if (framesLeft <= 0 || !Step())
            return false;
    }
    return m_started;
}

void Harness::AfterUpdate()
{
    ++m_frames;
    if (std::string place = DescribePlace(); place != m_place)
    {
        m_place = std::move(place);
        m_shotFrame = m_frames + (IsPlayLive() ? 0 : SETTLE_FRAMES);
        NoteProgress();
    }
    if (m_shotFrame == m_frames)
        Shoot(m_place);
}

bool Harness::IsStalled() const
{
    return m_frames - m_lastProgressFrame > STALL_FRAMES;
}

void Harness::Shoot(const std::string& label)
{
    if (!m_options.shotsFolder.empty())
        m_shotLabel = label;
}

void Harness::SaveShot()
{
    if (m_shotLabel.empty())
        return;
    std::ranges::replace(m_shotLabel, ' ', '-');
    const std::string path =
        engine::Format("%s/%06d-%s.png", m_options.shotsFolder.c_str(), m_frames, m_shotLabel.c_str());
    if (!engine::WriteFile(path, engine::EncodePng(m_app->GetRenderer()->ReadPixels())))
        QM_REPORT("Could not write '%s'\n", path.c_str());
    m_shotLabel.clear();
}

int Harness::GetReportCount() const
{
    return QmDebugSystem::GetReportCount() - m_initialReports;
}

int Harness::Finish()
{
    if (m_app)
    {
        m_app->Terminate();
        m_app.reset();
        // The next game of this process finds the sound service as a new process would.
        SoundManager::GetInstance().Reset();
    }
    m_started = false;
    return RefCounted::GetLiveCount() - m_initialObjects;
}

} // namespace drive
