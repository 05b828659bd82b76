/*
 * Keeps one replaceable port pointer that starts at, and falls back to, the null object.
 */
#include "field/gui_request_port.h"

namespace vaelmoor {
namespace {

NullGuiRequestPort g_null;
GuiRequestPort* g_port = &g_null;

}  // namespace

void SetGuiRequestPort(GuiRequestPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuiRequestPort& GetGuiRequestPort() {
  return *g_port;
}

}  // namespace vaelmoor
