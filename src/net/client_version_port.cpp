/*
 * Hands out the installed client version port, falling back to the null object whose version is 0.
 */
#include "net/client_version_port.h"

namespace vaelmoor {
namespace {

NullClientVersionPort g_null;
ClientVersionPort* g_port = &g_null;

}  // namespace

void SetClientVersionPort(ClientVersionPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ClientVersionPort& GetClientVersionPort() {
  return *g_port;
}

}  // namespace vaelmoor
