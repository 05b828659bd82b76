#include "ui/events/item_count_window.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_side_strip.h"

namespace vaelmoor {

void OnNpcItemCountButton(const CGUIControl* control) {
  ShowBagForNpcWindow();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  if (control != nullptr && control->dialog != nullptr) {
    if (control->dialog != &inventory) {
      CGUIDialog::ClearFocus();
      const_cast<CGUIControl*>(control)->mouseOver = 0;
      control->dialog->SetVisible(0);
    } else {
      ResetInventorySideStrip();
    }
    inventory.Refresh();
    CGUIDialog::ClearFocus();
  }
  CGUIDialog& window = GetItemWorkDialogs().UpgradeItemDialog;
  window.SetLocation(inventory.x + inventory.width - 48, inventory.y);
  window.UpdateRect();
  window.focus = 1;
  window.Refresh();
  window.SetVisible(1);
}

}  // namespace vaelmoor
