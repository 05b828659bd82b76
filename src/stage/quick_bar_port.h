#pragma once

#include <cstdint>

namespace vaelmoor {

// What the quick-slot drawing and the inventory slots keep that the quick bar's items and Esc
// read or reset (the ui folder implements it). Main thread.
// Implemented by: ui/
class QuickBarPort {
 public:
  virtual ~QuickBarPort() = default;
  // The buff item and its value the quick-slot drawing showed last (0 and 0 when the last cell
  // drawn was no buff cell).
  virtual int32_t ActiveBuffItemId() = 0;
  virtual int32_t ActiveBuffValue() = 0;
  // The held quick-slot content goes back to none.
  virtual void ClearDragReference() = 0;
};

// No quick-slot drawing yet: no timed item, nothing to clear.
class NullQuickBarPort final : public QuickBarPort {
 public:
  int32_t ActiveBuffItemId() override { return 0; }
  int32_t ActiveBuffValue() override { return 0; }
  void ClearDragReference() override {}
};

// Not owned; null restores the null port.
void SetQuickBarPort(QuickBarPort* port);
QuickBarPort& GetQuickBarPort();

}  // namespace vaelmoor
