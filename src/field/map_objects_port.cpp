/*
 * Keeps the installed map-objects port in g_port, which falls back to g_null and so never holds
 * null.
 */
#include "field/map_objects_port.h"

namespace vaelmoor {
namespace {

NullMapObjectsPort g_null;
MapObjectsPort* g_port = &g_null;

}  // namespace

void SetMapObjectsPort(MapObjectsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MapObjectsPort& GetMapObjectsPort() {
  return *g_port;
}

}  // namespace vaelmoor
