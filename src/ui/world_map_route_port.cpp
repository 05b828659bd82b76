/*
 * Hands out the installed world map port, or a null port that starts no route. The choice is made
 * at each get, so a later set takes effect at once.
 */
#include "ui/world_map_route_port.h"

namespace vaelmoor {

namespace {

NullWorldMapRoutePort& NullPort() {
  static NullWorldMapRoutePort port;
  return port;
}

WorldMapRoutePort* g_port = nullptr;

}  // namespace

void SetWorldMapRoutePort(WorldMapRoutePort* port) {
  g_port = port;
}

WorldMapRoutePort& GetWorldMapRoutePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
