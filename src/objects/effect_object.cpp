#include "objects/effect_object.h"

namespace vaelmoor {

jObject_Effect::jObject_Effect() {
  jObject_Effect::Reset();
}

jObject_Effect::~jObject_Effect() = default;

void jObject_Effect::Reset() {
  jObject::Reset();
  alpha = 255.0f;
  targetKind = 0;
  targetId = -1;
  aimX = 0.0f;
  aimY = 0.0f;
  tintFlag = 0;
  followEffect.reset();
}

}  // namespace vaelmoor
