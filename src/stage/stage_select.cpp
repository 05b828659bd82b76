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

// Waits for: the select music's restart.
bool StageSelect::MusicRestartRequested() {
  return false;
}

// Waits for: the select music's restart.
void StageSelect::ClearMusicRestartRequest() {}

}  // namespace vaelmoor
