#pragma once

#include <cstdint>

#include "gamedata/item_data.h"
#include "state/my_info_state.h"

namespace vaelmoor::test {

// An item record with an id, a stack count and a lock byte.
inline ItemData StateItem(int32_t id, int16_t count = 1, uint8_t lock = 0) {
  ItemData item{};
  item.itemId = id;
  item.confirmFlag = lock;
  SetItemStackCount(item, count);
  return item;
}

}  // namespace vaelmoor::test
