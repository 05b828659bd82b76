/*
 * Starts at the null port and returns to it on null, so g_port can always be dereferenced.
 */
#include "stage/total_world_map_port.h"

namespace vaelmoor {
namespace {

NullTotalWorldMapPort g_null;
TotalWorldMapPort* g_port = &g_null;

}  // namespace

void SetTotalWorldMapPort(TotalWorldMapPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

TotalWorldMapPort& GetTotalWorldMapPort() {
  return *g_port;
}

}  // namespace vaelmoor
