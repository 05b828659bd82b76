/*
 * Keeps the installed own-state port and hands out a static null object while none is set.
 */
#include "gui/own_state_port.h"

namespace vaelmoor {

namespace {

NullOwnStatePort& NullPort() {
  static NullOwnStatePort port;
  return port;
}

OwnStatePort* g_port = nullptr;

}  // namespace

void SetOwnStatePort(OwnStatePort* port) {
  g_port = port;
}

OwnStatePort& GetOwnStatePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
