/*
 * Holds one replaceable settings port; the getter tests the pointer on each call, so callers
 * receive a usable reference before any installation.
 */
#include "gui/interface_settings_port.h"

namespace vaelmoor {

namespace {

NullInterfaceSettingsPort& NullPort() {
  static NullInterfaceSettingsPort port;
  return port;
}

InterfaceSettingsPort* g_port = nullptr;

}  // namespace

void SetInterfaceSettingsPort(InterfaceSettingsPort* port) {
  g_port = port;
}

InterfaceSettingsPort& GetInterfaceSettingsPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
