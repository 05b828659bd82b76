/*
 * Keeps the current drag icon port, a do-nothing one until the setter installs another.
 */
#include "stage/drag_icon_port.h"

namespace vaelmoor {
namespace {

NullDragIconPort g_null;
DragIconPort* g_port = &g_null;

}  // namespace

void SetDragIconPort(DragIconPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

DragIconPort& GetDragIconPort() {
  return *g_port;
}

}  // namespace vaelmoor
