/*
 * Keeps the port pointer in a function-local static set on first use, so the getter has a port to
 * return before any setter call.
 */
#include "state/faction_zone_event_port.h"

namespace vaelmoor {
namespace {

NullFactionZoneEventPort& NullPort() {
  static NullFactionZoneEventPort port;
  return port;
}

FactionZoneEventPort*& Installed() {
  static FactionZoneEventPort* port = &NullPort();
  return port;
}

}  // namespace

void SetFactionZoneEventPort(FactionZoneEventPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

FactionZoneEventPort& GetFactionZoneEventPort() {
  return *Installed();
}

}  // namespace vaelmoor
