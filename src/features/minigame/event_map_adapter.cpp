/*
 * Gives map objects a read-only view of the running events, asking each event's status object or
 * the map rules anew on every call. Most methods pass on one value; EventRoundAllowsFights
 * combines several events into a single answer.
 */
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
  // The prefix selects the free function; without it this method would call itself.
  return vaelmoor::IsOxQuizMap();
}

bool EventMapAdapter::IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage) {
  return vaelmoor::IsWhisperOfMonsterBattleMap(theme, stage);
}

bool EventMapAdapter::OxQuizHoldsKeys() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  // All three must hold: the quiz exists, the player is on its map, and its lock is exactly 1.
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

int32_t EventMapAdapter::GtEventState() {
  return GetGtEvent().State;
}

uint32_t EventMapAdapter::GtEventElapsed() {
  return GetGtEvent().Elapsed;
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

bool EventMapAdapter::ChaosWarRunsHere(int32_t kind) {
  // Kinds other than 1 give false without a look at the map.
  return kind == 1 && ChaosWarRunsOnCurrentMap();
}

bool EventMapAdapter::EventRoundAllowsFights() {
  // The tests are alternatives, and the first that holds decides. An armed mini-game HUD is enough
  // on any map, while the league, the gt event and the TraGr event must also be on their own map.
  if (minigame::TheMinigameHud().Running()) return true;
  const PvpLeagueMatch& league = GetPvpLeagueMatch();
  // The league needs state 4 and a team of the player's own; a negative ownTeam fails even during
  // a running match.
  if (league.active != 0 && vaelmoor::IsGtEventMap() && league.ownTeam >= 0 && league.state == 4)
    return true;
  const GtEvent& gt = GetGtEvent();
  if (gt.Running != 0 && vaelmoor::IsGtEventMap() && gt.State == 4 && gt.StartShown != 0 &&
      gt.MatchId > -1)
    return true;
  const TraGrEvent* tragr = GetTraGrEvent();
  return tragr != nullptr && IsTraGrFieldStage() &&
         (tragr->GetPhase() == 2 || tragr->GetPhase() == 3);
}

}  // namespace vaelmoor
