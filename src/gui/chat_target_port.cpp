/*
 * Holds a borrowed pointer: its owner must set null before destroying the port, or the getter
 * returns a dangling reference.
 */
#include "gui/chat_target_port.h"

namespace vaelmoor {

namespace {

NullChatTargetPort& NullPort() {
  static NullChatTargetPort port;
  return port;
}

ChatTargetPort* g_port = nullptr;

}  // namespace

void SetChatTargetPort(ChatTargetPort* port) {
  g_port = port;
}

ChatTargetPort& GetChatTargetPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
