// Preloaded into the real program by bench/desktop.py, which cannot see a frame from outside: writes a line to the
// file that VARNEL_SWAP_LOG names for each picture that the program shows. The line holds when the picture went to
// the screen, in seconds of the calendar clock, and the milliseconds that the main thread worked on it since it
// last slept or showed a picture.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace
{

double ReadClock()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool IsMainThread()
{
    return gettid() == getpid();
}

template <typename Function>
Function* FindNext(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

FILE* OpenLog()
{
    const char* path = std::getenv("VARNEL_SWAP_LOG");
    return path ? std::fopen(path, "w") : nullptr;
}

double g_wokeAt = 0.0;
double g_shownAt = 0.0;

} // namespace

extern "C" int nanosleep(const timespec* duration, timespec* rest)
{
    static auto* next = FindNext<int(const timespec*, timespec*)>("nanosleep");
    const int result = next(duration, rest);
    if (IsMainThread())
        g_wokeAt = ReadClock();
    return result;
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* until, timespec* rest)
{
    static auto* next = FindNext<int(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    const int result = next(clock, flags, until, rest);
    if (IsMainThread())
        g_wokeAt = ReadClock();
    return result;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto* next = FindNext<void(SDL_Window*)>("SDL_GL_SwapWindow");
    static FILE* log = OpenLog();
    next(window);
    const double shownAt = ReadClock();
    if (log)
    {
        std::fprintf(log, "%.6f %.3f\n", shownAt, (shownAt - std::max(g_wokeAt, g_shownAt)) * 1000.0);
        std::fflush(log);
    }
    g_shownAt = shownAt;
}
