/*
 * Passes server result messages on to the handlers that act on them and keeps no state of its own.
 * The results that need the stage are dropped while g_pMyStage is null; the fishing, mining and
 * NPC dialog records go on without that test, so those handlers can be called with no stage
 * present. Only the 355 path turns the raw bytes into a typed message first; the other paths hand
 * on the caller's pointer as it came.
 */
#include "features/field_handlers/stage_result_hand_offs.h"

#include "features/field_handlers/action_results.h"
#include "features/field_handlers/character_state_notices.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/fishing_mining_messages.h"
#include "features/field_handlers/item_work_replies.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void StageResultHandOffs::OnResultBox355(const uint8_t* record) {
  // The null test must come first, because the handler takes the stage by reference; with no stage
  // the record is not even copied.
  if (g_pMyStage != nullptr)
    OnFormResult36018(*g_pMyStage, CopyFieldRecord<FieldMsg355>(record, FieldMsg355::kBytes));
}

void StageResultHandOffs::OnResultNotice308(const uint8_t* record) {
  if (g_pMyStage != nullptr) OnPlainWorkResult(*g_pMyStage, record);
}

void StageResultHandOffs::OnItemNotice313(const uint8_t* record) {
  if (g_pMyStage != nullptr) OnNamedItemResult(*g_pMyStage, record);
}

void StageResultHandOffs::OnItemProcessResult310(const uint8_t* record) {
  if (g_pMyStage != nullptr) OnPropertyReply500010(*g_pMyStage, record);
}

void StageResultHandOffs::OnItemProcessResult318(const uint8_t* record) {
  if (g_pMyStage != nullptr) OnPropertyReply500011(*g_pMyStage, record);
}

void StageResultHandOffs::OnItemProcessResult410(const uint8_t* record) {
  if (g_pMyStage != nullptr) OnPropertyReply500008(*g_pMyStage, record);
}

void StageResultHandOffs::OnFishingState(const uint8_t* record) {
  FishingMiningMessages::OnFishing(record);
}

void StageResultHandOffs::OnFishingCatch(const uint8_t* record) {
  FishingMiningMessages::OnMining(record);
}

void StageResultHandOffs::OnNpcResultText(const uint8_t* record) {
  CharacterStateNotices::OnNpcDialogNotice(record);
}

}  // namespace vaelmoor
