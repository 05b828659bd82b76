/*
 * Answers time queries from the system clocks, or from one shared test clock while that is active.
 * Each query takes the mutex, checks the test clock first and falls through to the real source
 * only when it is inactive. Test local time is computed through day counts, with DaysFromCivil and
 * CivilFromDays as inverses of each other.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

namespace vaelmoor {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The start is fixed by the first call, so real ticks count from the first TickCount that gets
// past the test clock.
const SteadyClock::time_point& ProcessStart() {
  static const SteadyClock::time_point start = SteadyClock::now();
  return start;
}

struct TestClock {
  bool active = false;
  uint32_t startTick = 0;
  LocalTime startLocal;
  int64_t startUnix = 0;
  uint64_t elapsedMs = 0;
};

std::mutex g_testMutex;
TestClock g_test;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from 1 March, which puts the leap day last; January and February belong to
  // the year before. For 1970-01-01 this gives year 1969, era 4, year of era 369, day of year 306
  // and day of era 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Start local time plus elapsed milliseconds, in calendar arithmetic without a time zone.
LocalTime AddMilliseconds(const LocalTime& start, uint64_t ms) {
  const int64_t startMs = (DaysFromCivil(start.year, start.month, start.day) * 86400 +
                           start.hour * 3600 + start.minute * 60 + start.second) *
                              1000 +
                          start.millisecond;
  const int64_t total = startMs + static_cast<int64_t>(ms);
  int64_t days = total / 86400000;
  int64_t rest = total % 86400000;
  // Division truncates toward zero, so a time before 1970 leaves a negative rest. A total of -1 ms
  // becomes day -1 with rest 86399999, which is 23:59:59.999.
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  LocalTime out;
  CivilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int32_t>(rest / 3600000);
  out.minute = static_cast<int32_t>(rest / 60000 % 60);
  out.second = static_cast<int32_t>(rest / 1000 % 60);
  out.millisecond = static_cast<int32_t>(rest % 1000);
  // 1970-01-01 was a Thursday.
  out.weekday = static_cast<int32_t>(((days % 7) + 11) % 7);
  return out;
}

LocalTime FromTm(const std::tm& tm, int32_t ms) {
  LocalTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.millisecond = ms;
  t.weekday = tm.tm_wday;
  return t;
}

}  // namespace

void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days before dividing by 365. On an era's last day, 146096,
  // they give (146096 - 100 + 4 - 1) / 365 = 399; a plain division would give 400, a year too
  // many.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 here is March, so 10 and 11 are January and February, which belong to the next
  // calendar year.
  m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

uint32_t TickCount() {
  {
    std::lock_guard lock(g_testMutex);
    // The sum wraps at 32 bits like the real tick: a start of 0xFFFFFFF0 plus 32 ms gives 0x10.
    if (g_test.active) return g_test.startTick + static_cast<uint32_t>(g_test.elapsedMs);
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - ProcessStart())
          .count();
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

double PerformanceSeconds() {
  {
    std::lock_guard lock(g_testMutex);
    // The sum is made in double, so unlike TickCount it does not wrap.
    if (g_test.active)
      return (static_cast<double>(g_test.startTick) + static_cast<double>(g_test.elapsedMs)) /
             1000.0;
  }
  return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
}

LocalTime GetLocalTime() {
  {
    std::lock_guard lock(g_testMutex);
    if (g_test.active) return AddMilliseconds(g_test.startLocal, g_test.elapsedMs);
  }
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const std::time_t secs = static_cast<std::time_t>(ms.count() / 1000);
  std::tm tm{};
  localtime_r(&secs, &tm);
  return FromTm(tm, static_cast<int32_t>(ms.count() % 1000));
}

int64_t UnixTimeNow() {
  {
    std::lock_guard lock(g_testMutex);
    // Only whole seconds count: 1999 ms elapsed adds 1.
    if (g_test.active) return g_test.startUnix + static_cast<int64_t>(g_test.elapsedMs / 1000);
  }
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

LocalTime LocalTimeFromUnix(int64_t unixSeconds) {
  const std::time_t secs = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  // localtime_r fails when the year does not fit its field; the result is then the default date,
  // 1970-01-01.
  if (localtime_r(&secs, &tm) == nullptr) return LocalTime{};
  return FromTm(tm, 0);
}

void SleepMs(uint32_t ms) {
  if (ms == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetTestClock(uint32_t startTick, const LocalTime& startLocal, int64_t startUnixSeconds) {
  // One lock covers all the fields, so a reader on another thread can't mix an old start with a
  // new one.
  std::lock_guard lock(g_testMutex);
  g_test.active = true;
  g_test.startTick = startTick;
  g_test.startLocal = startLocal;
  g_test.startUnix = startUnixSeconds;
  g_test.elapsedMs = 0;
}

void AdvanceTestClock(uint32_t ms) {
  std::lock_guard lock(g_testMutex);
  if (g_test.active) g_test.elapsedMs += ms;
}

void ClearTestClock() {
  std::lock_guard lock(g_testMutex);
  g_test = TestClock{};
}

bool TestClockActive() {
  std::lock_guard lock(g_testMutex);
  return g_test.active;
}

}  // namespace vaelmoor
