/*
 * Keeps one global pointer to the button handlers and falls back to a do-nothing port while none
 * is set.
 */
#include "ui/events/event_crafting_port.h"

namespace vaelmoor {

namespace {

NullEventCraftingPort& NullPort() {
  static NullEventCraftingPort port;
  return port;
}

EventCraftingPort* g_port = nullptr;

}  // namespace

void SetEventCraftingPort(EventCraftingPort* port) {
  g_port = port;
}

EventCraftingPort& GetEventCraftingPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
