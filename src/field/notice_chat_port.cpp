/*
 * Routes notice and chat calls to the installed port, or to g_null when there is none.
 */
#include "field/notice_chat_port.h"

namespace vaelmoor {
namespace {

NullNoticeChatPort g_null;
NoticeChatPort* g_port = &g_null;

}  // namespace

void SetNoticeChatPort(NoticeChatPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

NoticeChatPort& GetNoticeChatPort() {
  return *g_port;
}

}  // namespace vaelmoor
