/*
 * Keeps the installed limited-edition port without owning it, and falls back to a static null port
 * while the pointer is null.
 */
#include "ui/limited_edition_port.h"

namespace vaelmoor {

namespace {

NullLimitedEditionPort& NullPort() {
  static NullLimitedEditionPort port;
  return port;
}

LimitedEditionPort* g_port = nullptr;

}  // namespace

void SetLimitedEditionPort(LimitedEditionPort* port) {
  g_port = port;
}

LimitedEditionPort& GetLimitedEditionPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
