/*
 * Feeds the item gates: the level goes in as statusByte only once the state is loaded, while a
 * slot lookup needs just an existing state.
 */
#include "state/state_gate_own_state.h"

#include "gamedata/item_gates.h"
#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {

GateOwnState StateGateOwnState::OwnState() {
  GateOwnState own;
  if (const MyInfoState* state = g_pMyInfoState; state != nullptr && state->loaded != 0)
    own.statusByte = state->Character().level;
  return own;
}

std::optional<DiscardSlotInfo> StateGateOwnState::DiscardSlot(int32_t pocket, int32_t slot) {
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr) return std::nullopt;
  ItemData record;
  state->GetItemRecord(record, pocket, slot);
  DiscardSlotInfo info;
  // Lock and count are read from the copy, so the pocket itself is not touched.
  info.lock = ItemLockByte(record);
  info.count = static_cast<uint16_t>(ItemStackCount(record));
  return info;
}

}  // namespace vaelmoor
