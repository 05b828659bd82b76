/*
 * Connects the inventory UI's adapters to the ports through their setters. Each adapter is a
 * function-local static, built on the first call and alive until the process ends, so the raw
 * pointers handed over stay valid. A second call builds nothing new and passes the same addresses
 * again.
 */
#include "ui/inventory/inventory_wiring.h"

#include "ui/inventory/drag_icon_adapter.h"
#include "ui/inventory/inven_list_box_adapter.h"
#include "ui/inventory/own_item_process_effects.h"
#include "ui/inventory/pocket_extension_adapter.h"
#include "ui/inventory/quick_bar_adapter.h"
#include "ui/inventory/side_slots_adapter.h"
#include "ui/inventory/slot_control_adapter.h"

namespace vaelmoor {

void InstallUiInventory() {
  static InvenListBoxAdapter inven_list_box;
  SetInvenListBoxPort(&inven_list_box);
  static PocketExtensionAdapter pocket_extensions;
  SetPocketExtensionPort(&pocket_extensions);
  static SlotControlAdapter slot_control;
  SetSlotControlPort(&slot_control);
  static QuickBarAdapter quick_bar;
  SetQuickBarPort(&quick_bar);
  static SideSlotsAdapter side_slots;
  SetSideSlotsPort(&side_slots);
  static DragIconAdapter drag_icon;
  SetDragIconPort(&drag_icon);
  static OwnItemProcessEffects item_process_effects;
  SetItemProcessEffects(&item_process_effects);
}

}  // namespace vaelmoor
