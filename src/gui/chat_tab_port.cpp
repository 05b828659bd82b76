/*
 * Serves the installed fade port, or a null one that hands back the target alpha, so callers need
 * no check.
 */
#include "gui/chat_tab_port.h"

namespace vaelmoor {

namespace {

NullChatTabPort& NullPort() {
  static NullChatTabPort port;
  return port;
}

ChatTabPort* g_port = nullptr;

}  // namespace

void SetChatTabPort(ChatTabPort* port) {
  g_port = port;
}

ChatTabPort& GetChatTabPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
