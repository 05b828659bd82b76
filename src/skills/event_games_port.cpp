/*
 * Holds the current events port, initially the null one, so callers get a usable reference.
 */
#include "skills/event_games_port.h"

namespace vaelmoor {
namespace {

NullEventGamesPort g_null;
EventGamesPort* g_port = &g_null;

}  // namespace

void SetEventGamesPort(EventGamesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

EventGamesPort& GetEventGamesPort() {
  return *g_port;
}

}  // namespace vaelmoor
