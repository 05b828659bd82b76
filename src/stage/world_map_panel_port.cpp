/*
 * Routes map-panel calls through one shared pointer, never null, which rests on a do-nothing port
 * until another is installed.
 */
#include "stage/world_map_panel_port.h"

namespace vaelmoor {
namespace {

NullWorldMapPanelPort g_null;
WorldMapPanelPort* g_port = &g_null;

}  // namespace

void SetWorldMapPanelPort(WorldMapPanelPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

WorldMapPanelPort& GetWorldMapPanelPort() {
  return *g_port;
}

}  // namespace vaelmoor
