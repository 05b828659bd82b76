#include "features/minigame/worldmap/world_map_wiring.h"

#include "features/minigame/worldmap/world_map_adapter.h"
#include "gamedata/startup_steps_port.h"

namespace vaelmoor {

void InstallWorldMap() {
  static WorldMapAdapter world_map;
  SetWorldMapPort(&world_map);
  // Replaces the stage's steps, which it extends.
  static WorldMapStartupSteps startup_steps;
  SetStartupStepsPort(&startup_steps);
}

}  // namespace vaelmoor
