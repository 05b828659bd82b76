#include "features/minigame/stage_event_adapter.h"

#include "stage/stage_state.h"

namespace vaelmoor {

int32_t StageEventAdapter::BoardGameRoom() {
  return GetStageState().OmokOpponentId;
}

}  // namespace vaelmoor
