#include "platform/clock.h"
namespace vaelmoor {
uint32_t TickCount() {
  return 0;
}
double PerformanceSeconds() {
  return 0;
}
LocalTime GetLocalTime() {
  return {};
}
int64_t UnixTimeNow() {
  return 0;
}
LocalTime LocalTimeFromUnix(int64_t) {
  return {};
}
void SleepMs(uint32_t) {}
void SetTestClock(uint32_t, const LocalTime&, int64_t) {}
void AdvanceTestClock(uint32_t) {}
void ClearTestClock() {}
bool TestClockActive() {
  return false;
}
}  // namespace vaelmoor
