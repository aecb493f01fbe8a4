#include "engine/app/Window.h"

#include "engine/app/System.h"
#include "engine/base/Report.h"

#include <SDL.h>

#include <algorithm>

namespace engine
{
namespace
{

/// In the order of Key and of MouseButton.
constexpr std::array<SDL_Keycode, static_cast<int>(Key::Count)> KEY_CODES{
    SDLK_ESCAPE, SDLK_SPACE, SDLK_LALT,  SDLK_RALT, SDLK_RETURN, SDLK_BACKSPACE,
    SDLK_TAB,    SDLK_LEFT,  SDLK_RIGHT, SDLK_UP,   SDLK_DOWN};
constexpr std::array<int, static_cast<int>(MouseButton::Count)> BUTTON_CODES{
    SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

template <typename Enum, typename Codes>
std::optional<Enum> FindCode(const Codes& codes, int code)
{
    const auto found = std::ranges::find(codes, code);
    return found != codes.end() ? std::optional(static_cast<Enum>(found - codes.begin())) : std::nullopt;
}

bool StartVideo(Display display)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, display == Display::Offscreen ? "offscreen" : nullptr,
                            display == Display::Offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, display == Display::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SYSTEM_SCALE, "1");
    // A held cursor reads the travel of the desktop's own pointer, which every device moves: tablets, virtual
    // machines and remote desktops make no raw mouse motion.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    // Without a desktop SDL falls back on a driver that shows nothing, which is of no use to a player.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (display == Display::Desktop && (driver == "offscreen" || driver == "dummy") &&
        !(wanted && driver == wanted))
        return SDL_SetError("there is no display") == 0;
    return true;
}

} // namespace

PixelRect FitPicture(Point picture, Point area)
{
    const bool areaIsWider = area.x * picture.y > area.y * picture.x;
    const Point size = areaIsWider ? Point(area.y * picture.x / picture.y, area.y)
                                   : Point(area.x, area.x * picture.y / picture.x);
    return {(area - size) / 2, glm::max(size, Point(1))};
}

Window::Window(WindowSettings settings) : m_settings(std::move(settings)), m_cursor(m_settings.size) {}

Window::~Window()
{
    Close();
}

void Window::SetFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    // Without a window manager the request changes nothing on the screen: SDL would wait a tenth of a second
    // for an answer, and then count the window as big as the display.
    if (m_window && m_settings.display == Display::Desktop && HasWindowManager(m_window))
        SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetSystemCursorHidden(bool hidden)
{
    m_systemCursorHidden = hidden;
    if (m_window)
        SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

void Window::Raise()
{
    if (!m_window)
        return;
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(m_window);
    SDL_RaiseWindow(m_window);
}

bool Window::PumpEvents()
{
    SDL_Event event;
    while (m_window && SDL_PollEvent(&event))
        HandleEvent(event);
    return !m_closeRequested;
}

void Window::BeginInputFrame()
{
    if (m_window && m_settings.display == Display::Desktop)
    {
        FollowDesktopPointer();
        m_mouse.BeginFrame();
        UpdateMouseMode();
    }
    else
    {
        m_mouse.BeginFrame();
    }
    m_keyboard.BeginFrame();
}

bool Window::Open(bool embeddedProfile)
{
    if (StartVideo(m_settings.display))
    {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            embeddedProfile ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, embeddedProfile ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24); // for a renderer that draws straight into the window
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        m_window = SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    GetSize().x, GetSize().y, flags);
    }
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
    {
        Report("Cannot open a window with %s: %s", embeddedProfile ? "OpenGL ES 3.0" : "OpenGL 3.3",
               SDL_GetError());
        Close();
        return false;
    }
    KeepGraphicsDriversLoaded();
    if (m_settings.display == Display::Desktop)
        EndWithWindow(m_window);
    SDL_GL_SetSwapInterval(1);
    SetFullScreen(m_fullScreen);
    SetSystemCursorHidden(m_systemCursorHidden);
    return true;
}

