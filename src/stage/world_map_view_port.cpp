/*
 * Keeps one replaceable world-map view port; the pointer falls back to the null object, so the
 * getter can dereference it unchecked.
 */
#include "stage/world_map_view_port.h"

namespace vaelmoor {
namespace {

NullWorldMapViewPort g_null;
WorldMapViewPort* g_port = &g_null;

}  // namespace

void SetWorldMapViewPort(WorldMapViewPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

WorldMapViewPort& GetWorldMapViewPort() {
  return *g_port;
}

}  // namespace vaelmoor
