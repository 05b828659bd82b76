/*
 * Keeps the element-roll port in use; passing null selects the static null port, so the getter can
 * dereference freely.
 */
#include "objects/element_roll_port.h"

namespace vaelmoor {

namespace {

NullElementRollPort null_port;
ElementRollPort* installed = &null_port;

}  // namespace

void SetElementRollPort(ElementRollPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ElementRollPort& GetElementRollPort() {
  return *installed;
}

}  // namespace vaelmoor
