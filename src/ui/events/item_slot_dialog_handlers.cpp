/*
 * Turns the buttons and replies of windows that work on a single item into field messages. The
 * soul reset button only asks a question; the two replies read the captions window's first cell
 * and send the requests. Targets, flags and the block come from the shared ItemSlotRequestState,
 * which must be filled before a reply arrives. The repair button keeps its own spacing through a
 * countdown in the stage state.
 */
#include "ui/events/item_slot_dialog_handlers.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_processing_ids.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/item_slot_requests.h"

namespace vaelmoor {
namespace {

// A stack of 99 still has room; one of 100 is full.
constexpr int32_t kStackLimit = 100;
constexpr int32_t kRepairSpacing = 40;

void SendSlotMessage(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// A missing dialog and a missing slot both give null, so callers need a single test.
CGUISlot* SlotOf(uint32_t dialogId, uint32_t slotId) {
  CGUIDialog* d = FindDialog(dialogId);
  return d != nullptr ? d->GetSlot(slotId) : nullptr;
}

void SlotRedLine() {
  AddTextNotice(1073101, 255, 50, 50, 2000);
}

// An empty cell among the pocket's cells, or a stack of the item that still has room.
bool PocketTakes(int32_t pocket, int32_t itemId) {
  // Without player state no pocket takes anything, so the chestnut exchange is refused with its
  // box.
  if (g_pMyInfoState == nullptr) return false;
  ItemData record{};
  for (int32_t slot = 0; slot < GetPocketSlotCount(pocket); ++slot) {
    g_pMyInfoState->GetItemRecord(record, pocket, slot);
    if (record.itemId == 0) return true;
    if (record.itemId == itemId && record.Count < kStackLimit) return true;
  }
  return false;
}

}  // namespace

void OnSoulInitButton() {
  const CGUISlot* slot = SlotOf(kSoulInitDialogId, kSoulInitSlot);
  if (slot == nullptr || slot->ContentId <= 0) return SlotRedLine();
  // An item from another pocket ends the press silently; only an empty or missing slot gets the
  // red line.
  if (slot->SourceList != 1 || g_pMyInfoState == nullptr) return;
  ItemData record{};
  g_pMyInfoState->GetItemRecord(record, 1, slot->SourceIndex);
  // The item's property kind byte.
  if (record.OptionBytes[15] != 0) ShowTextBox(1080143, 70442);
}

void OnSoulInitReply() {
  const ItemSlotRequestState& st = GetItemSlotRequestState();
  const CGUIDialog& captions = CaptionsDialog();
  // Both conditions are needed: the captions window must be showing and its flag must be set, or
  // the reply is dropped without a message.
  if (captions.visible == 0 || st.CaptionSlotFlagC == 0) return;
  const CGUISlot* slot = captions.GetSlot(kCaptionsCell1);
  if (slot == nullptr) return;
  const FieldMsg491 m =
      BuildFieldMsg491(static_cast<uint8_t>(slot->SourceList),
                       static_cast<uint32_t>(slot->SourceIndex), st.InventoryTargetC);
  SendSlotMessage(m.data(), FieldMsg491::kSize);
}

void OnCaptionSlotReplyC() {
  const CGUISlot* slot = CaptionsDialog().GetSlot(kCaptionsCell1);
  // Here a set flag holds the request back, the reverse of the flag in OnSoulInitReply, and the
  // window's visibility is not tested.
  if (GetItemSlotRequestState().CaptionSlotBlock != 0 || slot == nullptr) return;
  auto m = NewUnnumberedFieldMessage<FieldMsg499>();
  m.SetKind(static_cast<uint32_t>(slot->ContentId))
      .SetPocket(static_cast<uint16_t>(slot->SourceList));
  m.SetCell(static_cast<uint16_t>(slot->SourceIndex));
  SendSlotMessage(m.data(), FieldMsg499::kSize);
}

void OnChestnutButton() {
  // Both pockets must have room, each for its own item. If pocket 3 can take 8890042 but pocket 4
  // is full, the box appears and nothing is sent.
  if (!PocketTakes(3, 8890042) || !PocketTakes(4, 8980033)) return ShowTextBox(110021);
  // The start button is hidden before the request goes, so it cannot be pressed again meanwhile. A
  // missing window or button does not stop the request.
  if (CGUIDialog* chestnut = FindDialog(kChestnutDialogId))
    if (CGUIButton* button = chestnut->GetButton(kChestnutStartButton)) button->visible = 0;
  const ItemSlotRequestState& st = GetItemSlotRequestState();
  auto m = NewUnnumberedFieldMessage<FieldMsg332>();
  m.SetPocket(static_cast<uint8_t>(st.PendingItemPocket)).SetCell(st.InventoryTargetCell);
  SendSlotMessage(m.data(), FieldMsg332::kSize);
}

void OnRepairEnchantButton() {
  const CGUISlot* slot = SlotOf(kEnchantRepairDialogId, kEnchantRepairCell);
  // The slot is tested first because the later conditions read it. With a pocket of 40 slots,
  // index 39 passes and 40 is refused; every refusal here is silent.
  if (slot == nullptr || slot->SourceIndex < 0 ||
      slot->SourceIndex >= GetPocketSlotCount(slot->SourceList) ||
      GetStageState().RepairCooldown >= 1)
    return;
  auto m = NewUnnumberedFieldMessage<FieldMsg479>();
  m.SetPocket(static_cast<uint16_t>(slot->SourceList));
  m.SetCell(static_cast<uint16_t>(slot->SourceIndex));
  SendSlotMessage(m.data(), FieldMsg479::kSize);
  // The countdown starts only after a request was sent, so a refused press does not lengthen it.
  // The next request passes once the value is below 1.
  GetStageState().RepairCooldown = kRepairSpacing;
}

}  // namespace vaelmoor
