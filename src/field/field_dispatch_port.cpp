/*
 * Keeps the global dispatch port pointer; a null argument puts the do-nothing port back in place.
 */
#include "field/field_dispatch_port.h"

namespace vaelmoor {
namespace {

NullFieldDispatchPort g_null;
FieldDispatchPort* g_port = &g_null;

}  // namespace

void SetFieldDispatchPort(FieldDispatchPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldDispatchPort& GetFieldDispatchPort() {
  return *g_port;
}

}  // namespace vaelmoor
