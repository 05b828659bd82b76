#include "features/events/scene_event_state_adapter.h"

#include "features/events/gt_event.h"
#include "gamedata/event_map_rules.h"

namespace vaelmoor {

bool SceneEventStateAdapter::GtEventOnBattleMap() {
  return GetGtEvent().Running != 0 && vaelmoor::IsGtEventMap();
}

bool SceneEventStateAdapter::IsGtEventMap() {
  return vaelmoor::IsGtEventMap();
}

}  // namespace vaelmoor
