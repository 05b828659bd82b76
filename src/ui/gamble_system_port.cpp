/*
 * Holds the pointer to the gamble port in use; with none set, callers get a shared do-nothing
 * port.
 */
#include "ui/gamble_system_port.h"

namespace vaelmoor {

namespace {

NullGambleSystemPort& NullPort() {
  static NullGambleSystemPort port;
  return port;
}

GambleSystemPort* g_port = nullptr;

}  // namespace

void SetGambleSystemPort(GambleSystemPort* port) {
  g_port = port;
}

GambleSystemPort& GetGambleSystemPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
