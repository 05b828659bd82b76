#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's buff cancel button. Main thread.
// Implemented by: stage/
class BuffCancelPort {
 public:
  virtual ~BuffCancelPort() = default;
  // Shows it for a right press on buff cell `controlId` at the mouse (x, y).
  virtual void ShowBuffCancelButton(uint32_t controlId, int32_t x, int32_t y) = 0;
};

// Installed until the owner installs its own: none shown.
class NullBuffCancelPort final : public BuffCancelPort {
 public:
  void ShowBuffCancelButton(uint32_t, int32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetBuffCancelPort(BuffCancelPort* port);
BuffCancelPort& GetBuffCancelPort();

}  // namespace vaelmoor
