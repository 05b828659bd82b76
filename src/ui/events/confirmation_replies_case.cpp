#include "ui/events/confirmation_replies_case.h"

#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "stage/item_use_sends.h"
#include "ui/events/case_helpers.h"
#include "ui/events/one_message_requests.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kRunListDialog = 49079;

void SendRunUserMessage(uint16_t type) {
  auto m = NewFieldMessage<12>(type);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void RunUserStart() {
  UiState& ui = GetUiState();
  ui.RunUserStarted = 1;
  if (ui.RunUserCount > 0) return ShowTextBox(1032003);
  if (HasInventoryRoomForItem(888) && CanUseItemNow() && ui.RunUserCount == 0)
    return ShowTextBox(1140040, 49077);
  ShowTextBox(1022030);
}

}  // namespace

bool ConfirmationRepliesCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 37748: {
      if (event.control == nullptr) return true;
      const CGUIDialog* box = event.control->dialog;
      // The box kept the asked item's cell.
      OnItemUseConfirmDirect(box != nullptr ? box->gameValues[0] : -1);
      HideOwnerDialogResetHover(event.control);
      return true;
    }
    case 38056:
      SendItemUseRequest(Inventory().RightClickPocket, Inventory().Question70889Cell);
      HideOwnerDialog(event.control);
      return true;
    case 38061: {
      HideOwnerDialogResetHover(event.control);
      const uint8_t cell = Inventory().Question38060Cell;
      if (cell != 0xFF) SendItemUseRequest(3, cell);
      return true;
    }
    case 37940:
      if (SystemMessageDialog.visible) SystemMessageDialog.SetVisible(0);
      return true;
    case 49076:
      RunUserStart();
      return true;
    case 49078:
      GUIHoverControl = nullptr;
      SendRunUserMessage(447);
      return true;
    case 49079:
      SendRunUserMessage(449);
      return true;
    default:
      if (CGUIDialog* list = FindDialog(kRunListDialog); list != nullptr && list->visible) {
        CGUIDialog::ClearFocus();
        list->SetVisible(0);
      }
      return true;
  }
}

}  // namespace vaelmoor
