#pragma once

#include <cstdint>

namespace vaelmoor {

// What the quick-slot drawing and the inventory slots keep that the quick bar's items and Esc
// read or reset (the ui folder implements it). Main thread.
// Implemented by: none yet (subsystem 25, ui/)
class QuickBarPort {
 public:
  virtual ~QuickBarPort() = default;
  // The item whose use timer the quick-slot drawing showed last (0 none) and that timer.
  virtual int32_t TimedItemId() = 0;
  virtual int32_t TimedItemLeft() = 0;
  // The skill window's pending drag reference goes back to none.
  virtual void ClearDragReference() = 0;
};

// No quick-slot drawing yet: no timed item, nothing to clear.
class NullQuickBarPort final : public QuickBarPort {
 public:
  int32_t TimedItemId() override { return 0; }
  int32_t TimedItemLeft() override { return 0; }
  void ClearDragReference() override {}
};

// Not owned; null restores the null port.
void SetQuickBarPort(QuickBarPort* port);
QuickBarPort& GetQuickBarPort();

}  // namespace vaelmoor
