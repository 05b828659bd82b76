#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// 251, a shout: its chat lines (kind 16, or 17 from a channel), the sender's avatar preview
// and the panel record; a text longer than 199 bytes is ignored. Main thread, inside a receive
// step.
void OnMobKingNotice(const uint8_t* message, size_t available);

}  // namespace vaelmoor
