/*
 * Stores which port answers, starting with the null one.
 */
#include "gui/relayout_hud_port.h"

namespace vaelmoor {

namespace {

NullRelayoutHudPort& NullPort() {
  static NullRelayoutHudPort port;
  return port;
}

RelayoutHudPort*& Installed() {
  static RelayoutHudPort* port = &NullPort();
  return port;
}

}  // namespace

void SetRelayoutHudPort(RelayoutHudPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

// The reference names the port installed now; a later set does not redirect it.
RelayoutHudPort& GetRelayoutHudPort() {
  return *Installed();
}

}  // namespace vaelmoor
