#include "objects/player_own_state_port.h"

namespace vaelmoor {

namespace {

NullPlayerOwnStatePort null_port;
PlayerOwnStatePort* installed = &null_port;

}  // namespace

void SetPlayerOwnStatePort(PlayerOwnStatePort* port) {
  installed = port != nullptr ? port : &null_port;
}

PlayerOwnStatePort& GetPlayerOwnStatePort() {
  return *installed;
}

}  // namespace vaelmoor
