/*
 * Sends the confirmed equipment move that was kept in PendingEmblemEquip, then lets go of the held
 * item and hides the question.
 */
#include "ui/events/item_move_confirm_case.h"

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/events/case_helpers.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

bool ItemMoveConfirmCase::OnGuiEvent(GuiEvent& event) {
  FieldMsg108 m;
  m.Init();
  // A blocked move returns before anything is sent or cleared, so the held item and the question
  // remain. Without player state this test is skipped.
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Pockets().moveBlock > 0) {
    AddTextNotice(1073083, 255, 50, 50, 1000);
    return true;
  }
  // Pocket and slot of source and target are each cut to one byte, in that order.
  const PendingEquipMove& move = GetStaticContentState().PendingEmblemEquip;
  m.SetU8(12, static_cast<uint8_t>(move.sourcePocket));
  m.SetU8(13, static_cast<uint8_t>(move.sourceSlot));
  m.SetU8(14, static_cast<uint8_t>(move.targetPocket));
  m.SetU8(15, static_cast<uint8_t>(move.targetSlot));
  GetFieldServer().SendFixed20(m.data());
  HeldItemRef.Clear();
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
