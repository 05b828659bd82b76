// The scene pass's draws of another player that its own drawing does not cover yet.
#include "objects/player_object.h"

namespace vaelmoor {

// The faded body is the composed draw without the trail; the blend kinds are not told apart
// yet.
void jObject_Player::DrawAvatarFaded(const Rect& view, uint32_t colour, uint8_t /*blend*/) {
  DrawAvatarBlended(view, colour, 0);
}

// Not built yet: the head effect and the speech-line balloon draw nothing.
void jObject_Player::DrawHeadEffect() {}
void jObject_Player::DrawLineBalloon(int32_t /*x*/, int32_t /*y*/) {}

}  // namespace vaelmoor
