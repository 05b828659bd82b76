/*
 * Holds the one handler for forwarded GUI events; a null object stands in, so callers need no null
 * test.
 */
#include "app/login_gui_event_port.h"

namespace vaelmoor {

namespace {

NullLoginGuiEventPort& NullPort() {
  static NullLoginGuiEventPort port;
  return port;
}

LoginGuiEventPort*& Installed() {
  // Built on first use, whatever the initialisation order.
  static LoginGuiEventPort* port = &NullPort();
  return port;
}

}  // namespace

void SetLoginGuiEventPort(LoginGuiEventPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

LoginGuiEventPort& GetLoginGuiEventPort() {
  return *Installed();
}

}  // namespace vaelmoor
