/*
 * Carries out confirmed message-box questions about an item in the player's own pockets. Each
 * handler takes the item's place from shared state, either PendingUseSlotAlt or PendingItemRef,
 * and sends a use request or a sale only if its checks pass. Three of them read the item record
 * again through OwnItemAt, because the bag may have changed while the question was open.
 */
#include "ui/events/message_box_reply_handlers.h"

#include <cstdint>
#include <string>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "stage/item_use_sends.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/number_entry_case.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTierQuestion = 38057;

bool InventoryTabChecked(uint32_t tab) {
  const CGUIRadioButton* radio = GetInventoryDialogs().InventoryDialog.GetRadioButton(tab);
  return radio != nullptr && radio->checked != 0;
}

// A negative slot or missing player state leaves the record as initialised, so callers test itemId
// before they rely on it.
ItemData OwnItemAt(int32_t pocket, int32_t slot) {
  ItemData record{};
  if (g_pMyInfoState != nullptr && slot >= 0) g_pMyInfoState->GetItemRecord(record, pocket, slot);
  return record;
}

// Three tier items carry their tier apart from the last digit of their id.
int32_t NewTier(int32_t itemId) {
  if (itemId == 8990158 || itemId == 8990160) return 5;
  if (itemId == 8990159) return 6;
  return itemId % 10;
}

// A last digit of 7 counts as tier 5, which keeps it comparable with the result of NewTier.
int32_t HeldTier(int32_t itemId) {
  const int32_t tier = itemId % 10;
  return tier == 7 ? 5 : tier;
}

}  // namespace

void OnTierItemUseConfirm() {
  const int32_t slot = Inventory().PendingUseSlotAlt;
  ItemData chosen{};
  if (InventoryTabChecked(kInventoryPocket3Tab)) {
    chosen = OwnItemAt(3, slot);
  } else if (InventoryTabChecked(kInventoryPocket4Tab)) {
    chosen = OwnItemAt(4, slot);
  }
  const OwnPockets* pockets = g_pMyInfoState != nullptr ? &g_pMyInfoState->Pockets() : nullptr;
  if (pockets == nullptr || pockets->tierSlotCount < 1 || chosen.itemId <= 0)
    return ShowTextBox(1072035);
  // With no tier item held there is nothing to compare, so the request goes out at once.
  if (pockets->heldTierItemId == 0) return SendItemUseRequest(Inventory().RightClickPocket, slot);
  // With a held id ending in 7 (tier 5), item 8990159 gives 6 and asks with text 1073075, while
  // 8990158 gives 5 and asks with 1072034. A lower tier only shows text 1072022.
  const int32_t fresh = NewTier(chosen.itemId), held = HeldTier(pockets->heldTierItemId);
  if (fresh > held) return ShowTextBox(1073075, kTierQuestion);
  if (fresh == held) return ShowTextBox(1072034, kTierQuestion);
  ShowTextBox(1072022);
}

void OnItemUseConfirmC() {
  if (!InventoryTabChecked(kInventoryPocket3Tab)) return;
  const int32_t slot = Inventory().PendingUseSlotAlt;
  if (slot >= 0) SendItemUseRequest(Inventory().RightClickPocket, slot);
}

void OnCountDialogConfirm() {
  std::u16string text;
  if (CGUIDialog* entry = FindDialog(kCountBoxDialogId))
    if (const CGUIIMEEditBox* edit = entry->GetIMEEditBox(kCountBoxEntry)) text = edit->buffer.text;
  int64_t wanted = ReadEnteredNumber(text);
  // An entered 0 sells one piece; a negative number is refused below, as is one above the stack's
  // count.
  if (wanted == 0) wanted = 1;
  ItemDragRef& pending = PendingItemRef;
  const ItemData record = OwnItemAt(pending.container, pending.cell);
  if (wanted < 0 || record.itemId <= 0 || ItemStackCount(record) < wanted)
    return ShowTextBox(1042044);
  // Copied first because pending refers to PendingItemRef itself, and clearing it would empty the
  // values the message needs.
  const ItemDragRef item = pending;
  pending.Clear();
  // The same message the shop's sales send, in its one layout.
  const FieldMsg35 m =
      BuildFieldMsg35(item.itemId, static_cast<uint8_t>(item.container),
                      static_cast<uint8_t>(item.cell), static_cast<int16_t>(wanted));
  GetFieldServer().SendMsg35(m.data());
}

void OnDictionaryPieceUseConfirm() {
  const ItemDragRef& pending = PendingItemRef;
  const ItemData record = OwnItemAt(pending.container, pending.cell);
  // Both ends of the range count as pieces, and an id of 0 falls outside it, so this also stops an
  // empty record.
  if (record.itemId < 1100000 || record.itemId > 1199999) return;
  if (GetMonsterDictionaryPort().HasPiece(record.itemId)) return ShowTextBox(1031007);
  SendItemUseRequest(pending.container, pending.cell);
}

}  // namespace vaelmoor
