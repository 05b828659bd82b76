#pragma once

#include <cstdint>

namespace vaelmoor {

// The local player's restricted flag: the locked option check boxes refuse presses while it is
// set. Main thread.
class LocalPlayerPort {
 public:
  virtual ~LocalPlayerPort() = default;
  virtual bool LocalPlayerRestricted() const = 0;
};

// Installed until the owner installs its own: not restricted.
class NullLocalPlayerPort final : public LocalPlayerPort {
 public:
  bool LocalPlayerRestricted() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetLocalPlayerPort(LocalPlayerPort* port);
LocalPlayerPort& GetLocalPlayerPort();

}  // namespace vaelmoor
