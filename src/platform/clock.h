#pragma once

#include <cstdint>

namespace vaelmoor {

// Millisecond tick since an arbitrary start: unsigned 32 bits that wraps (about 49.7 days), so
// callers take differences in unsigned arithmetic. Any thread.
uint32_t TickCount();

// Monotonic seconds with sub-microsecond resolution (the performance counter). Any thread.
double PerformanceSeconds();

// Broken-down local time, as the Windows SYSTEMTIME: month 1-12, weekday 0 (Sunday) - 6.
struct LocalTime {
  int32_t year = 1970;
  int32_t month = 1;
  int32_t day = 1;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int32_t millisecond = 0;
  int32_t weekday = 4;
};

LocalTime GetLocalTime();

// Seconds since 1970-01-01 UTC (as _time64), and the local time of such a count
// (as _localtime64, through the process's time zone). Any thread.
int64_t UnixTimeNow();
LocalTime LocalTimeFromUnix(int64_t unixSeconds);

// Really sleeps, also under the test clock (tests move time with AdvanceTestClock).
void SleepMs(uint32_t ms);

// Test control: while set, TickCount, PerformanceSeconds, GetLocalTime and UnixTimeNow all come
// from one settable clock that only moves with AdvanceTestClock. Local time is then the given
// start plus the elapsed milliseconds in plain calendar arithmetic (no time zone involved).
void SetTestClock(uint32_t startTick, const LocalTime& startLocal, int64_t startUnixSeconds = 0);
void AdvanceTestClock(uint32_t ms);
void ClearTestClock();
bool TestClockActive();

// The proleptic Gregorian date of a day count since 1970-01-01. Plain arithmetic, so it is also
// safe inside a signal handler.
void CivilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day);

}  // namespace vaelmoor
