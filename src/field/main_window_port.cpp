/*
 * Holds the current window-close port; g_port starts at the null object and is never null.
 */
#include "field/main_window_port.h"

namespace vaelmoor {
namespace {

NullMainWindowPort g_null;
MainWindowPort* g_port = &g_null;

}  // namespace

void SetMainWindowPort(MainWindowPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MainWindowPort& GetMainWindowPort() {
  return *g_port;
}

}  // namespace vaelmoor
