/*
 * Keeps one process-wide port pointer that starts at the null object, so callers get a usable
 * reference before any install.
 */
#include "state/war_windows_port.h"

namespace vaelmoor {
namespace {

NullWarWindowsPort& NullPort() {
  static NullWarWindowsPort port;
  return port;
}

WarWindowsPort*& Installed() {
  static WarWindowsPort* port = &NullPort();
  return port;
}

}  // namespace

void SetWarWindowsPort(WarWindowsPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

WarWindowsPort& GetWarWindowsPort() {
  return *Installed();
}

}  // namespace vaelmoor
