/*
 * Hands the player to the stage's wedding costume step, and does nothing while there is no stage.
 */
#include "stage/stage_event_costume.h"

#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"

namespace vaelmoor {

void StageEventCostume::ApplyEventCostume(jObject_Player& player) {
  if (g_pMyStage != nullptr) ApplyWeddingCostume(*g_pMyStage, &player);
}

}  // namespace vaelmoor
