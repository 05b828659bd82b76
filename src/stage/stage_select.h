#pragma once

#include "charselect/select_stage_port.h"

namespace vaelmoor {

// What the character selection asks of the stage: the in-stage channel move (the chapter
// machine's server-move byte, which the stage also clears after 600 of its updates) and the two
// shared bytes, kept in the stage state. The stage's return to the selection sets no music
// restart request yet, so none is ever pending.
class StageSelect final : public SelectStagePort {
 public:
  bool ChannelMoveActive() override;
  void ClearChannelMove() override;
  void SetStageFlagA(uint8_t value) override;
  void SetStageFlagB(uint8_t value) override;
  bool MusicRestartRequested() override;
  void ClearMusicRestartRequest() override;
};

}  // namespace vaelmoor
