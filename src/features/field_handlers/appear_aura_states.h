#pragma once

#include "stage/aura_state_port.h"

namespace vaelmoor {

// The appear paths' locally built aura messages to the same handlers as the server's.
class AppearAuraStates final : public AuraStatePort {
 public:
  void OnAuraState(uint16_t type, int32_t variant, const uint8_t* message, uint16_t size) override;
};

}  // namespace vaelmoor
