/*
 * Folds the bag's side strip and places the bag window next to another window. Both jobs work on
 * the one shared inventory dialog, while the strip's sliding flag and page live in the stage's
 * panel data. ShowBagForNpcWindow goes through PlaceBagBeside only when the bag is hidden, so a
 * bag already on screen keeps its place and tab.
 */
#include "ui/inventory/inventory_side_strip.h"

#include <cstdint>

#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "ui/dialogs/inventory_dialogs.h"

namespace vaelmoor {

bool ResetInventorySideStrip() {
  if (g_pMyStage == nullptr || g_pMyStage->InvenPanelData().InvenPanelOpen == 0) return false;
  MyStageInvenPanelData& panel = g_pMyStage->InvenPanelData();
  panel.InvenPanelSliding = 1;
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    if (CGUIControl* s = inventory.GetControl(id, kGuiStatic)) s->visible = 0;
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceRightButton; ++id)
    if (CGUIControl* b = inventory.GetControl(id, kGuiButton)) b->visible = 0;
  panel.InvenPanelPage = 0;
  return true;
}

void PlaceBagBeside(int32_t right) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.SetVisible(1);
  // Handled before the basic tab is checked below, as the page reset acts only while its own radio
  // is still checked.
  if (const CGUIRadioButton* list = inventory.GetRadioButton(kInventoryExtendedSlotsTab);
      list != nullptr && list->checked != 0)
    GetGuiDispatchPort().UpdateInventoryControls();
  if (CGUIRadioButton* first = inventory.GetRadioButton(kInventoryBasicSlotsTab))
    first->SetChecked(1, 1, 0);
  // SetLocation gets the left edge: right 295 with a width of 200 gives x 95.
  inventory.SetLocation(right - inventory.width, 150);
  inventory.UpdateRect();
  inventory.Refresh();
}

void ShowBagForNpcWindow() {
  if (GetInventoryDialogs().InventoryDialog.visible == 0) PlaceBagBeside(295);
}

}  // namespace vaelmoor
