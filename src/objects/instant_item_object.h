#pragma once

#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

class jObject_Effect;

// An instantly used item, one slot of the scene's instant-item pool. For now it carries the
// fields the scene reads; its behaviour comes later.
class jObject_Instantly_Item : public jObject {
 public:
  jObject_Instantly_Item();
  ~jObject_Instantly_Item() override;

  void Reset() override;

  float alpha = 255.0f;                            // draw alpha 0..255
  std::unique_ptr<jObject_Effect> attachedEffect;  // owned sparkle effect
};

}  // namespace vaelmoor
