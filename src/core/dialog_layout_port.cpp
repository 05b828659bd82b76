/*
 * Keeps the one process-wide port pointer and hands out a shared do-nothing port while that
 * pointer is null.
 */
#include "core/dialog_layout_port.h"

namespace vaelmoor {

namespace {

NullDialogLayoutPort& NullPort() {
  static NullDialogLayoutPort port;
  return port;
}

DialogLayoutPort* g_port = nullptr;

}  // namespace

void SetDialogLayoutPort(DialogLayoutPort* port) {
  g_port = port;
}

DialogLayoutPort& GetDialogLayoutPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
