/*
 * Replaces null with the static null port at install time, so the getter can dereference without a
 * test.
 */
#include "gui/messenger_request_port.h"

namespace vaelmoor {
namespace {

NullMessengerRequestPort g_null;
MessengerRequestPort* g_port = &g_null;

}  // namespace

void SetMessengerRequestPort(MessengerRequestPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerRequestPort& GetMessengerRequestPort() {
  return *g_port;
}

}  // namespace vaelmoor
