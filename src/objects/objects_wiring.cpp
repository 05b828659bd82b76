#include "objects/objects_wiring.h"

#include "gui/local_player_port.h"
#include "objects/own_player_view.h"

namespace vaelmoor {

void InstallObjects() {
  static OwnPlayerView ownPlayer;
  SetLocalPlayerPort(&ownPlayer);
}

}  // namespace vaelmoor
