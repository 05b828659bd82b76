/*
 * Holds the process-wide port pointer, which starts at a do-nothing object so callers need no null
 * test.
 */
#include "field/timed_events_port.h"

namespace vaelmoor {
namespace {

NullTimedEventsPort g_null;
TimedEventsPort* g_port = &g_null;

}  // namespace

void SetTimedEventsPort(TimedEventsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

TimedEventsPort& GetTimedEventsPort() {
  return *g_port;
}

}  // namespace vaelmoor
