/*
 * Keeps one process-wide port pointer that starts at a static null port and returns to it on null,
 * so the getter dereferences without a check.
 */
#include "state/messenger_user_port.h"

namespace vaelmoor {
namespace {

NullMessengerUserPort& NullPort() {
  static NullMessengerUserPort port;
  return port;
}

MessengerUserPort*& Installed() {
  static MessengerUserPort* port = &NullPort();
  return port;
}

}  // namespace

void SetMessengerUserPort(MessengerUserPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

MessengerUserPort& GetMessengerUserPort() {
  return *Installed();
}

}  // namespace vaelmoor
