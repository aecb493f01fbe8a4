// The one file that knows it runs on Linux.
#include "engine/app/System.h"

#include "engine/base/Text.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <utility>

namespace engine
{
namespace
{

MessageBoxHook g_messageBoxHook = nullptr;
std::vector<std::string> g_commandLine;

/// An address in the abstract namespace: it leaves no file behind, and is free again when its holder dies.
sockaddr_un MakeAddress(const std::string& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    Format("%s-%u", name.c_str(), getuid()).copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return address;
}

/// The X window that EndWithWindow watches.
XID g_watchedWindow = 0;

[[noreturn]] void EndAtOnce(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

int EndOnDisplayError(Display* display, XErrorEvent* error)
{
    if (error->resourceid == g_watchedWindow)
        EndAtOnce("The game's window was closed by another program, so the game has ended.");
    std::array<char, 160> reason{};
    XGetErrorText(display, error->error_code, reason.data(), reason.size());
    EndAtOnce(Format("The display refused the game (%s), so the game has ended.", reason.data()).c_str());
}

int EndOnLostDisplay(Display*)
{
    EndAtOnce("The game lost its display, so the game has ended.");
}

const char* GetVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

SingleInstance::SingleInstance(const std::string& name)
    : m_socket(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    const sockaddr_un address = MakeAddress(name);
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    m_first = bind(m_socket, generic, sizeof address) == 0 || errno != EADDRINUSE;
    if (!m_first)
        sendto(m_socket, "!", 1, 0, generic, sizeof address);
}

SingleInstance::~SingleInstance()
{
    close(m_socket);
}

bool SingleInstance::TakeKnock()
{
    char knock = 0;
    return recv(m_socket, &knock, 1, 0) > 0;
}

std::optional<std::string> GetUserDataFolder()
{
    if (const char* folder = GetVariable("XDG_DATA_HOME"))
        return folder;
    if (const char* home = GetVariable("HOME"))
        return std::string(home) + "/.local/share";
    return std::nullopt;
}

int CreateFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error.value();
}

void ShowMessageBox(const std::string& text, const std::string& caption)
{
    if (g_messageBoxHook)
        return g_messageBoxHook(text, caption);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (GetVariable("DISPLAY") || GetVariable("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    return std::exchange(g_messageBoxHook, hook);
}

void KeepGraphicsDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found)
        {
            if (std::string_view(library->dlpi_name).find("/dri/") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &drivers);
    // Outside the walk, which holds the loader's lock. The handles are never closed.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void ReturnLargeBlocksWhenFreed()
{
    // The C library's own limit rises to the size of the first large block freed, so that every decoded
    // picture after it lands in the heap, where its memory stays with the process after it is drawn; a fixed
    // limit gives each picture's memory back once the renderer holds it.
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // A fixed limit also fixes the heap's trim at 128 KiB, and a drawn frame takes and frees more than that
    // in small blocks: the heap then shrank and grew about twenty times a frame, each time faulting its pages
    // in anew and stopping the renderer's threads to flush their address caches.
    constexpr int KEPT_AT_HEAP_TOP = 4 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, KEPT_AT_HEAP_TOP);
}

void ReturnFreedMemory()
{
    malloc_trim(0);
}

void EndWithWindow(SDL_Window* window)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return;
    g_watchedWindow = system.info.x11.window;
    XSetErrorHandler(EndOnDisplayError);
    XSetIOErrorHandler(EndOnLostDisplay);
}

bool HasWindowManager(SDL_Window* window)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return true;
    ::Display* display = system.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    // A window manager names a window of its own on the root window, and that window names itself.
    const auto ReadCheck = [display, check](::Window from) -> std::optional<::Window>
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        const int result = XGetWindowProperty(display, from, check, 0, 1, False, XA_WINDOW, &type, &format,
                                              &count, &left, &data);
        std::optional<::Window> named;
        if (result == Success && type == XA_WINDOW && format == 32 && count == 1)
            named = *reinterpret_cast<const ::Window*>(data);
        if (data)
            XFree(data);
        return named;
    };
    const std::optional<::Window> manager = ReadCheck(DefaultRootWindow(display));
    return manager && ReadCheck(*manager) == manager;
}

void SetCommandLine(const std::string& text)
{
    g_commandLine.clear();
    std::istringstream stream(text);
    for (std::string word; stream >> std::quoted(word, '"', '\0');)
        g_commandLine.push_back(word);
}

const std::vector<std::string>& GetCommandLine()
{
    return g_commandLine;
}

} // namespace engine

// GCC tells of the address checker by a macro, Clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define CHECKS_LEAKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHECKS_LEAKS
#endif
#endif

#ifdef CHECKS_LEAKS
/// The leak checker reads this: allocations that libraries keep, or forget, where our code cannot reach them.
/// The desktop's message bus library keeps one to the end of the process unless it is shut down, which the
/// window library leaves undone because others may still use the bus. The sound file library forgets a few
/// kilobytes when it refuses a damaged Vorbis header.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libvorbis\nleak:libogg\n";
}

/// A run that leaks nothing of its own says nothing.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
