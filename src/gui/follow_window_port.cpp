/*
 * Holds the installed port in one global pointer; while it is null, callers reach a shared static
 * that ignores the line.
 */
#include "gui/follow_window_port.h"

namespace vaelmoor {

namespace {

NullFollowWindowPort& NullPort() {
  static NullFollowWindowPort port;
  return port;
}

FollowWindowPort* g_port = nullptr;

}  // namespace

void SetFollowWindowPort(FollowWindowPort* port) {
  g_port = port;
}

FollowWindowPort& GetFollowWindowPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
