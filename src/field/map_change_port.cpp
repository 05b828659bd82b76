/*
 * Holds the current map change port; passing null falls back to g_null, so the getter's reference
 * stays valid.
 */
#include "field/map_change_port.h"

namespace vaelmoor {
namespace {

NullMapChangePort g_null;
MapChangePort* g_port = &g_null;

}  // namespace

void SetMapChangePort(MapChangePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MapChangePort& GetMapChangePort() {
  return *g_port;
}

}  // namespace vaelmoor
