#include "ui/inventory/pocket_extension_adapter.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"

namespace vaelmoor {

int32_t PocketExtensionAdapter::ExtensionCount(int32_t pocket) {
  if (pocket < 1 || pocket > CGUIInvenListBox::kPocketCount) return -1;
  CGUIDialog* bag = FindDialog(kInventoryDialogId);
  auto* list =
      bag != nullptr
          ? static_cast<CGUIInvenListBox*>(bag->GetControl(kInventoryGrid, kGuiInvenListBox))
          : nullptr;
  // The list's own getter: a pocket past the eighth counts as -1, 18 slots.
  return list != nullptr ? list->GetPocketExtension(pocket - 1) : 0;
}

}  // namespace vaelmoor
