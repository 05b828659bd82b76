/*
 * Keeps the installed popup port as a raw pointer and falls back to a function-local null object
 * while it is unset.
 */
#include "gui/input_popup_port.h"

namespace vaelmoor {

namespace {

NullInputPopupPort& NullPort() {
  static NullInputPopupPort port;
  return port;
}

InputPopupPort* g_port = nullptr;

}  // namespace

void SetInputPopupPort(InputPopupPort* port) {
  g_port = port;
}

InputPopupPort& GetInputPopupPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