void Window::Close()
{
    if (m_context)
        SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
    if (m_window)
        SDL_DestroyWindow(std::exchange(m_window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_Quit();
    m_relativeMode = false;
}

std::unique_ptr<SideContext> Window::OpenSideContext()
{
    if (!m_context)
        return nullptr;
    constexpr int SIDE_WINDOW_SIZE = 16; // its picture is never seen
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, SIDE_WINDOW_SIZE, SIDE_WINDOW_SIZE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* context = window ? SDL_GL_CreateContext(window) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    MakeCurrent();
    if (!context)
    {
        if (window)
            SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<SideContext>(window, context);
}

void Window::MakeCurrent()
{
    SDL_GL_MakeCurrent(m_window, m_context);
}

SideContext::~SideContext()
{
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

bool SideContext::MakeCurrent()
{
    return SDL_GL_MakeCurrent(m_window, m_context) == 0;
}

void SideContext::Release()
{
    SDL_GL_MakeCurrent(m_window, nullptr);
}

Point Window::GetDrawableSize() const
{
    Point size(0);
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

void Window::SwapBuffers()
{
    SDL_GL_SwapWindow(m_window);
}

void Window::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        m_closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        // SDL quits only when the last of its windows closes, and a side context keeps a hidden one.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == SDL_GetWindowID(m_window))
            m_closeRequested = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        {
            m_mouse.ReleaseAll();
            m_keyboard.ReleaseAll();
        }
        break;
    case SDL_MOUSEMOTION:
        HandleMotion({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = FindCode<MouseButton>(BUTTON_CODES, event.button.button))
            m_mouse.FeedButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = FindCode<Key>(KEY_CODES, event.key.keysym.sym))
            m_keyboard.FeedKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        m_keyboard.FeedText(event.text.text);
        break;
    default:
        break;
    }
}

void Window::HandleMotion(Point position, Point travel)
{
    const PixelRect picture = GetPictureRect();
    const Vec2 scale = Vec2(GetSize()) / Vec2(picture.size);
    if (m_relativeMode)
    {
        m_travel += Vec2(travel) * scale;
        return;
    }
    const Point pointer = glm::round((Vec2(position - picture.corner) + 0.5f) * scale - 0.5f);
    m_desktopPointer = glm::clamp(pointer, Point(0), GetSize() - 1);
}

/// Chooses the frame's mouse movement so that the cursor ends up where the desktop's pointer is.
void Window::FollowDesktopPointer()
{
    if (m_cursor.TakeWarp())
    {
        m_desktopPointer.reset();
        if (!m_relativeMode)
            WarpDesktopPointer(m_cursor.GetPosition());
    }
    if (m_desktopPointer)
        m_mouse.FeedMotion(*std::exchange(m_desktopPointer, std::nullopt) - m_cursor.GetPosition());

    const Point wholePixels = m_travel;
    m_mouse.FeedMotion(wholePixels);
    m_travel -= Vec2(wholePixels);
}

/// Only while the cursor is held does the mouse's travel stand apart from the desktop's pointer, which could
/// otherwise leave the window. At any other time the cursor is where the desktop's pointer is.
void Window::UpdateMouseMode()
{
    const Point position = m_cursor.GetPositionAfter(m_mouse.GetDelta());
    const bool focused = SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS;
    const bool relative = focused && m_cursor.IsHeld();
    if (relative == m_relativeMode || SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE) != 0)
        return;
    m_relativeMode = relative;
    if (focused && !relative)
        WarpDesktopPointer(position);
}

void Window::WarpDesktopPointer(Point position)
{
    const PixelRect picture = GetPictureRect();
    const Point target =
        picture.corner + Point((Vec2(position) + 0.5f) * Vec2(picture.size) / Vec2(GetSize()));
    SDL_WarpMouseInWindow(m_window, target.x, target.y);
}

/// In the units of the window's events, which on a high-density display are not pixels.
PixelRect Window::GetPictureRect() const
{
    Point size(0);
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return FitPicture(GetSize(), size);
}

} // namespace engine
