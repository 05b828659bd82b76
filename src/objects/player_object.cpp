#include "objects/player_object.h"

namespace vaelmoor {

jObject_Player::jObject_Player() {
  jObject_Player::Reset();
}

jObject_Player::~jObject_Player() = default;

void jObject_Player::Reset() {
  jObject::Reset();
}

}  // namespace vaelmoor
