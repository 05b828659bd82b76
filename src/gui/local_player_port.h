#pragma once

#include <cstdint>

namespace vaelmoor {

// The local player as the toolkit reads it: its restricted flag (the locked option check boxes
// refuse presses while it is set), whether it exists, its mode flag and its blocking states.
// Main thread.
// Implemented by: objects/
class LocalPlayerPort {
 public:
  virtual ~LocalPlayerPort() = default;
  virtual bool LocalPlayerRestricted() const = 0;
  virtual bool LocalPlayerExists() const = 0;
  virtual bool LocalPlayerModeFlag() const = 0;
  // Either of its two state bytes above 0 or its state word non-zero (item drops refused).
  virtual bool LocalPlayerBlocked() const = 0;
  // The player is in Musa form.
  virtual bool LocalPlayerMusaForm() const = 0;
};

// Installed until the owner installs its own: no local player (not restricted, no mode, not
// blocked).
class NullLocalPlayerPort final : public LocalPlayerPort {
 public:
  bool LocalPlayerRestricted() const override { return false; }
  bool LocalPlayerExists() const override { return false; }
  bool LocalPlayerModeFlag() const override { return false; }
  bool LocalPlayerBlocked() const override { return false; }
  bool LocalPlayerMusaForm() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetLocalPlayerPort(LocalPlayerPort* port);
LocalPlayerPort& GetLocalPlayerPort();

}  // namespace vaelmoor
