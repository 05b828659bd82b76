/*
 * Window code reaches its handlers through one pointer that starts on the null port and is never
 * null.
 */
#include "stage/gui_dispatch_port.h"

namespace vaelmoor {
namespace {

NullGuiDispatchPort g_null;
GuiDispatchPort* g_port = &g_null;

}  // namespace

void SetGuiDispatchPort(GuiDispatchPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuiDispatchPort& GetGuiDispatchPort() {
  return *g_port;
}

}  // namespace vaelmoor
