/*
 * The tooltip draw goes through one never-null pointer, and an installed port must outlive its use
 * here.
 */
#include "stage/hover_tooltip_port.h"

namespace vaelmoor {
namespace {

NullHoverTooltipPort g_null;
HoverTooltipPort* g_port = &g_null;

}  // namespace

void SetHoverTooltipPort(HoverTooltipPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

HoverTooltipPort& GetHoverTooltipPort() {
  return *g_port;
}

}  // namespace vaelmoor
