/*
 * Keeps the port in the shared tables state and substitutes a do-nothing window at each read while
 * that pointer is null, so callers need no check.
 */
#include "tables/dungeon_window_port.h"

#include "tables/table_services.h"

namespace vaelmoor {
namespace {

class NoDungeonWindow final : public DungeonWindowPort {
 public:
  void HideButton(uint16_t) override {}
};

}  // namespace

void SetDungeonWindowPort(DungeonWindowPort* port) {
  GetTablesState().dungeon_window = port;
}

DungeonWindowPort& GetDungeonWindowPort() {
  static NoDungeonWindow none;
  DungeonWindowPort* port = GetTablesState().dungeon_window;
  return port != nullptr ? *port : none;
}

}  // namespace vaelmoor
