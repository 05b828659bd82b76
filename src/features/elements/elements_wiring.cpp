/*
 * Connects the element code to the tooltip, the own player and the item-process window by
 * registering adapters at their ports.
 */
#include "features/elements/elements_wiring.h"

#include "features/elements/item_element_lines_adapter.h"
#include "features/elements/property_inventory_adapter.h"
#include "features/elements/property_inventory_effects_adapter.h"
#include "features/features_install.h"
#include "objects/property_inventory_port.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/tooltips/item_element_lines_port.h"

namespace vaelmoor {

void InstallElements() {
  Install<ItemElementLinesAdapter>(&SetItemElementLinesPort);
  Install<PropertyInventoryAdapter>(&SetPropertyInventoryPort);
  // Over the item-process effects installed before it (the window's own, or none).
  static PropertyInventoryEffectsAdapter window_effects;
  // Wrapped before the set below, so that the adapter passes on to the earlier effects. It is
  // static because its address stays registered.
  window_effects.Wrap(GetItemProcessEffects());
  SetItemProcessEffects(&window_effects);
}

}  // namespace vaelmoor
