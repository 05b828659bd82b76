/*
 * Reads the pet cool-down from the stage's actions, answering 0 while there is no stage.
 */
#include "ui/ui_own_state.h"

#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"

namespace vaelmoor {

int32_t UiOwnState::PetActionCooldown() {
  return g_pMyStage != nullptr ? g_pMyStage->Actions().OwnPetCombineCooldown : 0;
}

}  // namespace vaelmoor
