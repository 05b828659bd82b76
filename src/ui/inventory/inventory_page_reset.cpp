/*
 * Returns the inventory window from its second page to its item page, and does nothing when the
 * second page is not the checked one. The second page's controls and the select box object are
 * hidden first, then the radios change over, then the item page's cells are shown. Controls are
 * found by id in two fixed lists, and one that does not exist is passed over.
 */
#include "ui/inventory/inventory_page_reset.h"

#include <cstdint>

#include "gui/dialog_objects_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kItemPageRadio = kInventoryBasicSlotsTab;
constexpr uint32_t kSecondPageRadio = kInventoryExtendedSlotsTab;
// Hidden as a set. A control added to the second page has to be listed here too, or this reset
// leaves it visible on the item page.
constexpr uint32_t kSecondPageControls[] = {kInventoryFirstExtendedCell,
                                            kInventoryFirstExtendedCell + 1,
                                            kInventoryFirstExtendedCell + 2,
                                            kInventoryFirstExtendedCell + 3,
                                            kInventoryFirstExtendedCell + 4,
                                            kInventoryFirstExtendedCell + 5,
                                            kInventoryLastPreviewCell,
                                            kInventoryLastExtendedCell,
                                            kInventoryPocket15Cell,
                                            kInventoryRarodaButton,
                                            kInventoryRarodaGauge};
// Shown as a set; a cell not listed keeps the visibility it had.
constexpr uint32_t kItemPageStatics[] = {
    kInventorySlot6Cell,  kInventorySlot3Cell,  kInventorySlot0Cell,  kInventorySlot2Cell,
    kInventorySlot1Cell,  kInventorySlot11Cell, kInventorySlot4Cell,  kInventorySlot9Cell,
    kInventorySlot12Cell, kInventorySlot13Cell, kInventorySlot14Cell, kInventorySlot5Cell,
    kInventorySlot22Cell, kInventorySlot16Cell, kInventorySlot19Cell, kInventorySlot21Cell,
    kInventorySlot20Cell, kInventorySlot10Cell, kInventorySlot15Cell};

void SetInventoryControlVisible(CGUIDialog& inventory, uint32_t id, uint8_t visible) {
  if (CGUIControl* control = inventory.GetControlById(id)) control->visible = visible;
}

}  // namespace

void UpdateInventoryControls() {
  CGUIDialog* inventory = FindDialog(kInventoryDialogId);
  if (inventory == nullptr) return;
  CGUIRadioButton* second = inventory->GetRadioButton(kSecondPageRadio);
  // Leaves the window untouched when the item page is already up, so cells hidden there for
  // another reason stay hidden.
  if (second == nullptr || second->checked == 0) return;
  for (uint32_t id : kSecondPageControls) SetInventoryControlVisible(*inventory, id, 0);
  DialogObjectsPort& objects = GetDialogObjectsPort();
  if (objects.SelectBoxObjectShown()) objects.SetSelectBoxObjectShown(0);
  // Unchecking this radio is also what makes a second call return at the test above.
  second->SetChecked(0, 1, 0);
  if (CGUIRadioButton* first = inventory->GetRadioButton(kItemPageRadio))
    first->SetChecked(1, 1, 0);
  for (uint32_t id : kItemPageStatics) SetInventoryControlVisible(*inventory, id, 1);
}

}  // namespace vaelmoor
