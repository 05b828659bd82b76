// The scene pass's draws of the local player that its own drawing does not cover yet.
#include "objects/my_player_object.h"

namespace vaelmoor {

// The faded body is the body's draw with the faded colour; the blend kinds are not told apart
// yet.
void jObject_MyPlayer::DrawAvatarFaded(const Rect& view, uint32_t colour, uint8_t /*blend*/) {
  Draw(view, static_cast<int32_t>(colour));
}

// Not built yet: the head effect draws nothing.
void jObject_MyPlayer::DrawHeadEffect() {}

}  // namespace vaelmoor
