#include "tables/dungeon_window_port.h"

#include "tables/table_services.h"

namespace vaelmoor {

void SetDungeonWindowPort(DungeonWindowPort* port) {
  GetTablesState().dungeon_window = port;
}

DungeonWindowPort& GetDungeonWindowPort() {
  static NullDungeonWindowPort null_port;
  DungeonWindowPort* port = GetTablesState().dungeon_window;
  return port != nullptr ? *port : null_port;
}

}  // namespace vaelmoor
