#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's block on the GUI (its help web window, the divination event): while blocked the
// manager takes every mouse message and routes none. Main thread.
// Implemented by: features/
class GuiBlockPort {
 public:
  virtual ~GuiBlockPort() = default;
  virtual bool GuiBlocked() const = 0;
};

// Installed until the owner installs its own: not blocked.
class NullGuiBlockPort final : public GuiBlockPort {
 public:
  bool GuiBlocked() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetGuiBlockPort(GuiBlockPort* port);
GuiBlockPort& GetGuiBlockPort();

}  // namespace vaelmoor
