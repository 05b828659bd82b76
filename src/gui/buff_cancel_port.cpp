/*
 * Stores the installed port in one pointer, so callers reach a shared do-nothing object while it
 * is null.
 */
#include "gui/buff_cancel_port.h"

namespace vaelmoor {

namespace {

NullBuffCancelPort& NullPort() {
  static NullBuffCancelPort port;
  return port;
}

BuffCancelPort* g_port = nullptr;

}  // namespace

void SetBuffCancelPort(BuffCancelPort* port) {
  g_port = port;
}

BuffCancelPort& GetBuffCancelPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
