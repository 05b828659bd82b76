/*
 * Holds the installed text check port; while none is set, the getter hands out a static null port.
 */
#include "gui/text_check_port.h"

namespace vaelmoor {

namespace {

NullTextCheckPort& NullPort() {
  static NullTextCheckPort port;
  return port;
}

TextCheckPort* g_port = nullptr;

}  // namespace

void SetTextCheckPort(TextCheckPort* port) {
  g_port = port;
}

TextCheckPort& GetTextCheckPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
