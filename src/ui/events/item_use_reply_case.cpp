/*
 * Answers the item-use questions of the message box by closing it and sending the use or move it
 * asked about, and raises such questions for buttons of other windows. The event id picks the
 * branch, while pocket, slot and destination come from the inventory state and the pending move
 * request, which must be filled before the box opens. Some uses pass through the item-use checks,
 * others are built here and go straight to the field server. The dismissal and a sent destination
 * request return false, unlike the other handled ids.
 */
#include "ui/events/item_use_reply_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/events/case_helpers.h"
#include "ui/events/message_box_reply_handlers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// The same id serves the existence test of 70883 and the slot search of 70884.
constexpr int32_t kTicketItem = 8871712;

void Ask(int32_t kind, int32_t textId) {
  ShowTextBox(textId, kind);
}

// Without the own state the record stays zeroed, and its item id 0 does not match the ticket
// searched for.
ItemData RecordAt(int32_t pocket, int32_t slot) {
  ItemData record{};
  if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(record, pocket, slot);
  return record;
}

// The first pocket-3 slot holding `itemId` (free of any lock when asked), -1 when none.
int32_t FindPocket3Slot(int32_t itemId, bool unlockedOnly) {
  // The lowest slot wins. With a locked ticket in slot 2 and a free one in slot 5, the unlocked
  // search gives 5 and the plain search 2.
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    const ItemData r = RecordAt(3, slot);
    if (r.itemId == itemId && (!unlockedOnly || r.Locked == 0)) return slot;
  }
  return -1;
}

// A slot no asker has set is not sent as cell 255.
void SendCheckedItemUse(int32_t pocket, int32_t slot) {
  if (slot >= 0) SendItemUseRequest(pocket, slot);
}

// A missing tab button counts as unchecked, so the use is then not sent.
bool UseOptionChecked() {
  const CGUIRadioButton* option =
      GetInventoryDialogs().InventoryDialog.GetRadioButton(kInventoryPocket3Tab);
  return option != nullptr && option->checked != 0;
}

// 70900 and 70904: sent straight, without the item-use checks.
void UseWithOption(GuiEvent& event, bool refuseWhileBusy) {
  // The question closes before the tests, so a refusal below leaves it closed too.
  HideOwnerDialogResetHover(event.control);
  if (!UseOptionChecked()) return;
  if (refuseWhileBusy && OwnPlayerBusy()) return ShowTextBox(1020007);
  const int32_t slot = Inventory().PendingUseSlotAlt;
  // An unset slot of -1 must stop here, since the narrowing to one byte below would turn it into
  // 255.
  if (slot < 0) return;
  const FieldMsg111 m = BuildFieldMsg111(static_cast<uint8_t>(Inventory().RightClickPocket),
                                         static_cast<uint8_t>(slot));
  GetFieldServer().SendPacket(m.data(), FieldMsg111::kSize);
}

// The box goes with its mode; no refresh follows.
bool Dismiss(GuiEvent& event) {
  DismissOwnerBox(event.control);
  return false;
}

// The pairs 23 and 17, 35 and 3, and 35 and 2 are refused with a box, and the kept words stay as
// they are. Any other pair is sent, after which all three words go back to -1.
bool RequestDestination(GuiEvent& event) {
  auto& words = GetPendingMoveRequest().words;
  const int32_t a = words[1], b = words[2];
  if ((a == 23 && b == 17) || (a == 35 && (b == 3 || b == 2))) {
    HideOwnerDialogResetHover(event.control);
    ShowTextBox(1073124);
    return true;
  }
  auto m = NewFieldMessage<FieldMsg919>();
  m.SetDestinationA(static_cast<uint32_t>(a)).SetDestinationB(static_cast<uint32_t>(b));
  GetFieldServer().SendPacket(m.data(), FieldMsg919::kSize);
  words = {-1, -1, -1};
  return Dismiss(event);
}

}  // namespace

bool ItemUseReplyCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 70829:
      return true;
    case 70832:
    case 70833:
      HideOwnerDialogResetHover(event.control);
      return true;
    case 70835:
      HideOwnerDialogResetHover(event.control);
      SendCheckedItemUse(Inventory().RightClickPocket, Inventory().PendingUseSlot);
      return true;
    case 70883:
      // When the item database has no record of the ticket, the press is taken but no question
      // appears.
      if (GetItemDatabase().FindSection6(kTicketItem) != nullptr) Ask(70882, 1073119);
      return true;
    case 70884: {
      // The busy test comes before the hiding here, so this refusal does not hide the owner
      // dialog, whereas 70904 hides it first.
      if (OwnPlayerBusy()) return ShowTextBox(1020007), true;
      HideOwnerDialogResetHover(event.control);
      // Locked tickets are passed over. When no unlocked one is found, the box is already closed
      // and nothing is sent.
      const int32_t slot = FindPocket3Slot(kTicketItem, true);
      if (slot >= 0) SendCheckedItemUse(Inventory().RightClickPocket, slot);
      return true;
    }
    case 70886: {
      const FieldMsg1816 m = BuildFieldMsg1816(0);
      GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg1816::kSize));
      HideOwnerDialogResetHover(event.control);
      return true;
    }
    case 70888:
      HideOwnerDialogResetHover(event.control);
      OnItemUseConfirmC();
      return true;
    case 71069:
      HideOwnerDialogResetHover(event.control);
      RunMessageBoxAnswer(71069);
      return true;
    case 70900:
      UseWithOption(event, false);
      return true;
    case 70904:
      UseWithOption(event, true);
      return true;
    case 70906:
      return RequestDestination(event);
    case 71240:
      return Dismiss(event);
    case kBeautyShopChangeButton:
      Ask(kBeautyShopBuyQuestion, 1074618);
      return true;
    case kEventTagOpenButton:
      Ask(kEventTagOpenQuestion, 1146374);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
