/*
 * Holds the one installed port in a function-local static that starts at the null port and never
 * holds null, so callers need no check.
 */
#include "platform/message_box_wait_port.h"

namespace vaelmoor {

namespace {

NullMessageBoxWaitPort& NullPort() {
  static NullMessageBoxWaitPort port;
  return port;
}

MessageBoxWaitPort*& Installed() {
  static MessageBoxWaitPort* port = &NullPort();
  return port;
}

}  // namespace

void SetMessageBoxWaitPort(MessageBoxWaitPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

MessageBoxWaitPort& GetMessageBoxWaitPort() {
  return *Installed();
}

}  // namespace vaelmoor
