/*
 * Runs a program's frames at a steady pace. Step sleeps until m_nextFrameTime, handles events, and
 * lets MeasureTime decide whether a frame begins; by default that is TakeFrame, which also sets
 * the next due time. Without a renderer, the updates still run and only the drawing steps are left
 * out.
 */
#include "engine/app/Application.h"

#include "engine/app/System.h"
#include "engine/base/Clock.h"

namespace engine
{

Application::Application(WindowSettings settings) : m_window(std::move(settings))
{
    ResetTimer();
}

Application::~Application() = default;

void Application::Terminate()
{
    m_visibleSet.clear();
    m_scene.Reset();
    m_camera.Reset();
    m_renderer.reset();
}

void Application::Run()
{
    while (Step())
    {
    }
}

bool Application::Step()
{
    WaitForNextFrame();
    PumpEvents();
    // A frame that is not yet due is no reason to stop: Step then returns true and Run tries
    // again.
    if (m_quitPosted || !MeasureTime())
        return !m_quitPosted;

    UpdateFrame();
    EndUpdate();
    if (m_renderer)
    {
        CullFrame();
        RenderFrame();
        DisplayFrame();
    }
    ++m_frameCount;
    return !m_quitPosted;
}

void Application::PumpEvents()
{
    if (!m_window.PumpEvents())
        PostQuit();
    if (m_instance && m_instance->TakeKnock())
        m_window.Raise();
}

void Application::WaitForNextFrame() const
{
    SleepUntil(m_nextFrameTime);
}

double Application::ReadTimer() const
{
    return GetRealTime() - m_timerStart;
}

void Application::ResetTimer()
{
    m_timerStart = GetRealTime();
}

void Application::SetMaxFrameRate(float framesPerSecond)
{
    constexpr double SHORTEST_PERIOD = 0.00001;
    // A rate of 0 or less gets the shortest period, which is in effect no limit.
    m_framePeriod = framesPerSecond > SHORTEST_PERIOD ? 1.0 / framesPerSecond : SHORTEST_PERIOD;
}

bool Application::OpenRenderer(RendererKind kind)
{
    // The old renderer is gone before the new one is made, so both never share the window. If
    // creation fails, there is none.
    m_renderer.reset();
    m_renderer = Renderer::Create(m_window, kind);
    return m_renderer != nullptr;
}

void Application::CreateCamera()
{
    const Vec2 size = m_window.GetSize();
    m_camera = MakeRef<Camera>();
    m_camera->FitFrustum(size.x / size.y);
}

bool Application::TakeFrame()
{
    const double now = GetRealTime();
    if (now < m_nextFrameTime)
        return false;
    // Counting from when the frame was due, not from now, keeps a wait for the display from slowing the beat.
    const bool missedABeat = now - m_nextFrameTime >= m_framePeriod;
    // With a period of 0.1 and a frame due at 1.0, starting at 1.03 makes the next one due at 1.1.
    // Starting at 1.25 has missed a beat, so the count restarts from there, at 1.35.
    m_nextFrameTime = (missedABeat ? now : m_nextFrameTime) + m_framePeriod;
    return true;
}

bool Application::MeasureTime()
{
    return TakeFrame();
}

void Application::UpdateFrame()
{
    ProcessInput();
    PreUpdate();
}

void Application::ProcessInput()
{
    m_window.BeginInputFrame();
}

void Application::CullFrame()
{
    m_visibleSet.clear();
}

void Application::DisplayFrame()
{
    m_renderer->Present();
}

} // namespace engine
