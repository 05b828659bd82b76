/*
 * Holds the one system dialogs port in use, starting with a null port so that early calls do
 * nothing.
 */
#include "net/system_dialogs_port.h"

namespace vaelmoor {
namespace {

NullSystemDialogsPort g_null;
SystemDialogsPort* g_port = &g_null;

}  // namespace

void SetSystemDialogsPort(SystemDialogsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SystemDialogsPort& GetSystemDialogsPort() {
  return *g_port;
}

}  // namespace vaelmoor
