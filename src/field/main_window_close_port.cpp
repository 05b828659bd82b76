/*
 * Keeps the installed close port; passing null puts the null object back, so the getter's
 * reference stays valid.
 */
#include "field/main_window_close_port.h"

namespace vaelmoor {
namespace {

NullMainWindowClosePort g_null;
MainWindowClosePort* g_port = &g_null;

}  // namespace

void SetMainWindowClosePort(MainWindowClosePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MainWindowClosePort& GetMainWindowClosePort() {
  return *g_port;
}

}  // namespace vaelmoor
