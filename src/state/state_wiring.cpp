#include "state/state_wiring.h"

#include "state/state_gate_own_state.h"
#include "state/state_inventory.h"
#include "state/state_stage_entry.h"

namespace vaelmoor {

void InstallState() {
  static StateInventory inventory;
  SetInventoryPort(&inventory);
  static StateGateOwnState gate_own_state;
  SetGateOwnStatePort(&gate_own_state);
  static StateStageEntry stage_entry;
  SetStageEntryPort(&stage_entry);
}

}  // namespace vaelmoor
