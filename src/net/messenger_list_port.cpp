/*
 * Holds the current messenger list port, which starts as the do-nothing one, so the getter's
 * reference is valid before any registration.
 */
#include "net/messenger_list_port.h"

namespace vaelmoor {
namespace {

NullMessengerListPort g_null;
MessengerListPort* g_port = &g_null;

}  // namespace

void SetMessengerListPort(MessengerListPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerListPort& GetMessengerListPort() {
  return *g_port;
}

}  // namespace vaelmoor
