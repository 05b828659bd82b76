/*
 * Stores the window's port and picks between it and a null fallback on each call.
 */
#include "gui/key_config_window_port.h"

namespace vaelmoor {

namespace {

NullKeyConfigWindowPort& NullPort() {
  static NullKeyConfigWindowPort port;
  return port;
}

KeyConfigWindowPort* g_port = nullptr;

}  // namespace

void SetKeyConfigWindowPort(KeyConfigWindowPort* port) {
  g_port = port;
}

KeyConfigWindowPort& GetKeyConfigWindowPort() {
  // A reference obtained earlier does not follow a later change of port.
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
