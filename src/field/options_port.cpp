/*
 * Stores the options port; null selects g_null, whose fixed answers match a missing option file.
 */
#include "field/options_port.h"

namespace vaelmoor {
namespace {

NullOptionsPort g_null;
OptionsPort* g_port = &g_null;

}  // namespace

void SetOptionsPort(OptionsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

OptionsPort& GetOptionsPort() {
  return *g_port;
}

}  // namespace vaelmoor
