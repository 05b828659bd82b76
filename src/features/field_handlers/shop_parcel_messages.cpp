/*
 * Hands each shop record on to the handler that does the work. The handlers for 430 and 432 take
 * typed messages, so their records are copied first, and only while a stage exists; 426, 428 and
 * 429 go on as raw bytes.
 */
#include "features/field_handlers/shop_parcel_messages.h"

#include "features/field_handlers/character_state_notices.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/second_shop.h"
#include "features/field_handlers/stall_keeper_handler.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notice_board.h"

namespace vaelmoor {

void ShopParcelMessages::CreateCashShopAvatar(const uint8_t* record) {
  // The field copies 544 into its full 52 bytes; the shop builds its records whole.
  if (g_pMyStage != nullptr) SetNoticeBoard(*g_pMyStage, record, 52);
}

void ShopParcelMessages::OnFieldMsg426(const uint8_t* record) {
  CharacterStateNotices::OnPrivateShopStateEx(record);
}

void ShopParcelMessages::OnFieldMsg428(const uint8_t* record) {
  StallKeeperHandler(record);
}

void ShopParcelMessages::OnFieldMsg429(const uint8_t* record) {
  CharacterStateNotices::OnPrivateShopClosedEx(record);
}

// The size passed is the layout's constant, not a received length, so the record must hold all of
// FieldMsg430::kBytes.
void ShopParcelMessages::OnFieldMsg430(const uint8_t* record) {
  if (g_pMyStage != nullptr)
    OnPrivateShopSaleEx(*g_pMyStage, CopyFieldRecord<FieldMsg430>(record, FieldMsg430::kBytes));
}

void ShopParcelMessages::OnFieldMsg432(const uint8_t* record) {
  if (g_pMyStage != nullptr)
    OnPrivateShopGoodsEx(*g_pMyStage, CopyFieldRecord<FieldMsg432>(record, FieldMsg432::kBytes));
}

}  // namespace vaelmoor
