#pragma once

#include <cstdint>

#include "lua.h"

namespace vaelmoor {

// The text-button functions of the NPC scripts (services, shops, warps, guild and castle-war,
// events, conditional buttons) and the registered names that do nothing. Each is registered as
// a Lua closure; null for a name that is none of them.
bool PushNpcButtonFunction(lua_State* state, const char* name);

// The trade shop's script function: "ADD_10YEAR_TRADE_SHOP_BTN" for edition 10, "ADD_9YEAR_SHOP"
// for edition 9 (nothing for any other), both AddTradeShopButton, stored in the globals.
void RegisterTradeShopScriptFunction(lua_State* state, int32_t edition);
// One number argument, no results: the NPC dialog's trade shop button 49341 (text 1140439)
// under its last control, holding the number.
int AddTradeShopButton(lua_State* state);

// The caption of the two-text warp buttons: the first for the NPCs 4213009 and 4314048.
bool IsWarpCaptionNpc(int32_t value);

}  // namespace vaelmoor
