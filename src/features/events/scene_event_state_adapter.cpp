#include "features/events/scene_event_state_adapter.h"

#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "gamedata/event_map_rules.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool SceneEventStateAdapter::GtEventOnBattleMap() {
  return GetGtEvent().Running != 0 && vaelmoor::IsGtEventMap();
}

int32_t SceneEventStateAdapter::FateWarState() {
  return GetFateWarStatus().GetState();
}

bool SceneEventStateAdapter::IsWhisperOfMonsterMap() {
  const StageState& s = GetStageState();
  return vaelmoor::IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage);
}

bool SceneEventStateAdapter::IsGtEventMap() {
  return vaelmoor::IsGtEventMap();
}

bool SceneEventStateAdapter::PvpLeagueOnBattleMap() {
  return GetPvpLeagueMatch().active != 0 && IsGtEventMapCopy();
}

int32_t SceneEventStateAdapter::TraGrEventValue() {
  const TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? static_cast<int32_t>(event->GetDamageTime()) : 0;
}

bool SceneEventStateAdapter::PvpLeagueActive() {
  return GetPvpLeagueMatch().active != 0;
}

bool SceneEventStateAdapter::IsInLeagueGroup(int32_t serverId) {
  return PvpLeagueMatch::IsPartyMember(serverId);
}

}  // namespace vaelmoor
