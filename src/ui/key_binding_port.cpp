/*
 * Keeps the one installed key binding port and hands out a static null port while none is set.
 */
#include "ui/key_binding_port.h"

namespace vaelmoor {

namespace {

NullKeyBindingPort& NullPort() {
  static NullKeyBindingPort port;
  return port;
}

KeyBindingPort* g_port = nullptr;

}  // namespace

void SetKeyBindingPort(KeyBindingPort* port) {
  g_port = port;
}

KeyBindingPort& GetKeyBindingPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
