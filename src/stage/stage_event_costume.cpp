#include "stage/stage_event_costume.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageEventCostume::ApplyEventCostume(jObject_Player& player) {
  if (g_pMyStage != nullptr) g_pMyStage->ApplyWeddingCostume(&player);
}

}  // namespace vaelmoor
