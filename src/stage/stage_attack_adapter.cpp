#include "stage/stage_attack_adapter.h"

#include "field/event_features_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"

namespace vaelmoor {

// The arena flag is the PvP rules byte, which the battle match sets and sets again on the arena
// maps.
bool StageAttackAdapter::ArenaFlag() {
  return GetEventFeaturesPort().PvpRulesOn();
}

bool StageAttackAdapter::CanAttackPlayer() {
  return g_pMyStage != nullptr && vaelmoor::CanAttackPlayer(*g_pMyStage);
}

}  // namespace vaelmoor
