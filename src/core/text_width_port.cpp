/*
 * Keeps one process-wide text measurer, not owned here; it starts as the null port, and setting
 * null brings that one back.
 */
#include "core/text_width_port.h"

namespace vaelmoor {

namespace {

NullTextWidthPort& NullPort() {
  static NullTextWidthPort port;
  return port;
}

TextWidthPort*& Installed() {
  static TextWidthPort* port = &NullPort();
  return port;
}

}  // namespace

void SetTextWidthPort(TextWidthPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

TextWidthPort& GetTextWidthPort() {
  return *Installed();
}

}  // namespace vaelmoor
