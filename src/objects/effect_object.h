#pragma once

#include <cstdint>
#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

// An effect object, one slot of the scene's effect pool or a heap effect owned by its holder.
// For now it carries the fields the scene reads and writes; its behaviour comes later.
class jObject_Effect : public jObject {
 public:
  jObject_Effect();
  ~jObject_Effect() override;

  void Reset() override;

  // The alpha, at most 255.
  float GetColorA() const { return alpha > 255.0f ? 255.0f : alpha; }

  float alpha = 255.0f;    // draw alpha 0..255
  uint8_t targetKind = 0;  // 0 none, 1 player, 2 monster, 4 player or monster ahead
  int16_t targetId = -1;
  float aimX = 0.0f;  // target position, written by the scene's homing and chase steps
  float aimY = 0.0f;
  uint8_t tintFlag = 0;
  std::unique_ptr<jObject_Effect> followEffect;  // owned follow-up effect
};

}  // namespace vaelmoor
