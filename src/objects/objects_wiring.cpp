/*
 * Connects the own player's view and the Musa window adapter to their ports.
 */
#include "objects/objects_wiring.h"

#include "gui/local_player_port.h"
#include "gui/musa_window_port.h"
#include "objects/musa_window_adapter.h"
#include "objects/own_player_view.h"

namespace vaelmoor {

void InstallObjects() {
  // Being static, both objects outlive this call, as the installed pointers need.
  static OwnPlayerView ownPlayer;
  SetLocalPlayerPort(&ownPlayer);
  static MusaWindowAdapter musaWindow;
  SetMusaWindowPort(&musaWindow);
}

}  // namespace vaelmoor
