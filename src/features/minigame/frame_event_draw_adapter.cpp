#include "features/minigame/frame_event_draw_adapter.h"

#include "features/minigame/omok_game.h"

namespace vaelmoor {

bool FrameEventDrawAdapter::IsOmokOpen() {
  return GetOmokGame().record.running != 0;
}

void FrameEventDrawAdapter::DrawOmokBoard() {
  GetOmokGame().DrawBackground();
}

void FrameEventDrawAdapter::DrawOmokStones() {
  GetOmokGame().DrawOverlay();
}

}  // namespace vaelmoor
