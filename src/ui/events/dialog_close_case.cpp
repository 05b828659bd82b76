#include "ui/events/dialog_close_case.h"

#include "field/storage_courier_port.h"
#include "gui/cash_buy_ids.h"
#include "gui/daily_mission_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "stage/gui_dispatch_port.h"
#include "state/my_info_state.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/dialog_close_cleanups.h"
#include "ui/inventory/inventory_side_strip.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kClosedStorageDialog = kCashStorageDialogId;

void CleanUpInventory(CGUIDialog& inventory) {
  FoldInventoryPanels(inventory);
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearMarkIfReleased();
}

}  // namespace

// The inventory closes at its narrow width, whatever page widened it, with its side strip
// folding. Its figure keeps the look the own appearance and look change gave it: only those
// dress it again.
void FoldInventoryPanels(CGUIDialog& inventory) {
  inventory.width = GuiFrameWidth(inventory.sprite, 0) + 31;
  inventory.UpdateRect();
  ResetInventorySideStrip();
  if (const CGUIRadioButton* list = inventory.GetRadioButton(kInventoryExtendedSlotsTab);
      list != nullptr && list->checked != 0)
    GetGuiDispatchPort().UpdateInventoryControls();
}

bool DialogCloseCase::OnGuiEvent(GuiEvent& event) {
  CGUIControl* control = event.control;
  if (control == nullptr || control->dialog == nullptr) return true;
  CGUIDialog& dialog = *control->dialog;
  GetDailyMissionPort().SetRewardDlgOpen(false);
  if (dialog.id == kInventoryDialogId) CleanUpInventory(dialog);
  if (!RunDialogCloseCleanups(dialog, control, event.id)) return false;
  CGUIDialog::ClearFocus();
  dialog.focus = 0;
  control->mouseOver = 0;
  dialog.SetVisible(0);
  // A closed storage waits five seconds before the courier's icon opens it again.
  if (dialog.id == kClosedStorageDialog) GetStorageCourierPort().SuspendClick();
  // The gift window's message is never kept for the next gift.
  if (CGUIDialog* gift = FindDialog(kCashGiftDialogId))
    if (CGUIIMEEditBox* message = gift->GetIMEEditBox(kCashGiftRecipientEdit))
      message->buffer.Clear();
  return true;
}

}  // namespace vaelmoor
