/*
 * Keeps one installed port in a function-local static that starts at the null port, so the getter
 * never dereferences a null pointer.
 */
#include "app/shared_text_port.h"

namespace vaelmoor {

namespace {

NullSharedTextPort& NullPort() {
  static NullSharedTextPort port;
  return port;
}

SharedTextPort*& Installed() {
  static SharedTextPort* port = &NullPort();
  return port;
}

}  // namespace

void SetSharedTextPort(SharedTextPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SharedTextPort& GetSharedTextPort() {
  return *Installed();
}

}  // namespace vaelmoor
