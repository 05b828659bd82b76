#include "state/state_wiring.h"

#include "state/state_inventory.h"

namespace vaelmoor {

void InstallState() {
  static StateInventory inventory;
  SetInventoryPort(&inventory);
}

}  // namespace vaelmoor
