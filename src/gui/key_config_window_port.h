#pragma once

#include <cstdint>

namespace vaelmoor {

// The key configuration window: while it is open the message popup goes to the bottom centre.
// Main thread.
class KeyConfigWindowPort {
 public:
  virtual ~KeyConfigWindowPort() = default;
  virtual bool KeyConfigWindowOpen() const = 0;
};

// Installed until the owner installs its own: not open.
class NullKeyConfigWindowPort final : public KeyConfigWindowPort {
 public:
  bool KeyConfigWindowOpen() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetKeyConfigWindowPort(KeyConfigWindowPort* port);
KeyConfigWindowPort& GetKeyConfigWindowPort();

}  // namespace vaelmoor
