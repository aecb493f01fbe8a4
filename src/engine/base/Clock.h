// The real-time clock and the calendar clock. An unattended run makes both virtual: time then passes only
// when somebody waits for it, at once, and the run repeats exactly.
#pragma once

#include <cstdint>

namespace engine
{

struct CalendarTime
{
    int year = 0;
    int month = 0; ///< 1 to 12
    int day = 0;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Seconds since the process started.
double GetRealTime();
/// Sleeps until the real-time clock reads at least this.
void SleepUntil(double realTime);
/// Seconds since 1970, as a seed for the random generator, say.
std::int64_t GetCalendarSeconds();
CalendarTime GetLocalTime();

/// Restarts the real-time clock at zero as a virtual clock, whose calendar then reads calendarSeconds.
void UseVirtualClock(std::int64_t calendarSeconds);
/// Work that would end at some moment on another thread asks this, and ends on a fixed frame instead.
bool IsClockVirtual();

} // namespace engine
