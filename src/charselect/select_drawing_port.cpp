/*
 * The port is borrowed, not owned: whoever installs one must set null before destroying it, or the
 * getter returns a dangling reference.
 */
#include "charselect/select_drawing_port.h"

namespace vaelmoor {

namespace {

NullSelectDrawingPort null_port;
SelectDrawingPort* installed = &null_port;

}  // namespace

void SetSelectDrawingPort(SelectDrawingPort* port) {
  installed = port != nullptr ? port : &null_port;
}

SelectDrawingPort& GetSelectDrawingPort() {
  return *installed;
}

}  // namespace vaelmoor
