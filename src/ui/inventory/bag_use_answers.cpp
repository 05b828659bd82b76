/*
 * Carries out the player's yes to the bag's questions by building a message and sending it to the
 * field server. The two item-use replies check for bag room and then share the direct send of
 * message 111, while the ticket reply looks for its stack first and goes through
 * SendItemUseRequest. Both item-use replies take the pocket from Inventory().RightClickPocket, so
 * that value must still be the question's own when the answer arrives.
 */
#include "ui/inventory/bag_use_answers.h"

#include "charselect/character_list_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_gates.h"
#include "gui/system_message.h"
#include "stage/item_use_sends.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

bool Pocket4HasRoom() {
  // Cells from 72 on are not looked at, even when the pocket has more.
  for (int32_t slot = 0; slot < GetPocketSlotCount(4) && slot < 72; ++slot)
    if (BagRecord(4, slot).itemId <= 0) return true;
  return false;
}

}  // namespace

// Message 111 straight to the link, without the item-use checks.
void SendItemUseDirect(int32_t pocket, int32_t cell) {
  // Each number is cut to one byte: a cell of 258 would go out as 2.
  const FieldMsg111 m = BuildFieldMsg111(static_cast<uint8_t>(pocket), static_cast<uint8_t>(cell));
  GetFieldServer().SendPacket(m.data(), FieldMsg111::kSize);
}

void OnItemEffectUseReply(int32_t cell) {
  if (!HasInventoryRoomForItem(0)) return;
  if (cell == -1) return;
  const int32_t pocket = Inventory().RightClickPocket;
  if (pocket < 1) return ShowTextBox(1110073);
  SendItemUseDirect(pocket, cell);
}

void OnItemUseReplyWithRoom(int32_t cell) {
  if (!HasInventoryRoomForItem(0)) return;
  if (cell == -1) return;
  SendItemUseDirect(Inventory().RightClickPocket, cell & 0xFF);
}

void OnWarpItemConfirm(int32_t ticket) {
  constexpr int32_t kMostCharacters = 12;
  // The refusal reuses the message box, so only the use hides it.
  if (GetCharacterListPort().CharacterCount() >= kMostCharacters) return ShowTextBox(1074396);
  // Ticket 0 matches neither id, so the reply then sends nothing and only hides the box.
  if ((ticket == 8849037 || ticket == 8890236) && g_pMyInfoState != nullptr) {
    ItemData record{};
    for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
      g_pMyInfoState->GetItemRecord(record, 3, slot);
      if (record.itemId != ticket || record.Locked != 0) continue;
      // One yes sends one request, so the search ends at the first match.
      SendItemUseRequest(3, slot);
      break;
    }
  }
  if (SystemMessageDialog.visible) SystemMessageDialog.SetVisible(0);
}

void OnItemUnlockReply(int32_t pocket, int32_t slot) {
  if (BagRecord(4, slot).itemId == 8990116 && !Pocket4HasRoom()) {
    ShowTextBox(1016034);
    return;
  }
  FieldMsg311 m;
  m.Init().SetPocket(pocket).SetSlot(slot);
  GetFieldServer().Send(m.data(), static_cast<int32_t>(FieldMsg311::kSize));
}

void OnEventReply815(int32_t cell) {
  FieldMsg815 m;
  m.Init().SetIndex(cell);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg815::kSize));
}

}  // namespace vaelmoor
