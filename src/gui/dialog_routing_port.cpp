/*
 * Keeps one routing port for the whole program and answers with a shared do-nothing port while
 * none is installed.
 */
#include "gui/dialog_routing_port.h"

namespace vaelmoor {

namespace {

NullDialogRoutingPort& NullPort() {
  static NullDialogRoutingPort port;
  return port;
}

DialogRoutingPort* g_port = nullptr;

}  // namespace

void SetDialogRoutingPort(DialogRoutingPort* port) {
  g_port = port;
}

DialogRoutingPort& GetDialogRoutingPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
