/*
 * Picks the login port through a borrowed pointer; while that is null, a function-local static
 * answers instead.
 */
#include "gui/login_port.h"

namespace vaelmoor {

namespace {

NullLoginPort& NullPort() {
  static NullLoginPort port;
  return port;
}

LoginPort* g_port = nullptr;

}  // namespace

void SetLoginPort(LoginPort* port) {
  g_port = port;
}

LoginPort& GetLoginPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
