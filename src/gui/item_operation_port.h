#pragma once

#include <cstdint>

namespace vaelmoor {

// An item operation under way: check boxes refuse presses meanwhile. Main thread.
// Implemented by: ui/
class ItemOperationPort {
 public:
  virtual ~ItemOperationPort() = default;
  virtual bool ItemOperationBusy() const = 0;
};

// Main thread; the port is not owned. Until the dialog layer installs its own (and after
// null), nothing is busy.
void SetItemOperationPort(ItemOperationPort* port);
ItemOperationPort& GetItemOperationPort();

}  // namespace vaelmoor
