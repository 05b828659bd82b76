#include "features/minigame/stage_frame_event_adapter.h"

#include "features/minigame/omok_game.h"

namespace vaelmoor {

void StageFrameEventAdapter::UpdateOmokGame() {
  GetOmokGame().Update();
}

}  // namespace vaelmoor
