#pragma once

#include <cstdint>
#include <memory>

#include "objects/game_object.h"
#include "objects/item_physics.h"

namespace vaelmoor {

class jObject_Effect;

// An instantly used item lying in the world, one slot of the scene's instant-item pool, with the
// sparkle effect it owns. It pops out and falls like a dropped item and flies to the character
// that picks it up.
class jObject_Instantly_Item : public jObject {
 public:
  jObject_Instantly_Item();
  ~jObject_Instantly_Item() override;

  bool Process() override;
  void Draw(const Rect& view, int32_t colour) override;
  void Reset() override;

  void AddSpin(int32_t degrees) { workA += degrees; }
  void ReleaseEffect();

  uint8_t fading = 0;
  uint8_t growing = 0;
  float alphaStep = 0.0f;
  float scaleStep = 0.0f;
  float alpha = 255.0f;
  int32_t dropValue = 1;
  int32_t lifetime = 1400;
  uint8_t itemFlagA = 0;
  std::unique_ptr<jObject_Effect> attachedEffect;  // the one owner of the sparkle

 private:
  ItemFadeFields Fade() { return {fading, growing, alphaStep, scaleStep, alpha, lifetime}; }
};

}  // namespace vaelmoor
