#pragma once

#include <cstdint>

#include "ui/inventory/item_process_effects.h"

namespace vaelmoor {

// The item-process cells' effects with the property window's part: the window effect layer is
// the property inventory's flying icons; every other effect goes on to the effects installed
// before this one (the item-process window's own).
class PropertyInventoryEffectsAdapter final : public ItemProcessEffects {
 public:
  // Takes the installed effects as the ones to pass on; itself installed again keeps them.
  void Wrap(ItemProcessEffects& installed);

  void DrawProcessEffect(int32_t glow, int32_t x, int32_t y) override;
  void DrawProcessParticles() override;
  void DrawItemCursor(int32_t x, int32_t y, int32_t show, int32_t which) override;
  void DrawWindowEffectLayer(int32_t x, int32_t y) override;
  void DrawEffectObject(int32_t which) override;

 private:
  ItemProcessEffects& Inner();
  ItemProcessEffects* inner_ = nullptr;  // not owned
};

}  // namespace vaelmoor
