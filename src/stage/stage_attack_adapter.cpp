#include "stage/stage_attack_adapter.h"

#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"

namespace vaelmoor {

// Waits for: the arena's stage flag.
bool StageAttackAdapter::ArenaFlag() {
  return false;
}

bool StageAttackAdapter::CanAttackPlayer() {
  return g_pMyStage != nullptr && vaelmoor::CanAttackPlayer(*g_pMyStage);
}

}  // namespace vaelmoor
