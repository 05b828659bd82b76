#include "gui/item_operation_port.h"

namespace vaelmoor {

namespace {

NullItemOperationPort& NullPort() {
  static NullItemOperationPort port;
  return port;
}

ItemOperationPort* g_port = nullptr;

}  // namespace

void SetItemOperationPort(ItemOperationPort* port) {
  g_port = port;
}

ItemOperationPort& GetItemOperationPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
