/*
 * Answers the scene's questions about events by reading the event objects at the moment of the
 * call, so it keeps no copy that could go stale. The stage, the TraGr event and the quiz may be
 * absent; they are tested for null and answered with zeros or false, so callers need no check of
 * their own. Apart from drawing the score marker, the methods only report.
 */
#include "features/events/scene_event_state_adapter.h"

#include "features/quiz/kb_quiz_event.h"

#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/features_state.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/minigame_timer.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "gamedata/event_map_rules.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"

namespace vaelmoor {

int32_t SceneEventStateAdapter::MiniGameMode() {
  return minigame::TheMinigameHud().Active;
}

int32_t SceneEventStateAdapter::MiniGameSide() {
  return minigame::TheMinigameHud().Phase;
}

std::array<int8_t, 4> SceneEventStateAdapter::EventStateBytes() {
  if (g_pMyStage == nullptr) return {0, 0, 0, 0};
  const auto& e = g_pMyStage->Events();
  return {e.EventStateA, e.EventPhaseA, e.EventStateB, e.EventPhaseB};
}

bool SceneEventStateAdapter::GtEventOnBattleMap() {
  return GetGtEvent().Running != 0 && vaelmoor::IsGtEventMap();
}

int32_t SceneEventStateAdapter::FactionZonePhase() {
  return GetFeaturesState().FactionZone.State;
}

int32_t SceneEventStateAdapter::FateWarState() {
  return GetFateWarStatus().GetState();
}

bool SceneEventStateAdapter::IsWhisperOfMonsterMap() {
  const StageState& s = GetStageState();
  // The namespace is spelled out because the plain name would find this member, which takes no
  // arguments.
  return vaelmoor::IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage);
}

void SceneEventStateAdapter::DrawWhisperOwnScoreMarker() {
  WhisperOfMonsterEvent& event = GetWhisperOfMonsterEvent();
  // The marker is drawn in phase 3 alone; in other phases the call does nothing.
  if (event.phase == 3) event.DrawOwnScoreMarker();
}

bool SceneEventStateAdapter::IsGtEventMap() {
  // Without the qualifier this would call itself without end.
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
  // Depends on the party table alone, whether or not the league is active.
  return PvpLeagueMatch::IsPartyMember(serverId);
}

bool SceneEventStateAdapter::KbQuizMap() {
  return GetKbQuizEvent() != nullptr && IsKbQuizMap();
}

float SceneEventStateAdapter::CooldownLeft() {
  const TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? event->CooldownLeft : 0.0f;
}

float SceneEventStateAdapter::CooldownLength() {
  const TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? event->CooldownLength : 0.0f;
}

}  // namespace vaelmoor
