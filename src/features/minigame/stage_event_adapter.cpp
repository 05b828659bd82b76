#include "features/minigame/stage_event_adapter.h"

#include "features/events/chaos_war_status.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/timers/runtime_quest_dialog.h"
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

int32_t StageEventAdapter::BoardGameRoom() {
  return GetStageState().OmokOpponentId;
}

bool StageEventAdapter::ChaosWarRunsHere(int32_t kind) {
  return kind == 1 && ChaosWarRunsOnCurrentMap();
}

void StageEventAdapter::UpdateSeanceAlbum() {
  GetSeanceCardAlbum().Update();
}

}  // namespace vaelmoor
