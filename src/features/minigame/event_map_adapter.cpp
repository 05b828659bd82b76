#include "features/minigame/event_map_adapter.h"

#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/minigame_timer.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "gamedata/event_map_rules.h"

namespace vaelmoor {

bool EventMapAdapter::IsOxQuizMap() {
  return vaelmoor::IsOxQuizMap();
}

bool EventMapAdapter::IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage) {
  return vaelmoor::IsWhisperOfMonsterBattleMap(theme, stage);
}

bool EventMapAdapter::OxQuizHoldsKeys() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr && vaelmoor::IsOxQuizMap() && quiz->OxQuizLock == 1;
}

int32_t EventMapAdapter::ChaosServerWarState() {
  return GetChaosServerWarStatus().GetState();
}

int32_t EventMapAdapter::ChaosWarState() {
  return GetChaosWarStatus().GetState();
}

bool EventMapAdapter::PvpLeagueMatchEnabled() {
  return GetPvpLeagueMatch().active != 0;
}

bool EventMapAdapter::GtEventEnabled() {
  return GetGtEvent().Running != 0;
}

int32_t EventMapAdapter::TraGrEventScore() {
  const TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? event->GetPhase() : 0;
}

bool EventMapAdapter::IsMinigameArmed() {
  return minigame::TheMinigameHud().Running();
}

bool EventMapAdapter::IsGtEventMap() {
  return vaelmoor::IsGtEventMap();
}

int32_t EventMapAdapter::FateWarState() {
  return GetFateWarStatus().GetState();
}

}  // namespace vaelmoor
