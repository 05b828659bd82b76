/*
 * Hands callers the installed item rules, or a shared null object.
 */
#include "gui/item_rules_port.h"

namespace vaelmoor {

namespace {

NullItemRulesPort& NullPort() {
  // Built on the first call that finds no port.
  static NullItemRulesPort port;
  return port;
}

ItemRulesPort* g_port = nullptr;

}  // namespace

void SetItemRulesPort(ItemRulesPort* port) {
  g_port = port;
}

ItemRulesPort& GetItemRulesPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
