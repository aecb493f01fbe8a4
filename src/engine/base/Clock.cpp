/*
 * Readings branch on g_virtualClock: while it is empty the system clocks answer, and once it is
 * set its now field does, which SleepUntil moves forward. UseVirtualClock belongs before anything
 * that keeps a time, since readings start again at zero.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

namespace engine
{
namespace
{

struct VirtualClock
{
    std::int64_t calendarStart = 0;
    double now = 0.0;
};

const auto g_processStart = std::chrono::steady_clock::now();
std::optional<VirtualClock> g_virtualClock;

} // namespace

double GetRealTime()
{
    if (g_virtualClock)
        return g_virtualClock->now;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

void SleepUntil(double realTime)
{
    // The max keeps time from running backward: at 5.0, waiting for 3.0 leaves 5.0.
    if (g_virtualClock)
        g_virtualClock->now = std::max(g_virtualClock->now, realTime);
    else
        std::this_thread::sleep_until(g_processStart + std::chrono::duration<double>(realTime));
}

std::int64_t GetCalendarSeconds()
{
    // The fraction is cut off: a start of 1000 and a now of 2.9 read 1002.
    if (g_virtualClock)
        return g_virtualClock->calendarStart + static_cast<std::int64_t>(g_virtualClock->now);
    return std::time(nullptr);
}

CalendarTime GetLocalTime()
{
    constexpr int TM_FIRST_YEAR = 1900;
    const std::time_t seconds = GetCalendarSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + TM_FIRST_YEAR,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

void UseVirtualClock(std::int64_t calendarSeconds)
{
    g_virtualClock = VirtualClock{calendarSeconds};
}
bool IsClockVirtual()
{
    return g_virtualClock.has_value();
}

} // namespace engine
