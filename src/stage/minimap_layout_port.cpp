/*
 * Holds the minimap layout port behind a setter and a getter, with the null port as the default.
 */
#include "stage/minimap_layout_port.h"

namespace vaelmoor {
namespace {

NullMinimapLayoutPort g_null;
MinimapLayoutPort* g_port = &g_null;

}  // namespace

void SetMinimapLayoutPort(MinimapLayoutPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MinimapLayoutPort& GetMinimapLayoutPort() {
  return *g_port;
}

}  // namespace vaelmoor
