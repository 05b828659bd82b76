#pragma once

#include <cstdint>
#include <string_view>

#include "lua.h"

namespace vaelmoor {

struct ItemData;

// The item's 16-bit charge (its use count; a seal box's gauge), the i16 at byte 36.
int16_t ItemCharge(const ItemData& item);

// The maximum of an item's kind (its use limit; a seal box's soul capacity): the u32 at byte 68
// of its section-7 item record. False without such a record.
bool ItemKindMaximum(int32_t id, uint32_t* maximum);

// The script function that answers a query of the character, its items or the game state by
// its script name ("GET_PLAYER_LEVEL", "CHECK_ITEM_CNT", ...); null for any other name. Each
// pushes exactly one value. Without an own character state every number reads 0.
lua_CFunction FindScriptQuery(std::string_view name);

}  // namespace vaelmoor
