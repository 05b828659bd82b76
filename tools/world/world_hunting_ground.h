#pragma once

#include <cstdint>
#include <vector>

#include "world/world_select_screen.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The hunting ground: the sample map's ground again, on theme 3, where the auto-hunt may start
// (theme 1, the sample map's, is one of the maps that refuse it). The guide's travel button
// (NPC_WARP_TO_DOK_PYO_GONG) asks and moves there, to the point the client's warp row names;
// the field role grants that move and the move back to the sample map.
inline constexpr int16_t kHuntingGroundTheme = 3;
inline constexpr int16_t kHuntingGroundStage = 1;
inline constexpr int16_t kHuntingGroundX = 727;
inline constexpr int16_t kHuntingGroundY = 569;
inline constexpr const char* kHuntingGroundName = "Hunting Moor";

// The settings with the hunting ground as the map the character stands on.
WorldSettings HuntingGroundSettings(const WorldSettings& settings = GetWorldSettings());
// Its project, map and tile files and the figures they name.
std::vector<WorldFile> HuntingGroundFiles(const WorldSettings& settings = GetWorldSettings());

}  // namespace vaelmoor::world
