#include "ui/events/dialog_state_adapter.h"

#include "gui/item_operation_port.h"

namespace vaelmoor {

uint8_t DialogStateAdapter::DialogStateByte(int32_t which) {
  if (which == 0) return GetItemOperationPort().ItemOperationBusy() ? 1 : 0;
  // Waits for: the handler that sets the second busy byte (no window names it).
  return 0;
}

}  // namespace vaelmoor
