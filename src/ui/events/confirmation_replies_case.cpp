#include "ui/events/confirmation_replies_case.h"

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/system_dialog_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/item_use_answer_handlers.h"
#include "ui/events/one_message_requests.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {

namespace {

// False (the box stays) once the steering has already ended.
bool StopSteering(GuiEvent& event) {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player == nullptr || player->m_steeringMode == 0) return false;
  auto m = NewFieldMessage<16>(382);
  m[12] = 0;
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  HideOwnerDialogResetHover(event.control);
  return true;
}

// 37577: message 302 carries the signed low byte of the value the money dialog's OK button holds.
void SendPetSale() {
  const CGUIButton* ok = GetSystemDialogs().MoneyInOutDialog.GetButton(kMoneyInOutOkButton);
  const int8_t stored = static_cast<int8_t>(ok != nullptr ? ok->userValue1 & 0xFF : 0);
  auto m = NewUnnumberedFieldMessage<16>(302);
  PutLe32(m.data() + 12, static_cast<uint32_t>(static_cast<int32_t>(stored)));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace

bool ConfirmationRepliesCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == 37625) return StopSteering(event);
  if (event.id == 37561) {
    // The cash shop filled the request before it asked; it goes as it stands.
    HideOwnerDialogResetHover(event.control);
    GetFieldServer().SendPacket(PrefilledMsg254.data(), FieldMsg254::kSize);
    return true;
  }
  if (event.id == 37577) {
    HideOwnerDialogResetHover(event.control);
    SendPetSale();
    return true;
  }
  if (event.id == 37938) {
    if (!RunMessageBoxAnswer(37938)) OnWarpItemConfirm(0);
    return true;
  }
  if (event.id == 37748) {
    if (event.control == nullptr) return true;
    const CGUIDialog* box = event.control->dialog;
    // The box kept the asked item's cell.
    OnItemUseConfirmDirect(box != nullptr ? box->gameValues[0] : -1);
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  SendItemUseRequest(Inventory().RightClickPocket, Inventory().PendingUseSlotAlt);
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
