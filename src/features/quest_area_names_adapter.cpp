/*
 * Hands the quest journal the world map's region name list, without copying it.
 */
#include "features/quest_area_names_adapter.h"

#include "features/minigame/worldmap/world_map_view.h"

namespace vaelmoor {

const std::vector<std::u16string>& QuestAreaNamesAdapter::AreaNames() {
  return WorldMapRegionNames();
}

}  // namespace vaelmoor
