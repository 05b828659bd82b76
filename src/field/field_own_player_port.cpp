/*
 * Keeps one process-wide port pointer that is never null, so callers can use the getter unchecked.
 */
#include "field/field_own_player_port.h"

namespace vaelmoor {
namespace {

NullFieldOwnPlayerPort g_null;
FieldOwnPlayerPort* g_port = &g_null;

}  // namespace

void SetFieldOwnPlayerPort(FieldOwnPlayerPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldOwnPlayerPort& GetFieldOwnPlayerPort() {
  return *g_port;
}

}  // namespace vaelmoor
