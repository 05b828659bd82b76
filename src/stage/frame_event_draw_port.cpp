/*
 * Keeps one process-wide port pointer that is never null, so the getter can dereference it
 * unchecked.
 */
#include "stage/frame_event_draw_port.h"

namespace vaelmoor {
namespace {

NullFrameEventDrawPort g_null;
FrameEventDrawPort* g_port = &g_null;

}  // namespace

void SetFrameEventDrawPort(FrameEventDrawPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FrameEventDrawPort& GetFrameEventDrawPort() {
  return *g_port;
}

}  // namespace vaelmoor
