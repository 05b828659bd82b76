#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gamedata/gate_own_state_port.h"
#include "gamedata/item_gates.h"

namespace vaelmoor::test {

// The own state as set by the test; records the slot reads. Installs itself while it lives.
class GateOwnStatePortFake : public GateOwnStatePort {
 public:
  GateOwnStatePortFake() { SetGateOwnStatePort(this); }
  ~GateOwnStatePortFake() override { SetGateOwnStatePort(nullptr); }
  GateOwnStatePortFake(const GateOwnStatePortFake&) = delete;
  GateOwnStatePortFake& operator=(const GateOwnStatePortFake&) = delete;

  GateOwnState OwnState() override { return own; }
  std::optional<DiscardSlotInfo> DiscardSlot(int32_t pocket, int32_t slot) override {
    slot_reads.emplace_back(pocket, slot);
    return discard_slot ? discard_slot(pocket, slot) : std::nullopt;
  }

  GateOwnState own;
  // The slot record by pocket and slot; empty: no record.
  std::function<std::optional<DiscardSlotInfo>(int32_t pocket, int32_t slot)> discard_slot;
  std::vector<std::pair<int32_t, int32_t>> slot_reads;
};

}  // namespace vaelmoor::test
