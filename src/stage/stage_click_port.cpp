/*
 * Keeps one process-wide pointer to the click port, starting at a null object, so the getter can
 * dereference it untested.
 */
#include "stage/stage_click_port.h"

namespace vaelmoor {
namespace {

NullStageClickPort g_null;
StageClickPort* g_port = &g_null;

}  // namespace

void SetStageClickPort(StageClickPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageClickPort& GetStageClickPort() {
  return *g_port;
}

}  // namespace vaelmoor
