#include "stage/stage_attack_adapter.h"

#include "stage/my_stage.h"

namespace vaelmoor {

bool StageAttackAdapter::ArenaFlag() {
  return false;
}

bool StageAttackAdapter::CanAttackPlayer() {
  return g_pMyStage != nullptr && g_pMyStage->CanAttackPlayer();
}

}  // namespace vaelmoor
