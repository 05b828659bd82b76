#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

struct GateOwnState;
struct DiscardSlotInfo;

// The own character state as the item gates read it. Implemented by its owner; main thread.
// Implemented by: state/
class GateOwnStatePort {
 public:
  virtual ~GateOwnStatePort() = default;
  virtual GateOwnState OwnState() = 0;
  // MyInfoState::GetItemRecord's lock and count of a slot; nullopt when the read fails.
  virtual std::optional<DiscardSlotInfo> DiscardSlot(int32_t pocket, int32_t slot) = 0;
};

// Every value 0; no slot record.
class NullGateOwnStatePort : public GateOwnStatePort {
 public:
  GateOwnState OwnState() override;
  std::optional<DiscardSlotInfo> DiscardSlot(int32_t pocket, int32_t slot) override;
};

// Not owned; null puts the null port back.
void SetGateOwnStatePort(GateOwnStatePort* port);
GateOwnStatePort& GetGateOwnStatePort();

}  // namespace vaelmoor
