#pragma once

#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The right click on an unlocked pocket-3 item with nothing held: the map gates, the items that
// load the worn weapon, the fireworks, the plain use (111) and the level-gated boxes of kind 25.
// Always false. Main thread.
bool UsePocket3Item(int32_t cell, const ItemData& record);

}  // namespace vaelmoor
