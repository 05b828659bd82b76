/*
 * Hands out the installed port, or, while the pointer is null, a do-nothing port built on the
 * first such request.
 */
#include "ui/infinity_dungeon_ui_port.h"

namespace vaelmoor {

namespace {

NullInfinityDungeonUiPort& NullPort() {
  static NullInfinityDungeonUiPort port;
  return port;
}

InfinityDungeonUiPort* g_port = nullptr;

}  // namespace

void SetInfinityDungeonUiPort(InfinityDungeonUiPort* port) {
  g_port = port;
}

InfinityDungeonUiPort& GetInfinityDungeonUiPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
