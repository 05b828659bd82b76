#include "objects/my_player_object.h"

namespace vaelmoor {

jObject_MyPlayer::jObject_MyPlayer() {
  jObject_MyPlayer::Reset();
}

jObject_MyPlayer::~jObject_MyPlayer() = default;

void jObject_MyPlayer::Reset() {
  jObject::Reset();
}

}  // namespace vaelmoor
