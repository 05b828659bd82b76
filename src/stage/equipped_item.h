#pragma once

#include <cstdint>

#include "gamedata/item_data.h"
#include "state/my_info_state.h"

namespace vaelmoor {

// The item id worn in equipment slot `slot` of the own character (pocket 0), 0 without the own
// state or a record there. Main thread.
inline int32_t EquippedItem(int32_t slot) {
  const ItemData* item = g_pMyInfoState != nullptr ? g_pMyInfoState->ItemAt(0, slot) : nullptr;
  return item != nullptr ? item->itemId : 0;
}

}  // namespace vaelmoor
