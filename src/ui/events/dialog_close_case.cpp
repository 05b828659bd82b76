#include "ui/events/dialog_close_case.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/dialog_close_cleanups.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kInventoryDialog = 11000;

// The inventory closes at its narrow width, whatever page widened it.
void CleanUpInventory(CGUIDialog& inventory) {
  inventory.width = GuiFrameWidth(inventory.sprite, 0) + 31;
  inventory.UpdateRect();
}

}  // namespace

bool DialogCloseCase::OnGuiEvent(GuiEvent& event) {
  CGUIControl* control = event.control;
  if (control == nullptr || control->dialog == nullptr) return true;
  CGUIDialog& dialog = *control->dialog;
  if (dialog.id == kInventoryDialog) CleanUpInventory(dialog);
  if (!RunDialogCloseCleanups(dialog, control)) return false;
  CGUIDialog::ClearFocus();
  dialog.focus = 0;
  control->mouseOver = 0;
  dialog.SetVisible(0);
  // The gift window's message is never kept for the next gift.
  if (CGUIDialog* gift = FindDialog(70100))
    if (CGUIIMEEditBox* message = gift->GetIMEEditBox(70120)) message->buffer.Clear();
  return true;
}

}  // namespace vaelmoor
