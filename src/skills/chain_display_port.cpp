/*
 * Keeps the current port behind a pointer that starts at a do-nothing object and is never null, so
 * callers need no check.
 */
#include "skills/chain_display_port.h"

namespace vaelmoor {
namespace {

NullChainDisplayPort g_null;
ChainDisplayPort* g_port = &g_null;

}  // namespace

void SetChainDisplayPort(ChainDisplayPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ChainDisplayPort& GetChainDisplayPort() {
  return *g_port;
}

}  // namespace vaelmoor
