/*
 * Keeps the active map object behaviour port in a file-local pointer that is never null, since the
 * setter replaces null.
 */
#include "stage/map_object_behaviour_port.h"

namespace vaelmoor {
namespace {

NullMapObjectBehaviourPort g_null;
MapObjectBehaviourPort* g_port = &g_null;

}  // namespace

void SetMapObjectBehaviourPort(MapObjectBehaviourPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MapObjectBehaviourPort& GetMapObjectBehaviourPort() {
  return *g_port;
}

}  // namespace vaelmoor
