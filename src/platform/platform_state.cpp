/*
 * The one lock and the one state live here and are handed out together through
 * LockedPlatformState.
 */
#include "platform/platform_state.h"

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/message_box.h"

namespace vaelmoor {
namespace {
std::mutex g_mutex;
PlatformState g_state;
}  // namespace

LockedPlatformState::LockedPlatformState() : lock_(g_mutex), state_(&g_state) {}

void ResetPlatformState() {
  {
    // The inner block drops the lock before the calls below.
    LockedPlatformState state;
    *state = {};
  }
  SetServiceCodePage(kDefaultServiceCodePage);
  ClearTestClock();
  ResetMessageBoxes();
}

}  // namespace vaelmoor
