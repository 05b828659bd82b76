/*
 * Builds the hunting ground from a copy of the caller's settings with only the theme, stage and
 * start point replaced, and hands that copy to FieldMapFiles.
 */
#include "world/world_hunting_ground.h"

#include "world/world_field_map.h"

namespace vaelmoor::world {

WorldSettings HuntingGroundSettings(const WorldSettings& settings) {
  WorldSettings ground = settings;
  ground.map_theme = kHuntingGroundTheme;
  ground.map_stage = kHuntingGroundStage;
  ground.start_x = kHuntingGroundX;
  ground.start_y = kHuntingGroundY;
  return ground;
}

std::vector<WorldFile> HuntingGroundFiles(const WorldSettings& settings) {
  return FieldMapFiles(HuntingGroundSettings(settings));
}

}  // namespace vaelmoor::world
