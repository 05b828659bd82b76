/*
 * Sends the request that follows from a confirmed NPC question: the use of a ticket from pocket 3,
 * or the entry to the quiz. The answer's control id alone selects the ticket's destination.
 */
#include "ui/events/npc_dialog_confirmations.h"

#include <cstdint>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "net/wire_bytes.h"
#include "scripting/ox_quiz_port.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kHellTicket = 8871708;

// Gives the first matching cell, or -1 both without player state and without a ticket.
int32_t HellTicketSlot() {
  if (g_pMyInfoState == nullptr) return -1;
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    ItemData record{};
    g_pMyInfoState->GetItemRecord(record, 3, slot);
    if (record.itemId == kHellTicket) return slot;
  }
  return -1;
}

void HideNpcSayDialog() {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (npc.visible) npc.SetVisible(0);
}

}  // namespace

void OnNpcTicketConfirm(uint32_t controlId) {
  // The ids lie two apart, and any other id is ignored without a notice.
  if (controlId != 37947 && controlId != 37949 && controlId != 37951 && controlId != 37953) return;
  // Without the ticket nothing is sent, rather than a use of whatever lies in cell 0.
  const int32_t slot = HellTicketSlot();
  if (slot < 0) return AddTextNotice(1022076, 255, 0, 0, 1600);
  // Halving the distance from the first id gives the kind: 37951 is 4 away, so 14 + 2 = 16.
  const FieldMsg484 m =
      BuildFieldMsg484(3, slot, static_cast<int32_t>(14 + (controlId - 37947) / 2));
  GetFieldServer().SendPacket(m.data(), FieldMsg484::kSize);
}

void OnNpcReply498() {
  HideNpcSayDialog();
  const FieldMsg498 m = BuildFieldMsg498(1);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg498::kSize));
  GetOxQuizPort().JoinOxQuiz();
}

}  // namespace vaelmoor
