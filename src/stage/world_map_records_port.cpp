/*
 * Keeps the installed table port, by default an empty one, and looks a map up by linear scan; of
 * two records with the same theme and stage, the earlier wins.
 */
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

const WorldMapRecord* WorldMapRecordOf(int32_t theme, int32_t stage) {
  return FirstWorldMapRecord(
      [&](const WorldMapRecord& r) { return r.Theme == theme && r.Stage == stage; });
}

}  // namespace vaelmoor
