/*
 * Holds the shared return handler, starting with a fallback whose only visible act is a log line.
 */
#include "stage/return_to_select_port.h"

#include "core/client_log.h"

namespace vaelmoor {
namespace {

NullReturnToSelectPort g_null;
ReturnToSelectPort* g_port = &g_null;

}  // namespace

// The reply's bytes are not looked at, so even a success reply leaves the client where it is.
void NullReturnToSelectPort::OnReturnToCharSelectReply(const uint8_t*, size_t) {
  g_ClientLog.WriteLineW(u"Return to character select: no return handler");
}

void SetReturnToSelectPort(ReturnToSelectPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ReturnToSelectPort& GetReturnToSelectPort() {
  return *g_port;
}

}  // namespace vaelmoor
