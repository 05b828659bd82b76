#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system_info.h"

namespace vaelmoor {

// The platform folder's value globals: what start-up, the window code and tests set. Devices,
// sockets, caches and the test clock keep state of their own.
struct PlatformState {
  uint32_t crt_random = 1;  // CrtRand's state; 1 as after srand(1)
  DesktopSize desktop;      // headless 1920x1080 until the window code sets the real one
  std::vector<std::string> recorded_web_pages;  // accepted by OpenWebPage while headless
  uint32_t wheel_scroll_lines = 3;              // lines per wheel notch, the desktop default
  uint32_t gl_programs_compiled = 0;            // GL programs built from source, not the cache
  bool wmi_unavailable_logged = false;          // the one log line of the WMI stand-in
};

// The state with its one lock held for the life of this object; any thread. Hold it briefly and
// call nothing of the platform while holding it.
class LockedPlatformState {
 public:
  LockedPlatformState();
  PlatformState& operator*() { return *state_; }
  PlatformState* operator->() { return state_; }

 private:
  std::unique_lock<std::mutex> lock_;
  PlatformState* state_;
};

// Puts the platform's values back to their process-start state (and stops the test clock).
// Tests call it in their fixture; any thread.
void ResetPlatformState();

}  // namespace vaelmoor
