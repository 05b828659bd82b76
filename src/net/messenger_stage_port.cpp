/*
 * Keeps the current stage port in a pointer that is never null, so callers need no check.
 */
#include "net/messenger_stage_port.h"

namespace vaelmoor {
namespace {

NullMessengerStagePort g_null;
MessengerStagePort* g_port = &g_null;

}  // namespace

void SetMessengerStagePort(MessengerStagePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerStagePort& GetMessengerStagePort() {
  return *g_port;
}

}  // namespace vaelmoor
