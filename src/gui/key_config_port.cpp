/*
 * Keeps the current key configuration port, starting on the null one.
 */
#include "gui/key_config_port.h"

namespace vaelmoor {
namespace {

NullKeyConfigPort g_null;
KeyConfigPort* g_port = &g_null;

}  // namespace

void SetKeyConfigPort(KeyConfigPort* port) {
  // Never stores null, so the getter dereferences unchecked.
  g_port = port != nullptr ? port : &g_null;
}

KeyConfigPort& GetKeyConfigPort() {
  return *g_port;
}

}  // namespace vaelmoor
