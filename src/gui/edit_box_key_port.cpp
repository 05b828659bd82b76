/*
 * Hands out the installed edit box key port, or a shared do-nothing one, so callers always get a
 * reference.
 */
#include "gui/edit_box_key_port.h"

namespace vaelmoor {

namespace {

NullEditBoxKeyPort& NullPort() {
  static NullEditBoxKeyPort port;
  return port;
}

EditBoxKeyPort* g_port = nullptr;

}  // namespace

void SetEditBoxKeyPort(EditBoxKeyPort* port) {
  g_port = port;
}

EditBoxKeyPort& GetEditBoxKeyPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
