#include "objects/player_shadow_object.h"

namespace vaelmoor {

jObject_PlayerShadow::jObject_PlayerShadow() {
  jObject_PlayerShadow::Reset();
}

jObject_PlayerShadow::~jObject_PlayerShadow() = default;

void jObject_PlayerShadow::Reset() {
  jObject::Reset();
}

}  // namespace vaelmoor
