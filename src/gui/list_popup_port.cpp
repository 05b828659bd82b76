/*
 * Keeps the popup port that lists reach through one getter.
 */
#include "gui/list_popup_port.h"

namespace vaelmoor {

namespace {

NullListPopupPort& NullPort() {
  static NullListPopupPort port;
  return port;
}

ListPopupPort* g_port = nullptr;

}  // namespace

void SetListPopupPort(ListPopupPort* port) {
  g_port = port;
}

ListPopupPort& GetListPopupPort() {
  // Null is replaced here, so callers need no check.
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
