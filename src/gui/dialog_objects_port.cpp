/*
 * Lends the scene's port to the dialogs; until one is installed, the null port reports no objects
 * and draws nothing.
 */
#include "gui/dialog_objects_port.h"

namespace vaelmoor {

namespace {

NullDialogObjectsPort& NullPort() {
  static NullDialogObjectsPort port;
  return port;
}

DialogObjectsPort* g_port = nullptr;

}  // namespace

void SetDialogObjectsPort(DialogObjectsPort* port) {
  g_port = port;
}

DialogObjectsPort& GetDialogObjectsPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
