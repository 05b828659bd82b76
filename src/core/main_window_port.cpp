#include "core/main_window_port.h"

namespace vaelmoor {

namespace {

NullMainWindowPort& NullPort() {
  static NullMainWindowPort port;
  return port;
}

MainWindowPort*& Installed() {
  static MainWindowPort* port = &NullPort();
  return port;
}

}  // namespace

void SetMainWindowPort(MainWindowPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

MainWindowPort& GetMainWindowPort() {
  return *Installed();
}

}  // namespace vaelmoor
