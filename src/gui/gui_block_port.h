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
  // The divination event's state as the HUD and the menus read it: 2 while it runs (the
  // PvP-event icons then show only to names on the war list), else 0.
  virtual int32_t DivinationState() const = 0;
};

// Installed until the owner installs its own: not blocked, no divination.
class NullGuiBlockPort final : public GuiBlockPort {
 public:
  bool GuiBlocked() const override { return false; }
  int32_t DivinationState() const override { return 0; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetGuiBlockPort(GuiBlockPort* port);
GuiBlockPort& GetGuiBlockPort();

}  // namespace vaelmoor
