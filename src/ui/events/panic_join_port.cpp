/*
 * Keeps the one installed port pointer and hands out a shared do-nothing port while none is set,
 * so callers need no null test.
 */
#include "ui/events/panic_join_port.h"

namespace vaelmoor {

namespace {

NullPanicJoinPort& NullPort() {
  static NullPanicJoinPort port;
  return port;
}

PanicJoinPort* g_port = nullptr;

}  // namespace

void SetPanicJoinPort(PanicJoinPort* port) {
  g_port = port;
}

PanicJoinPort& GetPanicJoinPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
