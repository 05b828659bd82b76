#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// A dropped item, one slot of the scene's item pool. For now it carries the fields the scene
// reads; its behaviour comes later.
class jObject_Item : public jObject {
 public:
  jObject_Item();
  ~jObject_Item() override;

  void Reset() override;

  float alpha = 255.0f;  // draw alpha 0..255
};

}  // namespace vaelmoor
