/*
 * Keeps one global port pointer that starts at, and falls back to, a do-nothing implementation.
 */
#include "field/event_windows_port.h"

namespace vaelmoor {
namespace {

NullEventWindowsPort g_null;
EventWindowsPort* g_port = &g_null;

}  // namespace

void SetEventWindowsPort(EventWindowsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

EventWindowsPort& GetEventWindowsPort() {
  return *g_port;
}

}  // namespace vaelmoor
