/*
 * Shares one replaceable port; resetting it with null brings back the inert object, so callers
 * need no null check.
 */
#include "stage/quick_bar_port.h"

namespace vaelmoor {
namespace {

NullQuickBarPort g_null;
QuickBarPort* g_port = &g_null;

}  // namespace

void SetQuickBarPort(QuickBarPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

QuickBarPort& GetQuickBarPort() {
  return *g_port;
}

}  // namespace vaelmoor
