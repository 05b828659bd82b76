/*
 * Keeps one shared pointer to the current painter; it is never null, because a null argument
 * selects the blank painter.
 */
#include "world/minimap_painter_port.h"

namespace vaelmoor {

namespace {

NullMinimapPainterPort null_port;
MinimapPainterPort* installed = &null_port;

}  // namespace

void SetMinimapPainterPort(MinimapPainterPort* port) {
  installed = port != nullptr ? port : &null_port;
}

MinimapPainterPort& GetMinimapPainterPort() {
  return *installed;
}

}  // namespace vaelmoor
