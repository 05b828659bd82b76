/*
 * Keeps one replaceable HUD port pointer that is never null.
 */
#include "state/own_frame_hud_port.h"

namespace vaelmoor {
namespace {

NullOwnFrameHudPort& NullPort() {
  static NullOwnFrameHudPort port;
  return port;
}

// Initialised on the first call, so static initialisers elsewhere can use it.
OwnFrameHudPort*& Installed() {
  static OwnFrameHudPort* port = &NullPort();
  return port;
}

}  // namespace

void SetOwnFrameHudPort(OwnFrameHudPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

OwnFrameHudPort& GetOwnFrameHudPort() {
  return *Installed();
}

}  // namespace vaelmoor
