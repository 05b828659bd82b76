/*
 * Only the installed port's address is kept, so the port must outlive its use; null selects
 * g_null.
 */
#include "field/field_own_state_port.h"

namespace vaelmoor {
namespace {

NullFieldOwnStatePort g_null;
FieldOwnStatePort* g_port = &g_null;

}  // namespace

void SetFieldOwnStatePort(FieldOwnStatePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldOwnStatePort& GetFieldOwnStatePort() {
  return *g_port;
}

}  // namespace vaelmoor
