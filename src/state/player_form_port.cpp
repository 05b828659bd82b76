/*
 * Keeps the current player form port behind one static pointer that starts at the null port and is
 * never null, so callers need no check.
 */
#include "state/player_form_port.h"

namespace vaelmoor {
namespace {

NullPlayerFormPort& NullPort() {
  static NullPlayerFormPort port;
  return port;
}

PlayerFormPort*& Installed() {
  static PlayerFormPort* port = &NullPort();
  return port;
}

}  // namespace

void SetPlayerFormPort(PlayerFormPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

PlayerFormPort& GetPlayerFormPort() {
  return *Installed();
}

}  // namespace vaelmoor
