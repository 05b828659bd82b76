#pragma once

#include <cstdint>

namespace vaelmoor {

// An item operation under way: check boxes refuse presses meanwhile. Main thread.
// Implemented by: none yet (subsystem 22, ui/)
class ItemOperationPort {
 public:
  virtual ~ItemOperationPort() = default;
  virtual bool ItemOperationBusy() const = 0;
};

// Installed until the owner installs its own: not busy.
class NullItemOperationPort final : public ItemOperationPort {
 public:
  bool ItemOperationBusy() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetItemOperationPort(ItemOperationPort* port);
ItemOperationPort& GetItemOperationPort();

}  // namespace vaelmoor
