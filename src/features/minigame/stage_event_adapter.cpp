/*
 * Lets the stage step the auto hunt, the timed quest and the album, and ask whether an event round
 * is in play. Where an accessor returns null, the step does nothing or that event counts as not
 * running.
 */
#include "features/minigame/stage_event_adapter.h"

#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/minigame_timer.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/timers/runtime_quest_dialog.h"
#include "gamedata/event_map_rules.h"
#include "stage/stage_state.h"

namespace vaelmoor {

void StageEventAdapter::AutoHuntFirstStep() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->OnStageUpdate();
}

void StageEventAdapter::AutoHuntSecondStep() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->Update();
}

void StageEventAdapter::UpdateRuntimeQuestTimer() {
  if (RuntimeQuestDialog* quest = GetRuntimeQuestDialog()) quest->Update();
}

void StageEventAdapter::BeginRuntimeQuest() {
  if (RuntimeQuestDialog* quest = GetRuntimeQuestDialog()) quest->Begin();
}

bool StageEventAdapter::EventRoundAllowsFights() {
  if (minigame::TheMinigameHud().Running()) return true;
  const PvpLeagueMatch& league = GetPvpLeagueMatch();
  if (league.active != 0 && IsGtEventMap() && league.ownTeam >= 0 && league.state == 4) return true;
  const GtEvent& gt = GetGtEvent();
  // MatchId 0 is valid and -1 is not. The running flag, the map, state 4 and the shown start must
  // all hold too; one failure moves on to the TraGr test.
  if (gt.Running != 0 && IsGtEventMap() && gt.State == 4 && gt.StartShown != 0 && gt.MatchId > -1)
    return true;
  const TraGrEvent* tragr = GetTraGrEvent();
  return tragr != nullptr && IsTraGrFieldStage() &&
         (tragr->GetPhase() == 2 || tragr->GetPhase() == 3);
}

int32_t StageEventAdapter::BoardGameRoom() {
  return GetStageState().OmokOpponentId;
}

bool StageEventAdapter::ChaosWarRunsHere(int32_t kind) {
  // A kind other than 1 gives false before the map is asked, so kind 2 gets false whatever the
  // cross-server war is doing.
  return kind == 1 && ChaosWarRunsOnCurrentMap();
}

void StageEventAdapter::UpdateSeanceAlbum() {
  GetSeanceCardAlbum().Update();
}

}  // namespace vaelmoor
