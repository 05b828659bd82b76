#pragma once

#include "gamedata/gate_own_state_port.h"

namespace vaelmoor {

// The item gates' view of the own character state: its level and the lock and count of a
// pocket slot. The exchange byte, the window byte, the two mode values, the warp exemption and
// the flag that keeps dialog 50400 open stay 0: the gates name them, but nothing says which of
// the own state's values they are.
class StateGateOwnState final : public GateOwnStatePort {
 public:
  GateOwnState OwnState() override;
  // Nullopt without a state; otherwise the record GetItemRecord copies (empty outside a pocket
  // or before the stage is entered).
  std::optional<DiscardSlotInfo> DiscardSlot(int32_t pocket, int32_t slot) override;
};

}  // namespace vaelmoor
