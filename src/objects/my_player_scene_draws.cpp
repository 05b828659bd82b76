// The scene pass's draws of the local player beside its body: the faded body and the run dust
// at its feet.
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"

namespace vaelmoor {

// The blend kinds are not told apart: every faded body is the composited draw.
void jObject_MyPlayer::DrawAvatarFaded(const Rect& view, uint32_t colour, uint8_t /*blend*/) {
  DrawComposited(view, colour, m_bTrailOn);
}

void jObject_MyPlayer::DrawHeadEffect() {
  DrawRunDust(GetObjectMapPort().HasMapView() ? GetObjectMapPort().GetViewRect() : Rect{});
}

}  // namespace vaelmoor
