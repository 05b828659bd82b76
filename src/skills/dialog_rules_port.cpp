/*
 * Keeps one shared port pointer that starts at a null object, so callers need no test.
 */
#include "skills/dialog_rules_port.h"

namespace vaelmoor {
namespace {

NullDialogRulesPort g_null;
DialogRulesPort* g_port = &g_null;

}  // namespace

void SetDialogRulesPort(DialogRulesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

DialogRulesPort& GetDialogRulesPort() {
  return *g_port;
}

}  // namespace vaelmoor
