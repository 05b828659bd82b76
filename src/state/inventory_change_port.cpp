/*
 * Swaps a port pointer that starts at the null port and never becomes null, so the getter
 * dereferences it unchecked.
 */
#include "state/inventory_change_port.h"

namespace vaelmoor {
namespace {

NullInventoryChangePort g_null;
InventoryChangePort* g_port = &g_null;

}  // namespace

void SetInventoryChangePort(InventoryChangePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

InventoryChangePort& GetInventoryChangePort() {
  return *g_port;
}

}  // namespace vaelmoor
