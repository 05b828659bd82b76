/*
 * Keeps one process-wide port pointer that is never null, since installing null selects the
 * do-nothing object instead.
 */
#include "net/messenger_own_state_port.h"

namespace vaelmoor {
namespace {

NullMessengerOwnStatePort g_null;
MessengerOwnStatePort* g_port = &g_null;

}  // namespace

void SetMessengerOwnStatePort(MessengerOwnStatePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerOwnStatePort& GetMessengerOwnStatePort() {
  return *g_port;
}

}  // namespace vaelmoor
