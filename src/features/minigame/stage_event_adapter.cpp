#include "features/minigame/stage_event_adapter.h"

#include "features/events/chaos_war_status.h"
#include "stage/stage_state.h"

namespace vaelmoor {

int32_t StageEventAdapter::BoardGameRoom() {
  return GetStageState().OmokOpponentId;
}

bool StageEventAdapter::ChaosWarRunsHere(int32_t kind) {
  return kind == 1 && ChaosWarRunsOnCurrentMap();
}

}  // namespace vaelmoor
