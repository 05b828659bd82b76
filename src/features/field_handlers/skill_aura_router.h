#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Hands an aura or stance message to its stage handler: `variant` picks among the handlers of
// one type (400: 0 A, 1 B, 2 C; 402: 0 the first, 1 the second). At most 24 received bytes are
// copied, the rest reads as zero; unknown types and a missing stage do nothing. Main thread.
void RouteSkillAuraMessage(uint16_t type, int32_t variant, const uint8_t* message, size_t size);

// Whether the router has a handler for the type.
bool IsSkillAuraType(uint32_t type);

}  // namespace vaelmoor
