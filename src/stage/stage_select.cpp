#include "stage/stage_select.h"

#include "core/chapter_machine.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool StageSelect::ChannelMoveActive() {
  return ServerMoveRequested.load() != 0;
}

void StageSelect::ClearChannelMove() {
  ServerMoveRequested = 0;
}

void StageSelect::SetStageFlagA(uint8_t value) {
  GetStageState().StageFlagA = value;
}

void StageSelect::SetStageFlagB(uint8_t value) {
  GetStageState().StageFlagB = value;
}

// Waits for: a step that sets MusicRestartRequest (only said to be set "when the stage returns
// to character selection"; neither the return sequence nor MyStage::Leave sets it).
bool StageSelect::MusicRestartRequested() {
  return false;
}

// Waits for: the request's writer (above); with no request kept there is nothing to clear.
void StageSelect::ClearMusicRestartRequest() {}

}  // namespace vaelmoor
