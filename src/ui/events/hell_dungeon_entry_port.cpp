/*
 * Hands out the installed hell-dungeon entry port, or a shared one that does nothing while the
 * pointer is null.
 */
#include "ui/events/hell_dungeon_entry_port.h"

namespace vaelmoor {

namespace {

NullHellDungeonEntryPort& NullPort() {
  static NullHellDungeonEntryPort port;
  return port;
}

HellDungeonEntryPort* g_port = nullptr;

}  // namespace

void SetHellDungeonEntryPort(HellDungeonEntryPort* port) {
  g_port = port;
}

HellDungeonEntryPort& GetHellDungeonEntryPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
