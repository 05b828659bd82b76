/*
 * Holds the port that opens the messenger's windows; it is never null, so callers need no test.
 */
#include "ui/events/messenger_windows_port.h"

namespace vaelmoor {
namespace {

NullMessengerWindowsPort g_null;
MessengerWindowsPort* g_port = &g_null;

}  // namespace

void SetMessengerWindowsPort(MessengerWindowsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerWindowsPort& GetMessengerWindowsPort() {
  return *g_port;
}

}  // namespace vaelmoor
