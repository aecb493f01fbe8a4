// The game's one window, with its drawing context and its events.
#pragma once

#include "engine/app/InputDevices.h"

struct SDL_Window;
union SDL_Event;

namespace engine
{

enum class Display
{
    Desktop,
    Offscreen, ///< draws, but needs no display
    None       ///< does not draw either
};

struct WindowSettings
{
    std::string title;
    Point size{1024, 768}; ///< of the picture, and of the window when it is not full screen
    Display display = Display::Desktop;
    /// Smooth edges cost a software renderer too much, so by default only a graphics card gets them.
    bool alwaysSmoothEdges = false;
};

/// A rectangle of pixels.
struct PixelRect
{
    Point corner{0, 0};
    Point size{0, 0};
};

/// The largest rectangle of the picture's shape in the middle of an area.
PixelRect FitPicture(Point picture, Point area);

/// A drawing context on a small hidden window of the game window's kind, sharing the game window's
/// textures, buffers and programs, for another thread. Opened and closed on the main thread, and in use on
/// one thread at a time.
class SideContext
{
public:
    SideContext(SDL_Window* window, void* context) : m_window(window), m_context(context) {}
    ~SideContext();
    SideContext(const SideContext&) = delete;
    SideContext& operator=(const SideContext&) = delete;

    /// Makes it the calling thread's context.
    bool MakeCurrent();
    /// The calling thread draws in no context afterwards.
    void Release();

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

class Window
{
public:
    explicit Window(WindowSettings settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowSettings& GetSettings() const { return m_settings; }
    Point GetSize() const { return m_settings.size; }
    Mouse& GetMouse() { return m_mouse; }
    Keyboard& GetKeyboard() { return m_keyboard; }
    Cursor& GetCursor() { return m_cursor; }

    /// Covers the desktop without changing its mode.
    void SetFullScreen(bool fullScreen);
    void SetSystemCursorHidden(bool hidden);
    /// Restores the window and brings it to the front.
    void Raise();

    /// Handles the waiting events. False when the user has asked to close the window.
    bool PumpEvents();
    /// Makes the input that arrived since the last frame this frame's.
    void BeginInputFrame();

    // For the renderer.
    /// Opens the window with an OpenGL 3.3 or OpenGL ES 3.0 context. A failure is reported.
    bool Open(bool embeddedProfile);
    void Close();
    Point GetDrawableSize() const;
    void SwapBuffers();
    /// None without a context of the window's own, or when the system cannot give another. The window's
    /// context stays current on the calling thread.
    std::unique_ptr<SideContext> OpenSideContext();
    /// Makes the window's context the calling thread's again.
    void MakeCurrent();

private:
    void HandleEvent(const SDL_Event& event);
    void HandleMotion(Point position, Point travel);
    void FollowDesktopPointer();
    void UpdateMouseMode();
    void WarpDesktopPointer(Point position);
    PixelRect GetPictureRect() const;

    WindowSettings m_settings;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_fullScreen = false;
    bool m_systemCursorHidden = false;
    bool m_closeRequested = false;
    Mouse m_mouse;
    Keyboard m_keyboard;
    Cursor m_cursor;
    bool m_relativeMode = false;
    std::optional<Point> m_desktopPointer; ///< in the picture's pixels, when it has moved in this frame
    Vec2 m_travel{0.0f};                   ///< relative motion not handed on yet
};

} // namespace engine
