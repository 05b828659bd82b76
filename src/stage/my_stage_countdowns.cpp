// The event countdowns of message 736 and the item cool-down groups the stage update advances.

#include "core/app_globals.h"
#include "gamedata/keyed_tables.h"
#include "gui/notice_lines.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// A countdown is counted in update steps, 40 to the second and 60 times that to the minute. As an
// int16_t it can hold 13 whole minutes (31200 steps), but not 14.
constexpr int16_t kStepsPerMinute = 2400;
constexpr int16_t kStepsPerSecond = 40;
// Group numbers index the state arrays directly, so these functions leave entry 0 alone.
constexpr int32_t kFirstGroup = 1;
constexpr int32_t kLastGroup = 10;

// The table texts take the count as their one number; the formatter checks the conversion.
void Announce(int32_t text, int32_t count) {
  char16_t line[64] = {};
  FormatToBufferW(line, 64, StringText(text), count);
  MainNoticeLines.AddLine(line, 255, 50, 50, 1000);
}

// Runs one step per call; a negative countdown is idle. From 4800 it announces 2 minutes, at 2400
// it announces 1 minute, and at 2360 it changes to the second text with 59. At 0 it sets the quit
// flag and drops to -1, so that happens once.
void TickCountdown(int16_t& countdown, int32_t minute_text, int32_t second_text) {
  const int16_t c = countdown;
  if (c < 0) return;
  if (c >= kStepsPerMinute) {
    if (c % kStepsPerMinute == 0) Announce(minute_text, c / kStepsPerMinute);
  } else if (c > 0) {
    if (c % kStepsPerSecond == 0) Announce(second_text, c / kStepsPerSecond);
  } else {
    SetQuitFlag(true);
  }
  countdown = static_cast<int16_t>(c - 1);
}

}  // namespace

// The two run independently, and whichever reaches 0 first sets the quit flag.
void TickEventCountdowns(MyStage& stage) {
  StageState& state = GetStageState();
  TickCountdown(state.EventCountdownA, 1010114, 1010115);
  TickCountdown(state.EventCountdownB, 1015457, 1015458);
}

void UpdateItemCooldowns(MyStage& stage) {
  StageState& state = GetStageState();
  const uint32_t now = TickCount();
  for (int32_t g = kFirstGroup; g <= kLastGroup; ++g) {
    const auto i = static_cast<size_t>(g);
    // A start of 0 marks an idle group.
    if (state.ItemCooldownStart[i] <= 0) continue;
    // Unsigned subtraction keeps the difference right when the tick passes the signed range.
    const uint32_t elapsed = now - static_cast<uint32_t>(state.ItemCooldownStart[i]);
    // For 30 seconds a frame lasts 500 ms, so after 1200 ms the loop below stops at frame 3, even
    // if several updates were missed.
    const double length_ms = static_cast<double>(state.ItemCooldownSeconds[i]) * 1000.0;
    // The frame stays within 0..60; a time past the length ends the group just below.
    while (state.ItemCooldownFrame[i] < 60 &&
           length_ms * state.ItemCooldownFrame[i] / 60.0 < static_cast<double>(elapsed))
      ++state.ItemCooldownFrame[i];
    if (static_cast<int64_t>(static_cast<int32_t>(elapsed)) >=
        static_cast<int64_t>(state.ItemCooldownSeconds[i]) * 1000) {
      state.ItemCooldownFrame[i] = 0;
      state.ItemCooldownStart[i] = 0;
      state.ItemCooldownSeconds[i] = 0;
    }
  }
}

bool ItemCooldownRunning(int32_t group) {
  return group >= kFirstGroup && group <= kLastGroup &&
         GetStageState().ItemCooldownStart[static_cast<size_t>(group)] > 0;
}

// A group that is already running is refused, so using another item of the group neither restarts
// nor lengthens the wait.
bool StartItemCooldownGroup(int32_t group, int32_t seconds) {
  if (group < kFirstGroup || group > kLastGroup || seconds <= 0) return false;
  if (ItemCooldownRunning(group)) return false;
  StageState& state = GetStageState();
  const auto i = static_cast<size_t>(group);
  // A tick that reads as 0 or below would leave the group idle.
  const auto now = static_cast<int32_t>(TickCount());
  state.ItemCooldownStart[i] = now > 0 ? now : 1;
  state.ItemCooldownSeconds[i] = seconds;
  state.ItemCooldownFrame[i] = 0;
  state.ItemCooldownGroup[i] = group;
  return true;
}

// Both ends of the id range count. An id in range can still fail when its looked-up group is
// outside 1 to 10 or its time is not positive.
bool StartItemCooldown(int32_t itemId) {
  if (itemId < 8800000 || itemId > 8909999) return false;
  return StartItemCooldownGroup(GetItemCooldownGroup(itemId), GetItemCooldownTime(itemId));
}

}  // namespace vaelmoor
