/*
 * Sends the item in the first captions cell to the server together with the offers listed in the
 * cash buy window. The cell only names a pocket and a slot, so the inventory is asked again before
 * each send whether that item is still there. After a send the common item work starts and the
 * captions buttons are switched through HideCaptionsButtons.
 */
#include "ui/events/caption_item_purchase.h"

#include <array>
#include <cstdint>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_minor_controls.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWaitForPurchase = 9999;
constexpr size_t kRowTextAt = 16;
constexpr size_t kRowTextBytes = 20;

// Offers other than the two known ones are sent as kind 0.
uint32_t OfferKind(uint32_t offer) {
  if (offer == 8849041) return 1;
  if (offer == 8849042) return 2;
  return 0;
}

// Whether the slot's item still stands at the place the slot names.
bool ItemStillInPlace(const CGUISlot& slot) {
  if (g_pMyInfoState == nullptr || slot.ContentId <= 0) return false;
  const int32_t pocket = slot.SourceList;
  if (pocket < 1 || pocket > 5) return false;
  // Only indexes that the pocket really has are compared, so a negative or too large SourceIndex
  // never reaches the record query and ends in false.
  for (int32_t i = 0; i < GetPocketSlotCount(pocket); ++i) {
    if (i != slot.SourceIndex) continue;
    ItemData record{};
    g_pMyInfoState->GetItemRecord(record, pocket, i);
    return record.itemId == slot.ContentId;
  }
  return false;
}

}  // namespace

void SendCaptionItemForPurchase(CGUIDialog& buyDialog) {
  CGUIListBoxSCol* rows = buyDialog.GetSColListBox(kCashBuyItemList);
  const CGUISlot* slot = CaptionsDialog().GetSlot(kCaptionsCell1);
  if (rows == nullptr || slot == nullptr) return;
  for (int32_t i = 0; i < rows->GetItemCount(); ++i) {
    const ListBoxSColItem* row = rows->GetItem(i);
    // Rows without a positive offer number are passed over. The loop goes on after a send, so each
    // row that passes sends its own message.
    if (row == nullptr || static_cast<int32_t>(row->data) <= 0 || !ItemStillInPlace(*slot))
      continue;
    auto m = NewUnnumberedFieldMessage<FieldMsg907>();
    m.SetKind(OfferKind(row->data));
    // The row's text goes into the 20 bytes from offset 16, converted to the client code page.
    PutCodePageField(m.data() + kRowTextAt, kRowTextBytes, ClientCodePage, row->text);
    m.SetPocket(static_cast<uint8_t>(slot->SourceList));
    m.SetSlot(static_cast<uint8_t>(slot->SourceIndex));
    m.SetItemId(static_cast<uint32_t>(slot->ContentId));
    GetFieldServer().SendPacket(m.data(), FieldMsg907::kSize);
    StartCommonItemWork(kWaitForPurchase);
    HideCaptionsButtons(true);
  }
}

}  // namespace vaelmoor
