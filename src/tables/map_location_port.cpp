/*
 * Keeps the installed port in the shared tables state and answers theme and stage questions
 * through it, or through a null port when none is installed.
 */
#include "tables/map_location_port.h"

#include "tables/table_services.h"

namespace vaelmoor {

void SetMapLocationPort(MapLocationPort* port) {
  GetTablesState().map_location = port;
}

MapLocationPort& GetMapLocationPort() {
  static NullMapLocationPort null_port;
  MapLocationPort* port = GetTablesState().map_location;
  return port != nullptr ? *port : null_port;
}

int32_t CurrentTheme() {
  return GetMapLocationPort().CurrentTheme();
}

int32_t CurrentStage() {
  return GetMapLocationPort().CurrentStage();
}

}  // namespace vaelmoor
