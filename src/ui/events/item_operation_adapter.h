#pragma once

#include "gui/item_operation_port.h"

namespace vaelmoor {

// An item work is under way while the dialog layer's ItemWorkInProgress is set. Main thread.
class ItemOperationAdapter final : public ItemOperationPort {
 public:
  bool ItemOperationBusy() const override;
};

}  // namespace vaelmoor
