#pragma once

#include <cstdint>

#include "resources/ui_sprite_loaders.h"

namespace vaelmoor::test {

// Every shared sprite slot back to empty, its address kept (dialogs hold the slots).
inline void ClearGlobalSprites() {
  GlobalSpriteSlots& sprites = GlobalSpriteTable();
  for (int32_t slot = 0; slot < kGlobalSpriteCount; ++slot) sprites[slot].Clear();
}

}  // namespace vaelmoor::test
