#pragma once

#include <cstdint>

#include "lua.h"

namespace vaelmoor {

// The text-button functions of the NPC scripts (services, shops, warps, guild and castle-war,
// events, conditional buttons) and the registered names that do nothing. Each is registered as
// a Lua closure; null for a name that is none of them.
bool PushNpcButtonFunction(lua_State* state, const char* name);

// The caption of the two-text warp buttons: the first for the NPCs 4213009 and 4314048.
bool IsWarpCaptionNpc(int32_t value);

}  // namespace vaelmoor
