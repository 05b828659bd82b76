#pragma once

#include <cstdint>

#include "ui/inventory/item_process_effects.h"

namespace vaelmoor {

// The item-process cells' effects drawn by the own state: the process glow is the service scene
// D, its pet glow (B) scene C and its side glow (C) scene A; the process particles are manager
// 4 over the view and the item cursor managers 1 and 2. Nothing without a state.
class OwnItemProcessEffects final : public ItemProcessEffects {
 public:
  void DrawProcessEffect(int32_t glow, int32_t x, int32_t y) override;
  void DrawProcessParticles() override;
  void DrawItemCursor(int32_t x, int32_t y, int32_t show, int32_t which) override;
  void DrawWindowEffectLayer(int32_t x, int32_t y) override;
  // Constant: the process code that would keep these five objects is given by no rule, so none
  // exists to draw.
  void DrawEffectObject(int32_t which) override;
};

}  // namespace vaelmoor
