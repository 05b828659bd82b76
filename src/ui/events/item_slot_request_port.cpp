/*
 * Keeps the installed item slot request port and hands out a do-nothing one while none is set, so
 * callers need no null test.
 */
#include "ui/events/item_slot_request_port.h"

namespace vaelmoor {

namespace {

NullItemSlotRequestPort& NullPort() {
  static NullItemSlotRequestPort port;
  return port;
}

ItemSlotRequestPort* g_port = nullptr;

}  // namespace

void SetItemSlotRequestPort(ItemSlotRequestPort* port) {
  g_port = port;
}

ItemSlotRequestPort& GetItemSlotRequestPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
