/*
 * Sits in front of the installed item-process effects and replaces one of them: the window effect
 * layer comes from the PropertyInventory, while the other draws go on to the wrapped effects.
 */
#include "features/elements/property_inventory_effects_adapter.h"

#include "features/elements/property_inventory.h"

namespace vaelmoor {

void PropertyInventoryEffectsAdapter::Wrap(ItemProcessEffects& installed) {
  // Wrapping itself would make Inner return this object, and each passed-on draw would then
  // recurse without end.
  if (&installed != this) inner_ = &installed;
}

// Until something is wrapped the draws end in a null object, so callers need no check.
ItemProcessEffects& PropertyInventoryEffectsAdapter::Inner() {
  static NullItemProcessEffects none;
  return inner_ != nullptr ? *inner_ : none;
}

void PropertyInventoryEffectsAdapter::DrawProcessEffect(int32_t glow, int32_t x, int32_t y) {
  Inner().DrawProcessEffect(glow, x, y);
}

void PropertyInventoryEffectsAdapter::DrawProcessParticles() {
  Inner().DrawProcessParticles();
}

void PropertyInventoryEffectsAdapter::DrawItemCursor(int32_t x, int32_t y, int32_t show,
                                                     int32_t which) {
  Inner().DrawItemCursor(x, y, show, which);
}

void PropertyInventoryEffectsAdapter::DrawWindowEffectLayer(int32_t x, int32_t y) {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->DrawWindowEffects(x, y);
}

void PropertyInventoryEffectsAdapter::DrawEffectObject(int32_t which) {
  Inner().DrawEffectObject(which);
}

}  // namespace vaelmoor
