#pragma once

#include "gui/channel_change_port.h"
#include "stage/stage_pet_mode_rules.h"

namespace vaelmoor {

// What the stage's channel list asks before a channel move: the current channel and the channel
// rows of the selected server from the character selection's table, the stage's map tests, and
// the channel number a confirmed move goes to, the auto-hunt's running and the monster-whisper
// maps. The two mode flags that keep the player in place are named by no record or field and
// refuse nothing.
class StageChannelChange final : public ChannelChangePort {
 public:
  bool AutoHuntRunning() override;
  bool WhisperOfMonsterMap() override;
  int32_t CurrentChannelIndex() override;
  bool ChannelOpen(int32_t row) override;
  double ChannelLoad(int32_t row) override;
  bool ChaosWarMap() override;
  bool ChaosServerWar() override;
  bool InfinityDungeonMap() override;
  bool ModeKeepsChannel() override;
  void SetChannelChangeTarget(int32_t channel) override;

 private:
  StagePetModeRules map_rules_;
};

}  // namespace vaelmoor
