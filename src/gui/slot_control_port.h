#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The drawing and mouse handling of the one-cell slot control, which switch on the cell's id:
// answered by the inventory code. Main thread.
// Implemented by: ui/
class SlotControlPort {
 public:
  virtual ~SlotControlPort() = default;
  virtual void Render(CGUISlot& slot) = 0;
  // The cell never consumes a message: the answer is always false.
  virtual bool HandleMouse(CGUISlot& slot, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                           int64_t lParam) = 0;
};

// No inventory code: nothing drawn, no message taken.
class NullSlotControlPort final : public SlotControlPort {
 public:
  void Render(CGUISlot&) override {}
  bool HandleMouse(CGUISlot&, uint32_t, int32_t, int32_t, uint64_t, int64_t) override {
    return false;
  }
};

// Null restores the null implementation; the port is not owned.
void SetSlotControlPort(SlotControlPort* port);
SlotControlPort& GetSlotControlPort();

}  // namespace vaelmoor
