#pragma once

#include <cstdint>

#include "stage/aura_state_port.h"

namespace vaelmoor {

// Hands one locally built status message to the aura handler `variant` of its type. The
// character messages build them from their status bytes as initialised field messages
// (`FieldMsg702().Init().SetCharacterId(id)...`), serial 0.
template <typename Msg>
void SendStatusMessage(const Msg& message, int32_t variant) {
  GetAuraStatePort().OnAuraState(Msg::kType, variant, message.data(), Msg::kSize);
}

}  // namespace vaelmoor
