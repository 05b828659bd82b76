#pragma once

#include <string_view>

#include "lua.h"

namespace vaelmoor {

// The script function that answers a query of the character, its items or the game state by
// its script name ("GET_PLAYER_LEVEL", "CHECK_ITEM_CNT", ...); null for any other name. Each
// pushes exactly one value. Without an own character state every number reads 0.
lua_CFunction FindScriptQuery(std::string_view name);

}  // namespace vaelmoor
