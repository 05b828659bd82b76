/*
 * Sorts stage messages by id: those with a feature handler go there, and the rest go to the
 * wrapped stage handler. The checks run in order and a match returns at once, except for 607,
 * which is shown here and then still reaches the stage handler. When a size or stage check in this
 * function fails, the message is not dropped but falls through to the stage handler.
 */
#include "features/field_handlers/stage_messages_with_features.h"

#include "features/field_handlers/character_info_message.h"
#include "features/field_handlers/character_state_notices.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_work_replies.h"
#include "features/field_handlers/level_up_handlers.h"
#include "features/field_handlers/party_table.h"
#include "features/field_handlers/skill_aura_router.h"
#include "features/field_handlers/summon_items.h"
#include "features/npc_scene/ie_dialog.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void StageMessagesWithFeatures::OnStageMessage(uint32_t id, const uint8_t* record, size_t size) {
  if (id == 418 || id == 924) return OnPartyListMessage(id, record, size);
  if (id == 666) return TheIEDialog().Close();
  if (id == 567) return OnCharacterInfoMessage(record, size);
  if (id == 457) return CharacterStateNotices::OnLevelEffectNotice(record, size);
  if (id == 726) return SummonItems::OnSummonItemEnd(record, size);
  // The growth level-up shows itself here; the stage then counts the soul slots it opens.
  if (id == 607) CharacterStateNotices::OnGrowthLevelUp(record, size);
  // Both replies need 20 bytes. With 19, or without a stage, 961 matches no later check and ends
  // in the stage handler.
  if ((id == 961 || id == 988) && g_pMyStage != nullptr && size >= 20)
    return id == 961 ? OnPropertySlotReplyA(*g_pMyStage, record)
                     : OnPropertySlotReplyB(*g_pMyStage, record);
  if ((id == 569 || id == 571) && g_pMyStage != nullptr && size >= 24)
    return id == 569 ? OnPropertyReply500014(*g_pMyStage, record)
                     : OnPropertyReply500015(*g_pMyStage, record);
  if (g_pMyStage != nullptr && size >= 16 && (id == 466 || id == 715 || id == 964)) {
    // The outer test asks for 16 bytes, enough for 715, but 466 and 964 need 24. A 20-byte 466
    // passes the outer test, matches no line in here and goes on to the stage handler.
    if (id == 466 && size >= 24) return OnSlotDialogReply70385(*g_pMyStage, record);
    if (id == 715) return OnPropertyRollStart(*g_pMyStage, record);
    if (id == 964 && size >= 24) return OnSlotDialogReply71687(*g_pMyStage, record);
  }
  // Variant 0 picks the first handler of a type; for 402 that handler turns to the second one
  // itself, by the character's first-job growth. Without a stage the router drops the message, so
  // it does not reach the stage handler.
  if (IsSkillAuraType(id)) return RouteSkillAuraMessage(static_cast<uint16_t>(id), 0, record, size);
  // Without a stage 450, 717 and 718 take this way too, so the pointer is known to be set when it
  // is dereferenced below.
  if (g_pMyStage == nullptr || (id != 450 && id != 717 && id != 718)) {
    stage_.OnStageMessage(id, record, size);
    return;
  }
  MyStage& stage = *g_pMyStage;
  if (id == 450)
    OnBestTimes(stage, CopyFieldRecord<FieldMsg450>(record, size));
  else if (id == 717)
    OnServerAck(stage, CopyFieldRecord<FieldMsg717>(record, size));
  else
    OnBattleValue(stage, CopyFieldRecord<FieldMsg718>(record, size));
}

}  // namespace vaelmoor
