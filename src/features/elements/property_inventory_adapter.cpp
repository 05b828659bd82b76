#include "features/elements/property_inventory_adapter.h"

#include "features/elements/property_inventory.h"

namespace vaelmoor {

void PropertyInventoryAdapter::OnClick() {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnClick();
}

void PropertyInventoryAdapter::OnStartButton() {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnRainbowClick();
}

int32_t PropertyInventoryAdapter::EffectTimer(int32_t index) {
  const PropertyInventory* inventory = GetPropertyInventory();
  if (inventory == nullptr || index < 0 || index >= PropertyInventory::kBuffs) return 0;
  return inventory->GetBuffTimer(index);
}

}  // namespace vaelmoor
