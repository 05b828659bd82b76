#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The own character's state messages of ids 72 to 128: death and respawn, hit points,
// experience, level, money, buffs, quests and the blocks the own state keeps. Main thread,
// inside a receive step.
void OnOwnStateMessage(uint32_t id, const uint8_t* message, size_t available);

}  // namespace vaelmoor
