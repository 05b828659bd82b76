#include "ui/events/npc_bank_clerk_case.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "stage/gui_dispatch_port.h"
#include "state/my_info_state.h"
#include "ui/dialogs/inventory_dialogs.h"

namespace vaelmoor {

bool NpcBankClerkCase::OnGuiEvent(GuiEvent& event) {
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->mouseOver = 0;
    event.control->dialog->SetVisible(0);
  }
  if (g_pMyInfoState != nullptr) g_pMyInfoState->TogglePocketDialog();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.SetVisible(1);
  if (const CGUIRadioButton* list = inventory.GetRadioButton(kInventoryExtendedSlotsTab);
      list != nullptr && list->checked != 0)
    GetGuiDispatchPort().UpdateInventoryControls();
  if (CGUIRadioButton* first = inventory.GetRadioButton(kInventoryBasicSlotsTab))
    first->SetChecked(1, 1, 0);
  inventory.SetLocation(316 - inventory.width, 150);
  inventory.UpdateRect();
  inventory.Refresh();
  return true;
}

}  // namespace vaelmoor
