/*
 * Keeps one unowned pointer that falls back to a static null object, so the getter needs no check.
 */
#include "gamedata/own_player_port.h"

namespace vaelmoor {

namespace {

NullOwnPlayerPort null_port;
OwnPlayerPort* installed = &null_port;

}  // namespace

void SetOwnPlayerPort(OwnPlayerPort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnPlayerPort& GetOwnPlayerPort() {
  return *installed;
}

}  // namespace vaelmoor
