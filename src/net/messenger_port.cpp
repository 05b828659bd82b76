/*
 * Holds the installed port behind a pointer that falls back to the do-nothing object on null.
 */
#include "net/messenger_port.h"

namespace vaelmoor {
namespace {

NullMessengerPort g_null;
MessengerPort* g_port = &g_null;

}  // namespace

void SetMessengerPort(MessengerPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerPort& GetMessengerPort() {
  return *g_port;
}

}  // namespace vaelmoor
