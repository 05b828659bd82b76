/*
 * Keeps the grid port in a function-local static that starts at the null object; the setter swaps
 * null for that object, so the getter needs no test.
 */
#include "gui/inven_list_box_port.h"

namespace vaelmoor {
namespace {

NullInvenListBoxPort& NullListPort() {
  static NullInvenListBoxPort port;
  return port;
}

InvenListBoxPort*& InstalledListPort() {
  static InvenListBoxPort* port = &NullListPort();
  return port;
}

}  // namespace

void SetInvenListBoxPort(InvenListBoxPort* port) {
  InstalledListPort() = port != nullptr ? port : &NullListPort();
}

InvenListBoxPort& GetInvenListBoxPort() {
  return *InstalledListPort();
}

}  // namespace vaelmoor
