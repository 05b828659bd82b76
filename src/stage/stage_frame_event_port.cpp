/*
 * Stores the event port without owning it; a registered object must outlive its use or be replaced
 * first.
 */
#include "stage/stage_frame_event_port.h"

namespace vaelmoor {
namespace {

NullStageFrameEventPort g_null;
StageFrameEventPort* g_port = &g_null;

}  // namespace

void SetStageFrameEventPort(StageFrameEventPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageFrameEventPort& GetStageFrameEventPort() {
  return *g_port;
}

}  // namespace vaelmoor
