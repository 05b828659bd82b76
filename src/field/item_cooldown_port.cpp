/*
 * Stores which cool-down port is in use, with the null object as default and fallback.
 */
#include "field/item_cooldown_port.h"

namespace vaelmoor {
namespace {

NullItemCooldownPort g_null;
ItemCooldownPort* g_port = &g_null;

}  // namespace

void SetItemCooldownPort(ItemCooldownPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ItemCooldownPort& GetItemCooldownPort() {
  return *g_port;
}

}  // namespace vaelmoor
