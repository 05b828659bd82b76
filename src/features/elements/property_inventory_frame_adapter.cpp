/*
 * Runs the frame steps on the current PropertyInventory, the buff countdown in one call and the
 * two window animations in another; without an instance they do nothing.
 */
#include "features/elements/property_inventory_frame_adapter.h"

#include "features/elements/property_inventory.h"

namespace vaelmoor {

void PropertyInventoryFrameAdapter::StepTimers() {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->UpdateElementBuffs();
}

void PropertyInventoryFrameAdapter::AnimateServices() {
  PropertyInventory* inventory = GetPropertyInventory();
  if (inventory == nullptr) return;
  inventory->UpdateRainbowEffect();
  inventory->UpdateAttachEffect();
}

}  // namespace vaelmoor
