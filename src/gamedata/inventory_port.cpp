/*
 * Routes inventory reads through one replaceable pointer that is never null, because installing
 * null selects the built-in empty port.
 */
#include "gamedata/inventory_port.h"

namespace vaelmoor {

namespace {

NullInventoryPort null_port;
InventoryPort* installed = &null_port;

}  // namespace

void SetInventoryPort(InventoryPort* port) {
  installed = port != nullptr ? port : &null_port;
}

InventoryPort& GetInventoryPort() {
  return *installed;
}

const ItemData* InventoryItem(int32_t pocket, int32_t index) {
  return GetInventoryPort().InventoryItem(pocket, index);
}

}  // namespace vaelmoor
