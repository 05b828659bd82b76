/*
 * Answers theme queries through whichever port was set last, which must outlive its time as the
 * installed one.
 */
#include "gui/map_theme_port.h"

namespace vaelmoor {

namespace {

NullMapThemePort& NullPort() {
  static NullMapThemePort port;
  return port;
}

MapThemePort* g_port = nullptr;

}  // namespace

void SetMapThemePort(MapThemePort* port) {
  g_port = port;
}

MapThemePort& GetMapThemePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
