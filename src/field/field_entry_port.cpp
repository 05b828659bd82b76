/*
 * Keeps the global field-entry port pointer, using the null port until another one is installed.
 */
#include "field/field_entry_port.h"

namespace vaelmoor {
namespace {

NullFieldEntryPort g_null;
FieldEntryPort* g_port = &g_null;

}  // namespace

void SetFieldEntryPort(FieldEntryPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldEntryPort& GetFieldEntryPort() {
  return *g_port;
}

}  // namespace vaelmoor
