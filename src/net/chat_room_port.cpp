/*
 * Routes chat room callers to the installed port, or to the null object when none is set.
 */
#include "net/chat_room_port.h"

namespace vaelmoor {
namespace {

NullChatRoomPort g_null;
ChatRoomPort* g_port = &g_null;

}  // namespace

void SetChatRoomPort(ChatRoomPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ChatRoomPort& GetChatRoomPort() {
  return *g_port;
}

}  // namespace vaelmoor
