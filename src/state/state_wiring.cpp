#include "state/state_wiring.h"

#include "state/state_gate_own_state.h"
#include "state/state_inventory.h"

namespace vaelmoor {

void InstallState() {
  static StateInventory inventory;
  SetInventoryPort(&inventory);
  static StateGateOwnState gate_own_state;
  SetGateOwnStatePort(&gate_own_state);
}

}  // namespace vaelmoor
