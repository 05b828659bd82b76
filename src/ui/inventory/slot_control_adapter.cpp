/*
 * Passes drawing and mouse messages from the control port straight to RenderSlot and
 * HandleSlotMouse, so the adapter keeps no state of its own.
 */
#include "ui/inventory/slot_control_adapter.h"

#include "ui/inventory/slot_drawing.h"
#include "ui/inventory/slot_mouse.h"

namespace vaelmoor {

void SlotControlAdapter::Render(CGUISlot& slot) {
  RenderSlot(slot);
}

bool SlotControlAdapter::HandleMouse(CGUISlot& slot, uint32_t message, int32_t x, int32_t y,
                                     uint64_t wParam, int64_t lParam) {
  return HandleSlotMouse(slot, message, x, y, wParam, lParam);
}

}  // namespace vaelmoor
