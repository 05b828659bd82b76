#include "field/game_clock_step.h"

#include "field/game_clock.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kMinuteMs = 60000;
constexpr size_t kYearAt = 12;
constexpr size_t kMonthAt = 16;
constexpr size_t kDayAt = 24;
constexpr size_t kHourAt = 28;
constexpr size_t kMinuteAt = 32;

// The days of months 1 to 12; 0 for a word that is no month (its day then never carries).
int32_t DaysIn(int32_t month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return month >= 1 && month <= 12 ? 31 : 0;
  }
}

void StepMinute(GameClock& c) {
  int32_t minute = c.Word(kMinuteAt) + 1;
  int32_t hour = c.Word(kHourAt);
  int32_t day = c.Word(kDayAt);
  if (minute >= 60) {
    minute = 0;
    if (++hour >= 24) {
      hour = 0;
      ++day;
    }
  }
  // The month test reads the month word, and the day runs on into the next month.
  const int32_t month = c.Word(kMonthAt);
  const int32_t days = DaysIn(month);
  if (days != 0 && day > days) {
    day = 1;
    if (month == 12) {
      c.SetWord(kMonthAt, 1);
      c.SetWord(kYearAt, c.Word(kYearAt) + 1);
    } else {
      c.SetWord(kMonthAt, month + 1);
    }
  }
  c.SetWord(kDayAt, day);
  c.SetWord(kHourAt, hour);
  c.SetWord(kMinuteAt, minute);
}

}  // namespace

void AdvanceGameClock(GameClock& clock, uint32_t now) {
  // Before the first clock message every word is -1: there is nothing to advance.
  if (clock.Word(kMinuteAt) < 0 || clock.Word(kHourAt) < 0) return;
  const uint32_t base = clock.TickBase();
  if (now < base) return;
  const uint32_t elapsed = now - base;
  const uint32_t minutes = elapsed / kMinuteMs;
  if (minutes == 0) return;
  for (uint32_t i = 0; i < minutes; ++i) StepMinute(clock);
  clock.SetTickBase(now - elapsed % kMinuteMs);
}

}  // namespace vaelmoor
