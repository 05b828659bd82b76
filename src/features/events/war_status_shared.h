#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "objects/game_object.h"

namespace vaelmoor {

// What the Chaos war and the cross-server war keep alike: the ranking board's five names and the
// punish list. Main thread.

inline constexpr size_t kWarTopNames = 5;
inline constexpr size_t kWarNameBytes = 20;
inline constexpr size_t kWarPunishSlots = 100;

// The five 20-byte code-page names from `namesAt`, rank 1 first; each ends at its first zero or
// at its field's end, and an empty one reads text 1015249.
void ReadWarTopNames(const uint8_t* message, size_t namesAt,
                     std::array<std::u16string, kWarTopNames>& names);

// Mode 1 puts the id into the first free slot (-1), any other mode frees its first slot; nothing
// changes without the punish icon or outside a map.
void UpdateWarPunishList(std::array<int32_t, kWarPunishSlots>& list, const jObject* punishIcon,
                         int32_t mode, int32_t characterId);

}  // namespace vaelmoor
