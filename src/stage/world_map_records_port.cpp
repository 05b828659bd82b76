#include "stage/world_map_records_port.h"

namespace vaelmoor {
namespace {

NullWorldMapRecordsPort g_null;
WorldMapRecordsPort* g_port = &g_null;

}  // namespace

void SetWorldMapRecordsPort(WorldMapRecordsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

WorldMapRecordsPort& GetWorldMapRecordsPort() {
  return *g_port;
}

}  // namespace vaelmoor
