/*
 * Chooses the port anew on each get, so a reference kept across an install still names the former
 * port.
 */
#include "gui/chat_window_port.h"

namespace vaelmoor {

namespace {

NullChatWindowPort& NullPort() {
  static NullChatWindowPort port;
  return port;
}

ChatWindowPort* g_port = nullptr;

}  // namespace

void SetChatWindowPort(ChatWindowPort* port) {
  g_port = port;
}

ChatWindowPort& GetChatWindowPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
