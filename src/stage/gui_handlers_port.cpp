/*
 * One global pointer, never null, selects the handlers; an installed port must stay alive until
 * replaced.
 */
#include "stage/gui_handlers_port.h"

namespace vaelmoor {
namespace {

NullGuiHandlersPort g_null;
GuiHandlersPort* g_port = &g_null;

}  // namespace

void SetGuiHandlersPort(GuiHandlersPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuiHandlersPort& GetGuiHandlersPort() {
  return *g_port;
}

}  // namespace vaelmoor
