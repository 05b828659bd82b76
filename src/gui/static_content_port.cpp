/*
 * Keeps one process-wide port pointer and hands out a shared do-nothing port while it is null, so
 * callers need no check.
 */
#include "gui/static_content_port.h"

namespace vaelmoor {

namespace {

NullStaticContentPort& NullPort() {
  static NullStaticContentPort port;
  return port;
}

StaticContentPort* g_port = nullptr;

}  // namespace

void SetStaticContentPort(StaticContentPort* port) {
  g_port = port;
}

StaticContentPort& GetStaticContentPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
