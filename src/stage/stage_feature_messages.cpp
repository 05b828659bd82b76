/*
 * Unpacks received bytes into typed records and hands them on. The three field handlers share one
 * pattern: test for the stage, prepare a record, copy the bytes, then call the code that acts on
 * them. The relay handler builds no record and passes its bytes and size to the own state.
 */
#include "stage/stage_feature_messages.h"

#include <algorithm>
#include <memory>

#include "stage/monster_messages_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "state/my_info_state.h"

namespace vaelmoor {

// The information update: at most 200 entries, and no more than the bytes received hold;
// entries with a negative id are skipped.
void OnStageDungeonMessage(const uint8_t* message, size_t available) {
  if (g_pMyStage == nullptr) return;
  // Init runs before the copy, so whatever CopyReceived leaves untouched holds its initial value
  // and not leftover stack bytes.
  FieldMsg481 record;
  record.Init();
  record.CopyReceived(message, available);
  OnDungeonMessage(*g_pMyStage, record);
}

void OnStageMonsterStats(const uint8_t* message, size_t available) {
  // The port call does not use the stage, yet values that arrive without one are dropped.
  if (g_pMyStage == nullptr) return;
  FieldMsg405 record;
  record.Init();
  record.CopyReceived(message, available);
  GetMonsterMessagesPort().OnMonsterStats(record);
}

void OnStagePetValue(const uint8_t* message, size_t available) {
  if (g_pMyStage == nullptr) return;
  FieldMsg263 record;
  record.Init();
  record.CopyReceived(message, available);
  OnPetValueUpdate(*g_pMyStage, record);
}

void OnStageRelayOwnMana(const uint8_t* record, size_t size) {
  if (record == nullptr || g_pMyInfoState == nullptr) return;
  g_pMyInfoState->OnRelayGauge(record, size, true);
}

}  // namespace vaelmoor
