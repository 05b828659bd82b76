/*
 * Routes callers to the registered ranking window port, or to one shared do-nothing port while
 * g_port is null.
 */
#include "ui/ad_raid_window_port.h"

namespace vaelmoor {

namespace {

NullAdRaidWindowPort& NullPort() {
  static NullAdRaidWindowPort port;
  return port;
}

AdRaidWindowPort* g_port = nullptr;

}  // namespace

void SetAdRaidWindowPort(AdRaidWindowPort* port) {
  g_port = port;
}

AdRaidWindowPort& GetAdRaidWindowPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
