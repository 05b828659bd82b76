/*
 * Routes callers to the installed port through one global pointer, or to a static that reports
 * nothing blocked.
 */
#include "gui/gui_block_port.h"

namespace vaelmoor {

namespace {

NullGuiBlockPort& NullPort() {
  static NullGuiBlockPort port;
  return port;
}

GuiBlockPort* g_port = nullptr;

}  // namespace

void SetGuiBlockPort(GuiBlockPort* port) {
  g_port = port;
}

GuiBlockPort& GetGuiBlockPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
