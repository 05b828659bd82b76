/*
 * Keeps one borrowed port pointer and lends a shared null port, built on first use, while that
 * pointer is null.
 */
#include "gui/chat_command_port.h"

namespace vaelmoor {

namespace {

NullChatCommandPort& NullPort() {
  static NullChatCommandPort port;
  return port;
}

ChatCommandPort* g_port = nullptr;

}  // namespace

void SetChatCommandPort(ChatCommandPort* port) {
  g_port = port;
}

ChatCommandPort& GetChatCommandPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
