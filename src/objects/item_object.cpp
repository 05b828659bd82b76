#include "objects/item_object.h"

namespace vaelmoor {

jObject_Item::jObject_Item() {
  jObject_Item::Reset();
}

jObject_Item::~jObject_Item() = default;

void jObject_Item::Reset() {
  jObject::Reset();
  alpha = 255.0f;
}

}  // namespace vaelmoor
