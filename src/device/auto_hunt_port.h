#pragma once

#include <cstdint>

namespace vaelmoor {

// The auto-hunt assistant: while it runs, real key presses set no flags and its radio buttons
// refuse presses. Main thread.
// Implemented by: none yet (subsystem 29, features/)
class AutoHuntPort {
 public:
  virtual ~AutoHuntPort() = default;
  // The assistant exists and runs.
  virtual bool AutoHuntRunning() const = 0;
};

// Installed until the owner installs its own: not running.
class NullAutoHuntPort final : public AutoHuntPort {
 public:
  bool AutoHuntRunning() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetAutoHuntPort(AutoHuntPort* port);
AutoHuntPort& GetAutoHuntPort();

}  // namespace vaelmoor
