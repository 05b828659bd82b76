#include "objects/instant_item_object.h"

#include "objects/effect_object.h"

namespace vaelmoor {

jObject_Instantly_Item::jObject_Instantly_Item() {
  jObject_Instantly_Item::Reset();
}

jObject_Instantly_Item::~jObject_Instantly_Item() = default;

void jObject_Instantly_Item::Reset() {
  jObject::Reset();
  alpha = 255.0f;
  attachedEffect.reset();
}

}  // namespace vaelmoor
