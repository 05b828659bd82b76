#include "stage/stage_channel_change.h"

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "device/auto_hunt_port.h"
#include "gamedata/event_map_rules.h"
#include "stage/stage_state.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

// The row of the selected server's channels; null outside the table.
const ChannelRecord* ChannelRow(int32_t row) {
  MyCharSelect& select = GetMyCharSelect();
  return select.channel_table().Find(select.GetServerIndex(), row);
}

}  // namespace

bool StageChannelChange::AutoHuntRunning() {
  return GetAutoHuntPort().AutoHuntRunning();
}

bool StageChannelChange::WhisperOfMonsterMap() {
  const StageState& state = GetStageState();
  return GetSceneEventStatePort().IsWhisperOfMonsterMap() ||
         IsWhisperOfMonsterBattleMap(state.CurrentTheme, state.CurrentStage);
}

int32_t StageChannelChange::CurrentChannelIndex() {
  return GetMyCharSelect().GetChannelIndex();
}

bool StageChannelChange::ChannelOpen(int32_t row) {
  const ChannelRecord* record = ChannelRow(row);
  return record != nullptr && record->state == 1;
}

// A row outside the table counts as full.
double StageChannelChange::ChannelLoad(int32_t row) {
  const ChannelRecord* record = ChannelRow(row);
  return record != nullptr ? static_cast<double>(vaelmoor::ChannelLoad(*record)) : 1.0;
}

bool StageChannelChange::ChaosWarMap() {
  const StageState& state = GetStageState();
  return map_rules_.IsChaosWarMap(state.CurrentTheme, state.CurrentStage);
}

bool StageChannelChange::ChaosServerWar() {
  const StageState& state = GetStageState();
  return map_rules_.IsChaosServerWarStage(state.CurrentTheme, state.CurrentStage) ||
         map_rules_.IsChaosServerWarLobby(state.CurrentTheme, state.CurrentStage);
}

bool StageChannelChange::InfinityDungeonMap() {
  return map_rules_.IsInfinityDungeonMap();
}

// Waits for: the two mode flags that keep the channel, which no record or field names yet.
bool StageChannelChange::ModeKeepsChannel() {
  return false;
}

void StageChannelChange::SetChannelChangeTarget(int32_t channel) {
  GetStageState().TargetChannelNumber = static_cast<int8_t>(channel);
}

}  // namespace vaelmoor
