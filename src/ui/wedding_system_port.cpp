/*
 * Hands out the installed wedding port, or a shared null port while none is set. The reference is
 * usable either way, but WeddingState() may still answer null.
 */
#include "ui/wedding_system_port.h"

namespace vaelmoor {

namespace {

NullWeddingSystemPort& NullPort() {
  static NullWeddingSystemPort port;
  return port;
}

WeddingSystemPort* g_port = nullptr;

}  // namespace

void SetWeddingSystemPort(WeddingSystemPort* port) {
  g_port = port;
}

WeddingSystemPort& GetWeddingSystemPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
