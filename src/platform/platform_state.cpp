#include "platform/platform_state.h"

#include "platform/clock.h"

namespace vaelmoor {
namespace {
std::mutex g_mutex;
PlatformState g_state;
}  // namespace

LockedPlatformState::LockedPlatformState() : lock_(g_mutex), state_(&g_state) {}

void ResetPlatformState() {
  {
    LockedPlatformState state;
    *state = {};
  }
  ClearTestClock();
}

}  // namespace vaelmoor
