/*
 * Keeps one unowned assistant port; while the pointer is null, the getter hands out the shared
 * null port.
 */
#include "device/auto_hunt_port.h"

namespace vaelmoor {

namespace {

NullAutoHuntPort& NullPort() {
  static NullAutoHuntPort port;
  return port;
}

AutoHuntPort* g_port = nullptr;

}  // namespace

void SetAutoHuntPort(AutoHuntPort* port) {
  g_port = port;
}

AutoHuntPort& GetAutoHuntPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
