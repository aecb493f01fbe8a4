// The base of a program: it owns the window and the renderer, and runs paced frames through overridable
// steps.
#pragma once

#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine
{

class SingleInstance;

class Application
{
public:
    explicit Application(WindowSettings settings);
    virtual ~Application();

    virtual bool Initialize() = 0;
    /// Releases the scene, the camera and the renderer.
    virtual void Terminate();

    /// Runs frames until a quit is posted.
    void Run();
    /// Sleeps until a frame is due, handles the window's events, and runs the frame: MeasureTime,
    /// UpdateFrame, EndUpdate, CullFrame, RenderFrame, DisplayFrame. False once a quit has been posted.
    bool Step();
    void PostQuit() { m_quitPosted = true; }
    bool IsQuitPosted() const { return m_quitPosted; }
    /// Work that blocks the frame loop and draws frames of its own calls these two in between.
    void PumpEvents();
    void WaitForNextFrame() const;
    /// Raises the window whenever another copy of the program knocks at this lock.
    void AnswerKnocks(SingleInstance* instance) { m_instance = instance; }

    Window& GetWindow() { return m_window; }
    Mouse& GetMouse() { return m_window.GetMouse(); }
    Keyboard& GetKeyboard() { return m_window.GetKeyboard(); }
    Cursor& GetCursor() { return m_window.GetCursor(); }
    Renderer* GetRenderer() const { return m_renderer.get(); }

    Node* GetScene() const { return m_scene; }
    void SetScene(Ref<Node> scene) { m_scene = std::move(scene); }
    Camera* GetCamera() const { return m_camera; }
    void SetCamera(Ref<Camera> camera) { m_camera = std::move(camera); }
    VisibleSet& GetVisibleSet() { return m_visibleSet; }

    /// Seconds of real time since the timer was last reset.
    double ReadTimer() const;
    void ResetTimer();
    int GetFrameCount() const { return m_frameCount; }
    void ResetFrameCount() { m_frameCount = 0; }
    void SetMaxFrameRate(float framesPerSecond);

protected:
    /// False when that kind of renderer is not to be had; another may be tried then.
    bool OpenRenderer(RendererKind kind);
    /// Makes a default camera that fits the picture.
    void CreateCamera();
    /// True when a frame is due, which then counts as begun. Frames keep a steady beat, whatever the
    /// display's refresh rate; one that comes late is not made up for.
    bool TakeFrame();

    /// False when no frame is to run now. The default is TakeFrame.
    virtual bool MeasureTime();
    /// ProcessInput, then PreUpdate.
    virtual void UpdateFrame();
    /// Gives the mouse and the keyboard this frame's state.
    virtual void ProcessInput();
    virtual void PreUpdate() {}
    virtual void EndUpdate() {}
    /// Empties the visible set.
    virtual void CullFrame();
    virtual void RenderFrame() = 0;
    /// Shows what was drawn.
    virtual void DisplayFrame();

private:
    Window m_window;
    std::unique_ptr<Renderer> m_renderer;
    Ref<Node> m_scene;
    Ref<Camera> m_camera;
    VisibleSet m_visibleSet;
    SingleInstance* m_instance = nullptr;
    double m_timerStart = 0.0;
    double m_framePeriod = 1.0 / 30.0;
    double m_nextFrameTime = 0.0;
    int m_frameCount = 0;
    bool m_quitPosted = false;
};

} // namespace engine
