/*
 * Holds the one installed port and falls back to a null object, so callers can use the returned
 * reference without a null check.
 */
#include "field/server_text_port.h"

namespace vaelmoor {
namespace {

NullServerTextPort g_null;
ServerTextPort* g_port = &g_null;

}  // namespace

void SetServerTextPort(ServerTextPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ServerTextPort& GetServerTextPort() {
  return *g_port;
}

}  // namespace vaelmoor
