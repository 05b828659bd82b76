/*
 * One unowned pointer selects the active port; while it is null, callers get a shared instance
 * that handles nothing.
 */
#include "gui/button_action_port.h"

namespace vaelmoor {

namespace {

NullButtonActionPort& NullPort() {
  static NullButtonActionPort port;
  return port;
}

ButtonActionPort* g_port = nullptr;

}  // namespace

void SetButtonActionPort(ButtonActionPort* port) {
  g_port = port;
}

ButtonActionPort& GetButtonActionPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
