/*
 * Keeps the one installed property inventory port and answers with a do-nothing port while none is
 * set, so callers need no null check.
 */
#include "objects/property_inventory_port.h"

namespace vaelmoor {

namespace {

NullPropertyInventoryPort& NullPort() {
  static NullPropertyInventoryPort port;
  return port;
}

PropertyInventoryPort* g_port = nullptr;

}  // namespace

void SetPropertyInventoryPort(PropertyInventoryPort* port) {
  g_port = port;
}

PropertyInventoryPort& GetPropertyInventoryPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
