/*
 * Keeps the installed port pointer; while it is null, callers get a shared port that reports no
 * device.
 */
#include "core/display_port.h"

namespace vaelmoor {

namespace {

NullDisplayPort& NullPort() {
  static NullDisplayPort port;
  return port;
}

DisplayPort* g_port = nullptr;

}  // namespace

void SetDisplayPort(DisplayPort* port) {
  g_port = port;
}

DisplayPort& GetDisplayPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
