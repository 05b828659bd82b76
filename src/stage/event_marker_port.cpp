/*
 * Holds the installed event marker port, starting from a static do-nothing one so callers need no
 * null check.
 */
#include "stage/event_marker_port.h"

namespace vaelmoor {
namespace {

NullEventMarkerPort g_null;
EventMarkerPort* g_port = &g_null;

}  // namespace

void SetEventMarkerPort(EventMarkerPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

EventMarkerPort& GetEventMarkerPort() {
  return *g_port;
}

}  // namespace vaelmoor
