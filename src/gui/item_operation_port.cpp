/*
 * Holds the one installed port and answers with an idle one while none is set.
 */
#include "gui/item_operation_port.h"

namespace vaelmoor {

namespace {

class IdleItemOperations final : public ItemOperationPort {
 public:
  bool ItemOperationBusy() const override { return false; }
};

IdleItemOperations& NullPort() {
  static IdleItemOperations port;
  return port;
}

ItemOperationPort* g_port = nullptr;

}  // namespace

void SetItemOperationPort(ItemOperationPort* port) {
  // Only the address is kept, so clear it before destroying the port.
  g_port = port;
}

ItemOperationPort& GetItemOperationPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
