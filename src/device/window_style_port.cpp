/*
 * Holds one borrowed port pointer and answers with a shared do-nothing port while that pointer is
 * null.
 */
#include "device/window_style_port.h"

namespace vaelmoor {

namespace {

NullWindowStylePort& NullPort() {
  static NullWindowStylePort port;
  return port;
}

WindowStylePort* g_port = nullptr;

}  // namespace

void SetWindowStylePort(WindowStylePort* port) {
  g_port = port;
}

WindowStylePort& GetWindowStylePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
