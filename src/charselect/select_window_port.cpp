/*
 * Holds the port in use behind a pointer that is never null, so callers need no check.
 */
#include "charselect/select_window_port.h"

namespace vaelmoor {

namespace {

NullSelectWindowPort null_port;
SelectWindowPort* installed = &null_port;

}  // namespace

void SetSelectWindowPort(SelectWindowPort* port) {
  installed = port != nullptr ? port : &null_port;
}

SelectWindowPort& GetSelectWindowPort() {
  return *installed;
}

}  // namespace vaelmoor
