/*
 * Keeps the installed world map port and finds records through it; the null port stands in when
 * none is set, so callers always get a usable reference.
 */
#include "field/world_map_port.h"

namespace vaelmoor {
namespace {

NullWorldMapPort g_null;
WorldMapPort* g_port = &g_null;

}  // namespace

void SetWorldMapPort(WorldMapPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

WorldMapPort& GetWorldMapPort() {
  return *g_port;
}

const WorldMapRecord* WorldMapRecordOf(int32_t theme, int32_t stage) {
  return FirstWorldMapRecord(
      [&](const WorldMapRecord& r) { return r.Theme == theme && r.Stage == stage; });
}

}  // namespace vaelmoor
