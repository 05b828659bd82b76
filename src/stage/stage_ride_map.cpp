#include "stage/stage_ride_map.h"

#include "charselect/my_char_select.h"
#include "objects/event_map_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool StageRideMap::IsSkillIconShown(int32_t skillId) {
  return g_pMyStage != nullptr && vaelmoor::IsSkillIconShown(*g_pMyStage, skillId);
}

bool StageRideMap::IsFactionZoneEventMap(int32_t side) {
  return map_rules_.IsFactionZoneEventMap(side);
}

int32_t StageRideMap::FateWarState() {
  return GetEventMapPort().FateWarState();
}

int32_t StageRideMap::SelectedChannel() {
  return GetMyCharSelect().GetChannelIndex();
}

// Waits for: a writer of the ride check's global map-event flag (the check names it only as "a
// global map-event flag"; nothing names the flag or what sets it).
bool StageRideMap::MapEventFlag() {
  return false;
}

int32_t StageRideMap::ChaosWarState() {
  return GetEventMapPort().ChaosWarState();
}

bool StageRideMap::IsChaosWarMap() {
  const StageState& state = GetStageState();
  return map_rules_.IsChaosWarMap(state.CurrentTheme, state.CurrentStage);
}

bool StageRideMap::IsChaosServerWarStageOrLobby() {
  const StageState& state = GetStageState();
  return map_rules_.IsChaosServerWarStage(state.CurrentTheme, state.CurrentStage) ||
         map_rules_.IsChaosServerWarLobby(state.CurrentTheme, state.CurrentStage);
}

bool StageRideMap::IsInfinityDungeonMap() {
  return map_rules_.IsInfinityDungeonMap();
}

}  // namespace vaelmoor
