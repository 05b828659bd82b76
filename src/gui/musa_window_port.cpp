/*
 * Stores the caller's pointer unchanged, null included; the getter makes the choice and hands out
 * the null port if needed.
 */
#include "gui/musa_window_port.h"

namespace vaelmoor {

namespace {

NullMusaWindowPort& NullPort() {
  static NullMusaWindowPort port;
  return port;
}

MusaWindowPort* g_port = nullptr;

}  // namespace

void SetMusaWindowPort(MusaWindowPort* port) {
  g_port = port;
}

MusaWindowPort& GetMusaWindowPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
