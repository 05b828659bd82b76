#pragma once

#include "gui/item_operation_port.h"

namespace vaelmoor {

// An item work is under way while the item service window's busy flag (ItemWorkInProgress) of
// the player's state is set; without a state nothing is busy. Main thread.
class ItemOperationAdapter final : public ItemOperationPort {
 public:
  bool ItemOperationBusy() const override;
};

}  // namespace vaelmoor
