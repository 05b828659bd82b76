/*
 * Keeps one process-wide port pointer that starts at a static null port and returns to it on null,
 * so callers always get a usable reference.
 */
#include "app/tooltip_text_port.h"

namespace vaelmoor {

namespace {

NullTooltipTextPort& NullPort() {
  static NullTooltipTextPort port;
  return port;
}

TooltipTextPort*& Installed() {
  static TooltipTextPort* port = &NullPort();
  return port;
}

}  // namespace

void SetTooltipTextPort(TooltipTextPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

TooltipTextPort& GetTooltipTextPort() {
  return *Installed();
}

}  // namespace vaelmoor
