/*
 * Opens and empties the item count window, which is the UpgradeItemDialog. Opening shows the bag
 * first, because the window takes its position from the bag; emptying leaves the window's
 * visibility alone.
 */
#include "ui/events/item_count_window.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_side_strip.h"

namespace vaelmoor {

void OnNpcItemCountButton(const CGUIControl* control) {
  ShowBagForNpcWindow();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  if (control != nullptr && control->dialog != nullptr) {
    // The bag must not be hidden when it is itself the caller, since the window is placed beside
    // it.
    if (control->dialog != &inventory) {
      CGUIDialog::ClearFocus();
      // The hover mark is cleared by hand before the dialog is hidden, so it does not stay set on
      // the button.
      const_cast<CGUIControl*>(control)->mouseOver = 0;
      control->dialog->SetVisible(0);
    } else {
      ResetInventorySideStrip();
    }
    inventory.Refresh();
    CGUIDialog::ClearFocus();
  }
  CGUIDialog& window = GetItemWorkDialogs().UpgradeItemDialog;
  // The window overlaps the bag by 48: a bag at x 500 with width 300 puts it at 752.
  window.SetLocation(inventory.x + inventory.width - 48, inventory.y);
  window.UpdateRect();
  window.focus = 1;
  window.Refresh();
  window.SetVisible(1);
}

void ResetItemCountWindow() {
  CGUIDialog& window = GetItemWorkDialogs().UpgradeItemDialog;
  for (uint32_t id : {kUpgradeItemName, kUpgradeItemCost})
    if (CGUIStatic* text = window.GetStatic(id)) text->SetTextNoResize(u"");
  if (CGUISlot* item = window.GetSlot(kUpgradeItemCell)) item->SetContent(-1, -1, -1);
  for (uint32_t id = kUpgradeItemFirstMaterial; id <= kUpgradeItemLastMaterial; ++id) {
    // The kind word (the material shown) and the fifth word (its count).
    if (CGUISlot* material = window.GetSlot(id)) {
      // Only these two words are reset; the slot's other fields keep their values.
      material->ContentId = -1;
      material->Amount = -1;
    }
  }
  window.Refresh();
}

}  // namespace vaelmoor
