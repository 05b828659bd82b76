#pragma once

#include <cstdint>

namespace vaelmoor {

// The effects the item-process cells draw over themselves: the own state's process glows,
// particles and cursor layer, the window effect layer and the process effect objects. The
// inventory's installer puts the own state's drawing in (OwnItemProcessEffects); the default
// draws nothing. Screen coordinates; main thread, inside the dialog drawing pass.
class ItemProcessEffects {
 public:
  virtual ~ItemProcessEffects() = default;
  // Which glow: 0 the process glow, 1 and 2 its two other sprites (B and C).
  virtual void DrawProcessEffect(int32_t glow, int32_t x, int32_t y) = 0;
  virtual void DrawProcessParticles() = 0;
  virtual void DrawItemCursor(int32_t x, int32_t y, int32_t show, int32_t which) = 0;
  virtual void DrawWindowEffectLayer(int32_t x, int32_t y) = 0;
  // 1 to 4 the process effect objects, 0 the result effect object; drawn when it exists.
  virtual void DrawEffectObject(int32_t which) = 0;
};

class NullItemProcessEffects final : public ItemProcessEffects {
 public:
  void DrawProcessEffect(int32_t, int32_t, int32_t) override {}
  void DrawProcessParticles() override {}
  void DrawItemCursor(int32_t, int32_t, int32_t, int32_t) override {}
  void DrawWindowEffectLayer(int32_t, int32_t) override {}
  void DrawEffectObject(int32_t) override {}
};

// Not owned; null puts the null effects back.
void SetItemProcessEffects(ItemProcessEffects* effects);
ItemProcessEffects& GetItemProcessEffects();

}  // namespace vaelmoor
