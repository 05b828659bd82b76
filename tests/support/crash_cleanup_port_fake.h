#pragma once

#include "app/crash_cleanup_port.h"

namespace vaelmoor::test {

// Counts the crash handler's clean-up calls; installs itself while it lives.
class CrashCleanupPortFake : public CrashCleanupPort {
 public:
  CrashCleanupPortFake() { SetCrashCleanupPort(this); }
  ~CrashCleanupPortFake() override { SetCrashCleanupPort(nullptr); }
  CrashCleanupPortFake(const CrashCleanupPortFake&) = delete;
  CrashCleanupPortFake& operator=(const CrashCleanupPortFake&) = delete;

  void DisconnectLinks() override { ++disconnects; }
  void LeaveFullScreen() override { ++full_screen_leaves; }

  int disconnects = 0;
  int full_screen_leaves = 0;
};

}  // namespace vaelmoor::test
