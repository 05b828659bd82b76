#pragma once

#include "gamedata/gate_own_state_port.h"

namespace vaelmoor {

// The item gates' view of the own character state: its level and the lock and count of a
// pocket slot. The window and exchange modes belong to windows not built yet and stay 0.
class StateGateOwnState final : public GateOwnStatePort {
 public:
  GateOwnState OwnState() override;
  // Nullopt without a state; otherwise the record GetItemRecord copies (empty outside a pocket
  // or before the stage is entered).
  std::optional<DiscardSlotInfo> DiscardSlot(int32_t pocket, int32_t slot) override;
};

}  // namespace vaelmoor
