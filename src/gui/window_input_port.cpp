/*
 * Holds the installed window input port unowned, so its owner must set null here before destroying
 * it.
 */
#include "gui/window_input_port.h"

namespace vaelmoor {

namespace {

NullWindowInputPort& NullPort() {
  static NullWindowInputPort port;
  return port;
}

WindowInputPort* g_port = nullptr;

}  // namespace

void SetWindowInputPort(WindowInputPort* port) {
  g_port = port;
}

WindowInputPort& GetWindowInputPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
