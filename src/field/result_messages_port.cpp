/*
 * Keeps a port pointer that is never null, so handlers can call it without a test.
 */
#include "field/result_messages_port.h"

namespace vaelmoor {
namespace {

NullResultMessagesPort g_null;
ResultMessagesPort* g_port = &g_null;

}  // namespace

void SetResultMessagesPort(ResultMessagesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ResultMessagesPort& GetResultMessagesPort() {
  return *g_port;
}

}  // namespace vaelmoor
