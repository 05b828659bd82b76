/*
 * Keeps one process-wide port pointer and answers with a shared do-nothing port while it is null,
 * so callers need no check.
 */
#include "ui/tooltips/item_element_lines_port.h"

namespace vaelmoor {

namespace {

NullItemElementLinesPort& NullPort() {
  static NullItemElementLinesPort port;
  return port;
}

ItemElementLinesPort* g_port = nullptr;

}  // namespace

void SetItemElementLinesPort(ItemElementLinesPort* port) {
  g_port = port;
}

ItemElementLinesPort& GetItemElementLinesPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
