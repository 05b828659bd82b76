#pragma once

#include <cstdint>

namespace vaelmoor {

// The tints of avatar layers, shared by the local and the other players.
inline constexpr uint32_t kAvatarOpaque = 0xFFFFFFFFu;
inline constexpr uint32_t kAvatarFaded = 0x64FFFFFFu;

// The flag byte of the item's row in the see-through avatar list; -1 when unlisted, without the
// table, or for an id outside 1..0xFFFFFFFF.
int32_t AvatarListFlag(int64_t itemId);

// The colour of a layer wearing `itemId`: faded while the player is hidden when the list flags the
// item 0, the blink alpha when it flags it 1, else opaque.
uint32_t AvatarLayerColour(int64_t itemId, bool hidden, int32_t blinkAlpha);

}  // namespace vaelmoor
