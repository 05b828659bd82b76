/*
 * Holds the pocket item table port in use; while none is set, callers get a do-nothing port, never
 * a null.
 */
#include "ui/pocket_item_table_port.h"

namespace vaelmoor {

namespace {

NullPocketItemTablePort& NullPort() {
  static NullPocketItemTablePort port;
  return port;
}

PocketItemTablePort* g_port = nullptr;

}  // namespace

void SetPocketItemTablePort(PocketItemTablePort* port) {
  g_port = port;
}

PocketItemTablePort& GetPocketItemTablePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
