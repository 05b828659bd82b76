#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The daily missions fed by message 758: the last message's 40 bytes and the state of their
// banner (0-6), the time its wait began and the wait, which this handler starts and the daily
// missions' frame advances. A new one holds the message template (FieldMsg758::Init).
struct Window758State {
  Window758State();
  FieldMsg758 message;
  int32_t NoticeState = 0;
  uint32_t NoticeStart = 0;
  uint32_t NoticeDelay = 0;
};
extern Window758State& Window758;
// Set by a message 758 whose three flags are all clear, until a kind-0 message uses it.
extern int32_t& AllFlagsClearPending;
// Window758 rebuilt from its message template, the rest cleared.
void ResetWindow758();

// The stage, character and window messages of ids 411 to 779. Clears `run_end` for 464,
// which is accepted and ignored. Main thread, inside a receive step.
void OnStageMessage(uint32_t id, const uint8_t* message, size_t available, bool& run_end);

}  // namespace vaelmoor
